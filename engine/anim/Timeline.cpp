/*
 * Folds unbounded playback time into a clip's range by wrap mode: with length 2, time 2.5 gives 2
 * for Once, 0.5 for Loop, 1.5 for PingPong.
 */
#include "engine/anim/Timeline.hpp"

namespace engine {

double Timeline::localTime(double playback) const {
  const double len = length;
  if (len < kMinLength) return 0.0;
  switch (wrap) {
    case WrapMode::Once:
      return std::clamp(playback, 0.0, len);
    case WrapMode::Loop:
      return playback - std::floor(playback / len) * len;
    case WrapMode::PingPong: {
      const double m = playback - std::floor(playback / (2.0 * len)) * (2.0 * len);
      return m <= len ? m : 2.0 * len - m;
    }
  }
  return 0.0;
}

}  // namespace engine
