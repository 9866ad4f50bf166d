/*
 * Stores the chosen run mode or target scene, then opens the city panel, loads the scene or asks
 * for an ad. Run modes travel through the stored settings, while the ad route travels through
 * loadpage, which is set before the ad is asked for and read back when its answer arrives. Wallet
 * events and onEnable() both lead to RefreshLabels(), so the wallet labels have one path.
 */
#include "menus/UIMainmenue.hpp"

#include "engine/core/Message.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Prefs.hpp"
#include "menus/FullScreenAd.hpp"
#include "menus/ScreenTools.hpp"
#include "runner/AudioManager.hpp"
#include "runner/ShopData.hpp"

namespace {
// Index 3 belongs to no entry here, so an ActiveBonus of 3 pays nothing.
constexpr int kLevelIndex = 0, kFpsIndex = 1, kMinigameIndex = 2, kEggIndex = 4, kWheelIndex = 5;
}

void UIMainmenue::onEnable() {
  // The flag keeps a repeated enable from adding a second listener; onDisable() clears it so the
  // next enable listens again.
  if (!subscribed_) {
    ShopData::OnFinishUpgrade.add(this, [this](enumItemType kind) { onWallet(kind); });
    subscribed_ = true;
  }
  screens::write(BestScore, engine::prefs().getInt("HigherScore", 0));
  startRoutine(RefreshLabels());
}

void UIMainmenue::onDisable() {
  ShopData::OnFinishUpgrade.remove(this);
  subscribed_ = false;
}

void UIMainmenue::onWallet(enumItemType) { startRoutine(RefreshLabels()); }

engine::Routine UIMainmenue::RefreshLabels() {
  // The wallet is read a frame after the request, so the labels show the values as they stand
  // then, not those at the moment of the event.
  co_await engine::nextFrame();
  if (engine::Text* t = CoinsInHand.get()) t->text = "Coins: " + std::to_string(ShopData::CoinsInHand);
  if (engine::Text* t = KeysInHand.get()) t->text = "Lives: " + std::to_string(ShopData::KeyInHand);
  screens::write(RobotsInHand, ShopData::RobotsInHand);
  co_await engine::waitSeconds(0.05);
}

// A negative cost adds coins: UseCoin(-20) raises the wallet by 20. Without a wallet the press
// only logs, and the entry still opens.
void UIMainmenue::bonus(int index) {
  if (ActiveBonus != index) return;
  if (ShopData* wallet = ShopData::Instance.get())
    wallet->UseCoin(-kMenuBonus);
  else
    debugLog("no wallet for the menu bonus");
}

void UIMainmenue::showHighlight() {
  for (int i = 0; i < int(Highlights.size()); ++i) screens::show(Highlights[size_t(i)], i == ActiveBonus);
}

void UIMainmenue::LoadLevelMode() {
  bonus(kLevelIndex);
  engine::prefs().setInt("IsInfinity", 0);
  engine::prefs().setInt("IsFirstPersonView", 0);
  screens::show(SelectCity, true);
}

void UIMainmenue::LoadInfinityMode() {
  engine::prefs().setInt("IsInfinity", 1);
  engine::prefs().setInt("IsFirstPersonView", 0);
  screens::show(SelectCity, true);
}

void UIMainmenue::LoadInfinityFPSMode() {
  bonus(kFpsIndex);
  engine::prefs().setInt("runplayed", 1);
  engine::prefs().setInt("IsInfinity", 1);
  engine::prefs().setInt("IsFirstPersonView", 1);
  screens::show(SelectCity, true);
}

void UIMainmenue::LoadMinigame() {
  bonus(kMinigameIndex);
  screens::load("Mewpass");
}

void UIMainmenue::LoadEgg() {
  bonus(kEggIndex);
  loadpage = "EggMainmenue";
  AudioManager::StopAudio();
  askForFullScreenAd(obj(), "QuorzelShowVideoAdInstant");
}

void UIMainmenue::Brontilwade() {
  loadpage = "Brontilwade";
  AudioManager::StopAudio();
  // No ad is asked for, so the answer handler is called directly and loads the scene from
  // loadpage.
  QuorzelVideoAdFinished(false);
}

void UIMainmenue::LoadWheel() {
  bonus(kWheelIndex);
  screens::load("fortuneWheel");
}

void UIMainmenue::UpgradePressed() { screens::show(UpgradeRoot, true); }
void UIMainmenue::BuyLIfe() { screens::show(LifeRoot, true); }
void UIMainmenue::CharacterUpgrade() { screens::show(CharacterUpgradRoot, true); }

void UIMainmenue::SetSoundMute() {
  AudioManager::setSoundFxUnMute();
  AudioManager::SetSounMute();
  screens::show(MuteButton, false);
  screens::show(UnMuteButton, true);
}

void UIMainmenue::SetSoundEnable() {
  AudioManager::setSoundUnMute();
  AudioManager::setSoundFxUnMute();
  screens::show(MuteButton, true);
  screens::show(UnMuteButton, false);
}

void UIMainmenue::QuorzelVideoAdFinished(bool) {
  if (loadpage == "Brontilwade") screens::load("Brontilwade");
  if (loadpage == "EggMainmenue") screens::load("EggMainmenue");
}

bool UIMainmenue::onMessage(const engine::Message& message) {
  return message.route("QuorzelVideoAdFinished", this, &UIMainmenue::QuorzelVideoAdFinished);
}
