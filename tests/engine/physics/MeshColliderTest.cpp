// Mesh colliders: ray hits on the triangles with the texture coordinate there (a scratch card),
// front faces only, next to boxes that keep their own face coordinates.
#include "PhysicsFixture.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/MeshCollider.hpp"
#include "engine/physics/Physics.hpp"

using namespace physics_test;

namespace {

class PhysicsMeshColliderTest : public PhysicsTest {
 protected:
  // A 1 x 1 quad in x-y facing -z, as the renderer's quad: u along +x, v along +y.
  Object* card(const std::string& name, const Vec3& pos, const Vec3& scale = Vec3(1)) {
    Object* o = Object::create(name);
    o->setPosition(pos);
    o->setLocalScale(scale);
    auto* mc = o->addComponent<MeshCollider>();
    EXPECT_TRUE(mc->setMesh({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}},
                            {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {0, 1, 2, 0, 2, 3}));
    return o;
  }
};

TEST_F(PhysicsMeshColliderTest, RayHitsGiveTheTextureCoordinateAtTheHit) {
  // A card 4 wide and 2 high at (10, 0, 5), turned half a turn about y for the second table.
  Object* c = card("Card", Vec3(10, 0, 5), Vec3(4, 2, 1));
  step();
  struct Row {
    const char* name;
    Vec3 origin, direction;
    bool hits;
    Vec2 uv;
    float distance;
  } rows[] = {
      {"centre", {10, 0, -5}, {0, 0, 1}, true, {0.5f, 0.5f}, 10},
      {"upper right", {11, 0.5f, -5}, {0, 0, 1}, true, {0.75f, 0.75f}, 10},
      {"near the lower left", {8.2f, -0.8f, 0}, {0, 0, 1}, true, {0.05f, 0.1f}, 5},
      {"aslant", {10, 0, 0}, {1, 0.5f, 5}, true, {0.75f, 0.75f}, glm::length(Vec3(1, 0.5f, 5))},
      {"beside it", {12.5f, 0, 0}, {0, 0, 1}, false, {}, 0},
      {"from behind", {10, 0, 9}, {0, 0, -1}, false, {}, 0},
      {"too short", {10, 0, 0}, {0, 0, 1}, false, {}, 0},  // (max distance 4 below)
  };
  for (const Row& r : rows) {
    RaycastHit hit;
    const float maxDistance = std::string(r.name) == "too short" ? 4.0f : kInfinity;
    ASSERT_EQ(Physics::raycast(r.origin, r.direction, &hit, maxDistance), r.hits) << r.name;
    if (!r.hits) continue;
    EXPECT_EQ(hit.collider, c->getComponent<MeshCollider>()) << r.name;
    EXPECT_NEAR(hit.textureCoord.x, r.uv.x, 1e-4f) << r.name;
    EXPECT_NEAR(hit.textureCoord.y, r.uv.y, 1e-4f) << r.name;
    EXPECT_NEAR(hit.distance, r.distance, 1e-4f) << r.name;
    EXPECT_NEAR(hit.point.z, 5, 1e-4f) << r.name;
    EXPECT_NEAR(hit.normal.z, -1, 1e-4f) << r.name << ": the normal faces the ray";
  }
  // Turned to face +z, its front is seen from the other side, mirrored.
  c->setRotation(eulerDegrees(Vec3(0, 180, 0)));
  world().syncTransforms();
  RaycastHit hit;
  EXPECT_FALSE(Physics::raycast(Vec3(10, 0, -5), Vec3(0, 0, 1), &hit));
  ASSERT_TRUE(Physics::raycast(Vec3(11, 0.5f, 9), Vec3(0, 0, -1), &hit));
  EXPECT_NEAR(hit.textureCoord.x, 0.25f, 1e-4f);
  EXPECT_NEAR(hit.textureCoord.y, 0.75f, 1e-4f);
  // The collider's own cast (also before any physics step) agrees.
  Object* fresh = card("Fresh", Vec3(0, 20, 0));
  ASSERT_TRUE(fresh->getComponent<MeshCollider>()->raycast(Vec3(0.25f, 20, -1), Vec3(0, 0, 1), &hit));
  EXPECT_NEAR(hit.textureCoord.x, 0.75f, 1e-4f);
  EXPECT_NEAR(hit.textureCoord.y, 0.5f, 1e-4f);
}

TEST_F(PhysicsMeshColliderTest, NearestOfCardsAndBoxesWinsAndBoxesKeepTheirFaces) {
  card("Front", Vec3(0, 0, 2));
  card("Back", Vec3(0, 0, 6));
  box("Crate", Vec3(3, 0, 4), Vec3(1));
  step();
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast(Vec3(0.25f, 0.25f, -5), Vec3(0, 0, 1), &hit));
  EXPECT_EQ(hit.object()->name(), "Front");
  const auto all = Physics::raycastAll(Vec3(0.25f, 0.25f, -5), Vec3(0, 0, 1));
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1].object()->name(), "Back");
  EXPECT_NEAR(all[1].textureCoord.x, 0.75f, 1e-4f);
  // The box beside them: its -z face from (2.5 .. 3.5) x (-0.5 .. 0.5).
  ASSERT_TRUE(Physics::raycast(Vec3(3.25f, -0.25f, -5), Vec3(0, 0, 1), &hit));
  EXPECT_EQ(hit.object()->name(), "Crate");
  EXPECT_NEAR(hit.textureCoord.x, 0.75f, 1e-4f);
  EXPECT_NEAR(hit.textureCoord.y, 0.25f, 1e-4f);
}

TEST_F(PhysicsMeshColliderTest, BadMeshesAreRefusedAndEmptyOnesHitNothing) {
  Object* o = card("Card", Vec3(0));
  auto* mc = o->getComponent<MeshCollider>();
  LogCapture log;
  EXPECT_FALSE(mc->setMesh({{0, 0, 0}}, {}, {0, 0}));
  EXPECT_FALSE(mc->setMesh({{0, 0, 0}}, {}, {0, 0, 1}));
  EXPECT_FALSE(mc->setMesh({{0, 0, 0}}, {{0, 0}, {1, 1}}, {0, 0, 0}));
  EXPECT_EQ(log.count("mesh collider"), 3u);
  EXPECT_EQ(mc->triangles().size(), 6u) << "the card is kept";
  step();
  RaycastHit hit;
  EXPECT_TRUE(Physics::raycast(Vec3(0, 0, -1), Vec3(0, 0, 1), &hit));
  // Without texture coordinates the hit still counts, at (0, 0).
  ASSERT_TRUE(mc->setMesh(mc->vertices(), {}, mc->triangles()));
  ASSERT_TRUE(Physics::raycast(Vec3(0.25f, 0, -1), Vec3(0, 0, 1), &hit));
  EXPECT_EQ(hit.textureCoord, Vec2(0));
  ASSERT_TRUE(mc->setMesh({}, {}, {}));
  EXPECT_FALSE(Physics::raycast(Vec3(0, 0, -1), Vec3(0, 0, 1), &hit));
}

}  // namespace
