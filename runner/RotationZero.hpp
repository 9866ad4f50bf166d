#pragma once
// Holds its object unturned in the world, once per frame.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

class RotationZero : public engine::Component {
 public:
  void update() override { obj().setRotation(engine::Quat(1, 0, 0, 0)); }
};
