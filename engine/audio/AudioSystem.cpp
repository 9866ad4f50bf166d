/*
 * Drives the mixer from exactly one of two clocks, chosen by device_: the SDL callback when a
 * device is open, or onInput() when it is 0. Opening can fail at two points, and both leave the
 * null device in charge.
 */
#include "engine/audio/AudioSystem.hpp"

#include <SDL.h>

#include <cmath>

#include "engine/core/Log.hpp"

namespace engine {

namespace {
// Runs on SDL's audio thread: only the mixer (which takes its own lock) is touched.
void SDLCALL pullMix(void* user, Uint8* stream, int len) {
  auto* mixer = static_cast<AudioMixer*>(user);
  // len is in bytes and a stereo float frame takes 8, so 8192 bytes ask for 1024 frames.
  mixer->mix(reinterpret_cast<float*>(stream), len / int(sizeof(float) * AudioMixer::kChannels));
}
}  // namespace

AudioSystem::AudioSystem(App& app) : app_(app), mixer_(AudioClip::kSampleRate) {
  if (app.config().headless || app.setting("audio.device") == "null") return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    logWarning(std::string("audio: no sound device (") + SDL_GetError() + "), playing silently");
    return;
  }
  SDL_AudioSpec want{};
  want.freq = mixer_.sampleRate();
  want.format = AUDIO_F32SYS;
  want.channels = AudioMixer::kChannels;
  want.samples = 1024;
  want.callback = pullMix;
  want.userdata = &mixer_;
  SDL_AudioSpec have{};
  // No allowed changes: SDL converts our format to whatever the device wants.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    logWarning(std::string("audio: cannot open the sound device (") + SDL_GetError() + "), playing silently");
    // Balances the successful init above, since closeDevice() does nothing while device_ is 0.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  // SDL opens devices paused, so playback has to be started.
  SDL_PauseAudioDevice(device_, 0);
}

AudioSystem::~AudioSystem() { closeDevice(); }

AudioSystem& AudioSystem::get() { return App::current().service<AudioSystem>(); }

// Runs at quit and again from the destructor, where it must finish before mixer_ goes, as the
// callback holds a pointer to it.
void AudioSystem::closeDevice() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);  // waits for the callback to return
  device_ = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioSystem::onInput() {
  if (device_ != 0 || appPaused_) return;
  pendingFrames_ += double(app_.time().unscaledDeltaTime) * mixer_.sampleRate();
  // Only whole frames can be mixed; the fraction is carried over so playback doesn't drift. With
  // 16.7 frames due, 16 are mixed and 0.7 waits for the next step.
  const double whole = std::floor(pendingFrames_);
  pendingFrames_ -= whole;
  mixer_.mix(nullptr, int(whole));
}

void AudioSystem::onApplicationPause(bool paused) {
  // The flag holds back the null device, as SDL's pause does the real one.
  appPaused_ = paused;
  if (device_ != 0) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void AudioSystem::onQuit() { closeDevice(); }

}  // namespace engine
