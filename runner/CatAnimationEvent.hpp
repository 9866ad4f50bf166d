#pragma once
// On the runner's animated model: the run animation's step events, by name ("LeftStep",
// "RightStep"), become the jump shoes' step particles.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

class MyCharacter;

class CatAnimationEvent : public engine::Component {
 public:
  engine::Handle<MyCharacter> myCharacter;

  void LeftStep();
  void RightStep();

  bool onMessage(const engine::Message& message) override;
};
