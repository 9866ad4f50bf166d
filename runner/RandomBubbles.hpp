#pragma once
// Bubbles for devices that can afford them: hidden on fewer than 3 processors or below
// memorylimit megabytes of graphics memory; otherwise shown with a start speed and lifetime
// drawn from the two ranges (ends included).
//
//   start()  decides once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "engine/render/ParticleSystem.hpp"

class RandomBubbles : public engine::Component {
 public:
  static constexpr int kMinProcessors = 3;

  engine::Handle<engine::ParticleSystem> particlesystem;  // empty: the object's own
  engine::Vec2 minmaximumstartspeed{0, 0};                // (minimum, maximum)
  engine::Vec2 minmaximumlifetime{0, 0};                  // (minimum, maximum), seconds
  int memorylimit = 512;                                  // megabytes of graphics memory

  void start() override;
};
