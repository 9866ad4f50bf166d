/*
 * Makes sound clips from WAV data decoded through SDL or from synthesised waveforms and noise.
 * Each route ends in the constructor, where makeBuffer checks the format and yields a buffer that
 * is never null. Tones and sweeps turn seconds into frames, run an oscillator over them and fade
 * the ends; noise fills its own samples and shares the fade. Reads and writes take offsets in
 * frames but check bounds in interleaved values, and a write replaces the whole buffer rather than
 * touching the shared one.
 */
#include "engine/audio/AudioClip.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.hpp"
#include "engine/platform/Files.hpp"

namespace engine {

namespace {

constexpr float kTwoPi = 6.28318530717958647692f;

std::shared_ptr<const AudioBuffer> makeBuffer(int channels, int frequency, std::vector<float> samples) {
  auto b = std::make_shared<AudioBuffer>();
  // A rejected format still gives a default buffer with no samples, so the accessors can
  // dereference it without a null check.
  if (channels < 1 || channels > 2 || frequency < 1) return b;  // empty clip
  b->channels = channels;
  b->frequency = frequency;
  // Drops an incomplete last frame: seven stereo values become six.
  samples.resize(samples.size() - samples.size() % size_t(channels));
  b->samples = std::move(samples);
  return b;
}

// One period of the waveform at phase p in [0, 1).
float wave(Waveform w, float p) {
  switch (w) {
    case Waveform::Sine: return std::sin(kTwoPi * p);
    case Waveform::Square: return p < 0.5f ? 1.0f : -1.0f;
    // Rises from -1 at phase 0 to 1 at 0.5 and falls back, crossing zero at 0.25 and 0.75.
    case Waveform::Triangle: return p < 0.5f ? 4.0f * p - 1.0f : 3.0f - 4.0f * p;
    case Waveform::Saw: return 2.0f * p - 1.0f;
  }
  return 0.0f;
}

// Short linear fades at both ends, so a generated sound starts and stops without a click.
void fadeEnds(std::vector<float>& s) {
  // At most 220 frames per end, and no more than half the sound, so the two fades never overlap in
  // a very short clip.
  const size_t ramp = std::min(s.size() / 2, size_t(AudioClip::kSampleRate / 200));
  for (size_t i = 0; i < ramp; ++i) {
    const float g = float(i) / float(ramp);
    s[i] *= g;
    s[s.size() - 1 - i] *= g;
  }
}

int framesFor(float seconds) {
  // Written as a negation so that NaN also gives no frames.
  if (!(seconds > 0.0f)) return 0;
  return int(std::lround(double(seconds) * AudioClip::kSampleRate));
}

// Frequency as a function of time, integrated into a phase so glides stay smooth.
template <class Hz>
std::vector<float> oscillate(int frames, Waveform w, float amplitude, Hz hzAt) {
  std::vector<float> s(size_t(std::max(0, frames)));
  double phase = 0.0;
  for (int i = 0; i < frames; ++i) {
    s[size_t(i)] = amplitude * wave(w, float(phase));
    // Adding up per-frame steps keeps the wave continuous when the frequency changes. At 441 Hz
    // the phase moves 0.01 a frame, so a period takes 100 frames.
    phase += double(hzAt(i)) / AudioClip::kSampleRate;
    phase -= std::floor(phase);
  }
  fadeEnds(s);
  return s;
}

}  // namespace

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> samples)
    : name_(std::move(name)), buffer_(makeBuffer(channels, frequency, std::move(samples))) {}

std::shared_ptr<AudioClip> AudioClip::create(std::string name, int frames, int channels, int frequency) {
  // Clamping only bounds the allocation. The constructor gets the channel count as given, so
  // asking for three channels still yields an empty clip.
  std::vector<float> s(size_t(std::max(0, frames)) * size_t(std::clamp(channels, 1, 2)), 0.0f);
  return std::make_shared<AudioClip>(std::move(name), channels, frequency, std::move(s));
}

float AudioClip::length() const {
  return buffer_->frequency > 0 ? float(double(samples()) / buffer_->frequency) : 0.0f;
}

bool AudioClip::getData(std::span<float> out, int offsetFrames) const {
  const auto& s = buffer_->samples;
  if (offsetFrames < 0) return false;
  const size_t start = size_t(offsetFrames) * size_t(buffer_->channels);
  // The start is tested first because the unsigned subtraction would wrap around if it lay past
  // the end.
  if (start > s.size() || out.size() > s.size() - start) return false;
  std::copy_n(s.begin() + std::ptrdiff_t(start), out.size(), out.begin());
  return true;
}

bool AudioClip::setData(std::span<const float> values, int offsetFrames) {
  const auto& s = buffer_->samples;
  if (offsetFrames < 0) return false;
  const size_t start = size_t(offsetFrames) * size_t(buffer_->channels);
  if (start > s.size() || values.size() > s.size() - start) return false;
  auto copy = std::make_shared<AudioBuffer>(*buffer_);
  std::copy(values.begin(), values.end(), copy->samples.begin() + std::ptrdiff_t(start));
  buffer_ = std::move(copy);
  return true;
}

std::shared_ptr<AudioClip> AudioClip::fromWav(std::string name, std::span<const std::uint8_t> bytes) {
  if (bytes.empty() || bytes.size() > size_t(INT32_MAX)) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  if (!rw) return nullptr;
  SDL_AudioSpec wav{};
  Uint8* raw = nullptr;
  Uint32 rawLen = 0;
  // The argument 1 makes SDL close the stream itself, on failure too, so no path here frees it.
  if (!SDL_LoadWAV_RW(rw, 1, &wav, &raw, &rawLen)) {
    logWarning("audio: " + name + " is no usable WAV: " + SDL_GetError());
    return nullptr;
  }
  const int outChannels = wav.channels >= 2 ? 2 : 1;
  SDL_AudioCVT cvt{};
  // Negative means failure, 0 that the data already has the wanted format, and 1 that a conversion
  // must run. The rate is the same on both sides, so only format and channels change.
  const int built = SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_F32SYS,
                                      Uint8(outChannels), wav.freq);
  if (built < 0) {
    logWarning("audio: cannot convert " + name + ": " + SDL_GetError());
    SDL_FreeWAV(raw);
    return nullptr;
  }
  // SDL converts in place, so the buffer must hold the largest intermediate size: 8-bit samples
  // grow fourfold as floats.
  std::vector<Uint8> work(size_t(rawLen) * size_t(std::max(1, cvt.len_mult)));
  if (rawLen > 0) std::memcpy(work.data(), raw, rawLen);  // a WAV may hold no samples at all
  SDL_FreeWAV(raw);
  size_t outBytes = rawLen;
  if (built > 0 && rawLen > 0) {
    cvt.buf = work.data();
    cvt.len = int(rawLen);
    if (SDL_ConvertAudio(&cvt) != 0) {
      logWarning("audio: cannot convert " + name + ": " + SDL_GetError());
      return nullptr;
    }
    // The converted length can be smaller than the work buffer, so the sample count comes from it.
    outBytes = size_t(cvt.len_cvt);
  }
  std::vector<float> samples(outBytes / sizeof(float));
  if (!samples.empty()) std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
  return std::make_shared<AudioClip>(std::move(name), outChannels, wav.freq, std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::loadWav(const std::filesystem::path& file) {
  const auto bytes = Files::readBytes(file);
  if (!bytes) {
    logWarning("audio: cannot open " + file.string());
    return nullptr;
  }
  return fromWav(file.stem().string(), *bytes);
}

std::shared_ptr<AudioClip> AudioClip::tone(std::string name, float hz, float seconds, Waveform w,
                                           float amplitude) {
  auto s = oscillate(framesFor(seconds), w, amplitude, [hz](int) { return hz; });
  return std::make_shared<AudioClip>(std::move(name), 1, kSampleRate, std::move(s));
}

std::shared_ptr<AudioClip> AudioClip::noise(std::string name, float seconds, float amplitude,
                                            std::uint32_t seed) {
  std::vector<float> s(size_t(framesFor(seconds)));
  // The xor-shift steps below would stay at zero forever from a zero state, so seed 0 is replaced.
  std::uint32_t x = seed ? seed : 0x9e3779b9u;
  for (float& v : s) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    // The upper 24 bits fit a float exactly. Dividing by 2^23 and subtracting 1 maps them to [-1,
    // 1), so 8388608 becomes 0.
    v = amplitude * (float(x >> 8) / float(1u << 23) - 1.0f);
  }
  fadeEnds(s);
  return std::make_shared<AudioClip>(std::move(name), 1, kSampleRate, std::move(s));
}

std::shared_ptr<AudioClip> AudioClip::sweep(std::string name, float fromHz, float toHz, float seconds,
                                            Waveform w, float amplitude) {
  const int frames = framesFor(seconds);
  // The ratio and its power need positive frequencies, hence the floor of 1 Hz.
  const float a = std::max(fromHz, 1.0f), b = std::max(toHz, 1.0f);
  auto s = oscillate(frames, w, amplitude, [&](int i) {
    const float t = frames > 1 ? float(i) / float(frames - 1) : 0.0f;
    // Equal times give equal ratios: a sweep from 200 to 800 Hz passes 400 Hz halfway.
    return a * std::pow(b / a, t);
  });
  return std::make_shared<AudioClip>(std::move(name), 1, kSampleRate, std::move(s));
}

std::shared_ptr<AudioClip> AudioClip::sequence(std::string name,
                                               const std::vector<std::shared_ptr<AudioClip>>& parts) {
  std::vector<float> s;
  for (const auto& p : parts) {
    if (!p || p->frequency() != kSampleRate) continue;
    const auto& b = *p->buffer();
    for (int f = 0; f < b.frames(); ++f) {
      float v = 0.0f;
      for (int c = 0; c < b.channels; ++c) v += b.samples[size_t(f * b.channels + c)];
      // Averaging keeps the mixdown within the range of its channels: 0.5 and 0.1 give 0.3.
      s.push_back(v / float(b.channels));
    }
  }
  return std::make_shared<AudioClip>(std::move(name), 1, kSampleRate, std::move(s));
}

}  // namespace engine
