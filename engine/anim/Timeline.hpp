#pragma once
// Playback time of clips and animator states, and the events placed on it.
//
// Playback time counts speed-scaled seconds since a clip or state began; it is "unwrapped":
// a looping timeline of 1 s played for 2.5 s has playback time 2.5, in its third pass. A
// timeline maps it to a local time in [0, length] by its wrap mode, and finds the events a
// step of playback passes, each exactly once per pass, however long the step.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Message.hpp"

namespace engine {

enum class WrapMode {
  Once,      // plays to the end and holds there
  Loop,      // starts again from the beginning
  PingPong,  // plays forwards, then backwards, and so on
};

// A method called by name on the animated object (Object::sendMessage) when playback passes
// `time` (seconds on the clip's or state's timeline), with an optional argument.
struct AnimationEvent {
  float time = 0.0f;
  std::string method{};
  MessageArg arg{};
};

struct Timeline {
  double length = 1.0;
  WrapMode wrap = WrapMode::Once;

  static constexpr double kMinLength = 1e-6;  // shorter timelines play as one instant
  static constexpr long long kMaxPasses = 10000;
  static constexpr double kTimeEpsilon = 1e-6;  // seconds

  // Local time in [0, length] for a playback time.
  double localTime(double playback) const;

  // Calls fire(event) for each event that playback passes when it moves from `from` to `to`:
  // event playback times in (from, to] (give or take kTimeEpsilon), and `from` itself too when
  // `includeFrom` (the first step after a start). Backwards steps (to < from) mirror this. Events fire in playback
  // order, once per pass. `sortedEvents` must be sorted by time. Stops, returning false, as soon
  // as fire returns false (its object went away, playback was restarted, ...).
  template <class F>
  bool forEachEvent(const std::vector<AnimationEvent>& sortedEvents, double from, double to, bool includeFrom,
                    F&& fire) const;
};

template <class F>
bool Timeline::forEachEvent(const std::vector<AnimationEvent>& events, double from, double to, bool includeFrom,
                            F&& fire) const {
  if (events.empty() || (to == from && !includeFrom)) return true;
  const bool forward = to >= from;
  // Event times are floats, playback sums of frame times: a step that ends within kTimeEpsilon
  // after an event counts as reaching it, and the next step starts past it.
  constexpr double eps = kTimeEpsilon;
  const auto inWindow = [&](double t) {
    if (forward) return (t > from + eps || (includeFrom && t >= from - eps)) && t <= to + eps;
    return (t < from - eps || (includeFrom && t <= from + eps)) && t >= to - eps;
  };
  const double len = std::max(0.0, length);
  const auto clampTime = [&](float t) { return std::clamp(double(t), 0.0, len); };
  const size_t n = events.size();

  if (wrap == WrapMode::Once || len < kMinLength) {
    for (size_t j = 0; j < n; ++j) {
      const AnimationEvent& e = events[forward ? j : n - 1 - j];
      if (inWindow(clampTime(e.time)) && !fire(e)) return false;
    }
    return true;
  }

  // The passes the step goes through. Its end takes the tolerance: a step that ends a hair
  // short of a loop boundary reaches the next pass's start. Its start does not: a playback
  // that starts on a boundary starts in the pass it enters, not at the end of the one before.
  long long k0 = (long long)std::floor((forward ? from : to - eps) / len);
  long long k1 = (long long)std::floor((forward ? to + eps : from) / len);
  if (k1 - k0 > kMaxPasses) {  // an absurd step: only the passes nearest its end count
    if (forward)
      k0 = k1 - kMaxPasses;
    else
      k1 = k0 + kMaxPasses;
  }
  for (long long i = 0; i <= k1 - k0; ++i) {
    const long long pass = forward ? k0 + i : k1 - i;
    // In the odd passes of a ping-pong the local time runs backwards.
    const bool reversed = wrap == WrapMode::PingPong && (pass % 2 != 0);
    const double base = double(pass) * len;
    const bool ascending = forward != reversed;
    for (size_t j = 0; j < n; ++j) {
      const AnimationEvent& e = events[ascending ? j : n - 1 - j];
      const double t = clampTime(e.time);
      // A ping-pong turns on the events at its ends: each pass passes them once, so they
      // count for the pass that begins there, not also for the one that ends there.
      if (wrap == WrapMode::PingPong && t == (reversed ? 0.0 : len)) continue;
      if (inWindow(reversed ? base + (len - t) : base + t) && !fire(e)) return false;
    }
  }
  return true;
}

}  // namespace engine
