#pragma once
// A fire that flickers: its particle system settles towards its own values for a few seconds,
// then dies down towards 0.4 of its rate until it flares up (more, longer-lived, bigger and
// slower flames) and settles again. Every change moves 1/30 of the way per frame.
//
//   start()   records the particle system's rate, lifetime, speed and size
//   update()  the clocks grow by the frame time; settle, die down or flare
#include "engine/core/Component.hpp"

class fire_wiggle : public engine::Component {
 public:
  float t = 0, wiggle_t = 0;
  float initial_start_speed = 0, initial_emission_rate = 0, initial_lifetime = 0, initial_size = 0;

  void start() override;
  void update() override;
};
