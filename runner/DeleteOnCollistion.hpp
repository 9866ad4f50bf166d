#pragma once
// Removes the obstacles it touches (tag "Obstacles"): the obstacle's DestroyeParent target
// when it has one, else the obstacle's own object. Solid contacts and triggers alike.
#include "engine/core/Component.hpp"
#include "engine/physics/ContactListener.hpp"

class DeleteOnCollistion : public engine::Component, public engine::ContactListener {
 public:
  void onCollisionEnter(const engine::Collision& collision) override;
  void onTriggerEnter(engine::Collider& other) override;

 private:
  void remove(engine::Collider& other);
};
