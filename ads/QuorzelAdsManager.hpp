#pragma once
// The banner manager on the persistent object "QuorzelAdsManager": it keeps at most one banner
// up in the scenes that allow it, walking a fixed order of providers (ADX, AdMob, the server
// banner, then providers that only fail), and shows the house banner while the device is
// offline. The providers sit on its children and are reached by name.
//
// Index: the switches from outside (deactivateAds / activateAds, the two suppress flags of the
// base); the list start and the per-frame step; provider codes; the developer test panel.
//
//   awake()     a second manager removes its own object; the providers are looked up
//   onEnable()/onDisable()  the scene-loaded subscription (checkBanner after each load)
//   start()     kept across scene loads; the start-up routine (edition and query copies)
//   update()    the per-frame step, in game time (only while readyToShowAds)
//   onGUI()     the developer test panel (depth -1100000)
//
// Starting a provider clears the removal latch (levelNoAds), so a banner that comes up before
// the step has seen an allowed frame still goes at the next suppressed or excluded one.
//
// When a whole round of the order ends without a banner, the next round waits 30 s of real
// time, doubling up to 5 min, and back to 30 s once a banner shows: providers that fail fast
// are not asked every few frames for as long as the game runs.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ads/QuorzelAdsManagerFlags.hpp"
#include "engine/core/Handle.hpp"

class GlobalVariables;
class QuorzelWindowsPhoneAdapter;
class QuorzelBanner;
class QuorzelHouseAd;
class QuorzelAdMobAndroidIOSAdapter;
class QuorzelAdxAdapter;

class QuorzelAdsManager : public QuorzelAdsManagerFlags {
 public:
  static constexpr std::string_view kObjectName = "QuorzelAdsManager";
  static constexpr std::string_view kPriorityList = "a1=7&a2=1&a3=2&a4=3&a5=4&a6=5&a7=6";
  static constexpr int kTestPanelDepth = -1100000;
  static constexpr float kLoadAllowance = 5.0f;
  static constexpr double kFirstRoundWait = 30.0, kLongestRoundWait = 300.0;

  // ---- scene settings ----
  bool debug = false;
  bool printDebugLog = false;
  bool printDebugStreamer = false;
  bool testNoNetwork = false;
  bool showTestGUIButtons = false;
  float secondsToWaitCheck = 60;
  std::vector<int> priorityAdsProviderCodeArray;
  std::vector<int> dontShowBannerOnLevel;
  bool showHouseAdBanner = false;
  bool activateAdmob = true;
  bool activateAdx = true;
  bool activateQuorzel = true;
  bool activateHouseAd = true;
  bool activateWindowsAds = true;
  int waitFramesBeforeActivating = 10;

  // ---- state ----
  double waitTimeToChangeAd = 0;
  double giveTheAdSomeTime = 0;
  bool premiumApp = false;
  engine::Handle<GlobalVariables> premiumCheck;
  std::string postQuery;
  std::string myAdsPriorityList;
  bool listReceived = false;
  std::vector<int> localAdsPriorityList;
  int actualPriorityBannerPosition = 0;
  int activeBanner = 0;
  bool readyToShowAds = false;
  bool levelNoAds = true;

  engine::Handle<QuorzelWindowsPhoneAdapter> MicrosoftBannerScript;
  engine::Handle<QuorzelBanner> QuorzelBannerScript;
  engine::Handle<QuorzelHouseAd> QuorzelHouseAdScript;
  engine::Handle<QuorzelAdMobAndroidIOSAdapter> adMobBannerAndroidScript;
  engine::Handle<QuorzelAdxAdapter> adxBannerScript;

  void deactivateAds();
  void activateAds();
  void checkBanner();
  void checkAds(int selectedAdsProvider);
  void removeAllAds(const std::string& noRemove);
  void ShouldIBeActive(const std::string& adSystem);
  // The list start: runs to its end at once.
  void GetMyAdsPriorityList();
  void debugger(const std::string& value) const;

  // The provider index of a code; -1 for a code that starts nothing.
  int providerIndex(int code) const;
  // The answer of the provider at `index` (the code table's check column).
  std::string checkOf(int index) const;
  // Real-time wait before the next round of the order; 0 while none is due.
  double nextRoundAt() const { return nextRoundAt_; }

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void start() override;
  void update() override;
  void onGUI() override;
  bool onMessage(const engine::Message& message) override;

 private:
  engine::Routine StartUp();
  bool excludedScene() const;
  void refreshPremium();
  void endOfRound();
  bool duplicate_ = false;
  bool roundShowedBanner_ = false;
  double roundWait_ = kFirstRoundWait;
  double nextRoundAt_ = 0;
};
