#include "launch/QZBasicMeshExplosion.hpp"

#include <algorithm>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/platform/Random.hpp"
#include "engine/render/MeshFilter.hpp"

using engine::Quat;
using engine::Vec3;
using engine::Vec4;

float QZBasicMeshExplosion::RandomBetween(engine::Random& random, float min, float max) {
  return min == max ? min : min + (max - min) * random.value01();
}

void QZBasicMeshExplosion::Go(const MeshExplosionPreparation& prepared, float minSpeed, float maxSpeed,
                              float minRotationSpeed, float maxRotationSpeed, bool gravity) {
  preparation = prepared;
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

  mesh = preparation.startMesh ? std::make_shared<engine::Mesh>(*preparation.startMesh)
                               : std::make_shared<engine::Mesh>("Mesh Explosion");
  engine::MeshFilter* filter = getComponent<engine::MeshFilter>();
  if (!filter) filter = obj().addComponent<engine::MeshFilter>();
  if (filter) filter->setMesh(mesh);
  triangleCurrentCentroids = preparation.triangleCentroids;
  vertices = mesh->vertices();
  normals = mesh->normals();
  tangents = mesh->tangents();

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
  const bool withNormals = !normals.empty();
  const bool withTangents = !tangents.empty();

  Vec3 fall(0);
  if (useGravity) fall = (explosionTime * thisTransform->inverseTransformDirection(engine::Physics::gravity())) * dt;

  const size_t pieces = std::min({vertices.size() / 6, preparation.triangleNormals.size(), triangleSpeeds.size(),
                                  triangleCurrentCentroids.size()});
  for (size_t k = 0; k < pieces; ++k) {
    const Vec3 d = preparation.triangleNormals[k] * dt * triangleSpeeds[k] + fall;
    const Quat q = glm::angleAxis(glm::radians(dt * triangleRotationSpeeds[k]), triangleRotationAxes[k]);
    const Vec3 c = triangleCurrentCentroids[k];
    for (size_t v = 6 * k; v < 6 * k + 3; ++v) {
      vertices[v] = q * (vertices[v] - c) + c + d;
      if (withNormals) normals[v] = q * normals[v];
      if (withTangents) tangents[v] = Vec4(q * Vec3(tangents[v]), 0.0f);
    }
    triangleCurrentCentroids[k] = c + d;
  }
  SetBackTriangleVertices(vertices, normals, tangents, int(pieces));
  mesh->writeVertices(vertices, normals, tangents);
}
