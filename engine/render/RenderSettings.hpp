#pragma once
// The look of the whole scene: the hemispheric ambient light (sky colour from above, ground
// colour from below, blended by the surface's facing), the sky that cameras with Skybox clear
// flags paint behind everything else, and distance fog. Settings of the current app; scenes
// set them when they are built.
#include <memory>

#include "engine/core/App.hpp"
#include "engine/core/Math.hpp"
#include "engine/render/Material.hpp"

namespace engine {

enum class FogMode { Linear, Exponential, ExponentialSquared };

class RenderSettings final : public Service {
 public:
  explicit RenderSettings(App&) {}
  static RenderSettings& get() { return App::current().service<RenderSettings>(); }

  Color ambientSkyColor{0.62f, 0.70f, 0.82f, 1.0f};
  Color ambientGroundColor{0.42f, 0.38f, 0.36f, 1.0f};
  float ambientIntensity = 1.0f;

  // The sky: a gradient from the horizon colour up to the top colour (the horizon colour also
  // below the horizon). With a sky material set (shader "Skybox/Procedural"), its colour
  // "_Tint" scales the gradient by twice its value: grey 0.5 leaves it as it is, white
  // doubles it (a lightning flash), black darkens it to black.
  Color skyTopColor{0.36f, 0.62f, 0.94f, 1.0f};
  Color skyHorizonColor{0.80f, 0.91f, 0.99f, 1.0f};
  std::shared_ptr<Material> skybox;
  // What the sky paints seen along `direction` (world space; need not be unit length).
  Color skyColor(const Vec3& direction) const;
  // The factor the sky material's tint puts on the gradient ((1, 1, 1) without a material).
  Vec3 skyTintFactor() const;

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
