#pragma once
// On the house at the end of a level: once the runner has reached it, the level is finished
// (the gift box or the prize wheel follows) 1.5 s of game time later, once per house.
#include "engine/core/Component.hpp"
#include "engine/core/Routine.hpp"
#include "engine/physics/ContactListener.hpp"

class EndAnimationEvents : public engine::Component, public engine::ContactListener {
 public:
  void onTriggerEnter(engine::Collider& other) override;
  void onCollisionEnter(const engine::Collision& collision) override;

  engine::Routine Finish();

 private:
  void reached(engine::Collider& other);
  bool reached_ = false;
};
