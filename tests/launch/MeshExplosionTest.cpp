// The mesh explosion: what the exploder prepares for a mesh (piece layout, sub-mesh lists,
// directions, the physics pieces), the size limit of one visual explosion, the preparation
// cache, the visual explosion's step, the physics pieces, and the trigger on the launch scene's
// shared settings object.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/platform/Random.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "launch/DestroyAfterTime.hpp"
#include "launch/DestroyOnFadeCompletion.hpp"
#include "launch/Fade.hpp"
#include "launch/GlobalVariables.hpp"
#include "launch/QZBasicMeshExploder.hpp"
#include "launch/QZBasicMeshExplosion.hpp"
#include "launch/QZExplode.hpp"

namespace {

using engine::Color;
using engine::Material;
using engine::Mesh;
using engine::Object;
using engine::Quat;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using engine::testing::HeadlessApp;

// The tolerance is absolute and applies to each axis on its own. The default suits values computed
// in one go; tests that compare places summed over many frames pass 1e-4 to leave room for the
// rounding that builds up.
void expectNear(const Vec3& a, const Vec3& b, const std::string& what, float tolerance = 1e-5f) {
  EXPECT_NEAR(a.x, b.x, tolerance) << what;
  EXPECT_NEAR(a.y, b.y, tolerance) << what;
  EXPECT_NEAR(a.z, b.z, tolerance) << what;
}
// Only x, y and z get a tolerance. The w part is compared exactly, because the callers expect a
// literal 0 there and not a computed number.
void expectNear(const Vec4& a, const Vec4& b, const std::string& what) {
  expectNear(Vec3(a), Vec3(b), what);
  EXPECT_EQ(a.w, b.w) << what;
}
// Rejects infinities as well as NaN. Normalizing a vector of length zero divides by zero, and the
// triangles without area below would bring that out.
bool finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Two triangles in two sub-meshes with every attribute:
//   sub-mesh 0: corners 0, 1, 2 in the plane z = 0, centroid (1, 1, 0)
//   sub-mesh 1: corners 2, 1, 3, centroid (2, 2, 1)
const std::vector<Vec3> kPositions = {{0, 0, 0}, {0, 3, 0}, {3, 0, 0}, {3, 3, 3}};
// Each normal has length 1 (0.6 squared plus 0.8 squared is 1), so a rotated one can be compared
// directly. All four differ, so a piece that took the wrong corner shows up.
const std::vector<Vec3> kNormals = {{0, 0, -1}, {0, 0.6f, -0.8f}, {0.6f, 0, -0.8f}, {0, 1, 0}};
// The w parts are 1 or -1 on purpose: the pieces are expected to carry 0 there, and a w copied
// from the source would fail the checks.
const std::vector<Vec4> kTangents = {{1, 0, 0, 1}, {0, 1, 0, -1}, {0, 0, 1, 1}, {1, 0, 0, -1}};
const std::vector<Vec2> kUv = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
const std::vector<Vec2> kUv2 = {{0.1f, 0.2f}, {0.3f, 0.4f}, {0.5f, 0.6f}, {0.7f, 0.8f}};
const std::vector<Color> kColors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 0.5f}};
// The same index lists that fixtureMesh gives its two sub-meshes; change both together. The second
// list starts at vertex 2, so the number of a corner within its piece and its vertex number in the
// source differ.
const int kCorners[2][3] = {{0, 1, 2}, {2, 1, 3}};

// With allAttributes false the mesh has positions and triangles only, which is how the tests reach
// the paths for absent normals, tangents, texture coordinates and colours.
std::shared_ptr<Mesh> fixtureMesh(bool allAttributes = true) {
  auto m = std::make_shared<Mesh>("fixture");
  m->setVertices(kPositions);
  if (allAttributes) {
    m->setNormals(kNormals);
    m->setTangents(kTangents);
    m->setUv(kUv);
    m->setUv2(kUv2);
    m->setColors(kColors);
  }
  m->setSubMeshCount(2);
  m->setTriangles({0, 1, 2}, 0);
  m->setTriangles({2, 1, 3}, 1);
  return m;
}

// One sub-mesh of `triangles` triangles over three vertices.
std::shared_ptr<Mesh> manyTriangles(int triangles) {
  auto m = std::make_shared<Mesh>("many");
  m->setVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
  std::vector<int> list;
  // The same three vertices are used over and over, so the source has 3 vertices whatever the
  // count. A limit that trips on this mesh therefore comes from the number of triangles, not from
  // the size of the source.
  for (int i = 0; i < triangles; ++i) list.insert(list.end(), {0, 1, 2});
  m->setTriangles(std::move(list));
  return m;
}

// Makes a new instance on every call, so two materials can be told apart by pointer even when they
// share a shader and a name.
std::shared_ptr<Material> diffuse(const char* name) {
  return std::make_shared<Material>(name, engine::Shader::find("Diffuse"));
}

// A source object with the mesh, two "Diffuse" materials and an exploder set by `configure`
// (before it starts, as the scene sets it).
QZBasicMeshExploder* makeSource(const std::shared_ptr<Mesh>& mesh, void (*configure)(QZBasicMeshExploder&) = nullptr,
                                const char* name = "Ball") {
  Object* o = Object::create(name);
  o->addComponent<engine::MeshFilter>()->setSharedMesh(mesh);
  o->addComponent<engine::MeshRenderer>()->setSharedMaterials({diffuse("orange"), diffuse("cream")});
  // Adding the exploder does not yet give a preparation to read; the tests step the app first.
  // Fields set on the returned exploder before that first step therefore still count, just like
  // those set by configure.
  auto* exploder = o->addComponent<QZBasicMeshExploder>();
  if (configure) configure(*exploder);
  return exploder;
}

// ---------------------------------------------------------------- preparation

TEST(MeshExplosionPreparation, VisualPiecesKeepEveryAttributeWithTheBackFacesStillEmpty) {
  HeadlessApp h;
  auto* exploder = makeSource(fixtureMesh());
  h.step();
  const MeshExplosionPreparation& p = exploder->preparation;
  ASSERT_TRUE(p.startMesh);
  EXPECT_TRUE(p.physicsMeshes.empty());
  EXPECT_TRUE(p.rotations.empty());
  EXPECT_EQ(p.totalFrontTriangles, 2);
  const Mesh& m = *p.startMesh;
  // Two triangles give two pieces of 6 vertices, 3 for the front and 3 for the back. No vertex is
  // shared between pieces, although the source triangles share vertices 1 and 2, since every piece
  // must move alone.
  ASSERT_EQ(m.vertexCount(), 12);
  ASSERT_EQ(m.normals().size(), 12u);
  ASSERT_EQ(m.tangents().size(), 12u);
  ASSERT_EQ(m.uv().size(), 12u);
  ASSERT_EQ(m.uv2().size(), 12u);
  ASSERT_EQ(m.colors().size(), 12u);
  for (int k = 0; k < 2; ++k) {
    for (int j = 0; j < 3; ++j) {
      // Piece k owns vertices 6k to 6k+5, front first. For k = 1 and j = 0 the front is vertex 6
      // and comes from source vertex 2, while the back is vertex 9 and comes from source vertex 3,
      // the last corner of that triangle.
      const size_t front = size_t(6 * k + j), back = size_t(6 * k + 3 + j);
      const size_t corner = size_t(kCorners[k][j]), mirrored = size_t(kCorners[k][2 - j]);
      const std::string at = "piece " + std::to_string(k) + " corner " + std::to_string(j);
      expectNear(m.vertices()[front], kPositions[corner], at + " position");
      expectNear(m.normals()[front], kNormals[corner], at + " normal");
      // The direction of the tangent is kept but its w becomes 0, whatever sign the source had.
      expectNear(m.tangents()[front], Vec4(Vec3(kTangents[corner]), 0), at + " tangent");
      EXPECT_EQ(m.uv()[front], kUv[corner]) << at;
      EXPECT_EQ(m.uv2()[front], kUv2[corner]) << at;
      EXPECT_EQ(m.colors()[front], kColors[corner]) << at;
      // The back face reverses the corners; its texture coordinates and colours are copied now,
      // its places come with the explosion's first step.
      EXPECT_EQ(m.uv()[back], kUv[mirrored]) << at;
      EXPECT_EQ(m.uv2()[back], kUv2[mirrored]) << at;
      EXPECT_EQ(m.colors()[back], kColors[mirrored]) << at;
      EXPECT_EQ(m.vertices()[back], Vec3(0)) << at;
      EXPECT_EQ(m.normals()[back], Vec3(0)) << at;
      EXPECT_EQ(m.tangents()[back], Vec4(0)) << at;
    }
  }
  // Each sub-mesh keeps its material: consecutive vertex numbers, twice its source indices.
  ASSERT_EQ(m.subMeshCount(), 2);
  EXPECT_EQ(m.triangles(0), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(m.triangles(1), (std::vector<int>{6, 7, 8, 9, 10, 11}));
  ASSERT_EQ(p.triangleCentroids.size(), 2u);
  expectNear(p.triangleCentroids[0], {1, 1, 0}, "first centroid");
  expectNear(p.triangleCentroids[1], {2, 2, 1}, "second centroid");
}

// An attribute the source lacks must stay an empty array, not one filled with zeros, while the
// positions still grow to 6 per triangle.
TEST(MeshExplosionPreparation, AMeshWithPositionsOnlyGetsNoOtherArrays) {
  HeadlessApp h;
  auto* exploder = makeSource(fixtureMesh(false));
  h.step();
  const Mesh& m = *exploder->preparation.startMesh;
  EXPECT_EQ(m.vertexCount(), 12);
  EXPECT_TRUE(m.normals().empty());
  EXPECT_TRUE(m.tangents().empty());
  EXPECT_TRUE(m.uv().empty());
  EXPECT_TRUE(m.uv2().empty());
  EXPECT_TRUE(m.colors().empty());
}

TEST(MeshExplosionPreparation, DirectionsFromTheOriginTheBoundsCentreOrTheNormals) {
  struct Case {
    const char* what;
    bool useNormals, useMeshBoundsCenter, withNormals;
    Vec3 first, second;
  };
  // The bounds of the prepared mesh take in the back faces still at the origin: (0..3)^3.
  const Vec3 boundsCentre(1.5f, 1.5f, 1.5f);
  // The expected directions are unit vectors. The second centroid (2, 2, 1) has length 3, hence
  // the division by 3. The last row expects the same values as the first: asking for normals on a
  // mesh that has none falls back to the direction from the centre to the centroid.
  const Case cases[] = {
      {"from the origin", false, false, true, glm::normalize(Vec3(1, 1, 0)), Vec3(2, 2, 1) / 3.0f},
      {"from the bounds' centre", false, true, true, glm::normalize(Vec3(1, 1, 0) - boundsCentre),
       glm::normalize(Vec3(2, 2, 1) - boundsCentre)},
      {"from the normals", true, false, true, glm::normalize(kNormals[0] + kNormals[1] + kNormals[2]),
       glm::normalize(kNormals[2] + kNormals[1] + kNormals[3])},
      {"normals asked for but absent", true, false, false, glm::normalize(Vec3(1, 1, 0)), Vec3(2, 2, 1) / 3.0f},
  };
  for (const Case& c : cases) {
    // Every case gets an app and a mesh of its own, so no case can pick up a cached preparation
    // that was made with the settings of another.
    HeadlessApp h;
    auto* exploder = makeSource(fixtureMesh(c.withNormals));
    // These must be set before the step, because the directions are worked out during preparation
    // and not when the object explodes.
    exploder->useNormals = c.useNormals;
    exploder->useMeshBoundsCenter = c.useMeshBoundsCenter;
    h.step();
    // Despite its name this array holds the flight direction of each piece. It comes from the
    // vertex normals only when useNormals is set and the mesh has normals.
    const auto& directions = exploder->preparation.triangleNormals;
    ASSERT_EQ(directions.size(), 2u) << c.what;
    expectNear(directions[0], c.first, std::string(c.what) + ", first");
    expectNear(directions[1], c.second, std::string(c.what) + ", second");
  }
}

TEST(MeshExplosionPreparation, APieceCentredOnTheCentreOnlyTurnsInPlace) {
  HeadlessApp h;
  auto mesh = std::make_shared<Mesh>("centred");
  // The corners add up to zero on each axis (-1 + 0 + 1, -1 + 2 - 1 and 0), so the centroid lies
  // exactly on the origin and there is no direction to normalize.
  mesh->setVertices({{-1, -1, 0}, {0, 2, 0}, {1, -1, 0}});
  mesh->setTriangles({0, 1, 2});
  auto* exploder = makeSource(mesh, [](QZBasicMeshExploder& e) { e.minSpeed = e.maxSpeed = 4; });
  h.step();
  ASSERT_EQ(exploder->preparation.triangleNormals.size(), 1u);
  // The direction must be exactly zero. Normalizing the zero vector would give NaN and spoil every
  // vertex of the piece from the first step on.
  EXPECT_EQ(exploder->preparation.triangleNormals[0], Vec3(0));

  Object* explosion = exploder->Explode();
  ASSERT_NE(explosion, nullptr);
  // At speed 4 any direction other than zero would carry the piece visibly away in 30 frames. The
  // rotation speeds keep their defaults, so the last check also needs those to be other than zero.
  h.steps(30);
  const auto& v = explosion->getComponent<QZBasicMeshExplosion>()->mesh->vertices();
  expectNear((v[0] + v[1] + v[2]) / 3.0f, Vec3(0), "the piece's middle stays put", 1e-4f);
  EXPECT_GT(glm::length(v[1] - Vec3(0, 2, 0)), 0.01f) << "but it turns";
}

TEST(MeshExplosionPreparation, ATriangleWithoutAreaCountsAsFlat) {
  for (ExplosionType type : {ExplosionType::Visual, ExplosionType::Physics}) {
    HeadlessApp h;
    auto mesh = std::make_shared<Mesh>("line");
    // The points lie on one line, so the first triangle has no area, and the second uses vertex 3
    // three times. The cross product of the edges is zero for both, which leaves no face normal to
    // build a rotation from.
    mesh->setVertices({{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {5, 5, 5}});
    mesh->setNormals({{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}});
    mesh->setTriangles({0, 1, 2, 3, 3, 3});
    auto* exploder = makeSource(mesh);
    exploder->type = type;
    h.step();
    const MeshExplosionPreparation& p = exploder->preparation;
    ASSERT_EQ(p.totalFrontTriangles, 2);
    for (const Vec3& d : p.triangleNormals) EXPECT_TRUE(finite(d));
    if (type == ExplosionType::Physics) {
      ASSERT_EQ(p.rotations.size(), 2u);
      // Without a face normal the piece keeps its orientation, so its vertices are only shifted by
      // the centroid and not laid flat.
      for (const Quat& q : p.rotations) EXPECT_EQ(q, engine::identityQuat());
      // The centroid of the first triangle is (1, 1, 1), so its corner at the origin ends up at
      // (-1, -1, -1).
      expectNear(p.physicsMeshes[0]->vertices()[0], Vec3(-1, -1, -1), "corner around its centroid");
      for (const auto& piece : p.physicsMeshes)
        for (const Vec3& v : piece->vertices()) EXPECT_TRUE(finite(v));
    }
    // Exploded and stepped, nothing turns into NaN either.
    Object* explosion = exploder->Explode();
    h.steps(3);
    // The physics kind returns null here by design, so only the visual kind has one mesh to look
    // through. The three steps run for both.
    if (explosion) {
      for (const Vec3& v : explosion->getComponent<QZBasicMeshExplosion>()->mesh->vertices()) EXPECT_TRUE(finite(v));
    }
  }
}

TEST(MeshExplosionPreparation, PhysicsPiecesLieFlatAndTheirRotationStandsThemBack) {
  HeadlessApp h;
  auto* exploder = makeSource(fixtureMesh(), [](QZBasicMeshExploder& e) { e.type = ExplosionType::Physics; });
  h.step();
  const MeshExplosionPreparation& p = exploder->preparation;
  // A preparation holds one kind of result: the physics kind fills physicsMeshes and rotations and
  // leaves startMesh null, and the visual kind does the opposite.
  EXPECT_FALSE(p.startMesh);
  EXPECT_EQ(p.totalFrontTriangles, 2);
  EXPECT_EQ(p.frontMeshTrianglesPerSubMesh, (std::vector<int>{1, 1}));
  ASSERT_EQ(p.physicsMeshes.size(), 2u);
  ASSERT_EQ(p.rotations.size(), 2u);
  expectNear(p.triangleCentroids[0], {1, 1, 0}, "first centroid");
  expectNear(p.triangleCentroids[1], {2, 2, 1}, "second centroid");
  for (size_t k = 0; k < 2; ++k) {
    const Mesh& piece = *p.physicsMeshes[k];
    const std::string at = "piece " + std::to_string(k);
    ASSERT_EQ(piece.vertexCount(), 6) << at;
    EXPECT_EQ(piece.triangles(0), (std::vector<int>{0, 1, 2, 3, 4, 5})) << at;
    EXPECT_EQ(piece.uv().size(), 6u) << at;
    EXPECT_EQ(piece.uv2().size(), 6u) << at;
    EXPECT_EQ(piece.colors().size(), 6u) << at;
    // The order of the corners decides which way the face normal points. For piece 0 the edges are
    // (0, 3, 0) and (3, 0, 0), their cross product is (0, 0, -9), and the normal becomes (0, 0,
    // -1).
    const Vec3& p0 = kPositions[size_t(kCorners[k][0])];
    const Vec3& p1 = kPositions[size_t(kCorners[k][1])];
    const Vec3& p2 = kPositions[size_t(kCorners[k][2])];
    // The rotation turns the up axis onto the face normal.
    expectNear(p.rotations[k] * Vec3(0, 1, 0), glm::normalize(glm::cross(p1 - p0, p2 - p0)), at + " up");
    for (size_t j = 0; j < 3; ++j) {
      const size_t corner = size_t(kCorners[k][j]);
      const std::string c = at + " corner " + std::to_string(j);
      // Lying in the plane y = 0 leaves the piece without height along its own up axis, which is
      // what lets a thin box aligned to the axes serve as its collider.
      EXPECT_NEAR(piece.vertices()[j].y, 0.0f, 1e-5f) << c << " lies flat";
      // The stored vertices are relative to the centroid and turned back by the inverse rotation.
      // Rotating them and then adding the centroid must give the source position again; the
      // explosion places its bodies by the same rule.
      expectNear(p.rotations[k] * piece.vertices()[j] + p.triangleCentroids[k], kPositions[corner], c + " stood back");
      expectNear(p.rotations[k] * piece.normals()[j], kNormals[corner], c + " normal stood back");
      EXPECT_EQ(piece.tangents()[j].w, 0.0f) << c;
      // The back face is the front reversed, normals and tangents negated, tangents ending in 0.
      EXPECT_EQ(piece.vertices()[3 + j], piece.vertices()[2 - j]) << c;
      // Exact equality is right here because the back is copied from the finished front and only
      // negated, not computed a second time.
      EXPECT_EQ(piece.normals()[3 + j], -piece.normals()[2 - j]) << c;
      expectNear(piece.tangents()[3 + j], Vec4(-Vec3(piece.tangents()[2 - j]), 0), c + " back tangent");
      EXPECT_EQ(piece.uv()[3 + j], kUv[size_t(kCorners[k][2 - j])]) << c;
    }
  }
  // Directions come from the centroids (the centre is the origin).
  expectNear(p.triangleNormals[0], glm::normalize(Vec3(1, 1, 0)), "first direction");
  expectNear(p.triangleNormals[1], Vec3(2, 2, 1) / 3.0f, "second direction");
}

TEST(MeshExplosionPreparation, OneVisualExplosionHoldsAtMost10922Triangles) {
  HeadlessApp h;
  engine::LogCapture log;
  auto* fits = makeSource(manyTriangles(10922));
  auto* tooMany = makeSource(manyTriangles(10923), nullptr, "Too big");
  h.step();
  ASSERT_TRUE(fits->preparation.startMesh);
  // 10922 triangles at 6 vertices each make 65532. One triangle more would need 65538, more than a
  // 16-bit index can number.
  EXPECT_EQ(fits->preparation.startMesh->vertexCount(), 65532);
  // Both exploders have prepared by now, so a count of one means that only the larger mesh was
  // refused and that the mesh exactly at the limit raised no message.
  EXPECT_EQ(log.count("The mesh has too many triangles to explode. It must have 10922 or fewer triangles."), 1u);
  EXPECT_FALSE(tooMany->preparation.startMesh);
  EXPECT_EQ(tooMany->Explode(), nullptr);
  EXPECT_EQ(engine::find("Too big (Mesh Explosion)"), nullptr);
  EXPECT_NE(fits->Explode(), nullptr);

  // The physics kind has no such limit: each piece is a mesh of its own.
  tooMany->type = ExplosionType::Physics;
  // The exploder has already started, so changing its type does nothing by itself. Preparing again
  // reads the new type and replaces the result of the refused attempt.
  tooMany->PrepareWithoutCaching(tooMany->obj().getComponent<engine::MeshFilter>()->sharedMesh());
  EXPECT_EQ(tooMany->preparation.physicsMeshes.size(), 10923u);
}

TEST(MeshExplosionPreparation, TheCacheServesEveryExploderOfTheSameMeshAndKind) {
  HeadlessApp h;
  auto mesh = fixtureMesh();
  auto* first = makeSource(mesh);
  auto* second = makeSource(mesh);
  h.step();
  ASSERT_TRUE(first->preparation.startMesh);
  // Compares pointers, not contents: two preparations with equal vertices would fail. Sharing the
  // mesh is sound only because each explosion moves a copy of its own.
  EXPECT_EQ(second->preparation.startMesh, first->preparation.startMesh) << "the second one took the cached mesh";
  // Entries are keyed by the id of the source mesh alone. The kind is not part of the key, so one
  // mesh has at most one entry at a time.
  EXPECT_EQ(QZBasicMeshExploder::cache.at(mesh->id()).startMesh, first->preparation.startMesh);

  // A physics exploder of the same mesh cannot use a visual entry: it prepares its own and
  // replaces the entry; a visual one after it prepares again.
  auto* physics = makeSource(mesh, [](QZBasicMeshExploder& e) { e.type = ExplosionType::Physics; });
  h.step();
  ASSERT_EQ(physics->preparation.physicsMeshes.size(), 2u);
  EXPECT_EQ(QZBasicMeshExploder::cache.at(mesh->id()).physicsMeshes, physics->preparation.physicsMeshes);
  auto* third = makeSource(mesh);
  h.step();
  ASSERT_TRUE(third->preparation.startMesh);
  // The visual entry made for the first exploder was replaced by the physics one, so the third
  // cannot find it and builds a new mesh. The first exploder still holds its own result.
  EXPECT_NE(third->preparation.startMesh, first->preparation.startMesh);

  EXPECT_EQ(QZBasicMeshExploder::cache.at(mesh->id()).startMesh, third->preparation.startMesh);

  // Without caching nothing is stored.
  auto other = fixtureMesh();
  // This overwrites the preparation of the third exploder itself; only the cache must stay as it
  // was.
  third->PrepareWithoutCaching(other);
  EXPECT_TRUE(third->preparation.startMesh);
  EXPECT_EQ(QZBasicMeshExploder::cache.count(other->id()), 0u);
}

TEST(MeshExplosionPreparation, WithoutAMeshThereIsNothingToPrepare) {
  HeadlessApp h;
  engine::LogCapture log;
  // Two different ways to have no mesh: this object has no mesh filter at all, while the next one
  // has a filter with no mesh in it. Each must be reported and neither may explode.
  auto* bare = Object::create("Bare")->addComponent<QZBasicMeshExploder>();
  auto* empty = Object::create("Empty");
  empty->addComponent<engine::MeshFilter>();
  auto* emptyExploder = empty->addComponent<QZBasicMeshExploder>();
  h.step();
  EXPECT_EQ(log.count("QZBasicMeshExploder"), 2u);
  EXPECT_EQ(bare->Explode(), nullptr);
  EXPECT_EQ(emptyExploder->Explode(), nullptr);
  EXPECT_EQ(engine::find("Bare (Mesh Explosion)"), nullptr);
}

// ---------------------------------------------------------------- the visual explosion

TEST(QZBasicMeshExplosion, OneStepWithEqualSpeedsMovesAndTurnsEachPieceAsComputed) {
  HeadlessApp h;
  auto* exploder = makeSource(fixtureMesh(), [](QZBasicMeshExploder& e) {
    // With equal ends the speeds are known numbers, so the result of the step can be computed
    // here. Only the turning axes stay random, and they are read back from the component.
    e.minSpeed = e.maxSpeed = 2;
    e.minRotationSpeed = e.maxRotationSpeed = 90;
  });
  h.step();
  const float dt = engine::Time::deltaTime();
  ASSERT_GT(dt, 0.0f);

  engine::Random& random = h.app().service<engine::RandomService>().random();
  // A copy, not a reference, so it keeps the state from before the explosion. Advancing it by one
  // unit vector for each of the two pieces must bring it level with the real generator; an extra
  // draw anywhere would make the next numbers differ.
  engine::Random before = random;
  Object* explosion = exploder->Explode();
  ASSERT_NE(explosion, nullptr);
  EXPECT_EQ(explosion->name(), "Ball (Mesh Explosion)");
  // Only the turning axes were drawn: equal ends draw nothing.
  before.unitVector();
  before.unitVector();
  EXPECT_EQ(before.nextU64(), random.nextU64());

  auto* e = explosion->getComponent<QZBasicMeshExplosion>();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->triangleSpeeds, (std::vector<float>{2, 2}));
  EXPECT_EQ(e->triangleRotationSpeeds, (std::vector<float>{90, 90}));
  // One frame has already passed although the app was not stepped: Explode runs the first step
  // itself. This also means the back faces are filled before the explosion is first looked at.
  EXPECT_NEAR(e->explosionTime, dt, 1e-7f);
  // The prepared mesh may be shared through the cache, so moving its vertices would distort every
  // later explosion of the same source mesh.
  ASSERT_NE(e->mesh, exploder->preparation.startMesh) << "its own copy";
  EXPECT_EQ(explosion->getComponent<engine::MeshFilter>()->sharedMesh(), e->mesh);

  const Mesh& m = *e->mesh;
  const Vec3 centroids[2] = {{1, 1, 0}, {2, 2, 1}};
  const Vec3 directions[2] = {glm::normalize(Vec3(1, 1, 0)), Vec3(2, 2, 1) / 3.0f};
  for (size_t k = 0; k < 2; ++k) {
    const Vec3 axis = e->triangleRotationAxes[k];
    EXPECT_NEAR(glm::length(axis), 1.0f, 1e-5f);
    // Rotation speeds are in degrees per second, while angleAxis takes radians. With a frame of
    // 1/60 s, for example, 90 turns the piece by 1.5 degrees.
    const Quat q = glm::angleAxis(glm::radians(dt * 90.0f), axis);
    const Vec3 d = directions[k] * dt * 2.0f;
    for (size_t j = 0; j < 3; ++j) {
      const size_t corner = size_t(kCorners[k][j]);
      const std::string at = "piece " + std::to_string(k) + " corner " + std::to_string(j);
      // The corner turns around the centroid of its piece and is shifted afterwards. Turning
      // around the origin instead would swing the piece along an arc.
      expectNear(m.vertices()[6 * k + j], q * (kPositions[corner] - centroids[k]) + centroids[k] + d, at);
      expectNear(m.normals()[6 * k + j], q * kNormals[corner], at + " normal");
      expectNear(m.tangents()[6 * k + j], Vec4(q * Vec3(kTangents[corner]), 0), at + " tangent");
      EXPECT_EQ(m.vertices()[6 * k + 3 + j], m.vertices()[6 * k + 2 - j]) << at << " back";
      EXPECT_EQ(m.normals()[6 * k + 3 + j], -m.normals()[6 * k + 2 - j]) << at << " back normal";
      EXPECT_EQ(m.tangents()[6 * k + 3 + j].w, 0.0f) << at << " back tangent";
    }
    expectNear(e->triangleCurrentCentroids[k], centroids[k] + d, "centroid moved");
  }
  // The bounds follow the moved pieces; the prepared mesh is untouched.
  Vec3 lo(1e9f), hi(-1e9f);
  for (const Vec3& v : m.vertices()) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  expectNear(m.bounds().min(), lo, "bounds min");
  expectNear(m.bounds().max(), hi, "bounds max");
  // Vertex 3 is the first back corner of piece 0. It is still zero in the prepared mesh, so the
  // step filled only the copy.
  EXPECT_EQ(exploder->preparation.startMesh->vertices()[3], Vec3(0));

  // Each frame moves the pieces on by the frame time.
  h.step();
  // Read after the step, because the frame time belongs to the current frame and need not equal
  // the first one.
  const float dt2 = engine::Time::deltaTime();
  for (size_t k = 0; k < 2; ++k)
    expectNear(e->triangleCurrentCentroids[k], centroids[k] + directions[k] * 2.0f * (dt + dt2), "second step");
}

TEST(QZBasicMeshExplosion, ARotatedSourceMovesItsPiecesInItsOwnFrame) {
  HeadlessApp h;
  auto* exploder = makeSource(fixtureMesh(), [](QZBasicMeshExploder& e) {
    e.minSpeed = e.maxSpeed = 3;
    e.minRotationSpeed = e.maxRotationSpeed = 0;
  });
  Object& source = exploder->obj();
  const Quat turn = engine::eulerDegrees({0, 90, 0});
  source.setPosition({10, 0, 5});
  source.setRotation(turn);
  source.setLocalScale({2, 2, 2});
  h.step();
  Object* explosion = exploder->Explode();
  ASSERT_NE(explosion, nullptr);
  expectNear(explosion->position(), {10, 0, 5}, "at the source's place");
  // For unit quaternions a dot product of 1 means the same rotation.
  EXPECT_NEAR(glm::dot(explosion->rotation(), turn), 1.0f, 1e-6f);
  EXPECT_EQ(explosion->localScale(), Vec3(1)) << "the source's scale is not carried over";
  EXPECT_EQ(explosion->parent(), nullptr);
  h.steps(9);
  // Taking the time from the component includes the step made inside Explode, so the expected
  // distance covers ten frames and not only the nine stepped here.
  const float elapsed = explosion->getComponent<QZBasicMeshExplosion>()->explosionTime;
  const Mesh& m = *explosion->getComponent<QZBasicMeshExplosion>()->mesh;
  // In the explosion's own frame the first piece moved along its prepared direction...
  const Vec3 offset = glm::normalize(Vec3(1, 1, 0)) * 3.0f * elapsed;
  expectNear(m.vertices()[0], kPositions[0] + offset, "local", 1e-4f);
  // ...which in the world is that direction turned by the source's rotation.
  expectNear(explosion->transformPoint(m.vertices()[0]), Vec3(10, 0, 5) + turn * (kPositions[0] + offset), "world",
             1e-4f);
}

TEST(QZBasicMeshExplosion, GravityPullsInTheObjectsOwnFrame) {
  HeadlessApp h;
  auto* exploder = makeSource(fixtureMesh(), [](QZBasicMeshExploder& e) {
    // Without any speed or turning, gravity alone moves the pieces.
    e.minSpeed = e.maxSpeed = 0;
    e.minRotationSpeed = e.maxRotationSpeed = 0;
    e.useGravity = true;
  });
  const Quat turn = engine::eulerDegrees({0, 0, 90});
  exploder->obj().setRotation(turn);
  h.step();
  Object* explosion = exploder->Explode();
  auto* e = explosion->getComponent<QZBasicMeshExplosion>();
  // The vertices live in the frame of the explosion, so gravity has to be turned into it. With
  // this quarter turn around z, a pull along -y in the world becomes one along -x in the local
  // frame.
  const Vec3 g = glm::inverse(turn) * engine::Physics::gravity();
  // Each step falls by (time since the start x g) x frame time.
  double time = 0;
  Vec3 fallen(0);
  // Accounts for the step made inside Explode. The time grows before it is used, so after n equal
  // frames the fall is g x dt x dt x n(n+1)/2; for the 21 frames here that factor is 231. Adding
  // the time afterwards would give 210 and miss the tolerance.
  time += engine::Time::deltaTime();
  fallen += float(time) * g * engine::Time::deltaTime();
  for (int i = 0; i < 20; ++i) {
    h.step();
    time += engine::Time::deltaTime();
    fallen += float(time) * g * engine::Time::deltaTime();
  }
  expectNear(e->triangleCurrentCentroids[0], Vec3(1, 1, 0) + fallen, "fallen in the local frame", 1e-4f);
  // In the world it is straight down.
  const Vec3 worldFall = explosion->transformDirection(e->triangleCurrentCentroids[0] - Vec3(1, 1, 0));
  EXPECT_NEAR(worldFall.x, 0.0f, 1e-4f);
  EXPECT_LT(worldFall.y, -0.5f);
}

TEST(QZBasicMeshExplosion, AddedByHandItSaysSoAndSwitchesItselfOff) {
  HeadlessApp h;
  engine::LogCapture log;
  auto* e = Object::create("Stray")->addComponent<QZBasicMeshExplosion>();
  // Several frames but one message: the component has to switch itself off at once, or it would
  // report again.
  h.steps(3);
  EXPECT_EQ(log.count("The QZBasicMeshExplosion component should not be used directly. Add the QZBasicMeshExploder "
                      "component to your object and it will take care of creating the explosion object and adding "
                      "the QZBasicMeshExplosion component."),
            1u);
  EXPECT_FALSE(e->enabled());
}

TEST(QZBasicMeshExplosion, TheBackFaceStepLeavesMissingArraysOut) {
  // The back corners start at 9 so that a corner left unwritten is noticed.
  std::vector<Vec3> v = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {9, 9, 9}, {9, 9, 9}, {9, 9, 9}};
  std::vector<Vec3> n;
  std::vector<Vec4> t = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {}, {}, {}};
  // Works on bare arrays and needs no app. The array of normals is empty and must not be indexed,
  // while positions and tangents are still filled in reverse order: vertex 3 from 2, 4 from 1 and
  // 5 from 0.
  QZBasicMeshExplosion::SetBackTriangleVertices(v, n, t, 1);
  EXPECT_EQ(v[3], Vec3(3, 0, 0));
  EXPECT_EQ(v[4], Vec3(2, 0, 0));
  EXPECT_EQ(v[5], Vec3(1, 0, 0));
  EXPECT_EQ(t[3], Vec4(0, 0, -1, 0));
  EXPECT_EQ(t[5], Vec4(-1, 0, 0, 0));
}

// ---------------------------------------------------------------- the physics explosion

TEST(QZBasicMeshExploder, PhysicsPiecesAreBodiesInPlaceAndEachSubMeshFadesTogether) {
  HeadlessApp h;
  auto mesh = std::make_shared<Mesh>("three");
  mesh->setVertices({{0, 0, 0}, {0, 3, 0}, {3, 0, 0}, {3, 3, 3}, {0, 0, 3}});
  mesh->setSubMeshCount(2);
  // Two triangles here and one in the next list give three pieces in a single row: 0 and 1 belong
  // to sub-mesh 0, and 2 belongs to sub-mesh 1. The fade checks below depend on this order.
  mesh->setTriangles({0, 1, 2, 2, 1, 3}, 0);
  mesh->setTriangles({0, 4, 1}, 1);
  auto* exploder = makeSource(mesh, [](QZBasicMeshExploder& e) {
    e.type = ExplosionType::Physics;
    e.minSpeed = e.maxSpeed = 2;
    e.minRotationSpeed = e.maxRotationSpeed = 0;
  });
  Object& source = exploder->obj();
  const Quat turn = engine::eulerDegrees({0, 30, 0});
  source.setPosition({1, 2, 3});
  source.setRotation(turn);
  h.step();
  // Null does not mean failure for this kind: the pieces exist, each as an object of its own. The
  // visual kind returns null when it has nothing prepared.
  EXPECT_EQ(exploder->Explode(), nullptr) << "a physics explosion has no single object";

  std::vector<Object*> pieces;
  // The checks below pair body k with prepared piece k, so they rely on the bodies being listed in
  // the order in which they were made.
  for (auto* body : engine::findObjectsOfType<engine::Rigidbody>()) pieces.push_back(body->object());
  ASSERT_EQ(pieces.size(), 3u);
  const auto& materials = source.getComponent<engine::MeshRenderer>()->sharedMaterials();
  ASSERT_EQ(materials.size(), 2u);
  const MeshExplosionPreparation& p = exploder->preparation;
  for (size_t k = 0; k < 3; ++k) {
    Object* piece = pieces[k];
    const std::string at = "piece " + std::to_string(k);
    EXPECT_EQ(piece->name(), "Ball (Mesh Explosion)") << at;
    expectNear(piece->position(), turn * p.triangleCentroids[k] + Vec3(1, 2, 3), at + " position");
    // A quaternion and its negative describe the same rotation, so the dot product may come out as
    // -1; hence the absolute value.
    EXPECT_NEAR(std::abs(glm::dot(piece->rotation(), turn * p.rotations[k])), 1.0f, 1e-5f) << at;
    EXPECT_EQ(piece->getComponent<engine::MeshFilter>()->sharedMesh(), p.physicsMeshes[k]) << at;
    auto* body = piece->getComponent<engine::Rigidbody>();
    // The velocity is the prepared direction as it is (the source's turn is not applied).
    expectNear(body->velocity(), 2.0f * p.triangleNormals[k], at + " velocity");
    expectNear(body->angularVelocity(), Vec3(0), at + " no turn");
    const Vec3 size = p.physicsMeshes[k]->bounds().size();
    // The piece has no height of its own, so the box takes its width and depth from the mesh and a
    // fixed thickness of 0.125. A box of no thickness would have no volume and, at a fixed
    // density, no mass.
    expectNear(piece->getComponent<engine::BoxCollider>()->size(), Vec3(size.x, 0.125f, size.z), at + " collider");
    EXPECT_NEAR(body->mass(), size.x * 0.125f * size.z, 1e-4f) << at << " density 1";
  }
  // Sub-mesh 0 has two pieces: the first fades the shared material instance, the second goes
  // with it; sub-mesh 1's single piece fades its own.
  auto* fade0 = pieces[0]->getComponent<Fade>();
  ASSERT_NE(fade0, nullptr);
  EXPECT_NE(pieces[0]->getComponent<DestroyOnFadeCompletion>(), nullptr);
  ASSERT_EQ(fade0->materials.size(), 1u);
  EXPECT_EQ(fade0->materials[0], materials[0]) << "the source renderer's own instance";
  EXPECT_EQ(fade0->waitTime, 0.5f);
  EXPECT_EQ(fade0->fadeTime, 2.0f);
  EXPECT_EQ(pieces[1]->getComponent<Fade>(), nullptr);
  ASSERT_NE(pieces[1]->getComponent<DestroyAfterTime>(), nullptr);
  // The wait of 0.5 plus the fade of 2.0. This piece has no Fade of its own, so its lifetime must
  // match the one that fades the shared material, or it would vanish early or linger unseen.
  EXPECT_EQ(pieces[1]->getComponent<DestroyAfterTime>()->waitTime, 2.5f);
  EXPECT_EQ(pieces[1]->getComponent<engine::MeshRenderer>()->sharedMaterials(),
            (std::vector<std::shared_ptr<Material>>{materials[0]}));
  ASSERT_NE(pieces[2]->getComponent<Fade>(), nullptr);
  EXPECT_EQ(pieces[2]->getComponent<Fade>()->materials, (std::vector<std::shared_ptr<Material>>{materials[1]}));

  // All of them are gone once the fade is over.
  h.stepFor(2.7);
  EXPECT_TRUE(engine::findObjectsOfType<engine::Rigidbody>().empty());
  EXPECT_NE(engine::find("Ball"), nullptr) << "the source stays";
}

// ---------------------------------------------------------------- the trigger

TEST(QZExplode, ExplodesOnceTheSharedSettingsSayTheDeviceIsNotSlow) {
  struct Case {
    const char* what;
    bool shared, slow, explodes;
  };
  for (const Case c : {Case{"no shared settings", false, false, false}, Case{"a slow device", true, true, false},
                       Case{"a device not known slow", true, false, true}}) {
    HeadlessApp h;
    GlobalVariables* shared = nullptr;
    if (c.shared) {
      // Made before the source, with the flag set before the first step, so the trigger finds the
      // final setting the first time it looks.
      shared = Object::create(std::string(GlobalVariables::kObjectName))->addComponent<GlobalVariables>();
      shared->optimizeAppSlow = c.slow;
    }
    auto* exploder = makeSource(fixtureMesh(), nullptr, "Exploding Object");
    exploder->obj().addComponent<QZExplode>();
    // One step has to cover both the preparation and the trigger, since the explosion is expected
    // right after it.
    h.step();
    EXPECT_EQ(engine::find("Exploding Object (Mesh Explosion)") != nullptr, c.explodes) << c.what;
    h.steps(10);
    // Explode itself leaves the source in place, as the physics test shows. Removing it is the
    // work of the trigger, and a source that did not explode must remain.
    EXPECT_EQ(engine::find("Exploding Object") == nullptr, c.explodes) << c.what << ": the source goes";
    EXPECT_LE(engine::findObjectsOfType<QZBasicMeshExplosion>().size(), 1u) << c.what << ": once";
    // A device found slow later never explodes; one that exists later does.
    if (!c.explodes && !c.shared) {
      // The flag is left at its default, which has to mean not slow for this check to hold. The
      // trigger has found no settings for eleven frames by now and must still be looking.
      Object::create(std::string(GlobalVariables::kObjectName))->addComponent<GlobalVariables>();
      h.step();
      EXPECT_NE(engine::find("Exploding Object (Mesh Explosion)"), nullptr) << c.what << ", then made";
    }
  }
}

}  // namespace
