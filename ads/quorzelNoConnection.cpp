/*
 * Runs the wait as a coroutine, screen(), that polls about once a frame until game time passes
 * `stop` or the network is reachable, then hides the panel and reports to the ad service on the
 * parent. quorzelTimer runs its own countdown in parallel and only fills the picture; it does not
 * end the wait. Its length has to be written before the panel is switched on, because onEnable()
 * starts the fill with the length it finds.
 */
#include "ads/quorzelNoConnection.hpp"

#include "ads/AdPlayer.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Reachability.hpp"
#include "engine/ui/Image.hpp"
#include "launch/DebugStreamer.hpp"
#include "launch/GlobalVariables.hpp"

namespace {
constexpr std::string_view kPrefix = "VAD*quorzel No Connection Function -- ";
}

void quorzelNoConnection::debug(const std::string& line) const {
  if (!debugMessages) return;
  engine::logLine(engine::LogLevel::Info, std::string(kPrefix) + line);
  DebugStreamer::messages.push_back(std::string(kPrefix) + line);
}

void quorzelNoConnection::start() {
  if (!firstStartDone_) {
    firstStartDone_ = true;
    // Tested on the first start() only; the count includes this component, so more than one means
    // another exists.
    if (engine::findObjectsOfType<quorzelNoConnection>(true).size() > 1) {
      engine::destroy(&obj());
      return;
    }
  }
  if (GlobalVariables* g = GlobalVariables::find()) {
    premiumCheck = engine::Handle<GlobalVariables>(g);
    premiumApp = g->premiumApp;
  }
}

void quorzelNoConnection::onApplicationPause(bool paused) { pauseCounting = paused; }

void quorzelNoConnection::showNoConnectionInterstitial() {
  debug("Start");
  startRoutine(screen());
}

void quorzelNoConnection::callBack() {
  if (engine::Object* parent = obj().parent())
    if (AdPlayer* ads = parent->getComponent<AdPlayer>()) ads->QuorzelNoConnection();
}

engine::Routine quorzelNoConnection::screen() {
  if (premiumCheck) premiumApp = premiumCheck->premiumApp;
  if (premiumApp || engine::Time::timeScale() < 1.0f) {
    co_await engine::nextFrame();
    callBack();
    co_return;
  }
  started = true;
  if (engine::Object* t = timer.get())
    if (auto* fill = t->getComponent<quorzelTimer>()) fill->time = timerSeconds;
  debug("1");
  if (engine::Object* panel = adCanvas.get()) panel->setActive(true);
  debug("2");
  double stop = engine::Time::time() + timerSeconds;
  bool skipTest = false;
  while (stop > engine::Time::time()) {
    co_await engine::waitSeconds(engine::Time::deltaTime());
    if (pauseCounting) {
      // While paused, the end keeps moving: with 15 s to wait, a pause at 110 makes it 125. The
      // first pass after the pause skips the network test, the second makes it.
      stop = engine::Time::time() + timerSeconds;
      skipTest = true;
      continue;
    }
    if (!skipTest && engine::Reachability::internetReachable()) {
      debug("is online again 1");
      stop = 0;
    }
    skipTest = false;
  }
  if (engine::Object* panel = adCanvas.get()) panel->setActive(false);
  callBack();
  debug("3");
}

void quorzelTimer::onApplicationPause(bool paused) { pauseCounting = paused; }

void quorzelTimer::onEnable() { startRoutine(UpdateProgres()); }

engine::Routine quorzelTimer::UpdateProgres() {
  double stop = engine::Time::time() + time;
  const double begin = engine::Time::time();
  engine::Image* picture = obj().getComponent<engine::Image>();
  engine::Handle<engine::Image> image(picture);
  while (stop > engine::Time::time()) {
    co_await engine::waitSeconds(engine::Time::deltaTime());
    if (pauseCounting) {
      stop = engine::Time::time() + time;
    } else if (image && stop > begin) {
      // The share of the span gone by: 5 s into 15 gives 0.33. stop > begin keeps the divisor
      // positive.
      image->fillAmount = float((engine::Time::time() - begin) / (stop - begin));
    }
  }
}
