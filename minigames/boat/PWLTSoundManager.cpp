/*
 * Routes static sound calls through the registered manager to one of two sources: a name is looked
 * up in a clip list, and the clip found replaces whatever that source held. Fading is a routine
 * that writes the music volume each frame, so the music operations end it before they touch the
 * source.
 */
#include "minigames/boat/PWLTSoundManager.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"

void PWLTSoundManager::awake() {
  if (soundMan) {
    engine::logError("More than one SoundManager found in the scene");
    return;
  }
  soundMan = this;
  auto* sfx = obj().addComponent<engine::AudioSource>();
  auto* tune = obj().addComponent<engine::AudioSource>();
  sfx->playOnAwake = false;
  tune->playOnAwake = false;
  tune->setLoop(true);
  sfxAudio = sfx;
  musicAudio = tune;
}

PWLTSoundManager* PWLTSoundManager::live() {
  PWLTSoundManager* manager = soundMan.get();
  if (!manager) engine::logWarning("Attempt to play a sound with no SoundManager in the scene");
  return manager;
}

void PWLTSoundManager::endFade() {
  if (fade_) stopRoutine(fade_);
  fade_ = {};
}

void PWLTSoundManager::PlayMusic(std::string_view trackName) {
  PWLTSoundManager* m = live();
  if (!m || !m->musicAudio) return;
  // A fade left running would go on lowering the volume set below and then pause the new track.
  m->endFade();
  m->musicAudio->setTime(0.0f);
  m->musicAudio->setVolume(1.0f);
  m->PlaySound(trackName, m->music, m->musicAudio.get());
}

void PWLTSoundManager::PlaySfx(std::string_view sfxName) {
  if (PWLTSoundManager* m = live()) m->PlaySound(sfxName, m->sounds, m->sfxAudio.get());
}

void PWLTSoundManager::PlaySfx(const std::shared_ptr<engine::AudioClip>& clip) {
  if (PWLTSoundManager* m = live()) m->PlaySound(clip, m->sfxAudio.get());
}

void PWLTSoundManager::PauseMusic(float fadeTime) {
  PWLTSoundManager* m = live();
  if (!m || !m->musicAudio) return;
  m->endFade();
  // Zero or less takes the direct pause, which also keeps the division by `time` in FadeMusicOut
  // away from zero.
  if (fadeTime > 0.0f)
    m->fade_ = m->startRoutine(m->FadeMusicOut(fadeTime));
  else
    m->musicAudio->pause();
}

void PWLTSoundManager::UnpauseMusic() {
  PWLTSoundManager* m = live();
  if (!m || !m->musicAudio) return;
  m->endFade();
  m->musicAudio->setVolume(1.0f);
  m->musicAudio->unPause();
}

void PWLTSoundManager::PlaySound(std::string_view name, const std::vector<std::shared_ptr<engine::AudioClip>>& clips,
                                 engine::AudioSource* source) {
  // The first clip with the name wins; empty entries are skipped.
  for (const auto& clip : clips) {
    if (clip && clip->name() == name) {
      PlaySound(clip, source);
      return;
    }
  }
  engine::logWarning("No sound clip found with name " + std::string(name));
}

void PWLTSoundManager::PlaySound(const std::shared_ptr<engine::AudioClip>& clip, engine::AudioSource* source) {
  if (!source || !clip) return;
  source->setClip(clip);
  source->play();
}

engine::Routine PWLTSoundManager::FadeMusicOut(float time) {
  const float startVolume = musicAudio ? musicAudio->volume() : 0.0f;
  const double startTime = engine::Time::realtimeSinceStartup();
  for (;;) {
    // With a time of 2 s and a start volume of 0.8, t is 0.5 after one second and the volume 0.4.
    const double t = (engine::Time::realtimeSinceStartup() - startTime) / time;
    // Fetched again after every wait, because the source may have gone in the meantime.
    engine::AudioSource* source = musicAudio.get();
    if (!source) co_return;
    if (t >= 1.0) {
      // The volume stays at its faded value here, which is why PlayMusic and UnpauseMusic set it
      // back to 1.
      source->pause();
      co_return;
    }
    source->setVolume(float(1.0 - t) * startVolume);
    co_await engine::nextFrame();
  }
}
