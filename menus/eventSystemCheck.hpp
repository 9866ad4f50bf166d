#pragma once
// A spare input event system: 0.2 s (game time) after it starts, it switches myEventSystem on
// when the scene then has no current event system.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"

class eventSystemCheck : public engine::Component {
 public:
  engine::Handle<engine::Object> myEventSystem;  // inactive in the scene

  void start() override;

 private:
  engine::Routine check();
};
