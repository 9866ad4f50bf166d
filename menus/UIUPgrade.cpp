/*
 * Keeps the coin label equal to the wallet's static coin count, from enable until disable, without
 * needing a wallet instance.
 */
#include "menus/UIUPgrade.hpp"

#include "menus/ScreenTools.hpp"
#include "runner/ShopData.hpp"

void UIUPgrade::refresh() { screens::write(CoinsLeft, ShopData::CoinsInHand); }

void UIUPgrade::onEnable() {
  Instance = this;
  ShopData::OnFinishUpgrade.add(this, [this](enumItemType) { refresh(); });
  refresh();
}

void UIUPgrade::onDisable() { ShopData::OnFinishUpgrade.remove(this); }
