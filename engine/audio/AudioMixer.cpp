/*
 * Keeps a sorted list of sources and a flat list of voices that refer to them by id, and renders
 * the voices into interleaved stereo. Commands edit these lists; mix() looks up each voice's
 * source afresh, so a changed setting takes effect from the next block. Public calls that touch
 * this state take the mutex, which is not recursive, so the private helpers rely on the caller
 * holding it. An id that is unknown or already removed makes a command do nothing.
 */
#include "engine/audio/AudioMixer.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

// A rate of at least 1 keeps the division in mix() valid. Reserving kMaxVoices up front means
// voices_ never reallocates, because both play calls refuse to go beyond that number.
AudioMixer::AudioMixer(int sampleRate) : rate_(std::max(1, sampleRate)) {
  voices_.reserve(kMaxVoices);
  sources_.reserve(64);
}

// Binary search, which needs sources_ sorted by id. The pointer is good only until a source is
// added or removed, so use it under the same lock.
AudioMixer::Source* AudioMixer::find(SourceId id) {
  auto it = std::lower_bound(sources_.begin(), sources_.end(), id,
                             [](const Source& s, SourceId v) { return s.id < v; });
  return it != sources_.end() && it->id == id ? &*it : nullptr;
}

const AudioMixer::Source* AudioMixer::find(SourceId id) const {
  return const_cast<AudioMixer*>(this)->find(id);
}

const AudioMixer::Voice* AudioMixer::mainVoice(SourceId id) const {
  for (const Voice& v : voices_)
    if (v.source == id && v.main) return &v;
  return nullptr;
}

// With mainOnly the source's one-shots survive; without it every voice of the source goes.
void AudioMixer::dropVoices(SourceId id, bool mainOnly) {
  std::erase_if(voices_, [&](const Voice& v) { return v.source == id && (v.main || !mainOnly); });
}

AudioMixer::SourceId AudioMixer::addSource() {
  std::lock_guard lock(mutex_);
  Source s;
  // Ids start at 1, which leaves 0 free for AudioSource to mean "no source".
  s.id = nextId_++;
  sources_.push_back(s);  // ids only grow: the list stays sorted
  return s.id;
}

void AudioMixer::removeSource(SourceId id) {
  std::lock_guard lock(mutex_);
  dropVoices(id, false);
  std::erase_if(sources_, [&](const Source& s) { return s.id == id; });
}

void AudioMixer::setVolume(SourceId id, float volume) {
  // std::clamp would let a NaN through, and it would then spoil every sample this source adds to.
  if (std::isnan(volume)) return;
  std::lock_guard lock(mutex_);
  if (Source* s = find(id)) s->volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioMixer::setPitch(SourceId id, float pitch) {
  std::lock_guard lock(mutex_);
  // NaN and both infinities fall back to normal speed here, unlike the volume, which keeps its old
  // value.
  if (Source* s = find(id)) s->pitch = std::isfinite(pitch) ? std::clamp(pitch, 0.0f, 3.0f) : 1.0f;
}

void AudioMixer::setMute(SourceId id, bool mute) {
  std::lock_guard lock(mutex_);
  if (Source* s = find(id)) s->mute = mute;
}

void AudioMixer::setLoop(SourceId id, bool loop) {
  std::lock_guard lock(mutex_);
  if (Source* s = find(id)) s->loop = loop;
}

void AudioMixer::setIgnoreListenerPause(SourceId id, bool ignore) {
  std::lock_guard lock(mutex_);
  if (Source* s = find(id)) s->ignoreListenerPause = ignore;
}

void AudioMixer::play(SourceId id, std::shared_ptr<const AudioBuffer> clip, double delaySeconds) {
  std::lock_guard lock(mutex_);
  Source* s = find(id);
  if (!s) return;
  // Dropping the old main voice first frees its slot, so a restart succeeds even when all voices
  // are in use. A null clip therefore still ends the old sound and clears the pause.
  dropVoices(id, true);
  s->paused = false;
  if (!clip || voices_.size() >= kMaxVoices) return;
  Voice v;
  v.source = id;
  v.clip = std::move(clip);
  v.main = true;
  // A delay beyond any game's length (or an endless one) waits "for ever" without overflowing.
  constexpr double kLongestDelay = 1e9;
  // The delay is counted in output frames: 0.5 s at a rate of 1000 waits 500 frames. Zero,
  // negative and NaN delays start at once.
  v.delay = delaySeconds > 0 ? std::int64_t(std::llround(std::min(delaySeconds, kLongestDelay) * rate_)) : 0;
  voices_.push_back(std::move(v));
}

void AudioMixer::playOneShot(SourceId id, std::shared_ptr<const AudioBuffer> clip, float volumeScale) {
  std::lock_guard lock(mutex_);
  if (!find(id) || !clip || voices_.size() >= kMaxVoices) return;
  Voice v;
  v.source = id;
  v.clip = std::move(clip);
  v.volumeScale = std::max(0.0f, volumeScale);
  voices_.push_back(std::move(v));
}

void AudioMixer::stop(SourceId id) {
  std::lock_guard lock(mutex_);
  dropVoices(id, false);
  if (Source* s = find(id)) s->paused = false;
}

// Leaves the pause flag alone, unlike stop().
void AudioMixer::stopMain(SourceId id) {
  std::lock_guard lock(mutex_);
  dropVoices(id, true);
}

void AudioMixer::setPaused(SourceId id, bool paused) {
  std::lock_guard lock(mutex_);
  if (Source* s = find(id)) s->paused = paused;
}

bool AudioMixer::paused(SourceId id) const {
  std::lock_guard lock(mutex_);
  const Source* s = find(id);
  return s && s->paused;
}

bool AudioMixer::isPlaying(SourceId id) const {
  std::lock_guard lock(mutex_);
  const Source* s = find(id);
  if (!s || s->paused) return false;
  return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.source == id; });
}

double AudioMixer::time(SourceId id) const {
  std::lock_guard lock(mutex_);
  const Voice* v = mainVoice(id);
  return v && v->clip->frequency > 0 ? v->position / v->clip->frequency : 0.0;
}

void AudioMixer::setTime(SourceId id, double seconds) {
  if (std::isnan(seconds)) return;
  std::lock_guard lock(mutex_);
  for (Voice& v : voices_) {
    if (v.source != id || !v.main) continue;
    const double frames = v.clip->frames();
    // The position must stay below the frame count, since mix() uses it as an index before
    // checking for the end. For 1000 frames the last place is 999.999999; an empty clip gives 0.
    v.position = std::clamp(seconds * v.clip->frequency, 0.0, std::max(0.0, frames - 1e-6));
  }
}

void AudioMixer::setListenerPaused(bool paused) {
  std::lock_guard lock(mutex_);
  listenerPaused_ = paused;
}

bool AudioMixer::listenerPaused() const {
  std::lock_guard lock(mutex_);
  return listenerPaused_;
}

void AudioMixer::setListenerVolume(float volume) {
  if (std::isnan(volume)) return;
  std::lock_guard lock(mutex_);
  listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

float AudioMixer::listenerVolume() const {
  std::lock_guard lock(mutex_);
  return listenerVolume_;
}

size_t AudioMixer::voiceCount() const {
  std::lock_guard lock(mutex_);
  return voices_.size();
}

void AudioMixer::mix(float* out, int frames) {
  std::lock_guard lock(mutex_);
  if (frames <= 0) return;
  // Voices add to the buffer, so it has to start silent.
  if (out) std::fill(out, out + size_t(frames) * kChannels, 0.0f);

  for (Voice& v : voices_) {
    const Source* s = find(v.source);
    if (!s || s->paused || (listenerPaused_ && !s->ignoreListenerPause)) continue;
    const AudioBuffer& clip = *v.clip;
    const int clipFrames = clip.frames();
    const int ch = clip.channels;
    const bool loops = v.main && s->loop;
    const float gain = s->mute ? 0.0f : s->volume * v.volumeScale * listenerVolume_;
    // Clip frames to move per output frame: a 22050 Hz clip at pitch 2 on a 44100 Hz output gives
    // 1.0.
    const double step = double(s->pitch) * clip.frequency / rate_;

    int i = 0;
    if (v.delay > 0) {
      // The wait may end inside this block. With 500 frames left and a block of 512, the voice
      // starts at output frame 500; with 600 left, the block passes in silence and 88 remain.
      const std::int64_t wait = std::min<std::int64_t>(v.delay, frames);
      v.delay -= wait;
      i = int(wait);
    }
    if (v.delay == 0 && clipFrames == 0) {
      v.clip.reset();  // nothing to play: the voice ends when its wait is over
      continue;
    }
    if (i >= frames) continue;
    if (step <= 0.0) continue;  // standstill: keeps its place

    for (; i < frames; ++i) {
      // A muted or zero-volume voice skips the sampling but still moves on below, so it is in the
      // right place when it becomes audible again.
      if (out && gain > 0.0f) {
        const int i0 = int(v.position);
        const float frac = float(v.position - i0);
        // Blends two neighbouring frames: position 2.25 takes three quarters of frame 2 and one
        // quarter of frame 3. After the last frame a loop blends towards frame 0, while a single
        // play repeats the last frame, so no read passes the end.
        const int i1 = i0 + 1 < clipFrames ? i0 + 1 : (loops ? 0 : i0);
        const float* a = &clip.samples[size_t(i0) * size_t(ch)];
        const float* b = &clip.samples[size_t(i1) * size_t(ch)];
        const float l = a[0] + (b[0] - a[0]) * frac;
        // A clip that is not stereo sends its first channel to both sides.
        const float r = ch == 2 ? a[1] + (b[1] - a[1]) * frac : l;
        out[2 * i] += l * gain;
        out[2 * i + 1] += r * gain;
      }
      v.position += step;
      if (v.position >= clipFrames) {
        if (loops) {
          // Keeps the overshoot so that loops stay in time: in a clip of 100 frames, 101.5 becomes
          // 1.5. The remainder also copes with a step longer than the whole clip.
          v.position = std::fmod(v.position, double(clipFrames));
        } else {
          v.clip.reset();  // finished
          break;
        }
      }
    }
  }
  // Finished voices were only marked by an empty clip, because erasing inside the loop would
  // invalidate it.
  std::erase_if(voices_, [](const Voice& v) { return !v.clip; });
  // Limits the sum, not each voice: 0.8 and 0.7 together give 1.5, which is cut to 1.0.
  if (out)
    for (size_t k = 0, n = size_t(frames) * kChannels; k < n; ++k) out[k] = std::clamp(out[k], -1.0f, 1.0f);
}

}  // namespace engine
