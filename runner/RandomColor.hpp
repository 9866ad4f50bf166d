#pragma once
// Paints its object's mesh in one of Colors, drawn when it starts (no colours: unchanged).
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

class RandomColor : public engine::Component {
 public:
  std::vector<engine::Color> Colors;

  void start() override;
};
