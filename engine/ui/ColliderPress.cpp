#include "engine/ui/ColliderPress.hpp"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Screen.hpp"

namespace engine {

Collider* ColliderPress::colliderAt(Vec2 pointerPosition) {
  PhysicsWorld* physics = App::current().findService<PhysicsWorld>();
  Camera* camera = Camera::main();
  if (!physics || !camera) return nullptr;
  const Vec3 screen(pointerPosition.x, float(Screen::height()) - pointerPosition.y, 0.0f);
  const Rect r = camera->pixelRect();
  if (screen.x < r.x || screen.y < r.y || screen.x >= r.x + r.width || screen.y >= r.y + r.height) return nullptr;
  const Ray ray = camera->screenPointToRay(screen);
  // The ray starts on the near plane; it ends on the far plane.
  const float near = std::max(camera->nearClipPlane, 1e-4f);
  const float far = std::max(camera->farClipPlane, near);
  const float reach = camera->orthographic
                          ? far - near
                          : glm::length(ray.origin - camera->obj().position()) * (far / near - 1.0f);
  RaycastHit hit;
  if (!physics->raycast(ray, &hit, reach, camera->cullingMask & kDefaultRaycastLayers)) return nullptr;
  return hit.collider;
}

void ColliderPress::release(Vec2 at) {
  Collider* down = pressed_.get();
  pressed_.reset();
  if (!down) return;
  // Asked before the first call: onMouseUp may move or remove what is under the pointer.
  const bool overSame = colliderAt(at) == down;
  const Handle<Collider> keep(down);
  notifyComponents(down->obj(), &Component::onMouseUp);
  if (Collider* c = keep.get(); c && overSame) notifyComponents(c->obj(), &Component::onMouseUpAsButton);
}

void ColliderPress::onInput() {
  const Pointer p = Input::pointer();
  // Both edges in one frame: the last press ended before this one began.
  if (p.released) release(p.releasePosition);
  if (p.pressed) {
    pressed_ = colliderAt(p.position);
    if (Collider* c = pressed_.get()) notifyComponents(c->obj(), &Component::onMouseDown);
  }
}

}  // namespace engine
