#pragma once
// Removes its object `waitTime` seconds of game time after it starts.
#include "engine/core/Component.hpp"
#include "engine/core/Routine.hpp"

class DestroyAfterTime : public engine::Component {
 public:
  float waitTime = 0;

  void start() override;

 private:
  engine::Routine destroyLater();
};
