#pragma once
// The chasing police dog. It follows the runner at `Offset`, whose z the runner rewrites: far
// behind normally, close behind for a few seconds after each stumble. Once the run is over and
// the dog reaches its place it catches the runner: a catch effect plays, and half a second
// later the runner's model and the dog disappear unless the runner was revived meanwhile. A
// dog that runs into an obstacle is thrown towards `ThrowPoint` and then drops back into its
// place; a revive brings it back.
//
//   start()        MC2 = the runner
//   onEnable()     listens to the runner's revive event (onDisable leaves it)
//   fixedUpdate()  per physics step, unless stopped or thrown: the follow and the catch
// Its routines wait in game time.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "engine/physics/ContactListener.hpp"
#include "runner/clsAudio.hpp"

class MyCharacter;

class SmoothFollow : public engine::Component, public engine::ContactListener {
 public:
  engine::Handle<engine::Object> Target;  // the runner
  engine::Vec3 Offset{0, 0, 0};           // the dog's place relative to the runner
  float Speed = 5;                        // rate of the x and y smoothing, per second
  engine::Template EffectPartical;        // the catch effect, copied once per catch
  engine::Handle<engine::Object> ThrowPoint;
  engine::Handle<engine::Object> Dog;     // the dog's visible body
  engine::Handle<MyCharacter> MC2;
  bool Stop = false;                      // after a catch
  float temSpeed = 15;                    // rate of the z smoothing, per second
  bool isHit = false;                     // thrown: does not follow
  clsAudio DogHitSound;

  // A close chase begins: the dog's collider comes back on 3 s later.
  void MoveClose();
  // The runner was revived.
  void HandheldOnreview();

  engine::Routine DestroyeDog(engine::Handle<engine::Object> effect);
  engine::Routine EnableCollider();
  engine::Routine MoveTowordsCamera();

  void start() override;
  void onEnable() override;
  void onDisable() override;
  void fixedUpdate() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onCollisionEnter(const engine::Collision& collision) override;

 private:
  MyCharacter* runner();
  void hitObstacle(engine::Collider& other);
  engine::Vec3 place() const;
  bool listening_ = false;
};
