#pragma once
// On the house at the end of a level, beside its animator and its doorstep trigger. The runner
// arriving at the door closes it; when the closing animation reports the door closed
// (DoorClosed), the runner is hidden, the camera goes to `CamerMOvePoint`, a cat rises above
// the house, the full-screen ad service is told to restore its interstitials, the finished
// level goes to the level log, and the runner's level-won road takes over (the gift box or the
// prize wheel). All of that happens once per house, however often the door closes.
//
//   onTriggerEnter / onCollisionEnter   a "Player" contact triggers "Close" on `House`
// The end routine waits in game time: a paused game holds it.
#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "engine/physics/ContactListener.hpp"

class EndAnimationEvents : public engine::Component, public engine::ContactListener {
 public:
  static constexpr float kCatHeight = 2.5f;      // local height where the cat stops rising
  static constexpr float kCatRiseSpeed = 3.0f;   // units per second
  static constexpr double kCatDelay = 1.0;       // after the door closed
  static constexpr double kLogDelay = 3.5;       // after the cat is up

  engine::Handle<engine::Object> Cat;             // rises above the house
  engine::Handle<engine::Animator> House;         // the house's animator
  engine::Handle<engine::Object> CamerMOvePoint;  // where the camera goes
  engine::Template log;                           // the level-log object's template

  // Called by the event at the end of the house's closing animation.
  void DoorClosed();

  engine::Routine EndRoutine();

  bool onMessage(const engine::Message& message) override;
  void onTriggerEnter(engine::Collider& other) override;
  void onCollisionEnter(const engine::Collision& collision) override;

 private:
  void reached(const engine::Collider& other);
  bool finished_ = false;
};
