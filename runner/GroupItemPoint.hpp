#pragma once
// A pickup point of a track block: places one pickup from the current item table, or one of
// the run's special pickups (gift box, potion, robot).
//
//   onEnable()  level runs: places once in the point's life; endless runs: clears the point
//               and places again 0.2 s of game time later
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "runner/clsItemsManagement.hpp"
#include "runner/clsSpawnedItems.hpp"

class LevelManager;

class GroupItemPoint : public engine::Component {
 public:
  // One record per item kind placed from the item tables in this run.
  static inline std::vector<clsSpawnedItems> SpawnedItems;

  float Radious = 0.5f;  // scene editor only
  bool isLoaded = false;
  bool isFirstTime = false;  // scene data

  // Destroys every child of the point.
  void RemoveAllSubObject();

  void onEnable() override;
  engine::Routine EndlessPlacement();
  void LevelPlacement();

  // Picks a row of `rows` and places its item here when the kind's count and distance rules
  // allow it; a refused row places nothing.
  void PlaceFromTable(const std::vector<clsItemsManagement>& rows, bool levelMode);

 private:
  // Places a special pickup; an unset template is skipped.
  bool placeSpecial(LevelManager& lm, const engine::Template& tpl, bool& placedFlag, const char* what);
};
