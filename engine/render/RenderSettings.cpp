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

}  // namespace engine
