/*
 * Stores the geometry and keeps its derived state in step: a setter replaces an array and then
 * calls touch(), so a reader that remembers id and version can tell that the data changed.
 * Position edits also recompute the bounds. Triangle lists are checked against the vertex count
 * when set, but cutting the vertices later does not recheck them, so code that reads indices must
 * test them itself, as recalculateNormals() does. Between calls there is at least one sub-mesh.
 */
#include "engine/render/Mesh.hpp"

#include <atomic>

#include "engine/core/Log.hpp"

namespace engine {

namespace {
// Atomic, so meshes built on different threads still get distinct ids.
std::atomic<std::uint64_t> g_nextMeshId{1};
// triangles(int) returns a reference, so a bad sub-mesh index needs an empty list that outlives
// the call.
const std::vector<int> kNoTriangles;
}  // namespace

Mesh::Mesh() : id_(g_nextMeshId++), subMeshes_(1) {}
Mesh::Mesh(std::string n) : Mesh() { name = std::move(n); }

// The version is not copied: under its fresh id the copy starts again at 1.
Mesh::Mesh(const Mesh& o)
    : name(o.name),
      id_(g_nextMeshId++),
      vertices_(o.vertices_),
      normals_(o.normals_),
      tangents_(o.tangents_),
      uv_(o.uv_),
      uv2_(o.uv2_),
      colors_(o.colors_),
      subMeshes_(o.subMeshes_),
      bounds_(o.bounds_) {}

Mesh& Mesh::operator=(const Mesh& o) {
  if (this == &o) return *this;
  name = o.name;
  vertices_ = o.vertices_;
  normals_ = o.normals_;
  tangents_ = o.tangents_;
  uv_ = o.uv_;
  uv2_ = o.uv2_;
  colors_ = o.colors_;
  subMeshes_ = o.subMeshes_;
  bounds_ = o.bounds_;
  // The id stays and the version rises from this mesh's own value, not the source's, so the change
  // shows even if both versions were equal.
  touch();
  return *this;
}

void Mesh::setVertices(std::vector<Vec3> v) {
  vertices_ = std::move(v);
  recalculateBounds();
  touch();
}
void Mesh::setNormals(std::vector<Vec3> n) {
  normals_ = std::move(n);
  touch();
}
void Mesh::setTangents(std::vector<Vec4> t) {
  tangents_ = std::move(t);
  touch();
}
void Mesh::setUv(std::vector<Vec2> uv) {
  uv_ = std::move(uv);
  touch();
}
void Mesh::setUv2(std::vector<Vec2> uv) {
  uv2_ = std::move(uv);
  touch();
}
void Mesh::setColors(std::vector<Color> c) {
  colors_ = std::move(c);
  touch();
}

void Mesh::setSubMeshCount(int count) {
  subMeshes_.resize(size_t(std::max(1, count)));
  touch();
}

std::vector<int> Mesh::triangles() const {
  std::vector<int> all;
  for (const auto& s : subMeshes_) all.insert(all.end(), s.begin(), s.end());
  return all;
}

const std::vector<int>& Mesh::triangles(int subMesh) const {
  return subMesh >= 0 && subMesh < subMeshCount() ? subMeshes_[size_t(subMesh)] : kNoTriangles;
}

bool Mesh::setTriangles(std::vector<int> indices) {
  if (subMeshes_.size() != 1) {
    // Check before dropping the other sub-meshes, so a refusal changes nothing.
    std::vector<std::vector<int>> saved;
    saved.swap(subMeshes_);
    // The two-argument overload needs sub-mesh 0 to exist, so an empty one is made first.
    subMeshes_.resize(1);
    if (!setTriangles(std::move(indices), 0)) {
      subMeshes_.swap(saved);
      return false;
    }
    return true;
  }
  return setTriangles(std::move(indices), 0);
}

bool Mesh::setTriangles(std::vector<int> indices, int subMesh) {
  if (subMesh < 0 || subMesh >= subMeshCount()) {
    logError("Mesh " + name + ": no sub-mesh " + std::to_string(subMesh));
    return false;
  }
  if (indices.size() % 3 != 0) {
    logError("Mesh " + name + ": the triangle list must hold a multiple of 3 indices");
    return false;
  }
  // The whole list is tested before it replaces the old one. With 4 vertices, indices 0 to 3 pass,
  // while 4 or -1 refuses the list.
  for (int i : indices) {
    if (i < 0 || i >= vertexCount()) {
      logError("Mesh " + name + ": triangle index " + std::to_string(i) + " is outside the " +
               std::to_string(vertexCount()) + " vertices");
      return false;
    }
  }
  subMeshes_[size_t(subMesh)] = std::move(indices);
  touch();
  return true;
}

int Mesh::triangleCount() const {
  size_t n = 0;
  for (const auto& s : subMeshes_) n += s.size();
  return int(n / 3);
}

void Mesh::recalculateNormals() {
  std::vector<Vec3> n(vertices_.size(), Vec3(0));
  for (const auto& s : subMeshes_) {
    for (size_t t = 0; t + 2 < s.size(); t += 3) {
      // The positions may have been cut below what the triangles use: such a triangle counts
      // for nothing until the triangles are set again.
      const auto fits = [&](int i) { return i >= 0 && size_t(i) < vertices_.size(); };
      if (!fits(s[t]) || !fits(s[t + 1]) || !fits(s[t + 2])) continue;
      const Vec3& a = vertices_[size_t(s[t])];
      const Vec3& b = vertices_[size_t(s[t + 1])];
      const Vec3& c = vertices_[size_t(s[t + 2])];
      // Clockwise front faces in a left-handed world: cross(b - a, c - a) points out of the front.
      const Vec3 face = glm::cross(b - a, c - a);  // length weights by area
      n[size_t(s[t])] += face;
      n[size_t(s[t + 1])] += face;
      n[size_t(s[t + 2])] += face;
    }
  }
  for (Vec3& v : n) {
    const float len = glm::length(v);
    // A vertex that no triangle uses, or whose faces cancel out, gets a zero normal instead of a
    // division by zero.
    v = len > 1e-12f ? v / len : Vec3(0, 0, 0);
  }
  normals_ = std::move(n);
  touch();
}

void Mesh::recalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds();
    return;
  }
  // Starting from the first vertex keeps the origin out of the box: x values 5 and 8 give 5 to 8,
  // not 0 to 8.
  Vec3 lo = vertices_.front(), hi = vertices_.front();
  for (const Vec3& v : vertices_) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  bounds_ = Bounds::fromMinMax(lo, hi);
}

void Mesh::clear() {
  vertices_.clear();
  normals_.clear();
  tangents_.clear();
  uv_.clear();
  uv2_.clear();
  colors_.clear();
  subMeshes_.assign(1, {});
  bounds_ = Bounds();
  touch();
}

}  // namespace engine
