/*
 * Trades keys for another run on the revive screen, or leaves for the menu, with an ad before
 * either. Both buttons end in the same ad answer, and restartGame tells QuorzelVideoAdFinished()
 * which one was pressed. A revive then happens at once if there are enough keys; otherwise the
 * game freezes behind the buy buttons until the wallet reports a Life upgrade that covers the
 * cost. Both ways meet in revive(), which charges the keys and doubles the next price.
 */
#include "menus/ReviewUI.hpp"

#include <cmath>

#include "engine/core/Message.hpp"
#include "engine/core/Time.hpp"
#include "launch/QuorzelLevelLogs.hpp"
#include "menus/FullScreenAd.hpp"
#include "menus/MyProgress.hpp"
#include "menus/ScreenTools.hpp"
#include "runner/LevelManager.hpp"
#include "runner/MyCharacter.hpp"
#include "runner/ShopData.hpp"

void ReviewUI::onEnable() {
  screens::write(RemainingUI, ShopData::KeyInHand);
  screens::write(KeyNeeded, ReviewCount);
  // Two listeners under one owner: the first refreshes the key counter for any upgrade, the second
  // may revive.
  ShopData::OnFinishUpgrade.add(this, [this](enumItemType kind) { HandheldFinishUpgrade(kind); });
  ShopData::OnFinishUpgrade.add(this, [this](enumItemType kind) { FinishUPgrade(kind); });
  screens::show(BuyButtonsRoot, false);
  if (engine::Object* ads = engine::find(kVideoAdsObject))
    ads->sendMessage("RestartAllInterstitial", engine::Handle<engine::Object>(object()));
}

void ReviewUI::onDisable() {
  // One remove for each of the two adds in onEnable().
  ShopData::OnFinishUpgrade.remove(this);
  ShopData::OnFinishUpgrade.remove(this);
}

void ReviewUI::HandheldFinishUpgrade(enumItemType) { screens::write(RemainingUI, ShopData::KeyInHand); }

void ReviewUI::FinishUPgrade(enumItemType kind) {
  // Other upgrades never revive, nor does a Life purchase that still falls short: with ReviewCount
  // 4 and 3 keys in hand the screen stays.
  if (kind == enumItemType::Life && ShopData::KeyInHand >= ReviewCount) revive();
}

void ReviewUI::CloseMoreLives() {
  screens::show(BuyButtonsRoot, false);
  engine::Time::setTimeScale(1);
}

void ReviewUI::PurchaseLife() { engine::Time::setTimeScale(0); }
void ReviewUI::EnableTimeScale() { engine::Time::setTimeScale(1); }

// Does nothing when ForGround is empty or carries no MyProgress.
void ReviewUI::holdRing(bool hold) {
  if (engine::Object* fg = ForGround.get())
    if (MyProgress* ring = fg->getComponent<MyProgress>()) ring->pauseCounting = hold;
}

void ReviewUI::ReviewNow() {
  // Set before the ad is asked for, since the answer reads it.
  restartGame = true;
  if (engine::find(kVideoAdsObject)) holdRing(true);  // the ring waits for the ad
  askForFullScreenAd(obj(), "QuorzelShowVideoAdInstant");
}

void ReviewUI::LoadMainMenue() {
  // The buy buttons or PurchaseLife() may have stopped time, so it runs again before leaving.
  engine::Time::setTimeScale(1);
  restartGame = false;
  askForFullScreenAd(obj(), "QuorzelShowVideoAd");
}

void ReviewUI::QuorzelVideoAdFinished(bool) {
  if (!restartGame) {
    screens::load("MainMenue");
    return;
  }
  holdRing(false);
  const LevelManager* track = LevelManager::Instance.get();
  if (QuorzelLevelLogs* levelLog = QuorzelLevelLogs::findOrCreate(log)) {
    // An endless run logs whole metres, 812.7 as 812; a level run logs CurrentLevelNo plus one, so
    // 4 is logged as 5, and 1 stands in when there is no track.
    if (track && track->_InfinityMode)
      levelLog->makeLog(std::int32_t(std::floor(MyCharacter::MetersRun)), 4, "l");
    else
      levelLog->makeLog((track ? track->CurrentLevelNo : 0) + 1, 3, "l");
  }
  // Too few keys: time stops, which also holds the ring, and a later Life upgrade continues in
  // FinishUPgrade().
  if (ShopData::KeyInHand < ReviewCount) {
    screens::show(BuyButtonsRoot, true);
    engine::Time::setTimeScale(0);
    return;
  }
  revive();
}

void ReviewUI::revive() {
  // With 5 keys and a cost of 1, the 4 left would still pass the test in FinishUPgrade(), and
  // without this flag the nested call would revive and charge again.
  if (reviving_) return;  // the charge below raises the wallet's event once more
  reviving_ = true;
  const int cost = ReviewCount;
  if (MyCharacter* mc = MyCharacter::Instance.get()) mc->Review();
  if (ShopData* wallet = ShopData::Instance.get()) wallet->UseKey(cost);
  // Raised only after the charge, so this revive costs the old price: starting from 1, successive
  // revives cost 1, 2, 4 and 8 keys.
  ReviewCount *= 2;
  screens::show(ReviewRoot, false);
  reviving_ = false;
}

bool ReviewUI::onMessage(const engine::Message& message) {
  return message.route("ReviewNow", this, &ReviewUI::ReviewNow) ||
         message.route("LoadMainMenue", this, &ReviewUI::LoadMainMenue) ||
         message.route("CloseMoreLives", this, &ReviewUI::CloseMoreLives) ||
         message.route("PurchaseLife", this, &ReviewUI::PurchaseLife) ||
         message.route("EnableTimeScale", this, &ReviewUI::EnableTimeScale) ||
         message.route("LoadFacebookFunction", this, &ReviewUI::LoadFacebookFunction) ||
         message.route("QuorzelVideoAdFinished", this, &ReviewUI::QuorzelVideoAdFinished);
}
