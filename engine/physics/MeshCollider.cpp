/*
 * Stores a checked triangle mesh with the box around its vertices, and meets rays with the
 * triangles themselves. setMesh validates all three arrays before it moves any of them in, so a
 * refused mesh leaves the old one whole. buildShape turns the stored box into an oriented box in
 * the world, while rayHit ignores that shape and transforms the triangle corners by the pose.
 */
#include "engine/physics/MeshCollider.hpp"

#include <string>

#include "engine/core/Log.hpp"

namespace engine {

bool MeshCollider::setMesh(std::vector<Vec3> vertices, std::vector<Vec2> uv, std::vector<int> triangles) {
  auto refuse = [](const std::string& why) {
    logError("mesh collider: " + why + "; the mesh is left as it was");
    return false;
  };
  if (triangles.size() % 3 != 0) return refuse("the triangle list is no multiple of 3");
  // rayHit later indexes vertices_ and uv_ with these numbers unchecked, so a bad index has to be
  // stopped here.
  for (int i : triangles)
    if (i < 0 || size_t(i) >= vertices.size()) return refuse("a triangle corner lies outside the vertices");
  if (!uv.empty() && uv.size() != vertices.size()) return refuse("the texture coordinates do not match the vertices");
  vertices_ = std::move(vertices);
  uv_ = std::move(uv);
  triangles_ = std::move(triangles);
  // A mesh without vertices keeps a box of zero size at the object's origin.
  boxMin_ = boxMax_ = Vec3(0);
  if (!vertices_.empty()) {
    boxMin_ = boxMax_ = vertices_.front();
    for (const Vec3& v : vertices_) {
      boxMin_ = glm::min(boxMin_, v);
      boxMax_ = glm::max(boxMax_, v);
    }
  }
  // Comes after the box is final, because buildShape reads boxMin_ and boxMax_.
  shapeChanged();
  return true;
}

geom::Shape MeshCollider::buildShape(const Mat4& m, const Quat& r, const Vec3& s) const {
  geom::Shape shape;
  shape.type = geom::ShapeType::Box;
  shape.center = Vec3(m * Vec4((boxMin_ + boxMax_) * 0.5f, 1));
  shape.setRotation(r);
  // The absolute value keeps the extents positive under a mirrored scale: scale -2 on a box 3 wide
  // gives a half extent of 3.
  shape.halfExtents = glm::abs(s * (boxMax_ - boxMin_)) * 0.5f;
  return shape;
}

bool MeshCollider::rayHit(const geom::Shape& /*shape*/, const Mat4& pose, const Vec3& origin, const Vec3& dir,
                          float maxDistance, RaycastHit* out) const {
  // Corners relative to the ray's origin, for precision far from the world's origin.
  auto corner = [&](int i) { return Vec3(pose * Vec4(vertices_[size_t(i)], 1)) - origin; };
  bool found = false;
  float best = maxDistance;
  for (size_t t = 0; t + 2 < triangles_.size(); t += 3) {
    const Vec3 a = corner(triangles_[t]), b = corner(triangles_[t + 1]), c = corner(triangles_[t + 2]);
    const Vec3 ab = b - a, ac = c - a;
    const Vec3 face = glm::cross(ab, ac);  // out of the front (clockwise corners, left-handed)
    // Only from the front; edge-on and degenerate triangles are missed.
    const Vec3 p = glm::cross(dir, ac);
    // Equals minus dot(dir, face), so it is positive for a triangle met from the front.
    const float det = glm::dot(ab, p);
    if (!(glm::dot(dir, face) < 0) || std::abs(det) < 1e-12f) continue;
    const float inv = 1.0f / det;
    const Vec3 toOrigin = -a;
    const float u = glm::dot(toOrigin, p) * inv;  // weight of b
    if (u < 0 || u > 1) continue;
    const Vec3 q = glm::cross(toOrigin, ab);
    const float v = glm::dot(dir, q) * inv;  // weight of c
    if (v < 0 || u + v > 1) continue;
    const float distance = glm::dot(ac, q) * inv;
    // The first hit may lie exactly at maxDistance; after that a tie keeps the earlier triangle.
    if (distance < 0 || distance > best || (found && distance == best)) continue;
    found = true;
    best = distance;
    if (!out) continue;
    RaycastHit h;
    h.collider = const_cast<MeshCollider*>(this);
    h.distance = distance;
    h.point = origin + dir * distance;
    h.normal = glm::normalize(face);
    if (!uv_.empty()) {
      const Vec2 ta = uv_[size_t(triangles_[t])], tb = uv_[size_t(triangles_[t + 1])], tc = uv_[size_t(triangles_[t + 2])];
      // With u = 0.25 and v = 0.25 corner a weighs 0.5.
      h.textureCoord = ta * (1 - u - v) + tb * u + tc * v;
    }
    *out = h;
  }
  return found;
}

}  // namespace engine
