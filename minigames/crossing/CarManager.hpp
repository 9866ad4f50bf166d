#pragma once
// The traffic of the road-crossing game, on the manager's object beside CrossGame: cars enter
// at the lane points at random gaps (only into a lane whose entry is clear, and no more once a
// car has hit the cat), and bombs are thrown in at random gaps, as many per throw as the game
// manager's `maxBombsToInstance`. Every car is a copy made at the start and reused.
//
//   start()   makes `instancesPerObject` inactive copies of every template; draws the waits
//   update()  per frame, game time: throws bombs, then spawns a car, when their waits are over
// Messages: "AddSpawnTime" (float) shortens both car gaps, down to their floors.
#include <cstdint>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"

class CrossGame;

class CarManager : public engine::Component {
 public:
  static constexpr float kShortestGapFloor = 0.25f;
  static constexpr float kLongestGapFloor = 0.5f;

  // ---- scene settings ----
  std::vector<engine::Handle<engine::Object>> bombs;
  std::vector<engine::Template> cars;
  std::vector<engine::Handle<engine::Object>> instancePoints;  // odd: driving -x, even: +x
  std::int32_t instancesPerObject = 0;
  engine::Vec2 minMaxCarVelocity{0, 0};
  engine::Vec2 minMaxInstanceTime{0, 0};
  engine::Vec2 minMaxBombTime{0, 0};
  engine::Handle<engine::Object> instanceHolder;

  std::vector<engine::Handle<engine::Object>> carInstances;  // in template order
  double time = 0;   // game time of the last car spawn
  double bTime = 0;  // game time of the last throw
  float nextSpawn = 0;
  float nextBombSpawn = 0;
  float lastVelocity = 0;
  std::int32_t lastInstancePos = -1;
  bool canSpawn = false;  // the lane test's verdict
  bool accident = false;  // a car has hit the cat: no more cars, no more recovery
  engine::Handle<CrossGame> gameManager;

  void AddSpawnTime(float amount);
  void SpawnBomb();
  void SpawnCar();
  // One ray of the lane test, from lane point `lane` moved `offset` along x.
  void CheckAndSpawn(int lane, float offset);

  void start() override;
  void update() override;
  bool onMessage(const engine::Message& message) override;

 private:
  bool warnedNoTraffic_ = false;
  bool warnedFewBombs_ = false;
};
