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
// Network slots: the AdMob interstitial, the AdMob rewarded video and four ADX interstitials,
// through the advertising SDK. Every interstitial is made anew after each show; the rewarded
// video is the SDK's one object, loaded again. Loads of all slots go through one schedule, at
// least 0.2 s of real time apart, in the order they were asked for; a failing slot is retried
// at most 5 times per run. The "windowsinterstitial" slot is never ready in this build.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ads/AdSdk.hpp"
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
  // Ad units (empty AdMob and ADX 0 units get the built-in ones when the service wakes).
  std::string adMobPublisherId;
  std::string adMobPublisherIdAmazon;
  std::string adMobPublisherIdSamsung;
  std::string adMobPublisherIdHuawei;
  std::string adMobIncentivePublisherId;
  std::string adxPublisherId;
  std::string adxPublisherId1;
  std::string adxPublisherId2;
  std::string adxPublisherId3;
  bool testAdx = false;
  std::string AdmobCodeForBadDeviceAndroid;
  bool AdxExcludeWithBadDevice = false;
  bool AdmobIncentiveExcludeWithBadDevices = false;
  // Host hooks of the Windows slot; nothing sets them in this build.
  std::function<void()> windowsShowInterstitial;
  std::function<void()> windowsRequestInterstitial;

  static constexpr std::string_view kBuiltInAdmobUnit = "whiskerdash-admob-interstitial";
  static constexpr std::string_view kBuiltInAdxUnit = "whiskerdash-adx-interstitial";
  static constexpr std::string_view kAdxTestUnit = "whiskerdash-adx-test-interstitial";
  static constexpr float kLoadSpacing = 0.2f;
  static constexpr int kMaxLoadRetries = 5;
  static constexpr double kRewardCloseWait = 1.0;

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
  // Network ad objects and their retry counters (never reset).
  std::shared_ptr<adsdk::InterstitialAd> adMobInterstitial;
  std::shared_ptr<adsdk::InterstitialAd> adxInterstitial;
  std::shared_ptr<adsdk::InterstitialAd> adxInterstitial1;
  std::shared_ptr<adsdk::InterstitialAd> adxInterstitial2;
  std::shared_ptr<adsdk::InterstitialAd> adxInterstitial3;
  adsdk::RewardedVideoAd* adMobIncentive = nullptr;
  std::int32_t correctErrorsTimesAdmob = 0;
  std::int32_t correctErrorsTimesAdmobIncentive = 0;
  std::int32_t correctErrorsTimesAdx = 0;
  std::int32_t correctErrorsTimesAdx1 = 0;
  std::int32_t correctErrorsTimesAdx2 = 0;
  std::int32_t correctErrorsTimesAdx3 = 0;
  // Real time of the latest scheduled load, shared by all slots.
  double latestLoadTime = 0;

  // ---- requests (each with the requesting object) ----
  void QuorzelShowVideoAd(engine::Handle<engine::Object> requester);
  void QuorzelShowVideoAdInstant(engine::Handle<engine::Object> requester);
  void QuorzelShowVideoAdIncentive(engine::Handle<engine::Object> requester);
  void QuorzelShowVideoAdTimed(engine::Handle<engine::Object> requester);
  void QuorzelShowVideoAdForReal(engine::Handle<engine::Object> requester);
  void RestartAllInterstitial();
  void StopAllInterstitial();

  // ---- network slots ----
  void CreateAndLoadInterstitial();
  void CreateAndLoadIncentive();
  void AdxCreateAndLoadInterstitial();
  void AdxCreateAndLoadInterstitial1();
  void AdxCreateAndLoadInterstitial2();
  void AdxCreateAndLoadInterstitial3();
  void AdmobInterstitial();
  void AdmobIncentive();
  void AdxInterstitial();
  void AdxInterstitial1();
  void AdxInterstitial2();
  void AdxInterstitial3();
  void WindowsInterstitial();
  void InterstitialStatusResult();
  void InterstitialErrorReceived();
  adsdk::AdRequestBuilder& setAgePermissions(adsdk::AdRequestBuilder& builder) const;
  void OnRotate(const std::string& orientation);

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
  void onApplicationQuit() override;
  void onDestroy() override;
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
  bool slotReady(const std::string& keyword);
  void callSlot(const std::string& keyword);
  void debug(const std::string& line) const;

  // The interstitial slots: AdMob, then ADX 0 to 3.
  enum Slot { kAdmob, kAdx0, kAdx1, kAdx2, kAdx3, kSlotCount };
  struct SlotInfo {
    std::string_view keyword;
    std::string_view network;
    bool AdPlayer::*active;
    std::string AdPlayer::*unit;
    std::shared_ptr<adsdk::InterstitialAd> AdPlayer::*ad;
    std::int32_t AdPlayer::*retries;
  };
  static const std::array<SlotInfo, kSlotCount> kSlots;
  static const SlotInfo* slotFor(std::string_view keyword);
  // Switched on, and (ADX 1 to 3) with a unit.
  bool slotUsable(const SlotInfo& slot) const;
  void createAndLoad(const SlotInfo& slot);
  void interstitialCall(const SlotInfo& slot);
  void scheduleIncentiveLoad();
  // Waits for the load's turn on the shared schedule, then loads the slot's current object.
  engine::Routine waitLoadAd(const SlotInfo* slot, double due, adsdk::AdRequest request);
  void onClosed(const void* ad);
  // The countdown after the return ended: the second call (the rewarded video may wait for "closed").
  void finishNetworkAd();
  void releaseAds();
  void applyAdUnitsAtWake();
  void chooseAdmobUnitForBuild();
  void applyBadDevice();

  bool duplicate_ = false;
  bool incentiveSubscribed_ = false;
  // The network advert on the screen (its ad object), and how its show went.
  const void* shownAd_ = nullptr;
  bool pausedUnderAd_ = false;
  bool closedSeen_ = false;
  bool awaitingRewardClose_ = false;
  double resumedAt_ = 0;
};
