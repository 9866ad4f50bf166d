#pragma once
// Drifts its object along -z at the shared speed; once it is behind z -108 it jumps to
// z RollBackValue (clouds looping over the street).
#include "engine/core/Component.hpp"

class RoolBack : public engine::Component {
 public:
  static constexpr float kWrapBelow = -108;
  static inline float speed = 10;  // shared by all
  float RollBackValue = 108;

  void update() override;
};
