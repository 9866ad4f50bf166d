#pragma once
// A bomb of the road-crossing game (a rigid body): thrown in from the far side, it explodes
// when its fuse runs out or when it touches a car. The blast pushes every body in reach (and
// tells it "AffectedByExplosion"), throws the cat away from the bomb, and shows "Explosion".
//
//   onEnable()  lights a fresh fuse, between half and all of timeUntilExplode
//   update()    per frame, game time: burns the fuse
// Messages: "Throw" (float force).
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/physics/ContactListener.hpp"

namespace engine {
class Rigidbody;
}

class Bomb : public engine::Component, public engine::ContactListener {
 public:
  // ---- scene settings ----
  float explosionRadius = 0;
  float explosionForce = 0;
  float timeUntilExplode = 0;

  float timeLeft = 0;
  engine::Handle<engine::Object> explosion;

  void Throw(float throwForce);
  void Explode();

  void onEnable() override;
  void update() override;
  void onCollisionEnter(const engine::Collision& collision) override;
  bool onMessage(const engine::Message& message) override;

 private:
  std::vector<engine::Collider*> caught_;  // reused by every blast
};
