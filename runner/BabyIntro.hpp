#pragma once
// An intro sound 0.5 s of game time after it starts, while its object drifts by moveSpeed
// units per second in the world.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Routine.hpp"
#include "runner/clsAudio.hpp"

class BabyIntro : public engine::Component {
 public:
  static constexpr float kAfter = 0.5f;
  clsAudio Sound;
  engine::Vec3 moveSpeed{0, 0, 0};

  void start() override { startRoutine(Play()); }
  void update() override;
  engine::Routine Play();
};
