#pragma once
// One endless item table, current from the distance `Score` on.
#include <vector>

#include "runner/clsItemsManagement.hpp"

struct clsItemsManagementHead {
  int Score = 0;  // meters the stage lasts
  std::vector<clsItemsManagement> Items;
};
