#pragma once
// Blows the mesh of its object apart: every triangle becomes a two-sided piece that flies off
// along its own direction, turning about its own axis, then fades out and disappears.
//
//   start()   prepares the pieces for the object's mesh (once per mesh in the whole run: the
//             preparation is kept in `cache`). Without a mesh there is nothing to prepare and
//             the error says so.
//   Explode() builds one explosion from the preparation (any number of times); the source
//             object itself is left alone (QZExplode removes it).
//
// A visual explosion is one object named after the source plus " (Mesh Explosion)"; its mesh
// needs 6 vertices per triangle within 16-bit indices, so at most 10,922 source triangles.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Component.hpp"
#include "engine/render/Mesh.hpp"
#include "launch/ExplosionType.hpp"
#include "launch/MeshExplosionPreparation.hpp"

namespace engine {
class Object;
}

class QZBasicMeshExploder : public engine::Component {
 public:
  // The largest vertex count of one visual explosion mesh (16-bit indices).
  static constexpr int kMaxVisualVertices = 65534;

  ExplosionType type = ExplosionType::Visual;
  float minSpeed = 1;              // units per second
  float maxSpeed = 5;
  float minRotationSpeed = 90;     // degrees per second
  float maxRotationSpeed = 360;
  float fadeWaitTime = 0.5f;       // seconds before the fade starts
  float fadeTime = 2;              // seconds of fading; 0: no fade and no removal
  bool useGravity = false;         // visual only: pieces fall under the world gravity
  float colliderThickness = 0.125f;  // physics only: thickness of each piece's box collider
  bool useNormals = false;         // directions from the mesh normals instead of from the centre
  bool useMeshBoundsCenter = false;  // visual only: directions from the bounds' centre
  bool shadersAlreadyHandleTransparency = false;  // the materials fade as they are

  MeshExplosionPreparation preparation;

  // Every preparation made with caching, by source mesh (its id: never reused in a run, so a
  // mesh made later at the same address can never be mistaken for an earlier one). Shared by
  // every exploder of the process and never cleared.
  static std::unordered_map<std::uint64_t, MeshExplosionPreparation> cache;

  // Builds the preparation for `source` (or takes the cached one of this kind), keeping it in
  // `cache` when asked.
  void Prepare(const std::shared_ptr<engine::Mesh>& source, bool cachePreparation = true);
  void PrepareWithoutCaching(const std::shared_ptr<engine::Mesh>& source) { Prepare(source, false); }

  // Builds an explosion; returns its object for Visual, null for Physics and when nothing was
  // prepared.
  engine::Object* Explode();
  // One explosion object at the source's world position and rotation (no parent, scale 1),
  // drawn with the source's materials; with a fade it also fades out and removes itself.
  engine::Object* SetUpExplosionPiece(const std::string& name, bool addFade);

  std::string_view ComponentName() const { return "QZBasicMeshExploder"; }

  void start() override;

 private:
  void prepareVisual(const engine::Mesh& source);
  void preparePhysics(const engine::Mesh& source);
  void warmShaders();
  void explodePhysics(const std::string& name);
};
