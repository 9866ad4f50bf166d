#include "engine/anim/Easing.hpp"

#include <algorithm>

namespace engine {

namespace {
float cube(float x) { return x * x * x; }
constexpr float kKickOut = 0.3f;  // share of the time a kick takes to reach its end value
}  // namespace

float evaluateEase(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::EaseIn:
      return cube(t);
    case Ease::EaseOut:
      return 1.0f - cube(1.0f - t);
    case Ease::EaseInOut:
      return t < 0.5f ? 4.0f * cube(t) : 1.0f - cube(2.0f - 2.0f * t) * 0.5f;
    case Ease::Kick: {
      if (t < kKickOut) return 1.0f - cube(1.0f - t / kKickOut);
      const float u = (t - kKickOut) / (1.0f - kKickOut);
      return 1.0f - (3.0f * u * u - 2.0f * cube(u));
    }
  }
  return t;
}

}  // namespace engine
