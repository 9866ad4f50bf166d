/*
 * Builds a world-space sphere from the object's matrix and scale.
 */
#include "engine/physics/SphereCollider.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

void SphereCollider::setRadius(float radius) {
  radius_ = std::max(0.0f, radius);
  shapeChanged();
}

geom::Shape SphereCollider::buildShape(const Mat4& m, const Quat& /*r*/, const Vec3& s) const {
  geom::Shape shape;
  shape.type = geom::ShapeType::Sphere;
  shape.center = Vec3(m * Vec4(center(), 1));
  // Absolute values keep mirrored objects positive: radius 0.5 at scale (1, -3, 2) gives 1.5.
  const Vec3 a = glm::abs(s);
  shape.radius = radius_ * std::max({a.x, a.y, a.z});
  return shape;
}

}  // namespace engine
