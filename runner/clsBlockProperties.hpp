#pragma once
// One entry of the endless block list: a block template and the city it belongs to.
#include "engine/core/Object.hpp"

struct clsBlockProperties {
  int GroupID = 0;  // kept with the entry; the builder does not use it
  int CityID = 0;   // 0 default, 1 China, 2 Italy
  engine::Template Block;
};
