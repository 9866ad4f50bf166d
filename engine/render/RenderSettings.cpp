/*
 * Works out fog and sky colours on the CPU from the settings' public fields, without changing
 * them. The sky gradient takes its tint factor before the final clamp.
 */
#include "engine/render/RenderSettings.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

float RenderSettings::fogAmount(float distance) const {
  if (!fog) return 0.0f;
  float visible = 1.0f;  // share of the surface colour that remains
  switch (fogMode) {
    case FogMode::Linear: {
      const float span = fogEndDistance - fogStartDistance;
      // With start 0 and end 300, a distance of 75 leaves 0.75 visible, so fog is 0.25. A zero or
      // negative span cannot form a ramp and becomes a hard step at fogEndDistance.
      visible = span > 0 ? (fogEndDistance - distance) / span : (distance < fogEndDistance ? 1.0f : 0.0f);
      break;
    }
    case FogMode::Exponential: visible = std::exp(-fogDensity * distance); break;
    case FogMode::ExponentialSquared: {
      const float k = fogDensity * distance;
      visible = std::exp(-k * k);
      break;
    }
  }
  return 1.0f - std::clamp(visible, 0.0f, 1.0f);
}

Vec3 RenderSettings::skyTintFactor() const {
  if (!skybox) return Vec3(1.0f);
  const Color t = skybox->getColor("_Tint");
  return Vec3(t.r, t.g, t.b) * 2.0f;
}

Color RenderSettings::skyColor(const Vec3& direction) const {
  const float len = glm::length(direction);
  // A zero vector and directions below the horizon both give 0, which also keeps pow() away from a
  // negative base and its NaN.
  const float up = len > 0 ? std::clamp(direction.y / len, 0.0f, 1.0f) : 0.0f;
  const float k = std::pow(up, 0.7f);  // the GL sky shader uses the same curve
  const Vec3 horizon(skyHorizonColor.r, skyHorizonColor.g, skyHorizonColor.b);
  const Vec3 top(skyTopColor.r, skyTopColor.g, skyTopColor.b);
  const Vec3 c = glm::clamp((horizon + (top - horizon) * k) * skyTintFactor(), Vec3(0.0f), Vec3(1.0f));
  return Color(c.x, c.y, c.z, 1.0f);
}

}  // namespace engine
