#pragma once
// The direction of the runner's last lane change.
#include <cstdint>

enum class enumSwip : std::int32_t {
  none = 0,
  Left = 1,
  Right = 2,
};
