#pragma once
// What an exploder works out once per source mesh, before anything explodes: the pieces'
// meshes, where each piece sits and which way it flies. A value record: an explosion takes
// its own copy (the meshes in it are shared, never edited after preparation).
//
// Every piece has 6 vertices: the front face (the source corners c0, c1, c2) and the back face
// (c2, c1, c0, the winding reversed). Vertex 3 + j of a piece is vertex 2 - j with its normal
// and tangent negated; tangents end in 0.
#include <memory>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/render/Mesh.hpp"

struct MeshExplosionPreparation {
  // Visual only: the exploded mesh as built, 6 vertices per source triangle (null otherwise).
  std::shared_ptr<engine::Mesh> startMesh;
  // One per source triangle: the direction the piece flies in (length 1, or 0 for none).
  std::vector<engine::Vec3> triangleNormals;
  // One per source triangle: the piece's centre in the source mesh's frame.
  std::vector<engine::Vec3> triangleCentroids;
  // Source triangles over all sub-meshes.
  int totalFrontTriangles = 0;
  // Physics only: each piece's own 6-vertex mesh, centred on its centroid and lying flat
  // (its front facing up).
  std::vector<std::shared_ptr<engine::Mesh>> physicsMeshes;
  // Physics only: the rotation that stands each flat piece back in its place.
  std::vector<engine::Quat> rotations;
  // Physics only: source triangles in each sub-mesh.
  std::vector<int> frontMeshTrianglesPerSubMesh;

  bool hasVisual() const { return startMesh != nullptr; }
  bool hasPhysics() const { return !physicsMeshes.empty(); }
};
