/*
 * Finds the enabled cameras and converts points between world, viewport and screen space. onEnable
 * and onDisable keep a camera in the RenderRegistry list that main, allCameras and allCamerasCount
 * read. World and screen conversions meet in viewport space, where pixelRect and aspect are worked
 * out again on each call. The projection matrix and the point mappings share one limited field of
 * view, so picked and drawn positions agree.
 */
#include "engine/render/Camera.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Object.hpp"
#include "engine/render/RenderRegistry.hpp"
#include "engine/render/Screen.hpp"

namespace engine {

namespace {
// The vertical field of view in radians as every mapping uses it, limited to what a lens can do.
float fovRadians(float degrees) { return glm::radians(std::clamp(degrees, 1e-3f, 179.0f)); }
}  // namespace

Camera* Camera::main() {
  for (Camera* c : RenderRegistry::get().cameras)
    if (c->obj().compareTag("MainCamera")) return c;
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out = RenderRegistry::get().cameras;
  // Stable, so cameras of equal depth keep their registry order; the sort works on a copy and
  // leaves the registry alone.
  std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return out;
}

int Camera::allCamerasCount() { return int(RenderRegistry::get().cameras.size()); }

void Camera::onEnable() { RenderRegistry::add(RenderRegistry::get().cameras, this); }
void Camera::onDisable() { RenderRegistry::remove(RenderRegistry::get().cameras, this); }

Rect Camera::pixelRect() const {
  const float w = float(Screen::width()), h = float(Screen::height());
  const float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
  // The edges are clamped, not the size: x -0.25 with width 0.5 keeps 0 to 0.25 of the screen.
  const float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f), y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
  return Rect{x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h};
}

int Camera::pixelWidth() const { return int(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return int(std::lround(pixelRect().height)); }

float Camera::aspect() const {
  if (aspect_ > 0.0f) return aspect_;
  const Rect r = pixelRect();
  return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Mat4 Camera::cameraToWorldMatrix() const {
  const Object& o = obj();
  // Our world is left-handed with the camera looking along +z; GL view space looks along -z.
  return glm::translate(Mat4(1.0f), o.position()) * glm::mat4_cast(o.rotation()) *
         glm::scale(Mat4(1.0f), Vec3(1, 1, -1));
}

Mat4 Camera::worldToCameraMatrix() const { return glm::inverse(cameraToWorldMatrix()); }

Mat4 Camera::projectionMatrix() const {
  const float a = aspect();
  const float n = std::max(nearClipPlane, 1e-4f);
  // Keeps far beyond near, since equal planes would divide by zero in the matrix.
  const float f = std::max(farClipPlane, n + 1e-3f);
  if (orthographic) {
    const float s = orthographicSize;
    return glm::ortho(-s * a, s * a, -s, s, n, f);
  }
  return glm::perspective(fovRadians(fieldOfView), a, n, f);
}

Vec3 Camera::worldToViewportPoint(const Vec3& world) const {
  const Vec4 v = worldToCameraMatrix() * Vec4(world, 1.0f);
  const float d = -v.z;  // distance in front of the camera
  const float a = aspect();
  float hx, hy;          // half the view's size at that distance
  if (orthographic) {
    hy = orthographicSize;
  } else {
    // A point level with the camera would divide by zero. Behind the camera d stays negative, and
    // so does hy, which mirrors the result.
    const float dd = std::abs(d) < 1e-12f ? 1e-12f : d;
    hy = dd * std::tan(fovRadians(fieldOfView) * 0.5f);
  }
  hx = hy * a;
  return Vec3(0.5f + 0.5f * v.x / hx, 0.5f + 0.5f * v.y / hy, d);
}

Vec3 Camera::viewportToWorldPoint(const Vec3& vp) const {
  const float d = vp.z;
  // Undoes worldToViewportPoint: with a 90 degree view and vp.z 10 the half height is 10, so vp.y
  // 0.75 lands 5 units up.
  const float hy = orthographic ? orthographicSize : d * std::tan(fovRadians(fieldOfView) * 0.5f);
  const float hx = hy * aspect();
  const Vec4 view((vp.x * 2.0f - 1.0f) * hx, (vp.y * 2.0f - 1.0f) * hy, -d, 1.0f);
  return Vec3(cameraToWorldMatrix() * view);
}

Vec3 Camera::screenToViewportPoint(const Vec3& s) const {
  const Rect r = pixelRect();
  return Vec3(r.width > 0 ? (s.x - r.x) / r.width : 0.0f, r.height > 0 ? (s.y - r.y) / r.height : 0.0f, s.z);
}

Vec3 Camera::viewportToScreenPoint(const Vec3& v) const {
  const Rect r = pixelRect();
  return Vec3(r.x + v.x * r.width, r.y + v.y * r.height, v.z);
}

Vec3 Camera::worldToScreenPoint(const Vec3& world) const {
  return viewportToScreenPoint(worldToViewportPoint(world));
}

Vec3 Camera::screenToWorldPoint(const Vec3& screen) const {
  return viewportToWorldPoint(screenToViewportPoint(screen));
}

Ray Camera::viewportPointToRay(const Vec3& vp) const {
  const Vec3 nearPoint = viewportToWorldPoint(Vec3(vp.x, vp.y, nearClipPlane));
  if (orthographic) return Ray(nearPoint, obj().forward());
  // Perspective rays fan out from the camera's position but start on the near plane.
  return Ray(nearPoint, nearPoint - obj().position());
}

Ray Camera::screenPointToRay(const Vec3& screen) const { return viewportPointToRay(screenToViewportPoint(screen)); }

}  // namespace engine
