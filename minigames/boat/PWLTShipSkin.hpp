#pragma once
// A store item that gives the boat another model. The active skin is the one whose id is stored
// under "ActiveSkin"; it replaces the boat's model at the next fresh game start.
#include "engine/core/Object.hpp"
#include "minigames/boat/PWLTShopItem.hpp"

class PWLTShipSkin : public PWLTShopItem {
 public:
  engine::Template modelPrefab;

  static constexpr const char* kActiveSkinKey = "ActiveSkin";

  void OnActivated() override { SetAsActiveSkin(); }
  void Apply() override;

  void SetAsActiveSkin();
  bool IsActiveSkin() const;
};
