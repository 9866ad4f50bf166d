/*
 * Turns a power-up's level into pips, a price and a button state, and sells the next level.
 * LoadSettings() rebuilds the card and decides through priced_ whether UpGradeNow() may sell; a
 * wallet event runs it again, so a level raised elsewhere also shows here.
 */
#include "menus/UpgradeTemplate.hpp"

#include <algorithm>

#include "engine/ui/Button.hpp"
#include "menus/PurchaseConformation.hpp"
#include "menus/ScreenTools.hpp"
#include "menus/UIUPgrade.hpp"
#include "runner/ShopData.hpp"

namespace {

// The wallet level a card of this kind shows; null for the kinds that keep their own.
const std::int32_t* walletLevel(enumItemType kind) {
  // A pointer lets the caller tell a kind without a wallet level from one at level 0.
  switch (kind) {
    case enumItemType::Shield: return &ShopData::ShieldLevel;
    case enumItemType::Magnet: return &ShopData::MagnetLevel;
    case enumItemType::Fly: return &ShopData::FlyLevel;
    case enumItemType::JumpBall: return &ShopData::ShoueLevel;
    default: return nullptr;
  }
}

}  // namespace

std::string_view UpgradeTemplate::upgradedText(enumItemType kind) {
  switch (kind) {
    case enumItemType::Shield: return "You have successfully upgraded the shield duration";
    case enumItemType::Magnet: return "You have successfully upgraded the magnet duration";
    case enumItemType::Fly: return "You have successfully upgraded the missile power";
    case enumItemType::JumpBall: return "You have successfully upgraded Super Jump Time";
    default: return "";
  }
}

void UpgradeTemplate::LoadSettings() {
  const engine::Handle<engine::Object>* filled[] = {&Level1, &Level2, &Level3, &Level4};
  const engine::Handle<engine::Object>* empty[] = {&Level1E, &Level2E, &Level3E, &Level4E};
  // Blanking the pips and priced_ first means each early return below leaves a card that sells
  // nothing.
  for (int i = 0; i < 4; ++i) {
    screens::show(*filled[i], false);
    screens::show(*empty[i], false);
  }
  priced_ = false;
  if (const std::int32_t* level = walletLevel(ItemType)) LevelNo = *level;
  const ShopData* wallet = ShopData::Instance.get();
  if (!wallet) return;
  const bool listed = std::any_of(wallet->UpGradeDetails.begin(), wallet->UpGradeDetails.end(),
                                  [&](const clsUpgrade& u) { return u.ItemType == ItemType; });
  if (!listed || LevelNo < 0) return;
  // Levels above the top are cut to it for the pips. Level 2 fills Level1 and Level2 and shows
  // Level3E and Level4E; level 0 shows no pip of either sort.
  const int shown = std::min(LevelNo, ShopData::kTopLevel);
  for (int i = 0; i < 4; ++i) {
    screens::show(*filled[i], i < shown);
    screens::show(*empty[i], shown > 0 && i >= shown);
  }
  if (shown >= ShopData::kTopLevel) {
    if (engine::Object* o = BuyButton.get())
      if (auto* b = o->getComponent<engine::Button>()) b->interactable = false;
    return;
  }
  if (const std::optional<int> price = wallet->upgradePrice(ItemType, LevelNo)) {
    RequiredCoins = *price;
    priced_ = true;
    screens::write(Price, RequiredCoins);
  }
}

void UpgradeTemplate::UpGradeNow() {
  if (ShopData::CoinsInHand < RequiredCoins) {
    if (UIUPgrade* screen = UIUPgrade::Instance.get()) screens::show(screen->NoCoins, true);
    return;
  }
  ShopData* wallet = ShopData::Instance.get();
  if (!wallet || !priced_) return;
  // Copied because a wallet event during UpdateItems() would run LoadSettings(), which can put the
  // following level's price into RequiredCoins; the charge must be the price that was offered.
  const int price = RequiredCoins;
  if (!wallet->UpdateItems(ItemType, 1)) return;
  wallet->UseCoin(price);
  if (PurchaseConformation* popup = PurchaseConformation::Instance.get())
    popup->ShowMessage(nullptr, "", std::string(upgradedText(ItemType)));
}

void UpgradeTemplate::onEnable() {
  LoadSettings();
  ShopData::OnFinishUpgrade.add(this, [this](enumItemType kind) { HandelFinishUpgrade(kind); });
}

void UpgradeTemplate::onDisable() { ShopData::OnFinishUpgrade.remove(this); }
