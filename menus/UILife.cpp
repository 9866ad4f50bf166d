/*
 * Writes lives and coins from the wallet's static values, on enable and on each wallet event until
 * the panel closes.
 */
#include "menus/UILife.hpp"

#include "menus/ScreenTools.hpp"
#include "runner/ShopData.hpp"

void UILife::refresh() {
  screens::write(Life, ShopData::KeyInHand);
  screens::write(Coins, ShopData::CoinsInHand);
}

void UILife::onEnable() {
  Instance = this;
  ShopData::OnFinishUpgrade.add(this, [this](enumItemType) { refresh(); });
  refresh();
}

void UILife::onDisable() { ShopData::OnFinishUpgrade.remove(this); }
