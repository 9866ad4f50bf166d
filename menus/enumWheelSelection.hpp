#pragma once
// The twelve segments of the prize wheel, in the order of their numbers.
#include <cstdint>

enum class enumWheelSelection : std::int32_t {
  Qustion = 0,  // draws one of ten prizes
  C1000 = 1,
  SupperPower = 2,  // a shield level
  C500 = 3,
  Life = 4,
  Bankrupt = 5,  // takes back what this wheel paid
  C200 = 6,
  Magnet = 7,
  StreeingWheel = 8,  // a kart
  C100 = 9,
  Shoue = 10,  // jump shoes
  C10000 = 11,  // pays 2000
};
