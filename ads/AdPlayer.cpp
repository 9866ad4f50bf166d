/*
 * Serves one full-screen advert request at a time and answers the requester with a bool. A request
 * goes to QuorzelShowVideoAdForReal, which starts GetMyAdsPriorityList; that may fetch a new
 * adOrder and then runs internalShowAd, the walk through the order. The house and offline slots
 * are called twice: the first call shows the advert and sets adStarted, the second clears it, sets
 * adSeen and runs the walk again, which sends the answer. showingAd stays set in between, so a
 * request arriving meanwhile starts no second advert. Quit dialog, quit controller and banners are
 * hidden for the advert and brought back afterwards.
 */
#include "ads/AdPlayer.hpp"

#include "ads/AdOrder.hpp"
#include "ads/quorzelInterstitial.hpp"
#include "ads/quorzelNoConnection.hpp"
#include "engine/audio/AudioListener.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Analytics.hpp"
#include "engine/platform/DateTime.hpp"
#include "engine/platform/Device.hpp"
#include "engine/platform/HttpForm.hpp"
#include "engine/platform/Random.hpp"
#include "engine/ui/Gui.hpp"
#include "launch/DebugStreamer.hpp"
#include "launch/GlobalVariables.hpp"
#include "launch/QZNetwork.hpp"
#include "launch/QZWeb.hpp"
#include "launch/QueryForm.hpp"
#include "launch/ServerConfig.hpp"
#include "promotion/quitMenuFlags.hpp"

using engine::Handle;
using engine::Object;
using QuorzelWeb::QZWeb;

namespace {

constexpr std::string_view kQuitMenu = "Quit Menu";
constexpr std::string_view kQuitController = "QuitController";
constexpr std::string_view kAdsManager = "QuorzelAdsManager";
constexpr double kQuitMenuDelay = 0.3;

float now() { return float(engine::Time::realtimeSinceStartup()); }

}  // namespace

// The setting is used only when ServerConfig::parse accepts it; the path is then appended to its
// scheme and authority. A value that does not parse is logged and the main server is used, as it
// is without a warning when the setting is empty.
std::string AdPlayer::adServerUrl(std::string_view path) {
  const std::string configured = engine::app().setting(std::string(kServerSetting));
  ServerConfig::Address a;
  if (!configured.empty() && ServerConfig::parse(configured, a)) return a.scheme + "://" + a.authority() + std::string(path);
  if (!configured.empty()) engine::logWarning("VAD: setting \"server.ads\" is no server address; the main server serves ads");
  return ServerConfig::url(path);
}

void AdPlayer::debug(const std::string& line) const {
  if (!debugMessages) return;
  engine::logLine(engine::LogLevel::Info, "VAD " + line);
  DebugStreamer::messages.push_back("VAD " + line);
}

// ---------------------------------------------------------------- lifecycle

void AdPlayer::awake() {
  obj().setName(std::string(kObjectName));
  if (engine::findObjectsOfType<AdPlayer>(true).size() > 1) {
    // start and update test this flag, so the surplus service does no work even if it still gets
    // those calls after destroy.
    duplicate_ = true;
    engine::destroy(&obj());
    return;
  }
  engine::dontDestroyOnLoad(&obj());
}

void AdPlayer::start() {
  if (duplicate_) return;
  actualOrientation = engine::Screen::orientation();
  startRoutine(StartLater());
}

engine::Routine AdPlayer::StartLater() {
  for (int i = 0; i < 10 && engine::app().scenes().activeScene().buildIndex == 0; ++i) co_await engine::endOfFrame();
  co_await engine::waitUntil([] { return GlobalVariables::find() != nullptr; });
  co_await engine::waitUntil([] {
    GlobalVariables* g = GlobalVariables::find();
    return g && !g->global_app_name.empty();
  });
  GlobalVariables* g = GlobalVariables::find();
  if (!g) co_return;
  myGlobalVariables = Handle<GlobalVariables>(g);
  premiumApp = g->premiumApp;
  postQuery = g->global_app_query;
  appName = g->global_app_name;
  buildId = g->global_app_build_id;
  ageVerification = g->ageVerification;
  familyApp = g->familyApp;

  if (ageVerification || !familyApp) {
    if (ageVerification) {
      co_await engine::waitUntil([this] { return !myGlobalVariables || myGlobalVariables->ageVerifYear != 0; });
      if (!myGlobalVariables) co_return;
      age = myGlobalVariables->ageVerifYear;
      // age holds a year, not an age: with ageVerifYear 2011 in 2025, y is 14, so over13 stays
      // true and over16 becomes false.
      const int y = engine::DateTime::now().year() - age;
      if (y <= 12) over13 = false;
      if (y <= 15) over16 = false;
    }
    // The network switches go off first and come back only for keywords the start-up order names,
    // and then only to their saved value. Offline, or with its keyword not in the order, a switch
    // stays off; one that was off before is not turned on by the order.
    const bool saved[7] = {VungleActive, AdxActive, AdxActive1, AdxActive2, AdxActive3, AdmobActive, AdmobIncentiveActive};
    VungleActive = AdxActive = AdxActive1 = AdxActive2 = AdxActive3 = AdmobActive = AdmobIncentiveActive = false;
    if (QZNetwork::QZOnline()) {
      co_await requestOrder(true);
      timeToWaitTillNewList = 0;
      for (const std::string& k : adOrder) {
        if (k == "adxinterstitial") AdxActive = saved[1];
        else if (k == "adxinterstitial1") AdxActive1 = saved[2];
        else if (k == "adxinterstitial2") AdxActive2 = saved[3];
        else if (k == "adxinterstitial3") AdxActive3 = saved[4];
        else if (k == "admobinterstitial") AdmobActive = saved[5];
        else if (k == "admobincentive") AdmobIncentiveActive = saved[6];
        else if (k == "vungle") VungleActive = saved[0];
      }
    }
  }
  // Read again because the value may have changed during the waits above; for a premium app the
  // routine ends without activating the house interstitial.
  if (myGlobalVariables) premiumApp = myGlobalVariables->premiumApp;
  if (premiumApp) co_return;
  if (QuorzelInterstitialActive) quorzelInterstitialInit();
}

// Reaching either limit is enough: with the defaults 2 and 1024, a device with 2 cores and 4096 MB
// is bad, one with 4 cores and 2048 MB is not.
bool AdPlayer::badDevice() const {
  auto& device = engine::app().service<engine::Device>();
  return device.processorCount() <= StopProcessorLimit || device.systemMemoryMB() <= StopMemoryLimit;
}

void AdPlayer::quorzelInterstitialInit() {
  if (badDevice() && QuorzelInterstitialExcludeWithBadDevice) {
    QuorzelInterstitialActive = false;
    return;
  }
  if (quorzelInterstitial* h = house()) h->interstitialActive = true;
}

quorzelInterstitial* AdPlayer::house() const { return obj().getComponentInChildren<quorzelInterstitial>(true); }
quorzelNoConnection* AdPlayer::offlineScreen() const { return obj().getComponentInChildren<quorzelNoConnection>(true); }

bool AdPlayer::onMessage(const engine::Message& m) {
  return m.route("QuorzelShowVideoAd", this, &AdPlayer::QuorzelShowVideoAd) ||
         m.route("QuorzelShowVideoAdInstant", this, &AdPlayer::QuorzelShowVideoAdInstant) ||
         m.route("QuorzelShowVideoAdIncentive", this, &AdPlayer::QuorzelShowVideoAdIncentive) ||
         m.route("QuorzelShowVideoAdTimed", this, &AdPlayer::QuorzelShowVideoAdTimed) ||
         m.route("RestartAllInterstitial", this, &AdPlayer::RestartAllInterstitial) ||
         m.route("QuorzelInterstitial", this, &AdPlayer::QuorzelInterstitial) ||
         m.route("QuorzelNoConnection", this, &AdPlayer::QuorzelNoConnection);
}

// ---------------------------------------------------------------- requests

void AdPlayer::QuorzelShowVideoAd(Handle<Object> requester) {
  playNow = false;
  incentive = false;
  isRewarded = false;
  QuorzelShowVideoAdForReal(requester);
}

// playNow lets the request past the wait window in GetMyAdsPriorityList and adds the field "s" to
// the order request.
void AdPlayer::QuorzelShowVideoAdInstant(Handle<Object> requester) {
  playNow = true;
  incentive = false;
  isRewarded = false;
  QuorzelShowVideoAdForReal(requester);
}

// incentive shuts the house slot out in slotReady and makes the answer report isRewarded instead
// of adSeen.
void AdPlayer::QuorzelShowVideoAdIncentive(Handle<Object> requester) {
  playNow = true;
  incentive = true;
  isRewarded = false;
  QuorzelShowVideoAdForReal(requester);
}

void AdPlayer::QuorzelShowVideoAdTimed(Handle<Object> requester) {
  // A range given the wrong way round (or empty) waits its lower end.
  const int r = videoTimedMinWait >= videoTimedMaxWait
                    ? videoTimedMinWait
                    : engine::app().service<engine::RandomService>().random().range(videoTimedMinWait, videoTimedMaxWait);
  // A new r is drawn on each call, and a request that QuorzelShowVideoAdForReal begins to serve
  // also moves waitStartTimeSave. With the last one at 1000 s and a draw of 300, a call at 1250
  // returns without an answer and a call at 1300 goes on.
  if (now() < waitStartTimeSave + float(r)) return;
  waitStartTimeSave = now();
  playNow = false;
  incentive = false;
  isRewarded = false;
  QuorzelShowVideoAdForReal(requester);
}

void AdPlayer::RestartAllInterstitial() {
  if (!adstopped) return;
  adstopped = false;  // the network interstitials are made again with the network slots
}

void AdPlayer::QuorzelShowVideoAdForReal(Handle<Object> requester) {
  if (adstopped) RestartAllInterstitial();
  MessageBackObject = requester;
  if (showingAd) return;  // the request being served answers this requester
  showingAd = true;
  // Keeps update from finishing anything until internalShowAd has run for this request.
  showTheAd = true;
  adSeen = false;
  actualAd = 0;
  delayFrames = 0;
  adStarted = false;
  backFromPause = false;
  waitStartTimeSave = playStartTime = now();
  if (myGlobalVariables) premiumApp = myGlobalVariables->premiumApp;
  if ((QZNetwork::QZOnline() || QuorzelNoConnectionActive) && !premiumApp) {
    debug("request accepted");
    startRoutine(GetMyAdsPriorityList());
    return;
  }
  showingAd = false;
  unpauseAudio();
  answer(false);
}

engine::Routine AdPlayer::GetMyAdsPriorityList() {
  // Inside the window opened by an order or a shown-ad log the request ends with false, unless
  // playNow is set. The state is reset before the answer because the requester may ask again from
  // within it.
  if (now() <= timeToWaitTillNewList && !playNow) {
    resetRequest();
    incentive = false;
    unpauseAudio();
    answer(false);
    co_return;
  }
  // With getPrioList off, the walk uses the adOrder already in force.
  if (getPrioList) {
    if (ageVerification) adOrder = adorder::houseOnly();
    loadingStatus();
    co_await requestOrder(false);
  }
  internalShowAd();
}

engine::Routine AdPlayer::requestOrder(bool atStartup) {
  // With age verification, a failed request leaves the house-only order in force instead of an
  // older server order.
  if (ageVerification) adOrder = adorder::houseOnly();
  engine::HttpForm form;
  addQueryToForm(form, postQuery);
  const bool rewarded = AdmobIncentiveActive || AdmobIncentiveActiveIOS;
  if (atStartup) {
    if (playNow) form.add("s", "y");
    if (age > 0) form.add("y", std::to_string(age));
    form.add("getPrioList", "y");
    if (rewarded) form.add("incentive", "true");
  } else {
    if (playNow) form.add("s", "y");
    if (rewarded) form.add("incentive", "true");
    if (age > 0) form.add("y", std::to_string(age));
  }
  QZWeb* web = QZWeb::Instance();
  Handle<QZWeb> request(web);
  web->retrieveText(adServerUrl(kOrderPath), form, 5, 15, true);
  // request lives in the routine's frame, so the reference stays valid across the wait. A vanished
  // web object ends the wait as well, and the order then stays as it is.
  co_await engine::waitUntil([&request] { return !request || request->status; });
  if (!request) co_return;
  // In testMode a good reply counts as not received, so the order in force is kept.
  const bool received = !request->error && !testMode;
  const std::string reply = request->textResult;
  request->destroyInstance();
  if (!received) {
    debug("order request failed; the order in force stays");
    co_return;
  }
  if (atStartup) {
    adorder::Startup s = adorder::parseStartup(reply);
    adOrder = std::move(s.order);
    if (!s.getPrioList) getPrioList = false;
  } else {
    adOrder = adorder::parse(reply);
    const int n = adorder::orderWait(adOrder);
    // A first slot of "x:45" closes the window for 45 s from now; no number, 0 or a negative one
    // leaves it open.
    timeToWaitTillNewList = n >= 1 ? now() + float(n) : 0.0f;
  }
  debug("order: " + reply);
}

// ---------------------------------------------------------------- the walk

bool AdPlayer::slotReady(const std::string& k) const {
  if (k.empty() || k == "vungle") return false;
  if (k == std::string_view(adorder::kHouseKeyword)) {
    const quorzelInterstitial* h = house();
    // The house advert does not serve an incentive request, and it counts as ready only while its
    // isReady is not empty.
    return !incentive && QuorzelInterstitialActive && h && !h->isReady.empty();
  }
  // The network slots ("admob...", "adx...", "windowsinterstitial") have no ad objects in this
  // build: none of them is ready.
  return false;
}

void AdPlayer::callSlot(const std::string& k) {
  if (k == std::string_view(adorder::kHouseKeyword)) QuorzelInterstitial();
}

// Runs for a new request and again when an advert ends. If adStarted is set after the walk, the
// request stays open; otherwise it ends here with one answer.
void AdPlayer::internalShowAd() {
  showTheAd = false;
  const bool online = QZNetwork::QZOnline();
  if (!online || QuorzelNoConnectionStarted) {
    if (QuorzelNoConnectionActive && engine::Time::timeScale() >= 1.0f) {
      loadingStatus();
      QuorzelNoConnection();
    }
  } else {
    engine::AudioListener::setPause(true);
    for (; actualAd < std::int32_t(adOrder.size()); ++actualAd) {
      // The 20 s limit includes the time spent fetching the order, as playStartTime is set when
      // the request comes in. It does not apply while adStarted is set, so an advert that runs
      // longer can still be finished through its own slot.
      if (now() > playStartTime + kGiveUpSeconds && !adStarted) break;
      const std::string keyword = adOrder[size_t(actualAd)];
      if (!slotReady(keyword)) continue;
      loadingStatus();
      callSlot(keyword);
      // actualAd is not advanced here: the slot's second call has to find the same position and
      // moves it on itself.
      break;
    }
  }
  // The request's state is reset before the answer goes out: the requester may ask again
  // inside its answer, and that request must find the service free and keep its own state.
  bool answerNow = false, value = false;
  if (!adStarted) {
    loadingActivated = false;
    activateBanners();
    activateQuitMenu();
    showingAd = false;
    unpauseAudio();
    answerNow = true;
    // Taken now, since resetRequest below clears adSeen.
    value = incentive ? isRewarded : adSeen;
  }
  // After a shown advert both blocks run; the second activateQuitMenu then finds setQuitMenu
  // already cleared and starts nothing.
  if (adSeen || (!online && !QuorzelNoConnectionStarted)) {
    resetRequest();
    activateQuitMenu();
  }
  if (answerNow) answer(value);
}

void AdPlayer::resetRequest() {
  showingAd = false;
  adSeen = false;
  actualAd = 0;
  delayFrames = 0;
  showTheAd = false;
  adStarted = false;
  backFromPause = false;
  loadingActivated = false;
}

void AdPlayer::answer(bool value) {
  debug(std::string("answer ") + (value ? "true" : "false"));
  if (Object* o = MessageBackObject.get()) o->sendMessage(kAnswer, value, false);
}

void AdPlayer::unpauseAudio() { engine::AudioListener::setPause(false); }

void AdPlayer::QuorzelInterstitial() {
  if (!QuorzelInterstitialActive || adSeen) return;
  quorzelInterstitial* h = house();
  if (!adStarted) {
    if (!QZNetwork::QZOnline() || !h) return;
    deactivateQuitButtonController();
    interstitialNoBackground = true;
    h->showQzInterstitial();
    adStarted = true;
    // Keeps onApplicationPause from treating a return to the app as the end of this advert.
    houseShowing_ = true;
    return;
  }
  houseShowing_ = false;
  interstitialNoBackground = false;
  adStarted = false;
  ++actualAd;
  adSeen = true;
  startRoutine(waitActivateQuitMenu());
  internalShowAd();
  startRoutine(adPlayedLog("quorzelinterstitial", h ? h->myRedirectFilename : std::string()));
  unpauseAudio();
}

void AdPlayer::QuorzelNoConnection() {
  if (!QuorzelNoConnectionActive || adSeen) return;
  if (!adStarted) {
    quorzelNoConnection* screen = offlineScreen();
    if (!screen) return;
    deactivateQuitButtonController();
    interstitialNoBackground = true;
    // internalShowAd reads this flag: it keeps the request open while offline, and a walk run in
    // that time goes to this slot even when the network is back.
    QuorzelNoConnectionStarted = true;
    adStarted = true;
    screen->showNoConnectionInterstitial();
    return;
  }
  interstitialNoBackground = false;
  QuorzelNoConnectionStarted = false;
  adStarted = false;
  ++actualAd;
  adSeen = true;
  internalShowAd();
  startRoutine(adPlayedLog("quorzelnoconnection", "no connection interstitial shown"));
  unpauseAudio();
  startRoutine(waitActivateQuitMenu());
}

// ---------------------------------------------------------------- the shown-ad log

engine::Routine AdPlayer::adPlayedLog(std::string adnetwork, std::string ad_id) {
  if (!QZNetwork::QZOnline()) co_return;
  // Holds new requests back for 7 s until the reply is in. A reply of "30" makes it 30 s from
  // then, a reply without a positive number opens the window, and an error or an empty reply
  // leaves the 7 s.
  timeToWaitTillNewList = now() + 7.0f;
  engine::HttpForm query;
  addQueryToForm(query, postQuery);
  engine::HttpForm form;
  form.add("ad_network", adnetwork);
  form.add("ad_id", ad_id);
  for (const auto& [name, value] : query.fields())
    if (name != "own_apps") form.add(name, value);
  QZWeb* web = QZWeb::Instance();
  Handle<QZWeb> request(web);
  web->retrieveText(adServerUrl(kLogPath), form, 5, 15, true);
  co_await engine::waitUntil([&request] { return !request || request->status; });
  if (request) {
    if (!request->error && !request->textResult.empty()) {
      const int n = adorder::readNumber(request->textResult);
      timeToWaitTillNewList = n >= 1 ? now() + float(n) : 0.0f;
    }
    request->destroyInstance();
  }
  engine::app().service<engine::Analytics>().logEvent("interstitial", "ad_network", adnetwork);
}

// ---------------------------------------------------------------- hiding and restoring

void AdPlayer::loadingStatus() {
  // A second pass would find the dialog already inactive and clear setQuitMenu, and the dialog
  // would not come back.
  if (loadingActivated) return;
  deactivateQuitMenu();
  deactivateBanners();
  loadingActivated = true;
}

void AdPlayer::deactivateQuitMenu() {
  setQuitMenu = false;
  Object* menu = engine::find(kQuitMenu);
  quitMenuObject = Handle<Object>(menu);
  // A dialog that was not open is left alone, and setQuitMenu stays false so that it is not opened
  // after the advert.
  if (!menu || !menu->activeInHierarchy()) return;
  if (auto* flags = menu->getComponent<quitMenuFlags>()) {
    resumeQuitMenuStatus = flags->doNotShowResume;
    flags->doNotShowResume = true;  // coming back from the advert raises no resume overlay
  }
  menu->setActive(false);
  setQuitMenu = true;
}

void AdPlayer::activateQuitMenu() {
  // Handle and saved flag are passed by value, because the members are cleared here while the
  // routine still waits.
  if (quitMenuObject && setQuitMenu) startRoutine(reactivateQuitMenu(quitMenuObject, resumeQuitMenuStatus));
  quitMenuObject = {};
  setQuitMenu = false;
}

engine::Routine AdPlayer::reactivateQuitMenu(Handle<Object> menu, bool resumeStatus) {
  co_await engine::waitRealSeconds(kQuitMenuDelay);
  if (!menu) co_return;
  // The dialog was off while the advert covered the app and saw no resume: its flag goes back
  // to what it was, or it would swallow the next real resume.
  if (auto* flags = menu->getComponent<quitMenuFlags>()) flags->doNotShowResume = resumeStatus;
  menu->setActive(true);
}

void AdPlayer::deactivateBanners() {
  if (Object* m = engine::find(kAdsManager)) m->sendMessage("deactivateAds");
}

void AdPlayer::activateBanners() {
  if (Object* m = engine::find(kAdsManager)) m->sendMessage("activateAds");
}

void AdPlayer::deactivateQuitButtonController() {
  setQuitButtonController = false;
  Object* controller = engine::find(kQuitController);
  quitControllerObject = Handle<Object>(controller);
  if (controller && controller->activeInHierarchy()) {
    controller->setActive(false);
    setQuitButtonController = true;
  }
}

// Brings the quit controller back 0.3 s after the advert. waitActivateQuitSet makes
// activateQuitButtonController do nothing during that time and has to be cleared before the call
// below.
engine::Routine AdPlayer::waitActivateQuitMenu() {
  waitActivateQuitSet = true;
  loadingActivated = false;
  co_await engine::waitSeconds(kQuitMenuDelay);
  waitActivateQuitSet = false;
  activateQuitButtonController();
}

void AdPlayer::activateQuitButtonController() {
  if (waitActivateQuitSet) return;
  if (Object* c = quitControllerObject.get(); c && setQuitButtonController) c->setActive(true);
  quitControllerObject = {};
  setQuitButtonController = false;
}

// ---------------------------------------------------------------- per frame

void AdPlayer::onApplicationPause(bool paused) {
  if (paused || QuorzelNoConnectionStarted) return;
  // A house advert is ended by the house interstitial's own call back.
  if (houseShowing_) return;
  if (adStarted) engine::AudioListener::setPause(true);
  backFromPause = true;
  // A resume with delayFrames at 0 finishes the advert at once; above 0, backFromPause stays set
  // and update counts down.
  if (adStarted && delayFrames == 0) {
    delayFrames = 0;
    backFromPause = false;
    internalShowAd();
  }
}

void AdPlayer::update() {
  if (duplicate_) return;
  if (!showTheAd && !adstopped) {
    if (adStarted && delayFrames >= 1 && backFromPause) {
      // From 3, the first frame gives 2 and the second gives 1, which is below 2, so the advert is
      // finished on the second frame after the return.
      --delayFrames;
      if (delayFrames < 2) {
        delayFrames = 0;
        backFromPause = false;
        internalShowAd();
      }
    }
    if (adStarted && delayFrames == 0 && backFromPause) {
      backFromPause = false;
      internalShowAd();
    }
  }
  const engine::ScreenOrientation o = engine::Screen::orientation();
  if (o != actualOrientation && engine::app().scenes().activeScene().buildIndex != 0) actualOrientation = o;
}

void AdPlayer::onGUI() {
  // The house and offline slots set interstitialNoBackground for their show and so get no
  // backdrop.
  if (!adStarted || interstitialNoBackground || !blackTexture) return;
  engine::Gui::setDepth(kBackdropDepth);
  engine::Gui::drawTexture({0, 0, float(engine::Screen::width()), float(engine::Screen::height())}, blackTexture.get());
}
