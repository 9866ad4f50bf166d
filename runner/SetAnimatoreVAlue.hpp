#pragma once
// Each time its object becomes active its state machine's "AnimInt" becomes 17.
#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

class SetAnimatoreVAlue : public engine::Component {
 public:
  static constexpr int kAnimInt = 17;
  void onEnable() override {
    if (engine::Animator* machine = getComponent<engine::Animator>()) machine->setInteger("AnimInt", kAnimInt);
  }
};
