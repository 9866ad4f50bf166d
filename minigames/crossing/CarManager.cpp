/*
 * Creates all cars up front, switched off, and reuses them: a copy that is off is free, and
 * switching it on puts it on the road. Two independent clocks in game time, each with a random
 * wait, release bombs and cars. A car needs a free copy of the chosen template and a lane that
 * passes the ray test; when either is lacking, the clock keeps its old start, so the next update
 * tries again.
 */
#include "minigames/crossing/CarManager.hpp"

#include <algorithm>
#include <string>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/platform/Random.hpp"
#include "minigames/crossing/Car.hpp"
#include "minigames/crossing/CrossGame.hpp"

namespace {
engine::Random& rng() { return engine::app().service<engine::RandomService>().random(); }

// The lane test's rays, along x from the lane point, in the order they are cast.
constexpr float kLaneRayOffsets[] = {0, 3, 2, 1, -1, -2, -3};
constexpr float kLaneRayHeight = 5.0f;
constexpr float kBombHeight = 6.0f;
constexpr float kBombDepth = 10.0f;
}  // namespace

void CarManager::start() {
  gameManager = getComponent<CrossGame>();
  for (const engine::Template& tpl : cars) {
    for (std::int32_t i = 0; i < instancesPerObject; ++i) {
      engine::Object* copy = engine::instantiate(tpl, instanceHolder.get());
      // SpawnCar finds free copies by this name, so it must equal the template's name.
      copy->setName(tpl.name);
      copy->setActive(false);
      carInstances.emplace_back(copy);
    }
  }
  time = bTime = engine::Time::time();
  nextSpawn = rng().range(minMaxInstanceTime.x, minMaxInstanceTime.y);
  nextBombSpawn = rng().range(minMaxBombTime.x, minMaxBombTime.y);
}

void CarManager::update() {
  const double now = engine::Time::time();
  if (nextBombSpawn < now - bTime) SpawnBomb();
  // An accident stops new cars only; bombs keep coming.
  if (nextSpawn < now - time && !canSpawn && !accident) SpawnCar();
}

void CarManager::SpawnBomb() {
  const int wanted = gameManager ? gameManager->maxBombsToInstance : 1;
  // With 3 wanted and 2 in the list, 2 are thrown and the shortage is logged once.
  const int thrown = std::min(wanted, int(bombs.size()));
  if (thrown < wanted && !warnedFewBombs_) {
    warnedFewBombs_ = true;
    engine::logWarning("CarManager: " + std::to_string(wanted) + " bombs per throw, only " +
                       std::to_string(bombs.size()) + " bombs");
  }
  for (int i = 0; i < thrown; ++i) {
    engine::Object* bomb = bombs[size_t(i)].get();
    if (!bomb) continue;
    // A bomb still flying is thrown again with its fuse running on.
    bomb->setPosition(engine::Vec3(rng().range(-3.0f, 3.0f), kBombHeight, kBombDepth));
    // Switching on a bomb that was off lights its fuse; the throw then gives it its motion.
    bomb->setActive(true);
    bomb->sendMessage("Throw", rng().range(5.0f, 15.0f), true);
  }
  bTime = engine::Time::time();
  nextBombSpawn = rng().range(minMaxBombTime.x, minMaxBombTime.y);
}

void CarManager::SpawnCar() {
  if (cars.empty() || instancePoints.empty()) {
    // The spawn clock is not reset on this path, so it is reached again every frame; the flag
    // keeps the log to one line.
    if (!warnedNoTraffic_) engine::logWarning("CarManager: no car templates or no lane points, no traffic");
    warnedNoTraffic_ = true;
    return;
  }
  const std::string& name = cars[size_t(rng().range(0, int(cars.size())))].name;
  const int lane = rng().range(0, int(instancePoints.size()));
  engine::Object* copy = nullptr;
  for (const auto& h : carInstances)
    if (h && !h->activeSelf() && h->name() == name) {
      copy = h.get();
      break;
    }
  engine::Object* point = instancePoints[size_t(lane)].get();
  if (!copy || !point) return;

  for (float dx : kLaneRayOffsets) {
    // canSpawn is false on entry, so the centre ray must hit something other than a car. Later
    // rays that miss keep the true verdict, and the first that meets a car ends the attempt.
    CheckAndSpawn(lane, dx);
    if (!canSpawn) return;
  }
  // Odd lanes run towards negative x: in lane 3 a drawn speed of 5 becomes -5, with the car turned
  // to 270 degrees.
  const bool odd = lane % 2 == 1;
  copy->setPosition(point->position());
  copy->setEulerAngles({0.0f, odd ? 270.0f : 90.0f, 0.0f});
  copy->setActive(true);
  // Two cars in a row in one lane share a speed, so the second is not set faster than the first.
  // The stored value already carries its sign.
  const float speed = lane == lastInstancePos
                          ? lastVelocity
                          : rng().range(minMaxCarVelocity.x, minMaxCarVelocity.y) * (odd ? -1.0f : 1.0f);
  if (Car* car = copy->getComponent<Car>()) car->speed = speed;
  lastVelocity = speed;
  lastInstancePos = lane;
  if (canSpawn) {
    time = engine::Time::time();
    nextSpawn = rng().range(minMaxInstanceTime.x, minMaxInstanceTime.y);
    canSpawn = false;
  }
}

void CarManager::CheckAndSpawn(int lane, float offset) {
  const engine::Object* point = instancePoints[size_t(lane)].get();
  if (!point) return;
  engine::RaycastHit hit;
  // A ray that meets nothing leaves the verdict as it was.
  if (engine::Physics::raycast(point->position() + engine::Vec3(offset, kLaneRayHeight, 0.0f), {0, -1, 0}, &hit))
    canSpawn = !hit.collider->obj().compareTag("Car");
}

void CarManager::AddSpawnTime(float amount) {
  // Both bounds move together, and only while both lie above their floors. With floors of 1 and 2,
  // bounds of 1.5 and 4 and an amount of -1 give 0.5 and 3, then 1 and 3 after clamping; from then
  // on no amount changes either.
  if (minMaxInstanceTime.x > kShortestGapFloor && minMaxInstanceTime.y > kLongestGapFloor) {
    minMaxInstanceTime.x += amount;
    minMaxInstanceTime.y += amount;
  }
  minMaxInstanceTime.x = std::max(minMaxInstanceTime.x, kShortestGapFloor);
  minMaxInstanceTime.y = std::max(minMaxInstanceTime.y, kLongestGapFloor);
}

bool CarManager::onMessage(const engine::Message& m) { return m.route("AddSpawnTime", this, &CarManager::AddSpawnTime); }
