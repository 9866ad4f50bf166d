/*
 * Finds a camera's running effects with a dynamic_cast over its object's components; the list is
 * cleared before the camera is tested, so an inactive one leaves it empty.
 */
#include "engine/render/ImageEffect.hpp"

#include "engine/core/Object.hpp"
#include "engine/render/Camera.hpp"

namespace engine {

Camera* ImageEffect::camera() const { return getComponent<Camera>(); }

void ImageEffect::collect(const Camera& camera, std::vector<const ImageEffect*>& out) {
  out.clear();
  if (!camera.isActiveAndEnabled()) return;
  for (const auto& c : camera.obj().components())
    if (const auto* e = dynamic_cast<const ImageEffect*>(c.get()); e && e->enabled() && e->woken()) out.push_back(e);
}

}  // namespace engine
