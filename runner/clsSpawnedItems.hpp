#pragma once
// How often one item kind was placed from the item tables in this run, and where last.
#include "runner/enumItemType.hpp"

struct clsSpawnedItems {
  int SpawnTimes = 0;
  int LastSpawnPoint = 0;  // run distance at the last placement, whole meters
  enumItemType ItemType = enumItemType::Coin;
};
