#pragma once
// The lane the runner aims at. The numbers are scene data and do not follow the road order:
// from left to right the lanes are Left, Left1, Rigt1, Right; Middle is the centre (x = 0),
// which no action leads to.
#include <cstdint>

enum class enumposition : std::int32_t {
  Middle = 0,
  Left = 1,
  Right = 2,
  Left1 = 3,
  Rigt1 = 4,
};
