#pragma once
// A curve of one value over time, from keys. Between two keys the value follows a straight line
// (Linear) or a cubic through both keys with the keys' tangents (Smooth; tangents 0 give flat,
// eased keys). Before the first key the curve holds the first value, after the last the last.
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;   // slope arriving at the key (Smooth only), value per second
  float outTangent = 0.0f;  // slope leaving the key (Smooth only)
};

enum class Interpolation { Linear, Smooth };

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys, Interpolation interpolation = Interpolation::Linear);

  // A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve linear(float t0, float v0, float t1, float v1);

  // Adds a key in time order; a key at the same time as an existing one replaces it.
  void addKey(const Keyframe& key);
  void addKey(float time, float value) { addKey(Keyframe{time, value}); }
  const std::vector<Keyframe>& keys() const { return keys_; }
  bool empty() const { return keys_.empty(); }

  Interpolation interpolation() const { return interpolation_; }
  void setInterpolation(Interpolation interpolation) { interpolation_ = interpolation; }

  // The value at `time`; 0 for a curve without keys.
  float evaluate(float time) const;
  float startTime() const { return keys_.empty() ? 0.0f : keys_.front().time; }
  float endTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

 private:
  std::vector<Keyframe> keys_;
  Interpolation interpolation_ = Interpolation::Linear;
};

}  // namespace engine
