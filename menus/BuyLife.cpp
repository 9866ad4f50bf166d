/*
 * Sells lives for coins and confirms the purchase. BuyLIfe checks the price, grants through the
 * wallet and then charges, while the confirmation hangs on the wallet's OnFinishUpgrade event and
 * not on BuyLIfe itself. The listener therefore lives exactly between onEnable and onDisable.
 */
#include "menus/BuyLife.hpp"

#include "launch/QuorzelLevelLogs.hpp"
#include "menus/PurchaseConformation.hpp"
#include "menus/ScreenTools.hpp"
#include "menus/UILife.hpp"
#include "runner/AudioManager.hpp"
#include "runner/ShopData.hpp"

namespace {
constexpr int kLivesGroup = 5;  // the level log's group of life purchases
}

void BuyLife::BuyLIfe() {
  // A price equal to the coins in hand passes: with Coins 100 and 100 in hand, 100 < 100 is false.
  if (ShopData::CoinsInHand < Coins) {
    if (UILife* screen = UILife::Instance.get()) screens::show(screen->NoCoins, true);
    return;
  }
  ShopData* wallet = ShopData::Instance.get();
  if (!wallet || !wallet->UpdateItems(enumItemType::Life, Lifes)) return;
  wallet->UseCoin(Coins);
  AudioManager::PlaySoundFx(BuySound);
  if (QuorzelLevelLogs* levelLog = QuorzelLevelLogs::findOrCreate(log)) levelLog->makeLog(Lifes, kLivesGroup, "l");
}

void BuyLife::CallAfterMessage() { screens::show(Parent, false); }

void BuyLife::onEnable() {
  if (CoinLeft) screens::write(CoinLeft, ShopData::CoinsInHand);
  ShopData::OnFinishUpgrade.add(this, [this](enumItemType kind) {
    // The event passes the kind that changed; kinds other than lives get no thanks here.
    if (kind != enumItemType::Life) return;
    if (PurchaseConformation* popup = PurchaseConformation::Instance.get())
      popup->ShowMessage(&obj(), "CallAfterMessage", kThanks);
  });
}

void BuyLife::onDisable() { ShopData::OnFinishUpgrade.remove(this); }

bool BuyLife::onMessage(const engine::Message& message) {
  return message.route("CallAfterMessage", this, &BuyLife::CallAfterMessage);
}
