#pragma once
// Receives the events of animation clips on animated scene objects.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

class AnimationEvent : public engine::Component {
 public:
  engine::Handle<engine::Object> ActivateObject;  // carries a particle system

  // Deactivates this object.
  void DisableMe();
  // Plays the particle system of ActivateObject.
  void Activate();

  bool onMessage(const engine::Message& message) override;
};
