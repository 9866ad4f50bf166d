#pragma once
// A sound player on an object. Plays its clip (once or looping, optionally after a delay) and
// any number of one-shots beside it, at its volume and pitch; pitch changes speed and
// duration together (pitch 2 plays a 1 s clip in 0.5 s). Playback time is the mixer's: it
// runs in real time, unaffected by the game's time scale, and stops while the listener is
// paused (AudioListener::setPause) unless ignoreListenerPause is set.
//
// Lifecycle: onEnable plays the clip when playOnAwake is set; onDisable stops every sound of
// the source; onDestroy releases it from the mixer.
#include <memory>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/core/Component.hpp"

namespace engine {

class AudioSystem;

class AudioSource : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // A different clip stops the source's own sound (one-shots go on).
  void setClip(std::shared_ptr<AudioClip> clip);

  float volume() const { return volume_; }
  void setVolume(float volume);  // 0..1; NaN is ignored (as for pitch and time)
  float pitch() const { return pitch_; }
  void setPitch(float pitch);    // 0..3
  bool loop() const { return loop_; }
  void setLoop(bool loop);
  bool mute() const { return mute_; }
  void setMute(bool mute);       // silent; the sound's time runs on
  bool ignoreListenerPause() const { return ignoreListenerPause_; }
  void setIgnoreListenerPause(bool ignore);
  bool playOnAwake = true;

  // Plays the clip from its start (restarts it when playing; clears a pause).
  void play();
  // The same after `seconds` of playback time; isPlaying() is true while it waits.
  void playDelayed(float seconds);
  // Plays `clip` once beside the source's own sound at volumeScale times the volume; the
  // source's clip is left as it is. Stopped by stop().
  void playOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);
  void stop();
  void pause();
  void unPause();

  // True while the source's sound or a one-shot is waiting or sounding and the source is not
  // paused.
  bool isPlaying() const;
  // Seconds into the clip of the source's own sound (0 when it plays none).
  float time() const;
  void setTime(float seconds);

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  AudioMixer& mixer() const;
  void release();

  AudioSystem* system_ = nullptr;
  AudioMixer::SourceId id_ = 0;
  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  bool mute_ = false;
  bool ignoreListenerPause_ = false;
};

}  // namespace engine
