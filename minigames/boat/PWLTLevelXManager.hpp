#pragma once
// The boat game's track: the boat does not travel, the track travels towards it, and the
// distance it has moved is the game's score. It lays square blocks in rows across the way, from
// the boat out to the horizon, moves them towards the boat and sideways against the steering,
// lays a new row whenever the next row's place has come nearer than the horizon and returns the
// oldest blocks (with the pick-ups on them) to their pool behind the boat. It moves in every
// state: slowly behind the menus, at the boat's speed while playing, not at all while paused or
// over.
//
//   awake()     registers with the scene's UpdateManager (inherited)
//   start()     collects its sections (on its object and below, in hierarchy order), checks
//               them, and sets the fog's end to the horizon
//   UpdateMe()  once per frame from the central loop: rows, speed, steering, distance (game time)
//
// Checked at start, each with a log: no sections lays nothing; a start index outside the list
// wraps to 0.
#include <string>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "runner/OverridableBehaviour.hpp"

class PWLTLevelSection;

class PWLTLevelXManager : public OverridableBehaviour {
 public:
  static constexpr float kBlockSize = 64.0f;
  // The speed the track scrolls at behind the menus.
  static constexpr float kMenuSpeed = 20.0f;

  int startSectionIndex = 1;
  float horizonDist = 300.0f;
  float horizonWidth = 300.0f;
  std::string PoolName;

  std::vector<engine::Handle<engine::Object>> blocks;  // oldest first
  float currentScrollPos = 0.0f;
  float currentScrollX = 0.0f;  // kept in [0, kBlockSize)
  std::vector<engine::Handle<PWLTLevelSection>> levelSections;
  int currentSection = 0;
  float totalDistance = 0.0f;

  void start() override;
  void UpdateMe() override;

  // Back to the first section, everything returned to the pools, distance 0.
  void Reset();
  // Makes a section current and tells it that it starts ("OnSectionStarted").
  void SetCurrentSectionIndex(int index);
  // Reset, then the section a game starts with.
  void StartGame();

  float TotalDistance() const { return totalDistance; }
  void TotalDistance(float distance) { totalDistance = distance; }
  // The speed and steering of the last frame (units per second).
  float speed() const { return speed_; }
  float steering() const { return steering_; }

  // Columns per row (odd) and the rows kept; together the most blocks on the track.
  int columns() const;
  int rowsKept() const;

 private:
  void GenerateBlocks();
  void returnBlock(engine::Object* block);

  float speed_ = 0.0f;
  float steering_ = 0.0f;
};
