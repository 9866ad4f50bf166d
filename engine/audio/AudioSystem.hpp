#pragma once
// The app's sound output: one mixer and the device that plays it. With a window (the app is
// not headless) it opens the SDL sound device, whose thread pulls the mix; headless, or when
// no device opens, a null device advances the mixer by each frame's unscaled time instead, so
// playback time, isPlaying and the ends of sounds behave the same without a sound card.
// The setting "audio.device" = "null" forces the null device.
#include <memory>

#include "engine/audio/AudioMixer.hpp"
#include "engine/core/App.hpp"

namespace engine {

class AudioSystem final : public Service {
 public:
  explicit AudioSystem(App& app);
  ~AudioSystem() override;

  // The current app's sound output (made on first use).
  static AudioSystem& get();

  AudioMixer& mixer() { return mixer_; }
  // True when a real sound device plays the mix.
  bool hasDevice() const { return device_ != 0; }

  // Frame step 1: the null device advances playback by the frame's unscaled time.
  void onInput() override;
  // A paused application (phone in the background, window minimised) makes no sound.
  void onApplicationPause(bool paused) override;
  void onQuit() override;

 private:
  void closeDevice();

  App& app_;
  AudioMixer mixer_;
  unsigned device_ = 0;  // SDL audio device id; 0 = the null device
  bool appPaused_ = false;
  double pendingFrames_ = 0.0;
};

}  // namespace engine
