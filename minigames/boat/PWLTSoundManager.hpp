#pragma once
// The boat game's sound player: one effect source and one looping music source on its own
// object, clips looked up by name, reached through static operations. Effects cut each other
// off (one source); the music fades out in real time, so it also fades while the game is paused.
//
//   awake()  the first manager of the scene registers itself and adds its two sources; a second
//            one logs an error and stays silent
// Without a registered manager every static logs a warning and does nothing.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace engine {
class AudioSource;
}

class PWLTSoundManager : public engine::Component {
 public:
  std::vector<std::shared_ptr<engine::AudioClip>> sounds;  // effects, by clip name
  std::vector<std::shared_ptr<engine::AudioClip>> music;   // tunes, by clip name
  engine::Handle<engine::AudioSource> sfxAudio;
  engine::Handle<engine::AudioSource> musicAudio;

  static inline engine::Handle<PWLTSoundManager> soundMan;

  void awake() override;

  // From the start at full volume (a running fade ends first).
  static void PlayMusic(std::string_view trackName);
  static void PlaySfx(std::string_view sfxName);
  static void PlaySfx(const std::shared_ptr<engine::AudioClip>& clip);
  // Fades the music out over `fadeTime` s of real time and pauses it; 0 or less: at once.
  static void PauseMusic(float fadeTime);
  // Full volume again and the paused music goes on (a running fade ends first).
  static void UnpauseMusic();

  void PlaySound(std::string_view name, const std::vector<std::shared_ptr<engine::AudioClip>>& clips,
                 engine::AudioSource* source);
  void PlaySound(const std::shared_ptr<engine::AudioClip>& clip, engine::AudioSource* source);
  engine::Routine FadeMusicOut(float time);

 private:
  static PWLTSoundManager* live();
  void endFade();

  engine::RoutineHandle fade_;
};
