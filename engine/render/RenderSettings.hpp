#pragma once
// The look of the whole scene: the hemispheric ambient light (sky colour from above, ground
// colour from below, blended by the surface's facing), the sky gradient that cameras with
// Skybox clear flags paint, and distance fog. Settings of the current app; scenes set them
// when they are built.
#include "engine/core/App.hpp"
#include "engine/core/Math.hpp"

namespace engine {

enum class FogMode { Linear, Exponential, ExponentialSquared };

class RenderSettings final : public Service {
 public:
  explicit RenderSettings(App&) {}
  static RenderSettings& get() { return App::current().service<RenderSettings>(); }

  Color ambientSkyColor{0.62f, 0.70f, 0.82f, 1.0f};
  Color ambientGroundColor{0.42f, 0.38f, 0.36f, 1.0f};
  float ambientIntensity = 1.0f;

  Color skyTopColor{0.36f, 0.62f, 0.94f, 1.0f};
  Color skyHorizonColor{0.80f, 0.91f, 0.99f, 1.0f};

  bool fog = false;
  FogMode fogMode = FogMode::Linear;
  Color fogColor{0.80f, 0.91f, 0.99f, 1.0f};
  float fogStartDistance = 0.0f;
  float fogEndDistance = 300.0f;
  float fogDensity = 0.01f;

  // How much fog hides a point at `distance` from the camera: 0 clear, 1 all fog.
  float fogAmount(float distance) const;
};

}  // namespace engine
