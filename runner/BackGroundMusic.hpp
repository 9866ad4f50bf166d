#pragma once
// Starts the scene's music: 0.2 s of game time after it starts, Music goes to the sound
// manager (a record without clip fades the music out).
#include "engine/core/Component.hpp"
#include "engine/core/Routine.hpp"
#include "runner/clsAudio.hpp"

class BackGroundMusic : public engine::Component {
 public:
  static constexpr float kAfter = 0.2f;
  clsAudio Music;

  void start() override { startRoutine(Play()); }
  engine::Routine Play();
};
