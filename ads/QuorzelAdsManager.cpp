/*
 * Rotates the banner providers by a priority list and falls back to the house ad when offline.
 * GetMyAdsPriorityList() parses the list and starts its first entry through checkAds(), which sets
 * activeBanner and readyToShowAds. From then on update() polls that provider each frame through
 * checkOf() and keeps it, moves to the next entry or ends the round. Scene loads and the messages
 * activateAds and checkBanner can start the list again; suppressed or excluded scenes take the
 * banners down.
 */
#include "ads/QuorzelAdsManager.hpp"

#include <algorithm>

#include "ads/QuorzelAdMobAndroidIOSAdapter.hpp"
#include "ads/QuorzelAdxAdapter.hpp"
#include "ads/QuorzelBanner.hpp"
#include "ads/QuorzelHouseAd.hpp"
#include "ads/QuorzelWindowsPhoneAdapter.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Message.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/Gui.hpp"
#include "launch/DebugStreamer.hpp"
#include "launch/GlobalVariables.hpp"
#include "launch/QZNetwork.hpp"

using engine::Gui;

namespace {

int activeBuildIndex() { return engine::app().scenes().activeScene().buildIndex; }
// Provider deadlines (waitTimeToChangeAd, giveTheAdSomeTime) are on game time, while nextRoundAt_
// is on real time; the two must not be compared with each other.
double gameNow() { return engine::Time::time(); }
double realNow() { return engine::Time::realtimeSinceStartup(); }

template <class T>
T* providerOn(engine::Object& root, std::string_view child) {
  engine::Object* c = root.findChild(child);
  return c ? c->getComponent<T>() : nullptr;
}

}  // namespace

void QuorzelAdsManager::debugger(const std::string& value) const {
  if (!debug) return;
  const std::string line = "QAM - " + value;
  if (printDebugLog) engine::logLine(engine::LogLevel::Info, line);
  if (printDebugStreamer) DebugStreamer::messages.push_back(line);
}

void QuorzelAdsManager::awake() {
  if (engine::findObjectsOfType<QuorzelAdsManager>(true).size() > 1) {
    // The search counts this object too, so more than one means another manager exists. The flag
    // keeps onEnable(), start() and update() idle should they still run before the object is gone.
    duplicate_ = true;
    engine::destroy(&obj());
    return;
  }
  MicrosoftBannerScript = providerOn<QuorzelWindowsPhoneAdapter>(obj(), "WindowsBanner");
  QuorzelBannerScript = providerOn<QuorzelBanner>(obj(), "QuorzelBanner");
  QuorzelHouseAdScript = providerOn<QuorzelHouseAd>(obj(), "QuorzelHouseMultiAd");
  adMobBannerAndroidScript = providerOn<QuorzelAdMobAndroidIOSAdapter>(obj(), "AdMobBanner Android IOS");
  adxBannerScript = providerOn<QuorzelAdxAdapter>(obj(), "AdxBanner");
}

void QuorzelAdsManager::onEnable() {
  if (duplicate_) return;
  // The lambda captures this, so onDisable() must remove it under the same key.
  engine::app().scenes().sceneLoaded.add(this, [this](const engine::SceneInfo&) { checkBanner(); });
}

void QuorzelAdsManager::onDisable() { engine::app().scenes().sceneLoaded.remove(this); }

void QuorzelAdsManager::start() {
  if (duplicate_) return;
  engine::dontDestroyOnLoad(&obj());
  if (GlobalVariables::find()) startRoutine(StartUp());
}

engine::Routine QuorzelAdsManager::StartUp() {
  // Holds back only while scene 0 is active, for at most waitFramesBeforeActivating frames;
  // leaving that scene ends the wait early.
  for (int i = 0; i < waitFramesBeforeActivating && activeBuildIndex() == 0; ++i) co_await engine::endOfFrame();
  while (!GlobalVariables::find()) co_await engine::endOfFrame();
  while (GlobalVariables::find() && GlobalVariables::find()->global_app_name.empty()) co_await engine::endOfFrame();
  // Looked up again because the loop above also ends when the object has disappeared during a
  // wait.
  GlobalVariables* g = GlobalVariables::find();
  if (!g) co_return;
  premiumCheck = g;
  premiumApp = g->premiumApp;
  postQuery = g->global_app_query;
}

bool QuorzelAdsManager::excludedScene() const {
  const int index = activeBuildIndex();
  return std::find(dontShowBannerOnLevel.begin(), dontShowBannerOnLevel.end(), index) != dontShowBannerOnLevel.end();
}

void QuorzelAdsManager::refreshPremium() {
  // If the variables object is gone, the last known premiumApp stays in force.
  if (GlobalVariables* g = premiumCheck.get()) premiumApp = g->premiumApp;
}

void QuorzelAdsManager::deactivateAds() {
  debugger("Deactivate Ads");
  removeAllAds("all");
  // Stops update() until a list start sets it again. The whole object is switched off only for a
  // premium app, so otherwise activateAds() can resume.
  readyToShowAds = false;
  GlobalVariables* g = GlobalVariables::find();
  if (g && g->premiumApp) {
    premiumApp = true;
    obj().setActive(false);
  }
}

void QuorzelAdsManager::activateAds() {
  showHouseAdBanner = false;
  giveTheAdSomeTime = 0;
  actualPriorityBannerPosition = 0;
  waitTimeToChangeAd = gameNow() + secondsToWaitCheck;
  debugger("Activate Ads again - Start to show new banner");
  GetMyAdsPriorityList();
}

void QuorzelAdsManager::checkBanner() {
  // A rotation that is already running is left alone, so loading a scene does not restart it.
  if (!readyToShowAds && !excludedScene() && !dontShowBannerNow && !premiumApp) GetMyAdsPriorityList();
}

void QuorzelAdsManager::GetMyAdsPriorityList() {
  readyToShowAds = false;
  if (!listReceived) {
    myAdsPriorityList = std::string(kPriorityList);
    listReceived = true;
  }
  localAdsPriorityList.clear();
  size_t from = 0;
  // The <= lets an empty last piece through, which is skipped for want of '='; from then becomes
  // size + 1 and ends the loop.
  while (from <= myAdsPriorityList.size()) {
    size_t to = myAdsPriorityList.find('&', from);
    if (to == std::string::npos) to = myAdsPriorityList.size();
    const std::string piece = myAdsPriorityList.substr(from, to - from);
    const size_t eq = piece.find('=');
    if (eq != std::string::npos && eq > 0) {
      // Takes the text between the first '=' and a second one, if present: "ad=7=x" has eq 2 and
      // the next '=' at 4, so the length is 4 - 2 - 1 = 1 and the value "7". With no second '=',
      // the length is huge and substr stops at the end of the piece.
      const std::string value = piece.substr(eq + 1, piece.find('=', eq + 1) - eq - 1);
      try {
        localAdsPriorityList.push_back(std::stoi(value));
      } catch (...) {
        debugger("not a provider code: " + value);
      }
    }
    from = to + 1;
  }
  actualPriorityBannerPosition = 0;
  // The list is parsed but no provider starts, and readyToShowAds stays false, so update() idles
  // until a later call gets past this point.
  if (dontShowBannerNow || excludedScene()) return;
  if (localAdsPriorityList.empty()) return;
  roundShowedBanner_ = false;
  checkAds(localAdsPriorityList[0]);
  waitTimeToChangeAd = gameNow() + secondsToWaitCheck;
}

int QuorzelAdsManager::providerIndex(int code) const {
  if (code <= 0) return -1;
  // Codes count from 1: code 7 becomes index 6. A code past the array falls back to index 0, so
  // with seven entries code 8 selects ADMOB. The size is cast to int before subtracting, which
  // keeps an empty array from wrapping round.
  int index = code - 1;
  if (index > int(priorityAdsProviderCodeArray.size()) - 1) index = 0;
  return index;
}

void QuorzelAdsManager::checkAds(int selectedAdsProvider) {
  readyToShowAds = false;
  const int index = providerIndex(selectedAdsProvider);
  // Index -1 and index 4 start nothing and leave activeBanner as it was, so update() goes on
  // polling the earlier provider.
  if (index >= 0 && index != 4) activeBanner = index;
  switch (index) {
    case 0:
      debugger("Start ADMOB Banner");
      if (activateAdmob) {
        removeAllAds("admob");
        if (auto* a = adMobBannerAndroidScript.get()) a->ShowAd();
      }
      break;
    case 1:
      debugger("Start Quorzel Banner");
      if (activateQuorzel) {
        removeAllAds("quorzel");
        if (auto* q = QuorzelBannerScript.get()) {
          q->error = false;
          q->adOK = false;
          q->createBanner();
        }
      }
      break;
    // Nothing starts for this index or the next, but activeBanner now points there; checkOf()
    // answers with an empty string and update() moves on to the following entry.
    case 2: debugger("Start inmobi"); break;
    case 3: debugger("Start smaato"); break;
    case 5: debugger("Check Microsoft Banner"); break;
    case 6:
      debugger("Start ADX Banner");
      if (activateAdx) {
        removeAllAds("adx");
        if (auto* x = adxBannerScript.get()) x->ShowAd();
      }
      break;
    default: break;
  }
  // A provider started here may show its banner before the step's next allowed frame (the
  // list start of a scene load comes while the spinner still holds the banners): the latch must
  // not tell the next suppressed or excluded frame that there is nothing to remove.
  levelNoAds = false;
  readyToShowAds = true;
}

// An empty answer means the provider is absent, switched off or unknown here, and update() treats
// it like an error.
std::string QuorzelAdsManager::checkOf(int index) const {
  switch (index) {
    case 0: {
      auto* a = adMobBannerAndroidScript.get();
      return activateAdmob && a ? a->CheckAd() : "";
    }
    case 1: {
      auto* q = QuorzelBannerScript.get();
      return q ? q->CheckAd() : "";
    }
    case 5: return "OSnotSupported";
    case 6: {
      auto* x = adxBannerScript.get();
      return activateAdx && x ? x->CheckAd() : "";
    }
    default: return "";
  }
}

// noRemove names the provider to spare; "all" matches none of them, so it spares nobody. The house
// ad goes in every case, and providers that are switched off are not touched.
void QuorzelAdsManager::removeAllAds(const std::string& noRemove) {
  if (noRemove != "admob" && activateAdmob)
    if (auto* a = adMobBannerAndroidScript.get()) a->RemoveAd();
  if (noRemove != "adx" && activateAdx)
    if (auto* x = adxBannerScript.get()) x->RemoveAd();
  if (auto* h = QuorzelHouseAdScript.get()) h->RemoveAd();
  if (noRemove != "quorzel" && activateQuorzel)
    if (auto* q = QuorzelBannerScript.get()) {
      q->error = false;
      q->showBanner = false;
      q->loadingStatus = false;
    }
}

void QuorzelAdsManager::ShouldIBeActive(const std::string& adSystem) {
  // Index 0 is ADMOB and 6 is ADX, as in checkAds(). A provider that is no longer the active one
  // loses its banner.
  if (adSystem == "admob" && activeBanner != 0)
    if (auto* a = adMobBannerAndroidScript.get()) a->RemoveAd();
  if (adSystem == "adx" && activeBanner != 6)
    if (auto* x = adxBannerScript.get()) x->RemoveAd();
}

void QuorzelAdsManager::endOfRound() {
  // A round that showed a banner starts over at once. A fruitless one waits roundWait_ real
  // seconds, and each further one doubles the wait up to kLongestRoundWait, so providers with
  // nothing to offer are not asked without pause.
  if (roundShowedBanner_) {
    GetMyAdsPriorityList();
    return;
  }
  nextRoundAt_ = realNow() + roundWait_;
  if (debug) debugger("No banner in this round - next round in " + std::to_string(int(roundWait_)) + " s");
  roundWait_ = std::min(roundWait_ * 2, kLongestRoundWait);
}

void QuorzelAdsManager::update() {
  if (duplicate_ || !readyToShowAds) return;
  const double now = gameNow();
  const bool suppressed = dontShowBannerNow || dontShowBannerLoading;
  // With the deadline at zero, the first "adOK" after the suppression ends is already past it and
  // restarts the list.
  if (suppressed) waitTimeToChangeAd = 0;
  if (!suppressed && !excludedScene()) {
    levelNoAds = false;
    refreshPremium();
    const bool offline = !QZNetwork::QZOnline();
    if (((offline && !showHouseAdBanner && !premiumApp) || (testNoNetwork && !showHouseAdBanner)) && activateHouseAd) {
      debugger("NO NETWORK NOW SHOW HOUSEBANNER");
      // Must come before ShowAd(), because it removes the house ad as well. The flag then keeps
      // this block from running again on each offline frame.
      removeAllAds("all");
      showHouseAdBanner = true;
      if (auto* h = QuorzelHouseAdScript.get()) h->ShowAd();
    }
    refreshPremium();
    if (offline || premiumApp || testNoNetwork) return;
    // Zero means no pause is pending; otherwise no provider is polled until the real-time mark is
    // reached.
    if (nextRoundAt_ > 0) {
      if (realNow() < nextRoundAt_) return;
      nextRoundAt_ = 0;
      GetMyAdsPriorityList();
      return;
    }
    const std::string result = checkOf(activeBanner);
    // Zero means no deadline is running. With an allowance of 10, say, "adNotOK" at time 100 sets
    // 110; the provider is kept while it still says so up to 110 and dropped on the first frame
    // after. The other failure answers drop it at once.
    if (result == "adNotOK" && giveTheAdSomeTime == 0) giveTheAdSomeTime = now + kLoadAllowance;
    if ((result == "adNotOK" && giveTheAdSomeTime < now) || result == "OSnotSupported" || result == "error" ||
        result.empty()) {
      giveTheAdSomeTime = 0;
      // With three entries, positions 0 and 1 lead to the next one, and a failure at position 2
      // ends the round.
      if (actualPriorityBannerPosition + 1 < int(localAdsPriorityList.size())) {
        waitTimeToChangeAd = now + secondsToWaitCheck;
        ++actualPriorityBannerPosition;
        checkAds(localAdsPriorityList[size_t(actualPriorityBannerPosition)]);
      } else {
        endOfRound();
      }
    } else if (result == "adOK") {
      roundShowedBanner_ = true;
      // One shown banner brings the pause between fruitless rounds back to its shortest.
      roundWait_ = kFirstRoundWait;
      auto* h = QuorzelHouseAdScript.get();
      // The house ad stays up until a network banner is ready to take its place.
      if (h && (showHouseAdBanner || h->CheckAd() == "adOK")) h->RemoveAd();
      showHouseAdBanner = false;
      giveTheAdSomeTime = 0;
      // Once the shown banner's time is over, the list restarts from its first entry, so the
      // preferred provider gets another chance.
      if (now > waitTimeToChangeAd) {
        if (debug) debugger("Update - Show FIRST banner - Time: " + std::to_string(now));
        waitTimeToChangeAd = now + secondsToWaitCheck;
        GetMyAdsPriorityList();
      }
    }
    return;
  }
  // The latch makes the removal happen once, not on every suppressed or excluded frame.
  if (!levelNoAds) removeAllAds("all");
  levelNoAds = true;
}

void QuorzelAdsManager::onGUI() {
  Gui::setDepth(kTestPanelDepth);
  if (!showTestGUIButtons) return;
  // The label names what a press brings: "Network ON" appears while the simulated outage is
  // active.
  testNoNetwork = Gui::toggle({250, 261, 90, 60}, testNoNetwork, testNoNetwork ? "Network ON" : "Network OFF");
  struct Switch {
    engine::Rect rect;
    const char* text;
    bool* flag;
    bool value;
    const char* log;
  };
  const Switch switches[] = {{{350, 661, 150, 60}, "Activate ADMOB", &activateAdmob, true, "Admob activated"},
                             {{350, 721, 150, 60}, "DEACTIVATE ADMOB", &activateAdmob, false, "Admob DEactivated"},
                             {{350, 861, 150, 60}, "Activate ADX", &activateAdx, true, "Adx activated"},
                             {{350, 921, 150, 60}, "DEACTIVATE ADX", &activateAdx, false, "Adx DEactivated"}};
  for (const Switch& s : switches)
    if (Gui::button(s.rect, s.text)) {
      // Runs before the flag changes, because removeAllAds() skips a provider that is switched off
      // and its banner would stay on screen.
      removeAllAds("all");
      *s.flag = s.value;
      debugger(s.log);
    }
}

bool QuorzelAdsManager::onMessage(const engine::Message& message) {
  return message.route("deactivateAds", this, &QuorzelAdsManager::deactivateAds) ||
         message.route("activateAds", this, &QuorzelAdsManager::activateAds) ||
         message.route("checkBanner", this, &QuorzelAdsManager::checkBanner);
}
