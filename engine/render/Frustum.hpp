#pragma once
// The view volume of a camera as six planes, and the box test that culling and the visibility
// notifications share (so a renderer is "seen" exactly when the window would draw it).
#include <glm/geometric.hpp>

#include "engine/core/Bounds.hpp"
#include "engine/core/Math.hpp"

namespace engine {

struct Frustum {
  // Left, right, bottom, top, near, far; (n, d) with n unit length and n.p + d >= 0 inside.
  Vec4 planes[6];

  // From a clip matrix (projection * view) of GL conventions.
  static Frustum fromViewProjection(const Mat4& viewProj) {
    const Mat4 t = glm::transpose(viewProj);
    Frustum f{{t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]}};
    for (Vec4& p : f.planes) {
      const float len = glm::length(Vec3(p));
      if (len > 0) p /= len;
    }
    return f;
  }

  // Whether any part of the box may be inside: false only when the box lies wholly outside
  // one plane (boxes near a corner of the volume may pass; that only costs a draw).
  bool intersects(const Bounds& b) const {
    for (const Vec4& p : planes) {
      const Vec3 n(p);
      const float reach = glm::dot(glm::abs(n), b.extents);
      if (glm::dot(n, b.center) + p.w + reach < 0.0f) return false;
    }
    return true;
  }
};

}  // namespace engine
