#pragma once
// The one sound manager of the game: background music on the first audio source of its
// object, effects on the fixed pool of the other sources. Other components hand it sound
// records through the static operations; music and effects mute separately, stored under
// "playSound" and "playFx" (1 = muted).
//
//   onEnable()   a manager that becomes active while another live one is Instance destroys
//                its object and does nothing more; otherwise it subscribes its handlers
//   start()      becomes Instance, loads both mute flags, lists its sources, is kept across
//                loads
//   onDisable()  leaves its handlers
// Delays and fades are routines in game time: they stand still while the time scale is 0.
// When the scene of build index 1 has loaded, every source of the manager loses its clip.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"
#include "runner/clsAudio.hpp"

// One entry of the repeat guard: a clip name and the game time before which it is not
// started again.
struct StrSoundSthish {
  std::string SoundName;
  double NextPlaySoud = 0;
};

class AudioManager : public engine::Component {
 public:
  using DelegatePlayFx = engine::Event<const clsAudio&>;
  using DelegateStopAudio = engine::Event<>;

  static inline engine::Handle<AudioManager> Instance;

  static inline DelegatePlayFx OnPlayMusic;
  static inline DelegatePlayFx onStopLooping;
  static inline DelegateStopAudio onStopAudio;
  static inline DelegateStopAudio onStopAllAudio;   // the scene sound players pause
  static inline DelegateStopAudio onStartAllAudio;  // the scene sound players resume

  // The scene build index whose load clears the clips of every source of the manager.
  static constexpr int kClearingBuildIndex = 1;
  // The music fade ends once the volume is at or below this.
  static constexpr float kFadeFloor = 0.1f;

  float MassSoundThrishHole = 0.1f;     // repeat guard window, seconds of game time
  float smoothSoundTransistion = 0.5f;  // volume change per second of the music fades
  int isMuteFx = 0;                     // 1 = effects muted
  int isMuteSound = 0;                  // 1 = music muted
  engine::Handle<engine::AudioSource> SoundAudio;                   // the music source
  std::vector<engine::Handle<engine::AudioSource>> AudioSourceLIst;  // the effect pool
  bool isStarted = false;  // music has been started once
  std::vector<StrSoundSthish> SoundThrish;
  engine::Handle<engine::AudioSource> LoopAudioSource;  // plays the current looping effect

  // ---- static operations: nothing happens before a manager has started ----
  static void PlaySoundFx(const clsAudio& fx);  // straight to the live manager
  static void PlayMusic(const clsAudio& fx);    // through OnPlayMusic
  static void StopLooping(const clsAudio& fx);  // through onStopLooping
  static void StopAudio();                      // through onStopAudio: the music fades out
  static void SetSounMute();
  static void SetSoundFxMute();  // effects already playing go on
  static void setSoundUnMute();  // then StartAudio
  static void setSoundFxUnMute();  // restarts nothing

  // ---- instance operations ----
  void StopLoopAudio();  // stops the current loop; its clip stays on the source
  // Reloads both flags, pauses the music, stops the pool and raises onStopAllAudio.
  void StopAllAudio();
  // Reloads both flags; plays the music when music is not muted, resumes the pool sources
  // that StopAllAudio stopped while they played when effects are not muted, and raises
  // onStartAllAudio unless both are muted.
  void StartAudio();

  // ---- handlers ----
  void HandleOnPlaySoundFx(const clsAudio& fx);
  void HandleOnPlayMusic(const clsAudio& fx);
  void HandleonStopLooping(const clsAudio& fx);
  void HandleStopSound();

  void onEnable() override;
  void start() override;
  void onDisable() override;

 private:
  engine::Routine playSound(clsAudio fx);
  engine::Routine ChangeSoundTransistion(clsAudio fx);
  engine::Routine AduiosStop();
  void startFade();
  void loadMuteFlags();
  void onSceneLoaded(int buildIndex);

  bool copy_ = false;        // a later manager that removes itself
  bool subscribed_ = false;
  engine::RoutineHandle fade_;
  engine::RoutineHandle rise_;
  // The looping effect whose own sound plays (one-shots on its source do not count), and
  // whether StopAllAudio stopped it while it sounded.
  engine::Handle<engine::AudioSource> soundingLoop_;
  bool resumeLoop_ = false;
};
