#pragma once
// Turns animations or an object off on a low-end device (Peformance::isLowEndDevice), once,
// when it starts: a flag set later has no effect on it.
#include "engine/anim/Animation.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

class PerformanceDeactivator : public engine::Component {
 public:
  void start() override;

  bool isAnimation = false;                   // (scene) disable the two animation players
  engine::Handle<engine::Object> g;           // (scene) deactivated when set
  engine::Handle<engine::Animation> myAnimation;  // (scene)
  engine::Handle<engine::Animator> myAnimator;    // (scene)
};
