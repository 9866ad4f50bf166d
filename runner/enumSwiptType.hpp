#pragma once
// One player action, from a swipe, an arrow key or a jump asked for in the air.
#include <cstdint>

enum class enumSwiptType : std::int32_t {
  left = 0,
  Right = 1,
  Up = 2,
  Down = 3,
};
