/*
 * Turns a radius, a total height and an axis into a world-space capsule, stored as a centre, a
 * unit axis and half the length of the inner segment.
 */
#include "engine/physics/CapsuleCollider.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

void CapsuleCollider::setRadius(float radius) {
  radius_ = std::max(0.0f, radius);
  shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
  height_ = std::max(0.0f, height);
  shapeChanged();
}

void CapsuleCollider::setDirection(int axis) {
  direction_ = std::clamp(axis, 0, 2);
  shapeChanged();
}

geom::Shape CapsuleCollider::buildShape(const Mat4& m, const Quat& r, const Vec3& s) const {
  geom::Shape shape;
  shape.type = geom::ShapeType::Capsule;
  shape.center = Vec3(m * Vec4(center(), 1));
  const Vec3 a = glm::abs(s);
  const int d = direction_;
  // The modulo picks the two axes across: direction 1 takes z and x.
  shape.radius = radius_ * std::max(a[(d + 1) % 3], a[(d + 2) % 3]);
  Vec3 axis(0);
  axis[d] = 1;
  shape.axis = glm::normalize(r * axis);
  // Height 2 with radius 0.5 leaves 0.5; height 1 leaves 0, a sphere.
  shape.halfSegment = std::max(0.0f, height_ * a[d] * 0.5f - shape.radius);
  return shape;
}

}  // namespace engine
