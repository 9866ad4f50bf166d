#pragma once
// An item of the boat game's credits store, on an item template. Its only stored state is one
// count in the preference store under `itemID`; prices are paid from the manager's TotalCredits.
//
//   OnGameStarted()  at every fresh game start: the grant of an item owned by default, then
//                    Apply for an owned item, and one unit used up when it is consumable
//   OnActivated()    after a purchase, or a press on a full row (empty here)
//   Apply()          what an owned item does to the game that starts (empty here)
#include <string>

#include "engine/core/Component.hpp"

class PWLTShopItem : public engine::Component {
 public:
  std::string itemID = "UniqueID";
  int cost = 1000;
  int maxInventoryCount = 1;
  bool isConsumable = false;
  bool ownByDefault = false;

  virtual void OnActivated() {}
  virtual void Apply() {}

  void OnGameStarted();
  bool TryPurchase();

  int Count() const;
  void Count(int count);
  bool IsOwned() const { return Count() > 0; }
  bool CanAfford() const;
  bool IsInventoryFull() const { return Count() >= maxInventoryCount; }
  void RemoveFromInventory() { Count(0); }
};
