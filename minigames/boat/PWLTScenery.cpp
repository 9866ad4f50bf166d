/*
 * A set of small scenery behaviours: animated caustics, fish, random looks, simple motion and the
 * removal of spent particles. Random choices come from the app's random service. The fish share
 * one manager that counts down and then raises a flag; each spawner waits for that flag and has a
 * single try at laying a fish. Movement is scaled by frame time, so its pace does not hang on the
 * frame rate.
 */
#include "minigames/boat/PWLTScenery.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/Pools.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Device.hpp"
#include "engine/platform/Random.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/QualitySettings.hpp"
#include "minigames/boat/PWLTGameSpaceRacerManager.hpp"
#include "minigames/boat/PWLTPlayerControl.hpp"

namespace {

engine::Random& gameRandom() { return engine::App::current().service<engine::RandomService>().random(); }

}  // namespace

// ---- caustics ----

void PWLTCaustics::start() {
  const auto& device = engine::App::current().service<engine::Device>();
  // Both conditions must hold: a device with two processors takes the low level however much
  // graphics memory it has. The level is set through a static call, so it reaches beyond this
  // object.
  if (device.processorCount() > 2 && device.graphicsMemoryMB() >= memorylimit) {
    engine::QualitySettings::setQualityLevel(HighLevelID, true);
    if (CookieBatch.empty() || !MaterialToAffect) {
      engine::logWarning("Caustics " + obj().name() + " have no frames or no material; switched off");
      obj().setActive(false);
      return;
    }
    startRoutine(animate());
  } else {
    engine::QualitySettings::setQualityLevel(LowLevelID, true);
    obj().setActive(false);
  }
}

bool PWLTCaustics::Step() {
  if (CookieBatch.empty() || !MaterialToAffect) return false;
  // Wrapping comes before the index is used, so a negative or too large BatchNr also starts again
  // at 0. With 16 frames, 15 is shown, the counter goes to 16, and the next step shows 0.
  if (BatchNr < 0 || size_t(BatchNr) >= CookieBatch.size()) BatchNr = 0;
  MaterialToAffect->setTexture("_ShadowTex", CookieBatch[size_t(BatchNr)]);
  ++BatchNr;
  return true;
}

engine::Routine PWLTCaustics::animate() {
  co_await engine::endOfFrame();
  while (Step()) {
    // Written as a negation so that NaN is caught along with zero and negative rates, before the
    // division below. Step() has already set one frame by then, and that frame stays.
    if (!(fps > 0.0f)) {
      engine::logWarning("Caustics " + obj().name() + " run at no frames a second; they stand still");
      co_return;
    }
    // A rate of 25 waits 0.04 s between frames.
    co_await engine::waitSeconds(1.0 / double(fps));
  }
}

// ---- fish ----

void PWLTFISHSpawnManager::start() { currentwaittime = float(gameRandom().range(minumumwaittime, maximalwaittime)); }

void PWLTFISHSpawnManager::UpdateMe() {
  // The waiting time is drawn in start(); counting before that would run on a value that was not
  // drawn.
  if (!started()) return;
  if (currentwaittime > 0.0f) currentwaittime -= engine::Time::deltaTime();
  // Nothing here lowers the flag again, so a spawner that appears later need not wait.
  if (currentwaittime <= 0.0f) canspawn = true;
}

void PWLTFISHSpawner::UpdateMe() {
  // The manager is found by object name, and the search is repeated on each call until it
  // succeeds. The spawner acts on the next call at the earliest.
  if (!spawnmanager) {
    if (engine::Object* o = engine::find("FishSpawnManager")) spawnmanager = o->getComponent<PWLTFISHSpawnManager>();
    return;
  }
  if (haspawned || !spawnmanager->canspawn) return;
  // Set before the checks, so empty lists or a missing marker use up the one try as well, and the
  // warning is not repeated every frame.
  haspawned = true;
  if (FishPrefabs.empty() || SpawnPositions.empty()) {
    engine::logWarning("Fish spawner " + obj().name() + " has no fish or no markers; no fish");
    return;
  }
  engine::Random& r = gameRandom();
  engine::Object* marker = SpawnPositions[size_t(r.range(0, int(SpawnPositions.size())))].get();
  const engine::Template& fish = FishPrefabs[size_t(r.range(0, int(FishPrefabs.size())))];
  if (!marker) return;
  engine::Pools::current().spawn(PoolName, fish, marker->position(), marker->rotation(), object());
}

void PWLTMoveFish::start() { movespeed = float(gameRandom().range(minspeed, maxspeed)); }

// The fish moves along its own up axis, so the rotation it is given when it is laid decides which
// way it swims.
void PWLTMoveFish::UpdateMe() { obj().translate(obj().up() * (movespeed * engine::Time::deltaTime())); }

// ---- random looks ----

void PWLTRandomColor::start() {
  auto* renderer = getComponent<engine::MeshRenderer>();
  if (!renderer) return;
  if (Colors.empty()) {
    engine::logWarning("Random colour of " + obj().name() + " has no colours");
    return;
  }
  renderer->material()->color = Colors[size_t(gameRandom().range(0, int(Colors.size())))];
}

void PWLTRandomObject::start() {
  if (Obj.empty()) {
    engine::logWarning("Random object of " + obj().name() + " has nothing to choose from");
    return;
  }
  randomchoose = gameRandom().range(0, int(Obj.size()));
  // Every filled slot is set, on or off, whatever its state in the scene. An empty slot can be
  // drawn too, and then all the objects are off.
  for (size_t i = 0; i < Obj.size(); ++i)
    if (Obj[i]) Obj[i]->setActive(int(i) == randomchoose);
}

void PWLTRandomScaler::start() {
  engine::Random& r = gameRandom();
  const float x = r.value01(), y = r.value01(), z = r.value01();
  // Each axis has its own draw, so proportions change as well as size. From a minimum of 1 to a
  // maximum of 3, a draw of 0.25 gives 1.5.
  obj().setLocalScale({minScale.x + (maxScale.x - minScale.x) * x, minScale.y + (maxScale.y - minScale.y) * y,
                       minScale.z + (maxScale.z - minScale.z) * z});
}

// ---- motion ----

void PWLTSlideMotion::awake() {
  startPos = obj().localPosition();
  // A random start in the cycle keeps copies with the same settings from sliding in step.
  phase = gameRandom().value01();
}

void PWLTSlideMotion::update() {
  float pace = 1.0f;
  // The slide slows with the boat but does not speed up with it: a factor of 0.4 gives a pace of
  // 0.4, while 1.3 is held at 1. Without a boat the pace is 1.
  if (const PWLTPlayerControl* boat = PWLTGameSpaceRacerManager::Player()) pace = std::min(1.0f, boat->SpeedMultiplier());
  if (cycleTime > 0.0f) phase += pace * engine::Time::deltaTime() / cycleTime;
  // Keeps only the fraction, so 1.25 becomes 0.25 and the curve is read within a single cycle.
  phase -= std::floor(phase);
  const float a = std::clamp(motionCurve.evaluate(phase), 0.0f, 1.0f);
  obj().setLocalPosition(startPos + offset * a);
}

void PWLTAutoRotate::UpdateMe() { obj().rotate(speed * engine::Time::deltaTime(), true); }

// Started on each enabling, so an object that was only deactivated is watched again when it is
// switched back on.
void PWLTAutoDestructShuriken::onEnable() { startRoutine(check()); }

engine::Routine PWLTAutoDestructShuriken::check() {
  auto* particles = getComponent<engine::ParticleSystem>();
  if (!particles) co_return;
  engine::Handle<engine::ParticleSystem> p = particles;
  for (;;) {
    co_await engine::waitSeconds(0.5);
    // Looked at every half second, so the object can outlast its particles by up to about that
    // long. A particle system that is gone counts as finished.
    if (p && p->isAlive(true)) continue;
    if (OnlyDeactivate)
      obj().setActive(false);
    else
      engine::destroy(object());
    co_return;
  }
}
