#pragma once
// The boat game's track: the boat does not travel, the track travels towards it, and the
// distance it has moved is the game's score. It moves in every state: slowly behind the menus,
// at the boat's speed while playing, not at all while paused or over.
//
//   awake()     registers with the scene's UpdateManager (inherited)
//   UpdateMe()  once per frame from the central loop: speed, steering and distance (game time)
#include <string>

#include "runner/OverridableBehaviour.hpp"

class PWLTLevelXManager : public OverridableBehaviour {
 public:
  static constexpr float kBlockSize = 64.0f;
  // The speed the track scrolls at behind the menus.
  static constexpr float kMenuSpeed = 20.0f;

  int startSectionIndex = 1;
  float horizonDist = 300.0f;
  float horizonWidth = 300.0f;
  std::string PoolName;

  float currentScrollPos = 0.0f;
  float currentScrollX = 0.0f;  // kept in [0, kBlockSize)
  int currentSection = 0;
  float totalDistance = 0.0f;

  void UpdateMe() override;

  // Back to the first section, distance 0.
  void Reset();
  void SetCurrentSectionIndex(int index);
  // Reset, then the section a game starts with.
  void StartGame();

  float TotalDistance() const { return totalDistance; }
  void TotalDistance(float distance) { totalDistance = distance; }
  // The speed and steering of the last frame (units per second).
  float speed() const { return speed_; }
  float steering() const { return steering_; }

 private:
  float speed_ = 0.0f;
  float steering_ = 0.0f;
};
