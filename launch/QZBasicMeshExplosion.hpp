#pragma once
// Moves the pieces of a visual mesh explosion: each frame every piece flies a little further
// along its direction and turns a little about its own axis (its back face follows its front),
// optionally falling under the world gravity. It runs until its object is removed; the fade
// that QZBasicMeshExploder adds does that.
//
//   Go()      starts it (QZBasicMeshExploder::Explode calls it) and takes the first step at
//             once, so the back faces have their places before the first frame is drawn.
//   update()  one step per frame, by the frame time (game time). It moves the mesh in place:
//             no allocation once running.
// Added by hand instead of by the exploder it has nothing to move: it says so and disables
// itself.
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/render/Mesh.hpp"
#include "launch/MeshExplosionPreparation.hpp"

namespace engine {
class Object;
class Random;
}  // namespace engine

class QZBasicMeshExplosion : public engine::Component {
 public:
  MeshExplosionPreparation preparation;
  // This explosion's own copy of the prepared mesh; each step moves its positions, normals
  // and tangents in place. Null until Go.
  std::shared_ptr<engine::Mesh> mesh;
  std::vector<engine::Vec3> triangleRotationAxes;
  std::vector<float> triangleSpeeds;
  std::vector<float> triangleRotationSpeeds;  // degrees per second
  std::vector<engine::Vec3> triangleCurrentCentroids;
  bool useGravity = false;
  float explosionTime = 0;  // seconds since Go
  engine::Object* thisTransform = nullptr;

  void Go(const MeshExplosionPreparation& preparation, float minSpeed, float maxSpeed, float minRotationSpeed,
          float maxRotationSpeed, bool useGravity);

  // The back face of each piece from its front: vertices 3, 4, 5 are 2, 1, 0 with normals and
  // tangents negated (tangents end in 0). Empty normal or tangent arrays are left out.
  static void SetBackTriangleVertices(std::span<engine::Vec3> vertices, std::span<engine::Vec3> normals,
                                      std::span<engine::Vec4> tangents, int totalFrontTriangles);

  // A value between the ends; equal ends give that value without drawing from `random`.
  static float RandomBetween(engine::Random& random, float min, float max);

  void update() override;

 private:
  void step();
};
