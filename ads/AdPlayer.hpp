#pragma once
// The app's one full-screen ad service, on the persistent object "QuorzelVideoAds". Screens
// send it a request by method name with their own object as the argument; it refreshes the
// slot order from the ad server, walks the order, shows the first slot that is ready (or the
// offline wait screen while the network is away) and answers the latest requester once with
// "QuorzelVideoAdFinished" and a bool.
//
// Index: requests and their answer; the walk and the two calls of every slot; hiding and
// restoring the quit dialog, the quit controller and the banners; start-up.
//
//   awake()   names the object "QuorzelVideoAds"; a second service removes itself, the first
//             stays across scene loads
//   start()   runs the start-up routine StartLater (shared settings, the start-up order)
//   update()  once per frame: the second call after a network advert, the orientation record
//   onGUI()   the black backdrop behind a network advert (depth -200000000)
//   onApplicationPause(bool)  the return from a network advert
//
// Network slots ("admob...", "adx...") are skipped as not ready here.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/render/Screen.hpp"

namespace engine {
class Object;
class Texture;
class HttpForm;
}  // namespace engine
class GlobalVariables;
class quorzelInterstitial;
class quorzelNoConnection;

class AdPlayer : public engine::Component {
 public:
  static constexpr std::string_view kObjectName = "QuorzelVideoAds";
  static constexpr std::string_view kAnswer = "QuorzelVideoAdFinished";
  static constexpr std::string_view kOrderPath = "/android/ad/videoad/videoad_orvel_android.pl";
  static constexpr std::string_view kLogPath = "/android/ad/videoad/adnw_orvel.pl";
  // App setting naming the ad server ("https://host[:port]"); default: the "server" setting.
  static constexpr std::string_view kServerSetting = "server.ads";
  static constexpr int kBackdropDepth = -200000000;
  static constexpr float kGiveUpSeconds = 20.0f;

  // ---- scene settings ----
  std::vector<std::string> adOrder;
  std::int32_t videoTimedMinWait = 200;
  std::int32_t videoTimedMaxWait = 500;
  bool QuorzelInterstitialActive = true;
  bool QuorzelNoConnectionActive = false;
  bool AdmobActive = true;
  bool AdxActive = true;
  bool AdxActive1 = true;
  bool AdxActive2 = true;
  bool AdxActive3 = true;
  bool AdmobIncentiveActive = false;
  bool VungleActive = false;
  bool AdmobIncentiveActiveIOS = false;
  bool WindowsInterstitalActive = false;
  bool InterstitialWindowsReady = false;
  bool familyApp = false;
  bool adstopped = false;
  bool testMode = false;
  bool debugMessages = false;
  std::shared_ptr<engine::Texture> blackTexture;
  std::int32_t StopProcessorLimit = 2;
  std::int32_t StopMemoryLimit = 1024;
  bool QuorzelInterstitialExcludeWithBadDevice = false;

  // ---- state ----
  engine::Handle<engine::Object> MessageBackObject;
  bool showingAd = false;
  bool showTheAd = false;
  bool playNow = false;
  bool incentive = false;
  bool isRewarded = false;
  std::int32_t actualAd = 0;
  bool adStarted = false;
  bool adSeen = false;
  std::int32_t delayFrames = 0;
  bool backFromPause = false;
  float waitStartTimeSave = 0;
  float playStartTime = 0;
  float timeToWaitTillNewList = 0;
  bool getPrioList = true;
  bool loadingActivated = false;
  bool premiumApp = false;
  bool ageVerification = false;
  std::int32_t age = 0;
  bool over13 = true;
  bool over16 = true;
  std::string postQuery;
  engine::Handle<GlobalVariables> myGlobalVariables;
  bool QuorzelNoConnectionStarted = false;
  bool interstitialNoBackground = false;
  engine::Handle<engine::Object> quitMenuObject;
  bool setQuitMenu = false;
  bool resumeQuitMenuStatus = false;
  engine::Handle<engine::Object> quitControllerObject;
  bool setQuitButtonController = false;
  bool waitActivateQuitSet = false;
  engine::ScreenOrientation actualOrientation = engine::ScreenOrientation::LandscapeLeft;
  std::string appName;
  std::string buildId;

  // ---- requests (each with the requesting object) ----
  void QuorzelShowVideoAd(engine::Handle<engine::Object> requester);
  void QuorzelShowVideoAdInstant(engine::Handle<engine::Object> requester);
  void QuorzelShowVideoAdIncentive(engine::Handle<engine::Object> requester);
  void QuorzelShowVideoAdTimed(engine::Handle<engine::Object> requester);
  void QuorzelShowVideoAdForReal(engine::Handle<engine::Object> requester);
  void RestartAllInterstitial();

  // ---- the walk and the house and offline slots' calls ----
  void internalShowAd();
  void QuorzelInterstitial();
  void QuorzelNoConnection();
  void quorzelInterstitialInit();
  // At most this many processor cores or this much memory makes a device a bad device.
  bool badDevice() const;

  // ---- hiding and restoring ----
  void loadingStatus();
  void deactivateQuitMenu();
  void activateQuitMenu();
  void deactivateBanners();
  void activateBanners();
  void deactivateQuitButtonController();
  void activateQuitButtonController();

  // The ad server's address for a path.
  static std::string adServerUrl(std::string_view path);

  void awake() override;
  void start() override;
  void update() override;
  void onGUI() override;
  void onApplicationPause(bool paused) override;
  bool onMessage(const engine::Message& message) override;

 private:
  engine::Routine StartLater();
  engine::Routine GetMyAdsPriorityList();
  // Posts an order request; a received reply replaces adOrder (and at start-up may clear
  // getPrioList, per request it sets the wait window).
  engine::Routine requestOrder(bool atStartup);
  engine::Routine adPlayedLog(std::string adnetwork, std::string ad_id);
  engine::Routine waitActivateQuitMenu();
  engine::Routine reactivateQuitMenu(engine::Handle<engine::Object> menu, bool resumeStatus);
  void resetRequest();
  void answer(bool value);
  void unpauseAudio();
  quorzelInterstitial* house() const;
  quorzelNoConnection* offlineScreen() const;
  // Whether the keyword's slot serves this request, is switched on and is ready.
  bool slotReady(const std::string& keyword) const;
  void callSlot(const std::string& keyword);
  void debug(const std::string& line) const;
  bool duplicate_ = false;
  bool houseShowing_ = false;
};
