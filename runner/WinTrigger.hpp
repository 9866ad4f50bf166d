#pragma once
// On the trigger at the end of a level's last block (tag "WinTrigger"): where the runner walks
// once it reaches the trigger and which house opens. The runner reads it; it does nothing
// itself.
#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

class WinTrigger : public engine::Component {
 public:
  engine::Handle<engine::Object> GoToPoint;  // where the runner walks to
  engine::Handle<engine::Animator> Anm;      // the house, which gets "Open"
  engine::Handle<engine::Object> Cat;        // scene data
};
