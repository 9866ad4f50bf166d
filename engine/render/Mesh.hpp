#pragma once
// A triangle mesh that the game may edit at run time: positions, normals, tangents, two sets
// of texture coordinates and colours per vertex, and one triangle list per sub-mesh (each
// sub-mesh is drawn with the renderer's material of the same index).
//
// Conventions: left-handed world (x right, y up, z forward); a triangle's front face is the
// side from which its corners run clockwise; texture coordinate v = 0 is the bottom of the
// picture. Attribute arrays are optional: an array whose length differs from the vertex
// count is ignored when drawing.
//
// Every change raises version(), which is how the GL backend knows to upload again; bounds
// follow the positions (recomputed when they change).
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Bounds.hpp"

namespace engine {

class Mesh {
 public:
  Mesh();
  explicit Mesh(std::string name);
  // A copy is a new mesh (its own id) with the same data.
  Mesh(const Mesh& other);
  Mesh& operator=(const Mesh& other);

  std::string name;

  // Unique per mesh in the process; never reused.
  std::uint64_t id() const { return id_; }
  // Raised by every edit.
  std::uint64_t version() const { return version_; }

  // ---- vertices ----
  int vertexCount() const { return int(vertices_.size()); }
  const std::vector<Vec3>& vertices() const { return vertices_; }
  const std::vector<Vec3>& normals() const { return normals_; }
  const std::vector<Vec4>& tangents() const { return tangents_; }
  const std::vector<Vec2>& uv() const { return uv_; }
  const std::vector<Vec2>& uv2() const { return uv2_; }
  const std::vector<Color>& colors() const { return colors_; }
  void setVertices(std::vector<Vec3> v);
  void setNormals(std::vector<Vec3> n);
  void setTangents(std::vector<Vec4> t);
  void setUv(std::vector<Vec2> uv);
  void setUv2(std::vector<Vec2> uv);
  void setColors(std::vector<Color> c);
  // Edits positions, normals and tangents in place, for effects that move every vertex each
  // frame without allocating: `edit(positions, normals, tangents)` gets spans over the mesh's
  // own arrays (their lengths cannot change; an absent array is an empty span). Afterwards the
  // version is raised once and the bounds are recomputed.
  template <class Edit>
  void editVertices(Edit&& edit) {
    edit(std::span<Vec3>(vertices_), std::span<Vec3>(normals_), std::span<Vec4>(tangents_));
    recalculateBounds();
    touch();
  }

  // ---- triangles ----
  int subMeshCount() const { return int(subMeshes_.size()); }
  // Fewer sub-meshes drop the last ones; more add empty ones.
  void setSubMeshCount(int count);
  // Every triangle index, sub-mesh after sub-mesh.
  std::vector<int> triangles() const;
  const std::vector<int>& triangles(int subMesh) const;
  // One sub-mesh holding these triangles.
  bool setTriangles(std::vector<int> indices);
  // Refused (false, logged, nothing changed) when the count is no multiple of 3, an index lies
  // outside the vertices, or the sub-mesh does not exist.
  bool setTriangles(std::vector<int> indices, int subMesh);
  int triangleCount() const;

  // ---- derived data ----
  // Smooth normals: each vertex gets the normalised sum of the face normals of its triangles
  // (vertices that share a position but not an index stay separate, as for hard edges).
  // Triangles that use vertices past the end (cut by setVertices) are left out.
  void recalculateNormals();
  void recalculateBounds();
  const Bounds& bounds() const { return bounds_; }

  // Empties everything (keeps name and id).
  void clear();

 private:
  void touch() { ++version_; }

  std::uint64_t id_;
  std::uint64_t version_ = 1;
  std::vector<Vec3> vertices_;
  std::vector<Vec3> normals_;
  std::vector<Vec4> tangents_;
  std::vector<Vec2> uv_;
  std::vector<Vec2> uv2_;
  std::vector<Color> colors_;
  std::vector<std::vector<int>> subMeshes_;
  Bounds bounds_;
};

}  // namespace engine
