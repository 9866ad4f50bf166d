#pragma once
// Marks a point in the scene editor; no behaviour in the game.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

class DrawGizmos : public engine::Component {
 public:
  engine::Color color = engine::Color(1, 0, 0, 1);
  float Radious = 0.5f;
};
