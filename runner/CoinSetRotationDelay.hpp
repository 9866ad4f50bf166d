#pragma once
// On every coin row: each time the row becomes active (its block is placed again) every coin
// is back at its own recorded place, visible and touchable.
//
//   onEnable()  records the places the first time, restores the row, and activates the coins
//               once more 0.1 s later (game time)
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "engine/physics/Collider.hpp"

class CoinSetRotationDelay : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Object>> Coins;
  std::vector<engine::Handle<engine::Collider>> CoinsCollider;
  float Delay = 0.15f;
  // Each coin's place relative to the row, by its index in Coins: a coin that is gone leaves
  // its entry unused and shifts no other coin.
  std::vector<engine::Vec3> OriginalPos;

  void onEnable() override;

 private:
  engine::Routine activateAgain();
};
