#pragma once
// Waits 5 s of game time when it starts and changes nothing; LoadNextScene does nothing.
#include "engine/core/Component.hpp"
#include "engine/core/Routine.hpp"

class DeactivateByTime : public engine::Component {
 public:
  void start() override { startRoutine(Wait()); }
  engine::Routine Wait() { co_await engine::waitSeconds(5); }
  void LoadNextScene() {}
};
