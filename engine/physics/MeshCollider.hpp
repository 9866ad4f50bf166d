#pragma once
// A collider made of the triangles of a mesh, in its object's own frame (placed by the world
// transform like every collider). Ray casts meet the triangles themselves, from their front
// side only (the side from which the corners run clockwise, the side a camera draws), and give
// the texture coordinate at the hit: the triangle's corner coordinates weighted by where the
// ray met it (a scratch card finds the pixel under the finger this way). Every other query and
// contact treats it as the box around its triangles. The vertices place it, so the collider's
// centre setting is not used.
//
// The mesh is given as plain arrays (a render mesh's vertices(), uv() and triangles() fit):
//   collider->setMesh(mesh->vertices(), mesh->uv(), mesh->triangles());
#include <vector>

#include "engine/physics/Collider.hpp"

namespace engine {

class MeshCollider : public Collider {
 public:
  // `triangles` holds three corner indices into `vertices` per triangle; `uv` one texture
  // coordinate per vertex, or nothing (hits then give (0, 0)). Refused (false, logged,
  // nothing changed) when the index count is no multiple of 3, an index lies outside the
  // vertices, or `uv` is neither empty nor one per vertex.
  bool setMesh(std::vector<Vec3> vertices, std::vector<Vec2> uv, std::vector<int> triangles);
  const std::vector<Vec3>& vertices() const { return vertices_; }
  const std::vector<Vec2>& uv() const { return uv_; }
  const std::vector<int>& triangles() const { return triangles_; }

 protected:
  geom::Shape buildShape(const Mat4& m, const Quat& r, const Vec3& s) const override;
  bool rayHit(const geom::Shape& shape, const Mat4& pose, const Vec3& origin, const Vec3& dir, float maxDistance,
              RaycastHit* out) const override;

 private:
  std::vector<Vec3> vertices_;
  std::vector<Vec2> uv_;
  std::vector<int> triangles_;
  Vec3 boxMin_{0}, boxMax_{0};  // around the vertices, in the object's frame
};

}  // namespace engine
