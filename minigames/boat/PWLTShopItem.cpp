/*
 * Keeps owned counts in the preference store and credits with the manager; a purchase turns
 * credits into a count, which game starts read.
 */
#include "minigames/boat/PWLTShopItem.hpp"

#include "engine/platform/Prefs.hpp"
#include "minigames/boat/PWLTGameSpaceRacerManager.hpp"

int PWLTShopItem::Count() const { return engine::prefs().getInt(itemID, 0); }
void PWLTShopItem::Count(int count) { engine::prefs().setInt(itemID, count); }

bool PWLTShopItem::CanAfford() const { return PWLTGameSpaceRacerManager::TotalCredits() >= cost; }

void PWLTShopItem::OnGameStarted() {
  if (ownByDefault && Count() == 0) Count(1);
  if (Count() <= 0) return;
  Apply();
  // Used up after Apply, so the last unit (count 1 to 0) still affects this game.
  if (isConsumable) Count(Count() - 1);
}

bool PWLTShopItem::TryPurchase() {
  if (PWLTGameSpaceRacerManager::TotalCredits() < cost) return false;
  if (Count() >= maxInventoryCount) return false;
  PWLTGameSpaceRacerManager::SetTotalCredits(PWLTGameSpaceRacerManager::TotalCredits() - cost);
  Count(Count() + 1);
  OnActivated();
  return true;
}
