#pragma once
// An obstacle point of a track block. Each time its block comes on it may place one obstacle
// from its list (a ground point) or, while the runner flies, obstacles up in the sky (a sky
// point); it clears the obstacles near the runner when a flight or a kart ride ends or the
// runner is revived.
//
//   onEnable()   the placement, then it joins the runner's four events and starts the
//                double check (0.1 s of game time later a point left with two obstacles
//                keeps the newer one)
//   onDisable()  leaves the events
// Waits are in game time.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"

class GroupPoint : public engine::Component {
 public:
  static constexpr float kCloseDistance = 200;  // "near the runner", straight-line

  std::vector<engine::Template> Obsticals;
  bool isGetTransformRotation = false;  // scene data
  bool isSpawnInSkye = false;           // places only while the runner flies
  bool isSpawnAllTimes = false;         // the placement roll becomes 100
  bool SpawnObjectAllways = false;      // the placement roll becomes 0 (wins over the above)
  bool isFirstTime = false;             // scene data

  // Destroys every child of the point.
  void RemoveAllSubObject();

  void onEnable() override;
  void onDisable() override;

  engine::Routine SkyPlacement();
  engine::Routine ClearSky();
  engine::Routine DoubleCheck();

 private:
  void onFlyStarted();
  void onFlyStop();
  void destroyClose();
  bool joined_ = false;
};
