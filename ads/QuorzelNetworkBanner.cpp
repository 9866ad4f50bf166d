/*
 * Keeps one network's banner view in step with its caller's wishes and the shape of the screen.
 * Calls create, reload, show or hide the view, and the view's events answer through error, adOK
 * and adLoaded, which CheckAd and onGUI read. When a view exists, a change of orientation or
 * placement ends in createBanner, which drops the old view before it asks for the next. The
 * derived class supplies the ad unit, the request and the debug switch.
 */
#include "ads/QuorzelNetworkBanner.hpp"

#include <algorithm>

#include "ads/QuorzelAdsManager.hpp"
#include "ads/SimulatedAdSdk.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Device.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Gui.hpp"
#include "launch/GlobalVariables.hpp"

using engine::Gui;

void QuorzelNetworkBanner::debug(const std::string& line) const {
  if (debugOn()) engine::logLine(engine::LogLevel::Info, prefix_ + line);
}

bool QuorzelNetworkBanner::onPhone() const {
  const engine::PlatformKind kind = engine::app().service<engine::Device>().platform();
  return kind == engine::PlatformKind::Android || kind == engine::PlatformKind::IPhone;
}

std::string QuorzelNetworkBanner::orientationWord() {
  const int w = engine::Screen::width(), h = engine::Screen::height();
  if (w > h) return "Landscape";
  if (h > w) return "Portrait";
  return {};
}

void QuorzelNetworkBanner::setAgePermissions(adsdk::AdRequestBuilder& request, const GlobalVariables* settings,
                                             int year) {
  // Without settings these defaults add nothing to the request: the closed gate returns before the
  // age is used.
  bool family = false, gate = false;
  int birthYear = 1900;
  if (settings) {
    family = settings->familyApp;
    birthYear = settings->ageVerifYear;
    gate = settings->ageVerification;
  }
  const int age = year - birthYear;
  if (family) request.addExtra("is_designed_for_families", "true");
  if (!gate) return;
  // The age is a plain difference of years. In 2024 a birth year of 2014 gives 10: child-directed,
  // rated PG. A birth year of 2010 gives 14: the consent extra instead, rated T. The settings flag
  // forces the child tag at any age, but the rating still follows the age.
  if (age < 13 || (settings && settings->TagForChildDirectedTreatment))
    request.tagForChildDirectedTreatment(true);
  else if (age <= 15)
    request.addExtra("tag_for_under_age_of_consent", "true");
  request.addExtra("max_ad_content_rating", age < 7 ? "G" : age < 12 ? "PG" : age < 18 ? "T" : "MA");
}

void QuorzelNetworkBanner::dropView() {
  retired_.reset();
  if (!bannerView) return;
  // The handlers go first, so that hiding and destroying the view can't call back into this
  // object.
  bannerView->events = {};
  bannerView->hide();
  bannerView->destroy();
  bannerView.reset();
}

// From inside one of the view's own handlers: the view is destroyed (it raises nothing more)
// but kept alive until the handler has returned.
void QuorzelNetworkBanner::retireView() {
  if (!bannerView) return;
  bannerView->hide();
  bannerView->destroy();
  retired_ = std::move(bannerView);
}

void QuorzelNetworkBanner::loadRequest() {
  if (bannerView) bannerView->loadAd(makeRequest());
}

void QuorzelNetworkBanner::createBanner() {
  removed_ = false;
  // Set before the platform check, so off a phone it is true without a view; callers therefore
  // test bannerView too.
  _bannerCreated = true;
  adLoaded = false;
  if (!onPhone()) {
    error = true;
    return;
  }
  dropView();
  const std::string unit = unitForView();
  bannerView = SimulatedAdSdk::get().createBanner(network_, unit, placement);
  // The handlers that change state compare their own copy with the counter: a late event of view 3
  // is ignored once view 4 exists.
  const std::uint64_t serial = ++viewSerial_;
  adsdk::AdEvents& ev = bannerView->events;
  ev.loaded = [this, serial] {
    if (serial != viewSerial_) return;
    error = false;
    adOK = !removed_;  // a load that lands after RemoveAd leaves the hidden banner down
    adLoaded = true;
    if (engine::Object* parent = obj().parent())
      if (auto* manager = parent->getComponent<QuorzelAdsManager>()) manager->ShouldIBeActive(network_);
  };
  ev.failedToLoad = [this, serial](const std::string& message) {
    if (serial != viewSerial_) return;
    debug("failed to load: " + message);
    error = true;
    adLoaded = false;
    retireView();
    // With the flag down and the view retired, the next ShowAd builds a new view instead of
    // reloading this one.
    _bannerCreated = false;
  };
  ev.opening = [this, serial] {
    if (serial != viewSerial_) return;
    error = false;
    adOK = true;
  };
  ev.closed = [this] { debug("closed"); };
  ev.leavingApplication = [this] { debug("leaving application"); };
  loadRequest();
  levelWasLoaded = false;
  debug("Banner Created");
}

void QuorzelNetworkBanner::ShowAd() {
  removed_ = false;
  myOrientation = orientationWord();
  error = false;
  if (_bannerCreated && bannerView) {
    adOK = true;
    // RemoveAd notes the orientation it left. Removed in portrait and shown again in portrait, the
    // view only loads anew; shown in landscape, it is rebuilt.
    if (previousOrientation != myOrientation) {
      bannerView->hide();
      createBanner();
    } else {
      loadRequest();
    }
    if (bannerView) bannerView->show();
  } else {
    adOK = false;
    createBanner();
  }
  previousOrientation = myOrientation;
}

void QuorzelNetworkBanner::RemoveAd() {
  debug("removing banner");
  removed_ = true;
  error = false;
  if (_bannerCreated && bannerView) bannerView->hide();
  adOK = false;
  previousOrientation = orientationWord();
  myOrientation.clear();
}

void QuorzelNetworkBanner::RefreshAd() {
  removed_ = false;
  error = false;
  if (bannerView) {
    // An existing view is shown with the ad it has, without a new request.
    adOK = true;
    bannerView->show();
  } else {
    adOK = false;
    createBanner();
  }
}

void QuorzelNetworkBanner::recreate() {
  if (_bannerCreated && bannerView) {
    bannerView->hide();
    createBanner();
  }
  levelWasLoaded = false;
}

std::string QuorzelNetworkBanner::CheckAd() {
  // A standing error ends the poll here, before a rebuild can start.
  if (error) return "error";
  const int w = engine::Screen::width(), h = engine::Screen::height();
  // One poll rebuilds at most once: a turn comes first, and its rebuild also settles a waiting
  // scene load. A square screen matches no branch, so the scene-load flag stays up.
  if (w > h && myOrientation != "Landscape") {
    debug("set rotation");
    myOrientation = "Landscape";
    recreate();
  } else if (h > w && myOrientation != "Portrait") {
    debug("set rotation");
    myOrientation = "Portrait";
    recreate();
  } else if (h > w && levelWasLoaded) {
    recreate();
  } else if (w > h && levelWasLoaded) {
    recreate();
  }
  return adOK ? "adOK" : "adNotOK";
}

void QuorzelNetworkBanner::SetPosition(const std::string& position) {
  if (position == "nobanner") {
    if (bannerView) bannerView->hide();
    return;
  }
  const bool toTop = position == "top" && placement == adsdk::AdPosition::Bottom;
  const bool toBottom = position == "bottom" && placement == adsdk::AdPosition::Top;
  if (!toTop && !toBottom) return;
  placement = toTop ? adsdk::AdPosition::Top : adsdk::AdPosition::Bottom;
  error = false;
  // Placement is handed over only when a view is created, so a move needs a new view. Without one,
  // the new edge waits for the next creation.
  if (_bannerCreated && bannerView) {
    adOK = true;
    bannerView->hide();
    createBanner();
  }
}

void QuorzelNetworkBanner::onEnable() {
  engine::app().scenes().sceneLoaded.add(this, [this](const engine::SceneInfo&) { levelWasLoaded = true; });
}

void QuorzelNetworkBanner::onDisable() { engine::app().scenes().sceneLoaded.remove(this); }

void QuorzelNetworkBanner::onDestroy() {
  // Quit runs this as well; a second run finds no view left to destroy.
  dropView();
  adLoaded = false;
  _bannerCreated = false;
}

void QuorzelNetworkBanner::onApplicationQuit() { onDestroy(); }

void QuorzelNetworkBanner::onGUI() {
  if (!adOK || !adLoaded) return;
  Gui::setDepth(kMarkDepth);
  const int sw = engine::Screen::width(), sh = engine::Screen::height();
  engine::GuiStyle style = Gui::skin().label;
  // The mark is 2.5% of the shorter side: 27 on a 1080 x 1920 screen, which puts a bottom mark at
  // y 1892.
  style.fontSize = std::min(sw * 25 / 1000, sh * 25 / 1000);
  style.normal.textColor = {0.9f, 0.9f, 0.9f, 1};
  Gui::setColor({1, 1, 1, 0.5f});
  const float y = placement == adsdk::AdPosition::Bottom ? float(sh - style.fontSize - 1) : 0.0f;
  Gui::label({0, y, 200, 20}, mark_, style);
  Gui::setColor({1, 1, 1, 1});
}
