#pragma once
// A store row of a ship skin: as any row, and "ACTIVE" while its skin is the active one.
#include "minigames/boat/PWLTShopMenuItem.hpp"

class PWLTShipSkin;

class PWLTShipSkinMenuItem : public PWLTShopMenuItem {
 public:
  engine::Handle<PWLTShipSkin> skin;

  void awake() override;
  void UpdateStatus() override;
};
