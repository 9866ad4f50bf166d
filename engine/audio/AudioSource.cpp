/*
 * Mirrors one mixer source: the setters keep a local copy for the getters and pass the value on,
 * while the playback calls go straight to the mixer. The source is registered in the constructor
 * and given back by release(); from then on id_ is 0 and the mixer is no longer called.
 */
#include "engine/audio/AudioSource.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.hpp"

namespace engine {

// system_ is declared before id_, so it is set by the time id_ is initialised through it. Keeping
// the pointer lets the destructor reach the same mixer whichever app is current then.
AudioSource::AudioSource() : system_(&AudioSystem::get()), id_(system_->mixer().addSource()) {}

AudioSource::~AudioSource() { release(); }

AudioMixer& AudioSource::mixer() const { return system_->mixer(); }

// Runs from both onDestroy and the destructor; the zero id makes the second call harmless.
void AudioSource::release() {
  if (id_ == 0) return;
  mixer().removeSource(id_);
  id_ = 0;
}

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
  // Setting the same clip again must not cut off the sound.
  if (clip == clip_) return;
  clip_ = std::move(clip);
  if (id_) mixer().stopMain(id_);  // one-shots keep playing
}

void AudioSource::setVolume(float volume) {
  if (std::isnan(volume)) return;
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (id_) mixer().setVolume(id_, volume_);
}

void AudioSource::setPitch(float pitch) {
  if (std::isnan(pitch)) return;
  pitch_ = std::clamp(pitch, 0.0f, 3.0f);
  if (id_) mixer().setPitch(id_, pitch_);
}

void AudioSource::setLoop(bool loop) {
  loop_ = loop;
  if (id_) mixer().setLoop(id_, loop_);
}

void AudioSource::setMute(bool mute) {
  mute_ = mute;
  if (id_) mixer().setMute(id_, mute_);
}

void AudioSource::setIgnoreListenerPause(bool ignore) {
  ignoreListenerPause_ = ignore;
  if (id_) mixer().setIgnoreListenerPause(id_, ignore);
}

void AudioSource::play() { playDelayed(0.0f); }

void AudioSource::playDelayed(float seconds) {
  if (!id_) return;
  // Without a clip the call still goes through, which ends the current main sound and clears the
  // pause.
  mixer().play(id_, clip_ ? clip_->buffer() : nullptr, std::max(0.0f, seconds));
}

void AudioSource::playOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
  if (!id_ || !clip) return;
  mixer().playOneShot(id_, clip->buffer(), volumeScale);
}

void AudioSource::stop() {
  if (id_) mixer().stop(id_);
}

void AudioSource::pause() {
  if (id_) mixer().setPaused(id_, true);
}

void AudioSource::unPause() {
  if (id_) mixer().setPaused(id_, false);
}

bool AudioSource::isPlaying() const { return id_ && mixer().isPlaying(id_); }

float AudioSource::time() const { return id_ ? float(mixer().time(id_)) : 0.0f; }

void AudioSource::setTime(float seconds) {
  if (id_) mixer().setTime(id_, seconds);
}

void AudioSource::onEnable() {
  // Applies to each enabling, so an object switched off and on again starts its clip from the
  // beginning.
  if (playOnAwake && clip_) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::onDestroy() { release(); }

}  // namespace engine
