#pragma once
// The sun: a directional light shining along its object's forward axis. The renderer lights
// lit materials with the first enabled light (in enable order) plus the hemispheric ambient
// of RenderSettings; without a light only the ambient remains.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {

enum class LightType { Directional };

class Light : public Component {
 public:
  // The light the renderer uses this frame, or null.
  static Light* mainLight();

  LightType type = LightType::Directional;
  Color color{1.0f, 0.96f, 0.88f, 1.0f};  // a warm afternoon sun
  float intensity = 1.0f;

  // The direction the light travels (its object's forward).
  Vec3 direction() const;

  void onEnable() override;
  void onDisable() override;
};

}  // namespace engine
