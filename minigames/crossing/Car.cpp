/*
 * Moves a car by physics from a routine that runs for as long as the car is on the road.
 * Collisions and blasts only set flags and restart a clock; the routine reads them at each physics
 * step to choose between driving and waiting to recover. A shared accident flag in CarManager
 * holds crashed cars where they are once the cat is hit. Cars are switched off rather than
 * destroyed, and onEnable resets them for their next run.
 */
#include "minigames/crossing/Car.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "minigames/crossing/CarManager.hpp"
#include "minigames/crossing/Mewpasser.hpp"

namespace {
constexpr float kRayLift = 0.25f;
constexpr float kNearestBrakeDistance = 0.01f;  // a car touching the one ahead brakes as at this distance
}  // namespace

bool Car::upright(float roll) {
  // A roll of 358 becomes -2 and counts as upright; 190 becomes -170 and does not.
  float r = std::fmod(roll, 360.0f);
  if (r > 180.0f) r -= 360.0f;
  if (r <= -180.0f) r += 360.0f;
  return std::fabs(r) <= kUprightRoll;
}

void Car::awake() { body = getComponent<engine::Rigidbody>(); }

void Car::start() { source = getComponent<engine::AudioSource>(); }

void Car::onEnable() {
  // CarManager positions the car before switching it on, so this is the lane point that the
  // distance check in AI measures from.
  spawnPos = obj().position();
  affectedByExplosion = false;
  if (!carHit)
    if (engine::Object* o = engine::find("CarHit")) carHit = o->getComponent<engine::ParticleSystem>();
  if (!carManager) carManager = engine::findObjectOfType<CarManager>();
  if (!anim) anim = getComponent<engine::Animator>();
  time = engine::Time::time();
  if (body) {
    body->setVelocity({0, 0, 0});
    body->setAngularVelocity({0, 0, 0});
  }
  collided = false;
  startRoutine(AI());
}

engine::Routine Car::AI() {
  for (;;) {
    // Waiting comes first because CarManager sets `speed` just after switching the car on; driving
    // before that would use the old value.
    co_await engine::nextPhysicsStep();
    if (!collided) {
      drive();
    } else if (!(carManager && carManager->accident)) {
      // With timeAfterCollision at 1, a crash at 10 s allows recovery only after 11 s. A blasted
      // car never passes this test and stays until it is switched off.
      if (upright(obj().eulerAngles().z) && engine::Time::time() - time > timeAfterCollision && !affectedByExplosion) {
        collided = false;
        if (anim) anim->setBool("Accident", false);
      }
    }
    if (glm::distance(obj().position(), spawnPos) > kFarFromStart) {
      obj().setActive(false);
      co_return;
    }
  }
}

void Car::drive() {
  if (!body) return;
  const engine::Vec3 v = body->velocity();
  // The look-ahead grows with velocity: at 6 units a second the ray is 6 units long, about one
  // second of travel.
  const float reach = glm::length(v);
  const engine::Vec3 ahead(speed > 0 ? 1.0f : -1.0f, 0.0f, 0.0f);
  if (!engine::Physics::raycast(obj().position() + engine::Vec3(0, kRayLift, 0), ahead, &hit, reach)) {
    // A car above its speed is set straight back to it, which also drops sideways and vertical
    // motion; otherwise it is pushed on.
    if (reach > std::fabs(speed))
      body->setVelocity({speed, 0, 0});
    else
      body->addForce({speed, 0, 0}, engine::ForceMode::Acceleration);
  } else if (hit.collider->obj().compareTag("Car")) {
    body->addForce(engine::Vec3(speed, 0, 0) / std::max(hit.distance, kNearestBrakeDistance));
  }
}

void Car::onCollisionEnter(const engine::Collision& c) {
  engine::Object* other = c.object();
  if (!other) return;
  const bool player = other->compareTag("Player");
  if (!player && !other->compareTag("Car")) return;
  if (source) source->play();
  if (anim) anim->setBool("Accident", true);
  const engine::Vec3 at = c.contactCount > 0 ? c.contact(0).point : obj().position();
  if (carHit) {
    carHit->obj().setPosition(at);
    carHit->play();
  }
  // The contact normal points from the other towards this car: its reverse sends the other away.
  engine::Vec3 n(0, 0, 0);
  // Without a contact point the direction comes from the two positions; if they coincide, n stays
  // zero.
  if (c.contactCount > 0)
    n = c.contact(0).normal;
  else if (const engine::Vec3 d = obj().position() - other->position(); glm::length(d) > 0)
    n = glm::normalize(d);
  Mewpasser::sendHit(other, {-n.x, 0.0f, -n.z});
  if (player) {
    if (carManager) carManager->accident = true;
  } else if (const Car* car = other->getComponent<Car>(); car && car->affectedByExplosion) {
    // A blast spreads through crashes: hitting a blasted car marks this one too, so it will not
    // drive on either.
    affectedByExplosion = true;
    startRoutine(DestroyAfterSecs(kChainCrashLife));
  }
  collided = true;
  time = engine::Time::time();
}

void Car::AffectedByExplosion() {
  collided = true;
  affectedByExplosion = true;
  time = engine::Time::time();
  startRoutine(DestroyAfterSecs(kBlastedLife));
}

engine::Routine Car::DestroyAfterSecs(float seconds) {
  co_await engine::waitSeconds(seconds);
  obj().setActive(false);
}

void Car::onBecameInvisible() { obj().setActive(false); }

bool Car::onMessage(const engine::Message& m) {
  return m.route("AffectedByExplosion", this, &Car::AffectedByExplosion);
}
