#include "engine/render/Primitives.hpp"

#include <array>
#include <cmath>

#include "engine/core/Object.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979323846f;

struct Builder {
  std::vector<Vec3> v, n;
  std::vector<Vec2> uv;
  std::vector<int> tri;

  int add(const Vec3& p, const Vec3& normal, const Vec2& t) {
    v.push_back(p);
    n.push_back(normal);
    uv.push_back(t);
    return int(v.size()) - 1;
  }
  // Corners clockwise as seen from the front: bottom-left, top-left, top-right, bottom-right.
  void quad(int bl, int tl, int tr, int br, bool skipFirst = false, bool skipSecond = false) {
    if (!skipFirst) tri.insert(tri.end(), {bl, tl, tr});
    if (!skipSecond) tri.insert(tri.end(), {bl, tr, br});
  }
  std::shared_ptr<Mesh> finish(const char* name) {
    auto m = std::make_shared<Mesh>(name);
    m->setVertices(std::move(v));
    m->setNormals(std::move(n));
    m->setUv(std::move(uv));
    m->setTriangles(std::move(tri));
    // Tangents along +u, handedness +1: the direction texture u grows in on each face.
    const auto& vs = m->vertices();
    const auto& ns = m->normals();
    const auto& ts = m->uv();
    std::vector<Vec4> tangents(vs.size(), Vec4(1, 0, 0, 1));
    const auto idx = m->triangles();
    for (size_t k = 0; k + 2 < idx.size(); k += 3) {
      const int a = idx[k], b = idx[k + 1], c = idx[k + 2];
      const Vec3 e1 = vs[size_t(b)] - vs[size_t(a)], e2 = vs[size_t(c)] - vs[size_t(a)];
      const Vec2 d1 = ts[size_t(b)] - ts[size_t(a)], d2 = ts[size_t(c)] - ts[size_t(a)];
      const float det = d1.x * d2.y - d2.x * d1.y;
      if (std::abs(det) < 1e-12f) continue;
      const Vec3 t = (e1 * d2.y - e2 * d1.y) / det;
      for (int i : {a, b, c}) {
        const Vec3 nn = ns[size_t(i)];
        Vec3 ortho = t - nn * glm::dot(nn, t);
        if (glm::length(ortho) > 1e-8f) tangents[size_t(i)] = Vec4(glm::normalize(ortho), 1.0f);
      }
    }
    m->setTangents(std::move(tangents));
    return m;
  }
};

// A point on the unit circle at turn fraction u: u = 0 faces -z, u = 0.25 faces +x, so that
// growing u runs to the right of a viewer outside the shape.
Vec3 around(float u) { return Vec3(std::sin(u * 2 * kPi), 0.0f, -std::cos(u * 2 * kPi)); }

std::shared_ptr<Mesh> cube() {
  Builder b;
  const std::array<Vec3, 6> normals = {Vec3(0, 0, -1), Vec3(1, 0, 0), Vec3(0, 0, 1),
                                       Vec3(-1, 0, 0), Vec3(0, 1, 0), Vec3(0, -1, 0)};
  for (const Vec3& n : normals) {
    const Vec3 up = std::abs(n.y) > 0.5f ? Vec3(0, 0, n.y) : Vec3(0, 1, 0);
    const Vec3 right = glm::cross(up, -n);  // to the right of a viewer looking at the face
    const Vec3 c = n * 0.5f, r = right * 0.5f, u = up * 0.5f;
    const int bl = b.add(c - r - u, n, {0, 0});
    const int tl = b.add(c - r + u, n, {0, 1});
    const int tr = b.add(c + r + u, n, {1, 1});
    const int br = b.add(c + r - u, n, {1, 0});
    b.quad(bl, tl, tr, br);
  }
  return b.finish("Cube");
}

std::shared_ptr<Mesh> plane() {
  Builder b;
  constexpr int cells = 10;
  for (int j = 0; j <= cells; ++j)
    for (int i = 0; i <= cells; ++i)
      b.add(Vec3(-5.0f + float(i), 0.0f, -5.0f + float(j)), Vec3(0, 1, 0),
            Vec2(float(i) / cells, float(j) / cells));
  auto at = [](int i, int j) { return j * (cells + 1) + i; };
  // Seen from above, +z is up the picture and +x to the right.
  for (int j = 0; j < cells; ++j)
    for (int i = 0; i < cells; ++i) b.quad(at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i + 1, j));
  return b.finish("Plane");
}

std::shared_ptr<Mesh> quad() {
  Builder b;
  const Vec3 n(0, 0, -1);
  const int bl = b.add({-0.5f, -0.5f, 0}, n, {0, 0});
  const int tl = b.add({-0.5f, 0.5f, 0}, n, {0, 1});
  const int tr = b.add({0.5f, 0.5f, 0}, n, {1, 1});
  const int br = b.add({0.5f, -0.5f, 0}, n, {1, 0});
  b.quad(bl, tl, tr, br);
  return b.finish("Quad");
}

// Rows of kSegments + 1 vertices (the seam is doubled for the texture), bottom row first.
// `rowY` gives each row's latitude (-90..90 degrees) and height offset; the pole rows make
// half of their cells' triangles degenerate, so those are left out.
template <class Row>
std::shared_ptr<Mesh> latLong(const char* name, int rows, Row row) {
  Builder b;
  constexpr int S = Primitives::kSegments;
  for (int j = 0; j < rows; ++j) {
    const auto [latitude, offset, v] = row(j);
    const float cl = std::cos(latitude), sl = std::sin(latitude);
    for (int i = 0; i <= S; ++i) {
      const float u = float(i) / S;
      const Vec3 dir = around(u) * cl + Vec3(0, sl, 0);
      b.add(dir * 0.5f + Vec3(0, offset, 0), dir, Vec2(u, v));
    }
  }
  auto at = [](int i, int j) { return j * (S + 1) + i; };
  for (int j = 0; j + 1 < rows; ++j)
    for (int i = 0; i < S; ++i)
      b.quad(at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i + 1, j), /*skipFirst=*/j + 2 == rows,
             /*skipSecond=*/j == 0);
  return b.finish(name);
}

std::shared_ptr<Mesh> sphere() {
  constexpr int R = Primitives::kRings;
  return latLong("Sphere", R + 1, [](int j) {
    const float v = float(j) / R;
    return std::tuple{-kPi / 2 + v * kPi, 0.0f, v};
  });
}

std::shared_ptr<Mesh> capsule() {
  constexpr int H = Primitives::kRings / 2;  // rows of each half-sphere, pole to equator
  return latLong("Capsule", 2 * (H + 1), [](int j) {
    const bool top = j > H;
    const int k = top ? j - (H + 1) : j;  // 0..H within the half
    const float latitude = top ? kPi / 2 * float(k) / H : -kPi / 2 + kPi / 2 * float(k) / H;
    const float offset = top ? 0.5f : -0.5f;
    const float y = 0.5f * std::sin(latitude) + offset;
    return std::tuple{latitude, offset, (y + 1.0f) / 2.0f};
  });
}

std::shared_ptr<Mesh> cylinder() {
  Builder b;
  constexpr int S = Primitives::kSegments;
  for (int i = 0; i <= S; ++i) {
    const float u = float(i) / S;
    const Vec3 d = around(u);
    b.add(d * 0.5f + Vec3(0, -1, 0), d, {u, 0});
    b.add(d * 0.5f + Vec3(0, 1, 0), d, {u, 1});
  }
  for (int i = 0; i < S; ++i) b.quad(2 * i, 2 * i + 1, 2 * i + 3, 2 * i + 2);
  for (const float y : {1.0f, -1.0f}) {
    const Vec3 n(0, y, 0);
    const int centre = b.add(Vec3(0, y, 0), n, {0.5f, 0.5f});
    for (int i = 0; i <= S; ++i) {
      const Vec3 d = around(float(i) / S) * 0.5f;
      b.add(d + Vec3(0, y, 0), n, Vec2(d.x + 0.5f, d.z + 0.5f));
    }
    // Growing u turns anticlockwise seen from above and clockwise seen from below.
    for (int i = 0; i < S; ++i) {
      const int a = centre + 1 + i, c = centre + 2 + i;
      if (y > 0)
        b.tri.insert(b.tri.end(), {centre, c, a});
      else
        b.tri.insert(b.tri.end(), {centre, a, c});
    }
  }
  return b.finish("Cylinder");
}

}  // namespace

std::shared_ptr<Mesh> Primitives::make(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Sphere: return sphere();
    case PrimitiveType::Capsule: return capsule();
    case PrimitiveType::Cylinder: return cylinder();
    case PrimitiveType::Cube: return cube();
    case PrimitiveType::Plane: return plane();
    case PrimitiveType::Quad: return quad();
  }
  return cube();
}

const std::shared_ptr<Mesh>& Primitives::shared(PrimitiveType type) {
  static std::array<std::shared_ptr<Mesh>, 6> meshes;
  auto& m = meshes[size_t(type)];
  if (!m) m = make(type);
  return m;
}

const char* Primitives::name(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Sphere: return "Sphere";
    case PrimitiveType::Capsule: return "Capsule";
    case PrimitiveType::Cylinder: return "Cylinder";
    case PrimitiveType::Cube: return "Cube";
    case PrimitiveType::Plane: return "Plane";
    case PrimitiveType::Quad: return "Quad";
  }
  return "Cube";
}

Object* createPrimitive(PrimitiveType type) {
  Object* o = Object::create(Primitives::name(type));
  o->addComponent<MeshFilter>()->setSharedMesh(Primitives::shared(type));
  o->addComponent<MeshRenderer>()->setSharedMaterial(Material::defaultMaterial());
  return o;
}

}  // namespace engine
