#pragma once
// One row of an item table: what a pickup point may place and how often.
#include "engine/core/Object.hpp"
#include "runner/enumItemType.hpp"

struct clsItemsManagement {
  enumItemType ItemType = enumItemType::Coin;  // placements are counted per kind
  engine::Template Item;
  int Max = -1;              // placements of the kind one run allows; -1: no limit
  int MinDistance = -1;      // meters between two placements of the kind; -1: no rule
  int SpawnPercentage = 0;   // the row passes when a roll from 0 to 99 is at most this
  int StartAt = -1;          // taken only once the runner has run further than this
};
