/*
 * Holds keys sorted by time and interpolates between the two around the asked time. Insertion
 * keeps the key times strictly rising, and the search in evaluate relies on that.
 */
#include "engine/anim/AnimationCurve.hpp"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys, Interpolation interpolation)
    : interpolation_(interpolation) {
  for (const Keyframe& k : keys) addKey(k);
}

AnimationCurve AnimationCurve::linear(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0}, {t1, v1}}, Interpolation::Linear);
}

void AnimationCurve::addKey(const Keyframe& key) {
  auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                             [](const Keyframe& k, float t) { return k.time < t; });
  if (it != keys_.end() && it->time == key.time)
    *it = key;
  else
    keys_.insert(it, key);
}

float AnimationCurve::evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The time lies strictly between the first and last key here, so hi has a key before it. With
  // keys (0, 10) and (2, 20), time 0.5 gives s = 0.25 and, when linear, 12.5.
  auto hi = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *hi;
  const Keyframe& a = *(hi - 1);
  const float span = b.time - a.time;
  if (span <= 0.0f) return b.value;
  const float s = (time - a.time) / span;
  if (interpolation_ == Interpolation::Linear) return a.value + (b.value - a.value) * s;
  // Cubic Hermite between the two keys.
  const float s2 = s * s, s3 = s2 * s;
  // Tangents are slopes per second, so span scales them to the 0 to 1 range of s.
  const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace engine
