#pragma once
// Asks the optimizer on "Optimize Screen Resolution" to check the running scene, when the
// object wakes and again when it starts (the second call finds the state the first one left).
// Without an active optimizer it does nothing.
#include "engine/core/Component.hpp"

class StartOptimization : public engine::Component {
 public:
  void awake() override;
  void start() override;
};
