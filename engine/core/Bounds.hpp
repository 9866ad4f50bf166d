#pragma once
// An axis-aligned box given by its centre and half-size (extents), as meshes and renderers
// report their extent.
#include <algorithm>

#include "engine/core/Math.hpp"

namespace engine {

struct Bounds {
  Vec3 center{0, 0, 0};
  Vec3 extents{0, 0, 0};

  Bounds() = default;
  Bounds(const Vec3& center, const Vec3& size) : center(center), extents(size * 0.5f) {}
  static Bounds fromMinMax(const Vec3& lo, const Vec3& hi) { return Bounds((lo + hi) * 0.5f, hi - lo); }

  Vec3 size() const { return extents * 2.0f; }
  Vec3 min() const { return center - extents; }
  Vec3 max() const { return center + extents; }
  bool contains(const Vec3& p) const {
    const Vec3 d = glm::abs(p - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
  }
  // Grows to take in the point.
  void encapsulate(const Vec3& p) { *this = fromMinMax(glm::min(min(), p), glm::max(max(), p)); }
  bool operator==(const Bounds&) const = default;
};

}  // namespace engine
