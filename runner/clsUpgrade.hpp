#pragma once
// The upgrade price list of the wallet, filled in the scene: one entry per upgradable kind,
// one step per level it reaches.
#include <vector>

#include "runner/enumItemType.hpp"

struct clsUpgradeDetails {
  int LevelNo = 0;  // the level this step reaches
  int Coins = 0;    // its coin price (what the coin shop charges)
  int Potion = 0;
  int Robots = 0;
};

struct clsUpgrade {
  enumItemType ItemType = enumItemType::Coin;
  std::vector<clsUpgradeDetails> UpgradeDetails;
};
