#pragma once
// The kind of a pickup, a purchase or a reward. Scene data stores the numbers, so they are
// fixed.
#include <cstdint>

enum class enumItemType : std::int32_t {
  Coin = 0,
  Shield = 1,
  Magnet = 2,
  Fly = 3,
  kart = 4,
  Life = 5,
  JumpBall = 6,
  Gift = 7,
  Motorcycle = 8,
  jumping_ball = 9,
  jet_pack = 10,
  Robots = 11,
  Potion = 12,
};
