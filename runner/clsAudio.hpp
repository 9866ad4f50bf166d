#pragma once
// A sound record, one per sound use, filled in the scene on the component that plays it.
#include <memory>

#include "engine/audio/AudioClip.hpp"

struct clsAudio {
  std::shared_ptr<engine::AudioClip> Clip;  // a record without clip plays nothing
  float Volume = 1.0f;
  float pitch = 1.0f;
  float delay = 0.0f;  // seconds of game time before an effect starts
  bool isLooping = false;
};
