#pragma once
// A car of the road-crossing game (tagged "Car", a rigid body): it drives along world x at
// `speed`, brakes behind another car, and crashes into cars and the cat. A crashed car waits
// `timeAfterCollision` seconds and drives on once it stands upright again, unless the cat has
// been hit or an explosion caught it (then it goes away soon).
//
//   onEnable()   fresh state at the lane point; starts the driving routine AI
//   AI           once per physics step: drive, recover, or go away 32 units from the start
//   onBecameInvisible()   no camera sees it any more: it goes away
// Messages: "AffectedByExplosion" (from a bomb).
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "engine/physics/ContactListener.hpp"
#include "engine/physics/PhysicsTypes.hpp"

namespace engine {
class Animator;
class AudioSource;
class ParticleSystem;
class Rigidbody;
}  // namespace engine

class CarManager;

class Car : public engine::Component, public engine::ContactListener {
 public:
  static constexpr float kUprightRoll = 5.0f;      // degrees either side of level
  static constexpr float kFarFromStart = 32.0f;    // units from the lane point
  static constexpr float kChainCrashLife = 1.5f;   // seconds after crashing into a blasted car
  static constexpr float kBlastedLife = 3.0f;      // seconds after an explosion caught it

  float speed = 0;                  // signed, along world x
  float timeAfterCollision = 1.0f;  // seconds after a crash before it may drive again
  engine::Vec3 spawnPos{0};
  engine::Handle<engine::Animator> anim;
  engine::Handle<engine::Rigidbody> body;
  engine::Handle<engine::AudioSource> source;
  engine::Handle<engine::ParticleSystem> carHit;
  engine::Handle<CarManager> carManager;
  engine::RaycastHit hit;
  bool collided = false;
  bool affectedByExplosion = false;
  double time = 0;  // game time of enabling or of the last crash

  // The roll (z Euler angle, taken into (-180, 180]) within kUprightRoll of level.
  static bool upright(float rollDegrees);

  void AffectedByExplosion();

  void awake() override;
  void onEnable() override;
  void start() override;
  void onBecameInvisible() override;
  void onCollisionEnter(const engine::Collision& collision) override;
  bool onMessage(const engine::Message& message) override;

 private:
  engine::Routine AI();
  engine::Routine DestroyAfterSecs(float seconds);
  void drive();
};
