/*
 * Animates all the pieces of an explosion inside a single mesh. Go() copies the preparation, draws
 * a random axis and speeds for each piece and takes the first step; update() then repeats that
 * step each frame. Entry k of every per-piece array belongs to vertices 6k to 6k + 5. Go() must
 * come before the first update().
 */
#include "launch/QZBasicMeshExplosion.hpp"

#include <algorithm>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/platform/Random.hpp"
#include "engine/render/MeshFilter.hpp"

using engine::Vec3;
using engine::Vec4;

float QZBasicMeshExplosion::RandomBetween(engine::Random& random, float min, float max) {
  // Scales one draw to the range: between 90 and 360, a draw of 0.5 gives 225.
  return min == max ? min : min + (max - min) * random.value01();
}

void QZBasicMeshExplosion::Go(const MeshExplosionPreparation& prepared, float minSpeed, float maxSpeed,
                              float minRotationSpeed, float maxRotationSpeed, bool gravity) {
  preparation = prepared;
  // A negative count becomes 0 here; converted directly to size_t it would turn into a huge size.
  const size_t triangles = size_t(std::max(0, preparation.totalFrontTriangles));
  triangleRotationAxes.resize(triangles);
  triangleSpeeds.resize(triangles);
  triangleRotationSpeeds.resize(triangles);
  useGravity = gravity;
  explosionTime = 0;
  thisTransform = object();

  engine::Random& random = engine::app().service<engine::RandomService>().random();
  for (size_t k = 0; k < triangles; ++k) {
    triangleRotationAxes[k] = random.unitVector();
    triangleSpeeds[k] = RandomBetween(random, minSpeed, maxSpeed);
    triangleRotationSpeeds[k] = RandomBetween(random, minRotationSpeed, maxRotationSpeed);
  }

  // The prepared mesh is shared by every explosion made from it, so moving its vertices directly
  // would spoil the start of the next one.
  mesh = preparation.startMesh ? std::make_shared<engine::Mesh>(*preparation.startMesh)
                               : std::make_shared<engine::Mesh>("Mesh Explosion");
  engine::MeshFilter* filter = getComponent<engine::MeshFilter>();
  if (!filter) filter = obj().addComponent<engine::MeshFilter>();
  if (filter) filter->setMesh(mesh);
  triangleCurrentCentroids = preparation.triangleCentroids;

  step();
}

void QZBasicMeshExplosion::SetBackTriangleVertices(std::span<Vec3> v, std::span<Vec3> n, std::span<Vec4> t,
                                                   int totalFrontTriangles) {
  const size_t pieces = std::min(size_t(std::max(0, totalFrontTriangles)), v.size() / 6);
  const bool withNormals = n.size() >= pieces * 6;
  const bool withTangents = t.size() >= pieces * 6;
  for (size_t k = 0; k < pieces; ++k) {
    const size_t front = 6 * k, back = front + 3;
    for (size_t j = 0; j < 3; ++j) {
      v[back + j] = v[front + 2 - j];
      if (withNormals) n[back + j] = -n[front + 2 - j];
      if (withTangents) {
        const Vec4& f = t[front + 2 - j];
        t[back + j] = Vec4(-f.x, -f.y, -f.z, 0.0f);
      }
    }
  }
}

void QZBasicMeshExplosion::update() { step(); }

void QZBasicMeshExplosion::step() {
  if (!mesh) {
    engine::logError(std::string("The QZBasicMeshExplosion component should not be used directly. Add the ") +
                     "QZBasicMeshExploder component to your object and it will take care of creating the "
                     "explosion object and adding the QZBasicMeshExplosion component.");
    setEnabled(false);
    return;
  }
  const float dt = engine::Time::deltaTime();
  explosionTime += dt;
  Vec3 fall(0);
  // Gravity times the elapsed time is the falling speed, and times `dt` the drop in this step:
  // after 0.5 s, with 9.81 and a `dt` of 0.02, about 0.098 units. The direction is converted
  // because the vertices are in the object's local space.
  if (useGravity) fall = (explosionTime * thisTransform->inverseTransformDirection(engine::Physics::gravity())) * dt;

  mesh->editVertices([&](std::span<Vec3> v, std::span<Vec3> n, std::span<Vec4> t) {
    // Missing (or empty) normal and tangent arrays are left out.
    const bool withNormals = !n.empty() && n.size() == v.size();
    const bool withTangents = !t.empty() && t.size() == v.size();
    const size_t pieces = std::min({v.size() / 6, preparation.triangleNormals.size(), triangleSpeeds.size(),
                                    triangleCurrentCentroids.size()});
    for (size_t k = 0; k < pieces; ++k) {
      const Vec3 d = preparation.triangleNormals[k] * dt * triangleSpeeds[k] + fall;
      const glm::mat3 turn = glm::mat3_cast(
          glm::angleAxis(glm::radians(dt * triangleRotationSpeeds[k]), triangleRotationAxes[k]));
      const Vec3 c = triangleCurrentCentroids[k];
      const size_t first = 6 * k;
      for (size_t i = first; i < first + 3; ++i) {
        // Turns the corner about the piece's centroid, then shifts it. All three corners need the
        // same `c`, so the stored centroid moves on only after this loop.
        v[i] = turn * (v[i] - c) + c + d;
        if (withNormals) n[i] = turn * n[i];
        if (withTangents) t[i] = Vec4(turn * Vec3(t[i]), 0.0f);
      }
      // Shifting the centroid by the same `d` keeps it in the middle of the moved corners, ready
      // for the next turn.
      triangleCurrentCentroids[k] = c + d;
      // The back face follows while the piece is still in the cache.
      SetBackTriangleVertices(v.subspan(first, 6), withNormals ? n.subspan(first, 6) : std::span<Vec3>(),
                              withTangents ? t.subspan(first, 6) : std::span<Vec4>(), 1);
    }
  });
}
