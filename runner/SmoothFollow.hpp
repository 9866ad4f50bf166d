#pragma once
// The chasing dog's follow component. The runner writes the dog's place behind it (`Offset`
// z) and the rate it closes in at (`temSpeed`, per second) and calls MoveClose at the start
// of each close chase.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

class SmoothFollow : public engine::Component {
 public:
  engine::Vec3 Offset{0, 0, 0};  // the dog's place relative to the runner
  float temSpeed = 15;          // rate of the z smoothing

  // A close chase begins.
  void MoveClose() {}
};
