#pragma once
// A level's blocks for one city other than the default one.
#include <vector>

#include "engine/core/Object.hpp"

struct clsBlockLevelsWithCity {
  int CityID = 0;
  std::vector<engine::Template> blocks;  // in play order
  engine::Template StartBlock;
  engine::Template EndBlock;
};
