#pragma once
// A prop that reacts to touches: any contact hides OtherTrash (the litter lying by it); the
// runner's also switches the animation player on and, 0.05 s of game time later, shows and
// plays the particle effect. Holds no state: every touch does it again.
#include "engine/anim/Animation.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "engine/physics/ContactListener.hpp"

class ActivateAnimation : public engine::Component, public engine::ContactListener {
 public:
  engine::Handle<engine::Animation> anm;
  engine::Handle<engine::Object> partical;
  engine::Handle<engine::Object> OtherTrash;

  void onTriggerEnter(engine::Collider& other) override { touched(other); }
  void onCollisionEnter(const engine::Collision& collision) override;

  engine::Routine PlayEffect();

 private:
  void touched(engine::Collider& other);
};
