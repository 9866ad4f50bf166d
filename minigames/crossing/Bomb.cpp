/*
 * Burns a fuse or reacts to a car contact; both end in Explode, which gathers the colliders in
 * reach, acts on each and moves the shared explosion effect to the spot. The bomb is switched off,
 * not destroyed, so CarManager can throw it again, and switching it on lights a new fuse.
 */
#include "minigames/crossing/Bomb.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/platform/Random.hpp"
#include "minigames/crossing/Mewpasser.hpp"

namespace {
engine::Random& rng() { return engine::app().service<engine::RandomService>().random(); }
}  // namespace

void Bomb::onEnable() {
  if (!explosion) explosion = engine::find("Explosion");
  // A timeUntilExplode of 4 gives a fuse of 2 to 4 seconds.
  timeLeft = rng().range(timeUntilExplode / 2.0f, timeUntilExplode);
  caught_.reserve(32);  // a blast in thick traffic finds its room already there
}

void Bomb::update() {
  if (timeLeft <= 0)
    Explode();
  else
    timeLeft -= engine::Time::deltaTime();
}

void Bomb::onCollisionEnter(const engine::Collision& c) {
  if (c.collider && c.collider->obj().compareTag("Car")) Explode();
}

void Bomb::Throw(float throwForce) {
  auto* body = getComponent<engine::Rigidbody>();
  if (!body) return;
  // Clears motion left from an earlier throw, so the impulse alone sets the new path.
  body->setVelocity({0, 0, 0});
  body->addForce({rng().range(-throwForce, throwForce), 0.0f, -throwForce}, engine::ForceMode::Impulse);
}

void Bomb::Explode() {
  if (!obj().activeInHierarchy()) return;  // went off already this frame
  const engine::Vec3 centre = obj().position();
  engine::PhysicsWorld::current().overlapSphereNonAlloc(centre, explosionRadius, caught_);
  for (engine::Collider* c : caught_) {
    if (engine::Rigidbody* body = c->attachedRigidbody()) {
      body->addExplosionForce(explosionForce, centre, explosionRadius);
      c->obj().sendMessage("AffectedByExplosion");
    } else if (c->obj().compareTag("Player")) {
      const engine::Vec3 d = c->obj().position() - centre;
      // A cat exactly at the centre gives a zero vector, which cannot be normalized, so straight
      // up is used.
      Mewpasser::sendHit(&c->obj(), glm::length(d) > 0 ? glm::normalize(d) : engine::Vec3(0, 1, 0));
    }
  }
  if (explosion) {
    explosion->setPosition(centre);
    explosion->sendMessage("Explode");
  }
  obj().setActive(false);
}

bool Bomb::onMessage(const engine::Message& m) { return m.route("Throw", this, &Bomb::Throw); }
