#pragma once
// Easing curves of the tween service: each maps progress t in [0, 1] to an eased factor.
// Every curve starts at 0; all but the kick end at 1. The kick goes out to the end value in the
// first 30 % of the time and comes back to the start value, so a kick ends where it began.
namespace engine {

enum class Ease {
  EaseOut,    // 1 - (1 - t)^3; the service's default
  Linear,     // t
  EaseIn,     // t^3
  EaseInOut,  // 4t^3 up to the middle, then 1 - (2 - 2t)^3 / 2
  Kick,       // 1 - (1 - t/0.3)^3 up to t = 0.3, then 1 - (3u^2 - 2u^3) with u = (t - 0.3) / 0.7
};

// The eased factor at progress t (clamped to [0, 1]).
float evaluateEase(Ease ease, float t);

}  // namespace engine
