#pragma once
// A trigger wall at the edge of the play area: the cat ("Player") that reaches it is switched
// off with the joystick (so a pending wait after a hit stops too) and `manager` hears
// "GameOver" at once.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/physics/ContactListener.hpp"

class OutOfBounds : public engine::Component, public engine::ContactListener {
 public:
  engine::Handle<engine::Object> joystick;
  engine::Handle<engine::Object> manager;

  void onTriggerEnter(engine::Collider& other) override;
};
