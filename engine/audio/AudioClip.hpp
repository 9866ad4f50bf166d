#pragma once
// A sound: float samples, interleaved by channel (1 or 2 channels), at its own sample rate.
// Clips come from WAV bytes or files, or are made in code by the generators below (the game
// ships no sound files: its blips, coins and whooshes are synthesised at start).
//
// The samples live in an immutable buffer shared with the mixer; setData() swaps in a new
// buffer, so a sound that is playing keeps the samples it started with.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// The immutable sample buffer the mixer plays from.
struct AudioBuffer {
  int channels = 1;
  int frequency = 44100;
  std::vector<float> samples;  // frames * channels values, interleaved
  int frames() const { return channels > 0 ? int(samples.size() / size_t(channels)) : 0; }
};

enum class Waveform { Sine, Square, Triangle, Saw };

class AudioClip {
 public:
  // The rate generated clips use; also the mixer's output rate.
  static constexpr int kSampleRate = 44100;

  // `samples` interleaved by channel; channels outside 1..2 or a frequency below 1 give an
  // empty clip (0 frames).
  AudioClip(std::string name, int channels, int frequency, std::vector<float> samples);

  // A silent clip of `frames` frames.
  static std::shared_ptr<AudioClip> create(std::string name, int frames, int channels = 1,
                                           int frequency = kSampleRate);
  // Decodes WAV bytes (PCM or float, any rate; more than two channels are mixed to stereo).
  // Empty when the bytes are no WAV the decoder accepts.
  static std::shared_ptr<AudioClip> fromWav(std::string name, std::span<const std::uint8_t> bytes);
  // The same from a file; the clip is named after the file's stem.
  static std::shared_ptr<AudioClip> loadWav(const std::filesystem::path& file);

  // ---- generators (mono, kSampleRate, with 5 ms fade in and out so they never click) ----
  static std::shared_ptr<AudioClip> tone(std::string name, float hz, float seconds,
                                         Waveform wave = Waveform::Sine, float amplitude = 0.5f);
  // White noise from a fixed seed (the same clip every run).
  static std::shared_ptr<AudioClip> noise(std::string name, float seconds, float amplitude = 0.3f,
                                          std::uint32_t seed = 1);
  // A tone gliding from `fromHz` to `toHz` (exponentially, as the ear hears pitch).
  static std::shared_ptr<AudioClip> sweep(std::string name, float fromHz, float toHz, float seconds,
                                          Waveform wave = Waveform::Sine, float amplitude = 0.5f);
  // The clips one after another (mono mixdown; clips at another rate are skipped).
  static std::shared_ptr<AudioClip> sequence(std::string name,
                                             const std::vector<std::shared_ptr<AudioClip>>& parts);

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  int channels() const { return buffer_->channels; }
  int frequency() const { return buffer_->frequency; }
  // Frames (samples per channel).
  int samples() const { return buffer_->frames(); }
  // Seconds.
  float length() const;

  // Copies frames starting at `offsetFrames` into `out` (interleaved); false when out of range.
  bool getData(std::span<float> out, int offsetFrames) const;
  // Writes interleaved values starting at `offsetFrames`; false (nothing changed) when they do
  // not fit. Sounds already playing keep their old samples.
  bool setData(std::span<const float> values, int offsetFrames);

  const std::shared_ptr<const AudioBuffer>& buffer() const { return buffer_; }

 private:
  std::string name_;
  std::shared_ptr<const AudioBuffer> buffer_;
};

}  // namespace engine
