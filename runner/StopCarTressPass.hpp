#pragma once
// A stop zone of the street: any vehicle that enters it (its own collider or a child's, such
// as its front sensor) is held for good.
#include "engine/core/Component.hpp"
#include "engine/physics/ContactListener.hpp"

class StopCarTressPass : public engine::Component, public engine::ContactListener {
 public:
  void onTriggerEnter(engine::Collider& other) override { hold(other); }
  void onCollisionEnter(const engine::Collision& collision) override;

 private:
  static void hold(engine::Collider& other);
};
