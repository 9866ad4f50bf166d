/*
 * Builds a world-space box from the object's transform and finds where on a face a ray hit lies.
 */
#include "engine/physics/BoxCollider.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

void BoxCollider::setSize(const Vec3& size) {
  size_ = glm::abs(size);
  shapeChanged();
}

geom::Shape BoxCollider::buildShape(const Mat4& m, const Quat& r, const Vec3& s) const {
  geom::Shape shape;
  shape.type = geom::ShapeType::Box;
  shape.center = Vec3(m * Vec4(center(), 1));
  shape.setRotation(r);
  shape.halfExtents = glm::abs(s * size_) * 0.5f;
  return shape;
}

Vec2 BoxCollider::textureCoordAt(const geom::Shape& shape, const Vec3& point, const Vec3& normal) const {
  const Vec3 p = shape.toLocal(point);
  // A vector times a matrix multiplies by the transpose, which brings the normal into box space;
  // its largest component names the face, with ties going to z, then x.
  const Vec3 n = glm::abs(normal * shape.axes);
  const Vec3& h = shape.halfExtents;
  // With a half extent of 2, a local 1 gives 3 / 4 = 0.75. A flat axis gives 0.5 instead of
  // dividing by zero.
  auto across = [&](int axis) { return h[axis] > 0 ? std::clamp((p[axis] + h[axis]) / (2.0f * h[axis]), 0.0f, 1.0f) : 0.5f; };
  if (n.z >= n.x && n.z >= n.y) return {across(0), across(1)};
  if (n.x >= n.y) return {across(2), across(1)};
  return {across(0), across(2)};
}

}  // namespace engine
