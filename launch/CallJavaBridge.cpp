// The launch controller: wake and start, leaving the launch scene, the back key and resume.
// The picture routine, its drawing and the tap request are in CallJavaBridgePicture.cpp.
#include "launch/CallJavaBridge.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/DateTime.hpp"
#include "engine/platform/Device.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/platform/Resources.hpp"
#include "launch/About.hpp"
#include "launch/DeviceQuery.hpp"
#include "launch/GlobalVariables.hpp"
#include "launch/ServerConfig.hpp"
#include "launch/loadingActivityIndicator.hpp"

namespace {

// The one launch controller of the current entry; a later copy steps aside.
engine::Handle<CallJavaBridge>& firstController() {
  static engine::Handle<CallJavaBridge> first;
  return first;
}

std::string withoutChars(std::string text, std::string_view chars) {
  std::erase_if(text, [&](char c) { return chars.find(c) != std::string_view::npos; });
  return text;
}

// The launch controller runs where the phone build runs and on the desktop that stands in
// for it (and in the editor); other platforms have launch controllers of their own.
bool supportedPlatform(engine::PlatformKind kind) {
  return kind == engine::PlatformKind::Android || kind == engine::PlatformKind::WindowsEditor ||
         kind == engine::PlatformKind::LinuxDesktop;
}

}  // namespace

CallJavaBridge::CallJavaBridge()
    : myPreADUrl(ServerConfig::url("/android/ad/pread/pread.pl")),
      myRedirectURL(ServerConfig::url("/android/ad/pread/redirect.pl")),
      myPostADUrl(ServerConfig::url("/android/ad/postad/postad.pl")),
      myPostRedirectURL(ServerConfig::url("/android/ad/pread/redirect.pl")) {}

void CallJavaBridge::debug(std::string_view line) const {
  if (debugOn) engine::logLine(engine::LogLevel::Debug, line);
}

void CallJavaBridge::warnMissing(std::string_view field) const {
  engine::logWarning("NO " + std::string(field) + " in CallJavaBridge FOUND!!!! - Setting id to standard id.");
}

GlobalVariables* CallJavaBridge::globals() const { return globals_.get(); }

void CallJavaBridge::setLoadingSpinnerEnabled(bool enabled) const {
  if (engine::Object* o = engine::find(kLoadingIndicatorObject))
    if (auto* spinner = o->getComponent<loadingActivityIndicator>()) spinner->setEnabled(enabled);
}

// ---- wake and start ----

void CallJavaBridge::awake() {
  engine::App& app = engine::app();
  const engine::Device& device = app.service<engine::Device>();

  // 1. Only where the launch controller belongs.
  if (!supportedPlatform(device.platform())) {
    setEnabled(false);
    return;
  }
  // 2. A second launch controller: the first one stays, this copy goes and does nothing.
  if (CallJavaBridge* first = firstController().get(); first && first != this) {
    duplicate_ = true;
    setEnabled(false);
    engine::destroy(object());
    return;
  }
  firstController() = this;

  // 3. Without the optimizer its objects are switched off.
  if (!useOptimizer) {
    if (engine::Object* o = engine::find(kOptimizerObject)) o->setActive(false);
    if (engine::Object* o = engine::find(kOptimizerBackgroundObject)) o->setActive(false);
  }
  // 4. The form shared by the picture request and the tap request.
  form = engine::HttpForm();
  // 5. Identity.
  if (myBundleIdentifierAndroid.empty()) {
    warnMissing("myBundleIdentifierAndroid");
    myBundleIdentifierAndroid = std::string(kDefaultBundleIdentifier);
  }
  // 6. The rating prompts may ask again in this session.
  engine::Prefs& prefs = engine::prefs(app);
  prefs.setInt("qzratingNoMoreSession", 0);
  // 7. Editions without the birth-year gate.
  if (myBundleIdentifierAndroid.find(".underground") != std::string::npos || premiumApp) {
    familyApp = false;
    ageVerification = false;
  }
  if (engine::Object* gate = engine::findIncludingInactive(kAgeVerificationObject)) {
    if (ageVerification) {
      gate->setActive(true);
      ageVerificationCanvas = gate;
    } else {
      gate->setActive(false);
    }
  }
  // 8. Further defaults.
  if (myAppVersion.empty()) {
    warnMissing("myAppVersion");
    myAppVersion = "1.0";
  }
  if (myBundleVersion.empty()) {
    warnMissing("myBundleVersion");
    myBundleVersion = "1.0";
  }
  if (myBundleVersionCode == 0) warnMissing("myBundleVersionCode");
  if (myAppName.empty()) {
    warnMissing("myAppName");
    myAppName = "Test";
  }
  // 9. The shared settings object and the mode of this entry.
  engine::Object* shared = engine::find(::GlobalVariables::kObjectName);
  if (shared) {
    prePostAd = std::string(kPostad);
  } else {
    shared = engine::instantiate(GlobalVariables);
    if (shared) {
      shared->setName(std::string(::GlobalVariables::kObjectName));
      engine::dontDestroyOnLoad(shared);
    }
    prePostAd = std::string(kPread);
  }
  globals_ = shared ? shared->getComponent<::GlobalVariables>() : nullptr;
  if (!globals_) engine::logWarning("CallJavaBridge: the shared settings object has no GlobalVariables component");
  ::GlobalVariables* gv = globals();
  if (gv) gv->global_postpread = prePostAd;
  if (prePostAd == kPostad) {
    myPreADUrl = myPostADUrl;
    myRedirectURL = myPostRedirectURL;
  }
  // 10. Edition flags (set only, never cleared).
  if (gv) {
    if (premiumApp) gv->premiumApp = true;
    if (familyApp) gv->familyApp = true;
    gv->ageVerification = ageVerification;
  }
  // 11. Cleaned identity and the device part of the query.
  myAppName = DeviceQuery::cleanAppName(myAppName);
  if (gv) gv->global_app_name = myAppName;
  myBundleIdentifierAndroid = DeviceQuery::cleanIdentifier(myBundleIdentifierAndroid);
  DeviceQueryFacts facts = DeviceQuery::deviceFacts(device);
  facts.appVersion = myAppVersion;
  facts.appName = myAppName;
  facts.bundleIdentifier = myBundleIdentifierAndroid;
  facts.versionCode = myBundleVersionCode;
  myQuery = DeviceQuery::build(facts);
  if (gv) {
    gv->global_app_build_id = myBundleIdentifierAndroid;
    gv->TagForChildDirectedTreatment = TagForChildDirectedTreatment;
  }
  // 12. Version texts.
  if (engine::Object* o = engine::find(kAboutObject))
    if (auto* about = o->getComponent<About>()) {
      versionQuorzel = "V" + DeviceQuery::floatText(about->verQuorzel);
      versionPatch = DeviceQuery::floatText(about->patchVersion());
    }
  // 13. The loading spinner waits until the launch goes on.
  setLoadingSpinnerEnabled(false);
}

void CallJavaBridge::start() {
  if (duplicate_) return;
  engine::App& app = engine::app();
  engine::Prefs& prefs = engine::prefs(app);
  ::GlobalVariables* gv = globals();

  debug("Pread ----- Start");
  // Child-directed builds: a birth year four years back, consent given, on every start.
  if (TagForChildDirectedTreatment) {
    const int year = engine::DateTime::now().year() - 4;
    prefs.setInt("QZAVerification", year);
    prefs.setInt("QZGDPRset", 1);
    prefs.setInt("QZmyAgeSelection", 4);
    if (gv) gv->ageVerifYear = year;
  }
  // A birth year without a consent answer is discarded, so the gate asks again.
  if (ageVerification && prefs.getInt("QZAVerification") > 0 && prefs.getInt("QZGDPRset") == 0 &&
      !TagForChildDirectedTreatment) {
    prefs.deleteKey("QZmyAgeSelection");
    prefs.deleteKey("QZGDPRset");
    prefs.deleteKey("QZAVerification");
  }
  // Adult preset: only the consent screen is asked.
  if (noAgeGateShow && prefs.getInt("QZAVerification") <= 0 && !TagForChildDirectedTreatment) {
    prefs.setInt("QZAVerification", 1900);
    if (gv) gv->ageVerifYear = 1900;
    prefs.deleteKey("QZmyAgeSelection");
    prefs.deleteKey("QZGDPRset");
  }
  // The shipped version text.
  if (auto text = app.service<engine::Resources>().text(kVersionResource)) {
    debug("Pread -----VDM VERSION: " + *text);
    VDMVersion = withoutChars(*text, "\n\t");
  } else {
    VDMVersion = "<=14";
  }
  // The framework version part completes the query.
  if (engine::Object* o = engine::find(kAboutObject))
    if (auto* about = o->getComponent<About>()) myQuery += "&" + about->alltogether;
  if (gv) gv->global_app_query = myQuery;
  prefs.setInt("HomeButtonPressedInGame", 0);

  debug("Pread ----- Start at the End");
  startRoutine(GetAndroidPreAd());
}

// ---- leaving ----

void CallJavaBridge::leaveLaunchScene() {
  if (prePostAd == kPostad) {
    startRoutine(QuitWait());
  } else if (familyApp || !ageVerification) {
    myloadLevel();
  } else {
    ageVerif();
  }
}

void CallJavaBridge::ageVerif() {
  engine::Prefs& prefs = engine::prefs();
  if (prefs.getInt("QZAVerification") != 0) {
    if (engine::Object* gate = ageVerificationCanvas.get()) gate->setActive(false);
    if (prefs.getInt("QZGDPRset") != 0) {
      if (::GlobalVariables* gv = globals()) gv->ageVerifYear = prefs.getInt("QZAVerification");
      myloadLevel();
      return;
    }
    if (engine::Object* consent = GDPRCanvas.get()) consent->setActive(true);
  } else {
    if (engine::Object* gate = ageVerificationCanvas.get()) gate->setActive(true);
  }
  // The privacy screens take over.
  preAdImage.reset();
  stopGUI = true;
}

void CallJavaBridge::myloadLevel() {
  if (left_) return;
  left_ = true;
  setLoadingSpinnerEnabled(true);
  ::GlobalVariables* gv = globals();
  // Without an active optimizer object the next scene loads plainly, as without the optimizer.
  if (engine::Object* optimizer = useOptimizer ? engine::find(kOptimizerObject) : nullptr) {
    if (gv && gv->optimizeAppSlow) StopShowingPread = true;
    debug("Pread --- myloadLevel going through optimizer");
    optimizer->sendMessage("LoadLevelAndOptimize", int(nextLevel));
  } else {
    if (gv) gv->optimizeAppSlow = false;
    debug("Pread --- myloadLevel going NOT through optimizer");
    engine::SceneManager& scenes = engine::app().scenes();
    if (!scenes.loading()) scenes.loadSceneAsync(nextLevel);
  }
}

engine::Routine CallJavaBridge::QuitWait() {
  if (left_) co_return;
  left_ = true;
  debug("CallJavaBridge: quit now");
  dieApp = true;
  engine::app().quit();
}

bool CallJavaBridge::IsPlayServicesAvailable() const { return false; }

// ---- back key and resume ----

void CallJavaBridge::update() {
  if (!stopGUI && engine::Input::keyReleased(engine::Key::Back)) leaveLaunchScene();
}

void CallJavaBridge::onApplicationPause(bool paused) {
  if (!paused && !duplicate_) prePostAd = std::string(kPread);
}

bool CallJavaBridge::onMessage(const engine::Message& message) {
  return message.route("ageVerif", this, &CallJavaBridge::ageVerif) ||
         message.route("myloadLevel", this, &CallJavaBridge::myloadLevel);
}
