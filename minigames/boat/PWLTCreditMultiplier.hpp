#pragma once
// A store item that multiplies the credits of the game it is applied to.
#include "minigames/boat/PWLTShopItem.hpp"

class PWLTCreditMultiplier : public PWLTShopItem {
 public:
  float creditMultiplier = 2.0f;

  void Apply() override;
};
