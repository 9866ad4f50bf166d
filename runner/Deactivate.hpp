#pragma once
// A one-shot effect: each time its object becomes active it switches itself off again after
// 0.5 s of game time.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"

class Deactivate : public engine::Component {
 public:
  static constexpr float kAfter = 0.5f;

  void onEnable() override { startRoutine(Off()); }
  engine::Routine Off() {
    co_await engine::waitSeconds(kAfter);
    obj().setActive(false);
  }
};
