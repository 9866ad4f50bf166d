// The network slots of the full-screen ad service: ad units, create and load on the shared
// schedule, the two calls of each slot, the SDK's events, age extras, rotation, restart and
// release.
#include <algorithm>

#include "ads/AdPlayer.hpp"
#include "ads/SimulatedAdSdk.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/DateTime.hpp"
#include "engine/platform/Device.hpp"
#include "launch/GlobalVariables.hpp"

using engine::Handle;

namespace {

constexpr std::string_view kAdmobNetwork = "admob";
constexpr std::string_view kAdxNetwork = "adx";

double realNow() { return engine::Time::realtimeSinceStartup(); }

// The next turn on the shared load schedule: 0.2 s after now or after the latest turn.
double nextLoadTime(double& latest) {
  // With latest at 10.0 and the clock at 9.9, two calls give 10.2 and 10.4; once the clock has
  // passed latest, the count starts from the clock.
  latest = std::max(realNow(), latest) + double(AdPlayer::kLoadSpacing);
  return latest;
}

adsdk::AdSdk& sdk() { return SimulatedAdSdk::get(); }

}  // namespace

// One row per network slot, joining its keyword to the members it uses. Rows must stay in the
// order of the indices kAdmob and kAdx0 to kAdx3. waitLoadAd and the event handlers keep pointers
// to rows across waits, which static storage allows.
const std::array<AdPlayer::SlotInfo, AdPlayer::kSlotCount> AdPlayer::kSlots = {{
    {"admobinterstitial", kAdmobNetwork, &AdPlayer::AdmobActive, &AdPlayer::adMobPublisherId, &AdPlayer::adMobInterstitial,
     &AdPlayer::correctErrorsTimesAdmob},
    {"adxinterstitial", kAdxNetwork, &AdPlayer::AdxActive, &AdPlayer::adxPublisherId, &AdPlayer::adxInterstitial,
     &AdPlayer::correctErrorsTimesAdx},
    {"adxinterstitial1", kAdxNetwork, &AdPlayer::AdxActive1, &AdPlayer::adxPublisherId1, &AdPlayer::adxInterstitial1,
     &AdPlayer::correctErrorsTimesAdx1},
    {"adxinterstitial2", kAdxNetwork, &AdPlayer::AdxActive2, &AdPlayer::adxPublisherId2, &AdPlayer::adxInterstitial2,
     &AdPlayer::correctErrorsTimesAdx2},
    {"adxinterstitial3", kAdxNetwork, &AdPlayer::AdxActive3, &AdPlayer::adxPublisherId3, &AdPlayer::adxInterstitial3,
     &AdPlayer::correctErrorsTimesAdx3},
}};

const AdPlayer::SlotInfo* AdPlayer::slotFor(std::string_view keyword) {
  for (const SlotInfo& s : kSlots)
    if (s.keyword == keyword) return &s;
  return nullptr;
}

// The test below compares addresses, so slot has to be an element of kSlots; a copy would fail it
// even for the first two.
bool AdPlayer::slotUsable(const SlotInfo& slot) const {
  if (!(this->*slot.active)) return false;
  // ADX 1 to 3 exist only with a unit of their own.
  return &slot == &kSlots[kAdmob] || &slot == &kSlots[kAdx0] || !(this->*slot.unit).empty();
}

// ---------------------------------------------------------------- ad units

void AdPlayer::applyAdUnitsAtWake() {
  // The built-in default has to be filled in before the store units copy adMobPublisherId. testAdx
  // comes last and replaces even a configured unit, but only that of the first ADX slot.
  if (adMobPublisherId.empty()) adMobPublisherId = kBuiltInAdmobUnit;
  if (adxPublisherId.empty()) adxPublisherId = kBuiltInAdxUnit;
  for (std::string* unit : {&adMobPublisherIdAmazon, &adMobPublisherIdSamsung, &adMobPublisherIdHuawei})
    if (unit->empty()) *unit = adMobPublisherId;
  if (testAdx) adxPublisherId = kAdxTestUnit;
}

void AdPlayer::chooseAdmobUnitForBuild() {
  // A later match wins.
  const std::pair<std::string_view, const std::string*> stores[] = {
      {"amazon", &adMobPublisherIdAmazon}, {"samsung", &adMobPublisherIdSamsung}, {"huawei", &adMobPublisherIdHuawei}};
  for (const auto& [store, unit] : stores)
    if (buildId.find(store) != std::string::npos && !unit->empty()) adMobPublisherId = *unit;
}

// Switches slots off, never on. It writes adMobPublisherId like chooseAdmobUnitForBuild, so of the
// two the later call decides the unit. AdmobActive is not touched, so the plain AdMob slot keeps
// its setting on a bad device.
void AdPlayer::applyBadDevice() {
  if (!badDevice()) return;
  if (!AdmobCodeForBadDeviceAndroid.empty()) adMobPublisherId = AdmobCodeForBadDeviceAndroid;
  if (AdxExcludeWithBadDevice) AdxActive = AdxActive1 = AdxActive2 = AdxActive3 = false;
  if (AdmobIncentiveExcludeWithBadDevices) AdmobIncentiveActive = AdmobIncentiveActiveIOS = false;
}

// ---------------------------------------------------------------- age extras

adsdk::AdRequestBuilder& AdPlayer::setAgePermissions(adsdk::AdRequestBuilder& builder) const {
  const int a = engine::DateTime::now().year() - age;
  if (familyApp) builder.addExtra("is_designed_for_families", "true");
  const GlobalVariables* g = GlobalVariables::find();
  // StartLater clears over16 as well for anyone it counts as under 13, so the order of the tests
  // matters: a child gets the child tag and not the consent extra.
  if ((g && g->TagForChildDirectedTreatment) || !over13)
    builder.tagForChildDirectedTreatment(true);
  else if (!over16)
    builder.addExtra("tag_for_under_age_of_consent", "true");
  // age is a year of birth, so 2015 in 2025 makes a 10 and the rating PG; 12 gives T and 18 gives
  // MA.
  builder.addExtra("max_ad_content_rating", a < 7 ? "G" : a < 12 ? "PG" : a < 18 ? "T" : "MA");
  return builder;
}

// ---------------------------------------------------------------- create and load

engine::Routine AdPlayer::waitLoadAd(const SlotInfo* slot, double due, adsdk::AdRequest request) {
  co_await engine::waitUntil([due] { return realNow() >= due; });
  // A null slot stands for the rewarded video, which has no row in kSlots.
  if (!slot) {
    if (adMobIncentive) adMobIncentive->loadAd(request, adMobIncentivePublisherId);
    co_return;
  }
  // The advert is looked up after the wait, so a slot emptied by StopAllInterstitial in the
  // meantime loads nothing.
  if (const auto& ad = this->*slot->ad) ad->loadAd(request);
}

// Replaces the slot's advert, sets its handlers and only then schedules the load, so that no event
// of the load is missed. The handlers hold a Handle rather than a bare this, because an event may
// arrive after the service is gone.
void AdPlayer::createAndLoad(const SlotInfo& slot) {
  auto& ad = this->*slot.ad;
  if (ad) ad->destroy();
  ad = sdk().createInterstitial(std::string(slot.network), this->*slot.unit);
  const adsdk::InterstitialAd* raw = ad.get();
  const std::string name(slot.keyword);
  const Handle<AdPlayer> self(this);
  ad->events.loaded = [self, name] {
    if (self) self->debug(name + " loaded");
  };
  ad->events.failedToLoad = [self, s = &slot, raw](const std::string& message) {
    // A late failure of an advert already replaced must not replace its successor, nor count as a
    // retry.
    if (!self || (self.get()->*s->ad).get() != raw) return;
    self->debug(std::string(s->keyword) + " failed to load: " + message);
    std::int32_t& retries = self.get()->*s->retries;
    if (retries >= kMaxLoadRetries) return;
    // This handler belongs to the object replaced here: it stays alive until the handler ends.
    const auto keep = self.get()->*s->ad;
    self->createAndLoad(*s);
    ++retries;
  };
  ad->events.opening = [self, name] {
    if (self) self->debug(name + " opening");
  };
  ad->events.closed = [self, raw] {
    if (self) self->onClosed(raw);
  };
  ad->events.leavingApplication = [self, name] {
    if (self) self->debug(name + " leaving the application");
  };
  adsdk::AdRequestBuilder builder;
  setAgePermissions(builder);
  startRoutine(waitLoadAd(&slot, nextLoadTime(latestLoadTime), builder.build()));
}

// Shares latestLoadTime with the interstitials, so their loads and the video's stay spaced apart.
void AdPlayer::scheduleIncentiveLoad() {
  adsdk::AdRequestBuilder builder;
  setAgePermissions(builder);
  startRoutine(waitLoadAd(nullptr, nextLoadTime(latestLoadTime), builder.build()));
}

void AdPlayer::CreateAndLoadInterstitial() { createAndLoad(kSlots[kAdmob]); }
void AdPlayer::AdxCreateAndLoadInterstitial() { createAndLoad(kSlots[kAdx0]); }
void AdPlayer::AdxCreateAndLoadInterstitial1() {
  if (!adxPublisherId1.empty()) createAndLoad(kSlots[kAdx1]);
}
void AdPlayer::AdxCreateAndLoadInterstitial2() {
  if (!adxPublisherId2.empty()) createAndLoad(kSlots[kAdx2]);
}
void AdPlayer::AdxCreateAndLoadInterstitial3() {
  if (!adxPublisherId3.empty()) createAndLoad(kSlots[kAdx3]);
}

void AdPlayer::CreateAndLoadIncentive() {
  // Only a pointer to the SDK's object is kept, so a later call or a retry asks the SDK for the
  // video again instead of creating one here.
  adMobIncentive = &sdk().rewardedVideo(std::string(kAdmobNetwork));
  // The handlers are set once per run, so each event is handled once however often it loads.
  if (!incentiveSubscribed_) {
    incentiveSubscribed_ = true;
    const Handle<AdPlayer> self(this);
    adsdk::AdEvents& e = adMobIncentive->events;
    e.loaded = [self] {
      if (self) self->debug("admobincentive loaded");
    };
    e.failedToLoad = [self](const std::string& message) {
      if (!self) return;
      self->debug("admobincentive failed to load: " + message);
      if (self->correctErrorsTimesAdmobIncentive >= kMaxLoadRetries) return;
      self->CreateAndLoadIncentive();
      ++self->correctErrorsTimesAdmobIncentive;
    };
    e.opening = [self] {
      if (self) self->debug("admobincentive opening");
    };
    e.closed = [self, raw = static_cast<const void*>(adMobIncentive)] {
      if (self) self->onClosed(raw);
    };
    e.leavingApplication = [self] {
      if (self) self->debug("admobincentive leaving the application");
    };
    e.rewarded = [self] {
      if (!self) return;
      self->debug("admobincentive rewarded");
      // Only recorded here; the answer is sent when the request ends, and for an incentive request
      // it carries this flag.
      self->isRewarded = true;
    };
  }
  scheduleIncentiveLoad();
}

// ---------------------------------------------------------------- the two calls

void AdPlayer::interstitialCall(const SlotInfo& slot) {
  if (!(this->*slot.active) || adSeen) return;
  auto& ad = this->*slot.ad;
  if (!adStarted) {
    if (!ad) return;
    // All state is set before show, because onClosed tests adStarted and shownAd_ and an event may
    // arrive from inside that call.
    adStarted = true;
    delayFrames = 3;
    backFromPause = false;  // a resume before the show is no return from it
    shownAd_ = ad.get();
    pausedUnderAd_ = closedSeen_ = awaitingRewardClose_ = false;
    debug(std::string(slot.keyword) + " show");
    ad->show();
    return;
  }
  adStarted = false;
  // Cleared before createAndLoad destroys the shown advert, so an event raised by that is not
  // taken for a close.
  shownAd_ = nullptr;
  ++actualAd;
  createAndLoad(slot);
  adSeen = true;
  startRoutine(adPlayedLog(std::string(slot.network), ""));
}

void AdPlayer::AdmobInterstitial() { interstitialCall(kSlots[kAdmob]); }
void AdPlayer::AdxInterstitial() { interstitialCall(kSlots[kAdx0]); }
void AdPlayer::AdxInterstitial1() { interstitialCall(kSlots[kAdx1]); }
void AdPlayer::AdxInterstitial2() { interstitialCall(kSlots[kAdx2]); }
void AdPlayer::AdxInterstitial3() { interstitialCall(kSlots[kAdx3]); }

void AdPlayer::AdmobIncentive() {
  if (!AdmobIncentiveActive || adSeen) return;
  if (!adStarted) {
    if (!adMobIncentive) return;
    adStarted = true;
    delayFrames = 3;
    backFromPause = false;  // a resume before the show is no return from it
    shownAd_ = adMobIncentive;
    pausedUnderAd_ = closedSeen_ = awaitingRewardClose_ = false;
    // Cleared at the show, so a reward from an earlier video cannot count for this one.
    isRewarded = false;
    debug("admobincentive show");
    adMobIncentive->show();
    return;
  }
  adStarted = false;
  shownAd_ = nullptr;
  ++actualAd;
  scheduleIncentiveLoad();
  adSeen = true;
  startRoutine(adPlayedLog(std::string(kAdmobNetwork), ""));
}

// The Windows slot: a Windows host would show its advert through its hooks; this build
// never marks it ready.
void AdPlayer::WindowsInterstitial() {
  if (!WindowsInterstitalActive || adSeen) return;
  if (!adStarted) {
    adStarted = true;
    delayFrames = 3;
    if (windowsShowInterstitial) windowsShowInterstitial();
    return;
  }
  adStarted = false;
  ++actualAd;
  adSeen = true;
  InterstitialWindowsReady = false;
  if (windowsRequestInterstitial) windowsRequestInterstitial();
}

// Stops the countdown in update. adStarted is left as it is, so with delayFrames at 0 the next
// resume finishes an advert still on show at once.
void AdPlayer::InterstitialStatusResult() {
  delayFrames = 0;
  backFromPause = false;
}

void AdPlayer::InterstitialErrorReceived() {
  delayFrames = 0;
  backFromPause = false;
}

// "closed" of a network advert. Before the app's resume it makes the resume finish the advert
// at once; after the resume the countdown already running finishes it (the rewarded video's
// wait ends here); a show that never paused the app finishes 3 frames from now.
void AdPlayer::onClosed(const void* ad) {
  debug("network advert closed");
  // Drops events of an advert that is not the one on show, and a second close of the same show.
  if (!adStarted || ad != shownAd_ || closedSeen_) return;
  closedSeen_ = true;
  if (backFromPause || awaitingRewardClose_) return;
  if (pausedUnderAd_) {
    delayFrames = 0;
    backFromPause = false;
    return;
  }
  // update counts 4 down to 3, 2 and 1 and finishes the advert when the value falls below 2, on
  // the third frame.
  delayFrames = 4;
  backFromPause = true;
}

// ---------------------------------------------------------------- rotation, restart, release

void AdPlayer::OnRotate(const std::string& orientation) {
  debug("orientation " + orientation + ": network adverts made again");
  for (const SlotInfo& slot : kSlots)
    if (slotUsable(slot)) createAndLoad(slot);
  if (AdmobIncentiveActive) scheduleIncentiveLoad();
}

void AdPlayer::RestartAllInterstitial() {
  if (!adstopped) return;
  for (const SlotInfo& slot : kSlots)
    if (slotUsable(slot)) createAndLoad(slot);
  adstopped = false;
}

// adstopped also halts the countdown in update, and the next request calls RestartAllInterstitial
// first. The rewarded video is left alone.
void AdPlayer::StopAllInterstitial() {
  for (const SlotInfo& slot : kSlots)
    if (auto& ad = this->*slot.ad) {
      ad->destroy();
      ad.reset();
    }
  adstopped = true;
}

void AdPlayer::releaseAds() {
  for (const SlotInfo& slot : kSlots)
    if (auto& ad = this->*slot.ad) {
      ad->destroy();
      ad.reset();
    }
  // The video object is not owned here, so it is not destroyed but loses its handlers;
  // incentiveSubscribed_ limits this to handlers set by this service.
  if (adMobIncentive && incentiveSubscribed_) adMobIncentive->events = {};
  adMobIncentive = nullptr;
  incentiveSubscribed_ = false;
}

// If onDestroy follows, its release finds empty slots and a null pointer and has nothing left to
// destroy. A duplicate service skips the release in both places.
void AdPlayer::onApplicationQuit() {
  if (!duplicate_) releaseAds();
}

void AdPlayer::onDestroy() {
  if (!duplicate_) releaseAds();
}
