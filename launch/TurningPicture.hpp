#pragma once
// The turning picture of the launch overlays (the launch screen, the optimizer's overlay and
// the loading spinner): fitted into its area, drawn at a fifth of that size in the middle,
// and turned in steps of 30 degrees every 0.1 s of real time, whatever the game's time scale.
#include <algorithm>

#include "engine/core/Math.hpp"
#include "engine/render/DrawList2D.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/Texture.hpp"

namespace turningPicture {

// The fit factor of `picture` into an area of w x h.
inline float fit(const engine::Texture& picture, float w, float h) {
  return std::min(h / float(picture.height()), w / float(picture.width()));
}

// The picture's rectangle: a fifth of its fitted size, centred on `centre`.
inline engine::Rect centred(const engine::Texture& picture, float p, engine::Vec2 centre) {
  const float w = float(picture.width()) * p / 5, h = float(picture.height()) * p / 5;
  return {centre.x - w / 2, centre.y - h / 2, w, h};
}

// One step once the real time has passed `savedTime`; a full turn starts again at 0.
inline void step(float& rotAngle, float& savedTime) {
  const double now = engine::Time::realtimeSinceStartup();
  if (now <= savedTime) return;
  rotAngle += 30;
  if (rotAngle >= 360) rotAngle = 0;
  savedTime = float(now + 0.1);
}

}  // namespace turningPicture
