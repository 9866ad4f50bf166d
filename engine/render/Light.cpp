/*
 * Enabled lights sit in a shared registry list and leave it when disabled, so mainLight() just
 * takes the front, and direction() follows the object's current pose.
 */
#include "engine/render/Light.hpp"

#include "engine/core/Object.hpp"
#include "engine/render/RenderRegistry.hpp"

namespace engine {

Light* Light::mainLight() {
  const auto& lights = RenderRegistry::get().lights;
  return lights.empty() ? nullptr : lights.front();
}

Vec3 Light::direction() const { return obj().forward(); }

void Light::onEnable() { RenderRegistry::add(RenderRegistry::get().lights, this); }
void Light::onDisable() { RenderRegistry::remove(RenderRegistry::get().lights, this); }

}  // namespace engine
