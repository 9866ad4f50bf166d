/*
 * Fills an obstacle point when its block comes on and keeps it in step with the runner's flights.
 * onEnable handles ground points at once and leaves sky points to SkyPlacement, now or when a
 * flight starts. The runner's events then clear the surroundings, and onDisable has to undo the
 * subscriptions because the callbacks hold this point.
 */
#include "runner/GroupPoint.hpp"

#include <glm/geometric.hpp>

#include "engine/platform/Random.hpp"
#include "runner/LevelManager.hpp"
#include "runner/MyCharacter.hpp"
#include "runner/OBjectPooling.hpp"

using engine::Object;

namespace {
engine::Random& rng() { return engine::app().service<engine::RandomService>().random(); }

// Children of `point` closer than the close distance to the runner.
std::vector<Object*> closeChildren(Object& point) {
  // Collects the matches first, so callers can destroy or hide them without changing the children
  // being walked. With no runner the result is empty.
  std::vector<Object*> out;
  MyCharacter* mc = MyCharacter::Instance.get();
  if (!mc) return out;
  const engine::Vec3 runner = mc->obj().position();
  for (Object* c : point.children())
    if (glm::distance(c->position(), runner) < GroupPoint::kCloseDistance) out.push_back(c);
  return out;
}
}  // namespace

void GroupPoint::RemoveAllSubObject() {
  for (Object* c : obj().children()) engine::destroy(c);
}

void GroupPoint::onEnable() {
  LevelManager* lm = LevelManager::Instance.get();
  if (!lm) return;
  if (lm->_InfinityMode) RemoveAllSubObject();
  // Unset templates go first, so a random index can't pick one. A point left with none stops
  // before joining the events.
  std::erase_if(Obsticals, [](const engine::Template& t) { return !t; });
  if (Obsticals.empty()) return;

  MyCharacter* mc = MyCharacter::Instance.get();
  if (mc && mc->isFlying && isSpawnInSkye) startRoutine(SkyPlacement());
  if (!isSpawnInSkye) {
    int roll = rng().range(0, 100);
    if (isSpawnAllTimes) roll = 100;
    if (SpawnObjectAllways) roll = 0;
    if (!lm->_InfinityMode) lm->isLoadCar = true;
    // The limit is the level's percentage times the factor: 40 times 1.5 gives 60, so rolls 0 to
    // 60 place an obstacle. A forced roll of 100 passes only if the limit reaches 100.
    if (lm->isLoadCar && lm->CurrentLevel &&
        float(roll) <= float(lm->CurrentLevel->ObsticlsSpawnPercentage) * lm->obstaclesFactor)
      OBjectPooling::TakeObject(Obsticals[size_t(rng().range(0, int(Obsticals.size())))], obj(), true);
  }

  MyCharacter::onFlyStop.add(this, [this] { onFlyStop(); });
  MyCharacter::onFlyStarted.add(this, [this] { onFlyStarted(); });
  MyCharacter::onKartFinish.add(this, [this] { destroyClose(); });
  MyCharacter::onDeleteCloseObjects.add(this, [this] { destroyClose(); });
  joined_ = true;
  startRoutine(DoubleCheck());
}

void GroupPoint::onDisable() {
  // A point that never joined, for want of a manager or obstacles, has nothing to leave.
  if (!joined_) return;
  MyCharacter::onFlyStop.remove(this);
  MyCharacter::onFlyStarted.remove(this);
  MyCharacter::onKartFinish.remove(this);
  MyCharacter::onDeleteCloseObjects.remove(this);
  joined_ = false;
}

void GroupPoint::onFlyStarted() {
  if (isSpawnInSkye) startRoutine(SkyPlacement());
}

void GroupPoint::onFlyStop() {
  if (isSpawnInSkye) startRoutine(ClearSky());
  // Ending a flight only hides the near obstacles, while destroyClose removes them.
  for (Object* c : closeChildren(obj())) c->setActive(false);
}

void GroupPoint::destroyClose() {
  for (Object* c : closeChildren(obj())) engine::destroy(c);
}

engine::Routine GroupPoint::SkyPlacement() {
  co_await engine::waitSeconds(rng().range(0.3f, 0.8f));
  MyCharacter* mc = MyCharacter::Instance.get();
  if (!mc || Obsticals.empty()) co_return;
  engine::Vec3 p = obj().position();
  // Lifts the point to the runner's current height, so the copy below appears at flying level.
  p.y = mc->obj().position().y;
  obj().setPosition(p);
  // Rolls 70 to 99 place nothing, leaving 30 percent of the sky points empty.
  if (rng().range(0, 100) > 69) co_return;
  // Sky obstacles are always new copies.
  const engine::Template& tpl = Obsticals[size_t(rng().range(0, int(Obsticals.size())))];
  if (Object* copy = engine::instantiate(tpl, obj().position())) copy->setParent(&obj(), true);
}

engine::Routine GroupPoint::ClearSky() {
  co_await engine::waitSeconds(rng().range(0.0f, 0.4f));
  RemoveAllSubObject();
}

engine::Routine GroupPoint::DoubleCheck() {
  co_await engine::waitSeconds(0.1);
  // SkyPlacement waits at least 0.3 s, so a copy it starts in the same enabling is not counted
  // here.
  if (obj().childCount() == 2) engine::destroy(obj().child(0));
}
