#pragma once
// The game's own software mixer: sources (one per AudioSource) play voices (the source's main
// sound and its one-shots) into a stereo float stream at a fixed rate. It is deterministic:
// mixing N frames always gives the same samples and advances every voice by exactly N frames,
// which is also how playback time advances when there is no sound device (mix with no buffer).
//
// Thread use: the main thread sends commands and reads state; the sound device's thread calls
// mix(). One mutex guards the whole state and every call holds it briefly; mix() allocates
// nothing.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClip.hpp"

namespace engine {

class AudioMixer {
 public:
  using SourceId = std::uint32_t;
  static constexpr int kChannels = 2;
  static constexpr size_t kMaxVoices = 128;  // further one-shots are dropped

  explicit AudioMixer(int sampleRate = AudioClip::kSampleRate);
  int sampleRate() const { return rate_; }

  // ---- sources ----
  SourceId addSource();
  void removeSource(SourceId id);  // stops its voices
  // Source settings apply to every voice of the source at once, also while playing. A NaN
  // volume or time is ignored.
  void setVolume(SourceId id, float volume);         // clamped to 0..1
  void setPitch(SourceId id, float pitch);           // 0..3; below 0 counts as 0 (standstill)
  void setMute(SourceId id, bool mute);              // silent, time runs on
  void setLoop(SourceId id, bool loop);              // the main voice loops
  void setIgnoreListenerPause(SourceId id, bool ignore);

  // Starts the source's main sound from its beginning after `delaySeconds` of playback time
  // (replaces the main sound it had; one-shots go on). Clears the source's pause.
  void play(SourceId id, std::shared_ptr<const AudioBuffer> clip, double delaySeconds = 0.0);
  // Plays a clip once beside whatever the source plays, at volumeScale times its volume.
  void playOneShot(SourceId id, std::shared_ptr<const AudioBuffer> clip, float volumeScale = 1.0f);
  // Ends every voice of the source (and clears its pause).
  void stop(SourceId id);
  // Ends the source's main sound only.
  void stopMain(SourceId id);
  void setPaused(SourceId id, bool paused);
  bool paused(SourceId id) const;

  // True while any voice of the source is scheduled or sounding and the source is not paused
  // (a global pause keeps it true).
  bool isPlaying(SourceId id) const;
  // Seconds into the main sound's clip (0 when it has none).
  double time(SourceId id) const;
  void setTime(SourceId id, double seconds);

  // ---- listener ----
  void setListenerPaused(bool paused);
  bool listenerPaused() const;
  void setListenerVolume(float volume);  // clamped to 0..1
  float listenerVolume() const;

  // Mixes `frames` stereo frames into `out` (interleaved L R; overwritten, not added) and
  // advances every voice by as many frames. With `out` null it only advances.
  void mix(float* out, int frames);
  size_t voiceCount() const;

 private:
  struct Source {
    SourceId id = 0;
    float volume = 1.0f, pitch = 1.0f;
    bool mute = false, loop = false, paused = false, ignoreListenerPause = false;
  };
  struct Voice {
    SourceId source = 0;
    std::shared_ptr<const AudioBuffer> clip;
    double position = 0.0;   // in clip frames
    std::int64_t delay = 0;  // output frames still to wait
    float volumeScale = 1.0f;
    bool main = false;       // the source's own sound (loops when the source does)
  };
  Source* find(SourceId id);
  const Source* find(SourceId id) const;
  const Voice* mainVoice(SourceId id) const;
  void dropVoices(SourceId id, bool mainOnly);

  int rate_;
  mutable std::mutex mutex_;
  std::vector<Source> sources_;
  std::vector<Voice> voices_;
  SourceId nextId_ = 1;
  bool listenerPaused_ = false;
  float listenerVolume_ = 1.0f;
};

}  // namespace engine
