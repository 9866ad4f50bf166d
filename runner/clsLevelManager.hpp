#pragma once
// One numbered level, or one endless speed stage (then `LevelNo` is the meters it lasts).
#include <vector>

#include "engine/core/Object.hpp"
#include "runner/clsBlockLevelsWithCity.hpp"
#include "runner/clsItemsManagement.hpp"

struct clsLevelManager {
  int LevelNo = 0;
  float Speed = 5;
  int GroupID = 0;
  int NumberOfBlocksToSpawn = 8;  // level mode: blocks placed one per frame at the start
  engine::Template StartBlock;
  engine::Template EndBlock;
  int ObsticlsSpawnPercentage = 0;            // obstacle chance of ground points
  std::vector<clsItemsManagement> ItemManager;  // the level's item table
  std::vector<engine::Template> LevelBlocks;    // the default city's blocks, in play order
  std::vector<clsBlockLevelsWithCity> BlockLevelWithCity;
};
