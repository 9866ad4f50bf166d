#pragma once
// Turns its object steadily about its own axes, driven by the central per-frame loop.
#include "engine/core/Math.hpp"
#include "runner/OverridableBehaviour.hpp"

class AutoRotate : public OverridableBehaviour {
 public:
  engine::Vec3 speed{0, 40, 0};  // degrees per second of game time

  void UpdateMe() override;
};
