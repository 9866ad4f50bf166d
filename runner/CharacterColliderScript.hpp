#pragma once
// A side contact object of the runner: what its collider touches is a side contact of the
// runner (triggers and solids alike).
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/physics/ContactListener.hpp"

class MyCharacter;

class CharacterColliderScript : public engine::Component, public engine::ContactListener {
 public:
  engine::Handle<MyCharacter> MyChar;

  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerStay(engine::Collider& other) override;
  void onCollisionEnter(const engine::Collision& collision) override;
  void onCollisionStay(const engine::Collision& collision) override;
};
