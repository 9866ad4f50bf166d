/*
 * Ties a store row to its own copy of an item: awake builds the copy and finds the labels,
 * UpdateStatus works out the row's look from the stored count and credits, and OnPressed buys or
 * activates. The row caches no status, so after a press the enclosing store refreshes its rows,
 * since one purchase can leave another item too dear.
 */
#include "minigames/boat/PWLTShopMenuItem.hpp"

#include <string>

#include "engine/core/Log.hpp"
#include "engine/ui/Text.hpp"
#include "minigames/boat/PWLTGameSpaceRacerManager.hpp"
#include "minigames/boat/PWLTShopItem.hpp"
#include "minigames/boat/PWLTSoundManager.hpp"
#include "minigames/boat/PWLTStoreMenu.hpp"

namespace {

engine::Text* textOf(engine::Object& row, const char* child) {
  engine::Object* o = row.findChild(child);
  return o ? o->getComponent<engine::Text>() : nullptr;
}

void setActive(const engine::Handle<engine::Object>& o, bool active) {
  if (o) o->setActive(active);
}

}  // namespace

void PWLTShopMenuItem::awake() {
  if (itemPrefab) {
    if (engine::Object* copy = engine::instantiate(itemPrefab)) item = copy->getComponentInChildren<PWLTShopItem>(true);
  }
  if (!item)
    engine::logError("Store row " + obj().name() + ": the template '" + itemPrefab.name +
                     "' carries no store item (PWLTShopItem)");
  statusText = textOf(obj(), "StatusText");
  costText = textOf(obj(), "CostText");
  costNumText = textOf(obj(), "CostNumber");
  if (engine::Object* overlay = obj().findChild("DisabledOverlay")) disabledOverlay = overlay;
  if (item && costNumText) costNumText->text = std::to_string(item->cost);
}

void PWLTShopMenuItem::setStatus(const char* text, engine::Color color) {
  if (statusText) {
    statusText->text = text;
    statusText->color = color;
  }
}

void PWLTShopMenuItem::UpdateStatus() {
  PWLTShopItem* shopItem = item.get();
  if (!shopItem) {
    setActive(disabledOverlay, true);
    return;
  }
  auto showCost = [this](bool on, engine::Color color) {
    for (const auto& text : {costText, costNumText}) {
      if (!text) continue;
      text->obj().setActive(on);
      text->color = color;
    }
  };
  // Ownership is tested before price, so an owned item reads OWNED even when the credits would not
  // cover it.
  if (shopItem->Count() > 0) {
    setStatus("OWNED", blueText);
    setActive(disabledOverlay, false);
    showCost(false, costText ? costText->color : greyText);
  } else if (PWLTGameSpaceRacerManager::TotalCredits() < shopItem->cost) {
    setStatus("NOT ENOUGH CREDITS", engine::Color::white());
    setActive(disabledOverlay, true);
    showCost(true, redText);
  } else {
    setStatus("PURCHASE", greenText);
    setActive(disabledOverlay, false);
    showCost(true, greyText);
  }
}

void PWLTShopMenuItem::OnPressed() {
  PWLTShopItem* shopItem = item.get();
  if (!shopItem) {
    PWLTSoundManager::PlaySfx("ButtonInvalid");
    return;
  }
  // With a maximum of 1, a press at count 0 buys, while a press at count 1 costs nothing and only
  // runs OnActivated; that is how an owned skin is made active again.
  if (shopItem->Count() < shopItem->maxInventoryCount) {
    PWLTSoundManager::PlaySfx(shopItem->TryPurchase() ? "ButtonPress" : "ButtonInvalid");
  } else {
    shopItem->OnActivated();
    PWLTSoundManager::PlaySfx("ButtonPress");
  }
  // Runs after a refused purchase too; a row outside a store screen skips it.
  if (auto* store = obj().getComponentInParent<PWLTStoreMenu>()) store->RefreshItemStatus();
}
