/*
 * Plays one sound record on enable and, for a looping own source, follows the manager's stop-all
 * and start-all events. onEnable() picks the route: PlayHere() for the object's own source,
 * AudioManager otherwise. Both event handlers leave at once when the own source is not in use.
 */
#include "runner/PlayAudio.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Object.hpp"
#include "engine/platform/Prefs.hpp"
#include "runner/AudioManager.hpp"
#include "runner/MyCharacter.hpp"

namespace {
bool effectsMuted() { return engine::prefs().getInt("playFx", 0) == 1; }
}  // namespace

void PlayAudio::onEnable() {
  AudioManager::onStartAllAudio.add(this, [this] { HandleonStartAllAudio(); });
  AudioManager::onStopAllAudio.add(this, [this] { HandleonStopAllAudio(); });
  joined_ = true;
  if (useSelfAudioSource) PlayHere();
  else AudioManager::PlaySoundFx(audioClip);
}

void PlayAudio::onDisable() {
  // joined_ pairs each removal with an earlier onEnable(), so a second disable does nothing.
  if (!joined_) return;
  AudioManager::onStartAllAudio.remove(this);
  AudioManager::onStopAllAudio.remove(this);
  joined_ = false;
}

void PlayAudio::PlayHere() {
  engine::AudioSource* own = getComponent<engine::AudioSource>();
  if (!own) return;
  // The loop is set up before the mute check on purpose: HandleonStartAllAudio() only calls
  // play(), so a source muted now must already hold its clip, volume and pitch for a later
  // restart.
  if (audioClip.isLooping && audioClip.Clip) {
    own->setClip(audioClip.Clip);
    own->setVolume(audioClip.Volume);
    own->setPitch(audioClip.pitch);
    own->setLoop(true);
  }
  if (effectsMuted()) return;
  if (audioClip.isLooping) {
    if (own->clip()) own->play();
  } else if (audioClip.Clip) {
    own->playOneShot(audioClip.Clip, audioClip.Volume);
  }
}

void PlayAudio::HandleonStartAllAudio() {
  const MyCharacter* runner = MyCharacter::Instance.get();
  if ((runner && runner->isGameOver) || !useSelfAudioSource || effectsMuted()) return;
  // A one-shot sound is not repeated by a restart; only loops resume.
  if (!audioClip.isLooping) return;
  if (engine::AudioSource* own = getComponent<engine::AudioSource>()) own->play();
}

void PlayAudio::HandleonStopAllAudio() {
  if (!useSelfAudioSource) return;
  if (engine::AudioSource* own = getComponent<engine::AudioSource>()) own->stop();
}
