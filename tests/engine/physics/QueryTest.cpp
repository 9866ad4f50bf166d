// Queries: ray casts (nearest hit, masks, triggers, texture coordinates), every-hit casts,
// sphere casts and overlaps, against rotated, scaled, moved, disabled and reshaped colliders.
#include <algorithm>
#include <cmath>

#include "PhysicsFixture.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/Physics.hpp"

using namespace physics_test;

namespace {

// The boxes are 1 unit wide, so their near faces lie at z = 2.5, 4.5, 7.5 and 10.5, which is where
// the expected distances come from. Many tests cast without stepping first, so new colliders have
// to be found as soon as they are added.
class PhysicsQueryTest : public PhysicsTest {
 protected:
  // Along +z from the origin: a trigger at 3, a crate at 5, a wall on layer 8 at 8, and a
  // post on the "Ignore Raycast" layer at 11.
  void SetUp() override {
    box("Gate", Vec3(0, 0, 3), Vec3(1), true);
    box("Crate", Vec3(0, 0, 5));
    box("Wall", Vec3(0, 0, 8))->setLayer(8);
    box("Post", Vec3(0, 0, 11))->setLayer(kIgnoreRaycastLayer);
  }
};

// One row of the ray table. The direction may have any length, and the distance is compared only
// when a hit is expected.
struct RayCase {
  const char* name;
  Vec3 origin;
  Vec3 direction;
  float maxDistance;
  int mask;
  QueryTriggerInteraction triggers;
  const char* expected;  // object name, or "" for no hit
  float distance;
};

// WithParamInterface adds the parameter without a second ::testing::Test base, which the fixture
// already brings along.
class PhysicsRayTableTest : public PhysicsQueryTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(PhysicsRayTableTest, NearestHit) {
  const RayCase& rc = GetParam();
  RaycastHit hit;
  const bool got = world().raycast(rc.origin, rc.direction, &hit, rc.maxDistance, rc.mask, rc.triggers);
  ASSERT_EQ(got, std::string(rc.expected) != "") << rc.name;
  if (!got) return;
  EXPECT_EQ(hit.object()->name(), rc.expected) << rc.name;
  EXPECT_NEAR(hit.distance, rc.distance, 1e-4f) << rc.name;
  // Distances are in world units along the unit direction, not multiples of the vector passed in.
  // For the row with direction (0, 0, 7) the point is 4.5 ahead; scaling the raw vector would put
  // it at 31.5.
  const Vec3 dir = glm::normalize(rc.direction);
  EXPECT_NEAR(glm::length(hit.point - (rc.origin + dir * hit.distance)), 0.0f, 1e-4f) << rc.name;
  // Holds because the rows that hit travel along +z and meet a face looking towards -z. A row with
  // another direction would need its own normal.
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-5f) << rc.name;
}

using Q = QueryTriggerInteraction;
INSTANTIATE_TEST_SUITE_P(
    Rays, PhysicsRayTableTest,
    ::testing::Values(
        RayCase{"trigger_hit_by_default", Vec3(0), Vec3(0, 0, 1), kInfinity, kDefaultRaycastLayers, Q::UseGlobal, "Gate", 2.5f},
        RayCase{"trigger_ignored", Vec3(0), Vec3(0, 0, 1), kInfinity, kDefaultRaycastLayers, Q::Ignore, "Crate", 4.5f},
        RayCase{"trigger_collide", Vec3(0), Vec3(0, 0, 1), kInfinity, kDefaultRaycastLayers, Q::Collide, "Gate", 2.5f},
        RayCase{"direction_not_unit", Vec3(0), Vec3(0, 0, 7), kInfinity, kDefaultRaycastLayers, Q::Ignore, "Crate", 4.5f},
        RayCase{"too_short", Vec3(0), Vec3(0, 0, 1), 4.4f, kDefaultRaycastLayers, Q::Ignore, "", 0},
        RayCase{"just_long_enough", Vec3(0), Vec3(0, 0, 1), 4.5f, kDefaultRaycastLayers, Q::Ignore, "Crate", 4.5f},
        RayCase{"away_from_everything", Vec3(0), Vec3(0, 0, -1), kInfinity, kDefaultRaycastLayers, Q::UseGlobal, "", 0},
        RayCase{"beside_everything", Vec3(0.6f, 0, 0), Vec3(0, 0, 1), kInfinity, kAllLayers, Q::Collide, "", 0},
        RayCase{"only_layer_8", Vec3(0), Vec3(0, 0, 1), kInfinity, 1 << 8, Q::UseGlobal, "Wall", 7.5f},
        RayCase{"start_inside_the_crate", Vec3(0, 0, 5), Vec3(0, 0, 1), kInfinity, kDefaultRaycastLayers, Q::Ignore,
                "Wall", 2.5f},
        RayCase{"ignore_raycast_layer_skipped", Vec3(0, 0, 9), Vec3(0, 0, 1), kInfinity, kDefaultRaycastLayers,
                Q::UseGlobal, "", 0},
        RayCase{"ignore_raycast_layer_asked_for", Vec3(0, 0, 9), Vec3(0, 0, 1), kInfinity, kAllLayers, Q::UseGlobal,
                "Post", 1.5f},
        RayCase{"zero_direction", Vec3(0), Vec3(0), kInfinity, kAllLayers, Q::UseGlobal, "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A call that leaves the trigger argument out follows the world's setting, so the gate is skipped.
// Passing Collide overrides the setting for that call.
TEST_F(PhysicsQueryTest, GlobalTriggerSettingAppliesToUseGlobal) {
  world().setQueriesHitTriggers(false);
  RaycastHit hit;
  ASSERT_TRUE(world().raycast(Vec3(0), Vec3(0, 0, 1), &hit));
  EXPECT_EQ(hit.object()->name(), "Crate");
  ASSERT_TRUE(world().raycast(Vec3(0), Vec3(0, 0, 1), &hit, kInfinity, kDefaultRaycastLayers, Q::Collide));
  EXPECT_EQ(hit.object()->name(), "Gate");
}

TEST_F(PhysicsQueryTest, RaycastAllGivesEveryColliderNearestFirst) {
  const auto hits = world().raycastAll(Vec3(0), Vec3(0, 0, 1), kInfinity, kAllLayers);
  std::vector<std::string> names;
  for (const auto& h : hits) names.push_back(h.object()->name());
  EXPECT_EQ(names, (std::vector<std::string>{"Gate", "Crate", "Wall", "Post"}));
  std::vector<RaycastHit> reused;
  // Returns the number of hits and leaves them in the caller's vector. Within 6 units and without
  // triggers only the crate at 4.5 remains; the wall begins at 7.5.
  EXPECT_EQ(world().raycastNonAlloc(Vec3(0), Vec3(0, 0, 1), reused, 6.0f, kAllLayers, Q::Ignore), 1);
  EXPECT_EQ(reused.front().object()->name(), "Crate");
}

TEST_F(PhysicsQueryTest, StaticFacadeUsesTheCurrentWorld) {
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast(Vec3(0), Vec3(0, 0, 1), &hit, kInfinity, kDefaultRaycastLayers, Q::Ignore));
  EXPECT_EQ(hit.object()->name(), "Crate");
  // The test sets no gravity, so this is the value the world starts with.
  EXPECT_EQ(Physics::gravity(), Vec3(0, -9.81f, 0));
}

// The renderer's own types: a camera's ray is cast as it is, and a collider reports its
// bounds the way renderers do.
TEST_F(PhysicsQueryTest, TakesTheRenderersRayAndGivesItsBounds) {
  RaycastHit hit;
  // The ray's direction has length 2, yet the distance comes out as 4.5 and not 2.25.
  ASSERT_TRUE(Physics::raycast(Ray(Vec3(0), Vec3(0, 0, 2)), &hit, kInfinity, kDefaultRaycastLayers, Q::Ignore));
  EXPECT_EQ(hit.object()->name(), "Crate");
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
  // The hit pointer may be null when only the answer matters. The limit of 4.4 ends just before
  // the crate.
  EXPECT_FALSE(world().raycast(Ray(Vec3(0), Vec3(0, 0, 1)), nullptr, 4.4f, kDefaultRaycastLayers, Q::Ignore));

  Object* beam = box("Beam", Vec3(0, 5, 0), Vec3(4, 1, 1));
  beam->setEulerAngles(Vec3(0, 0, 90));  // standing up
  world().syncTransforms();
  // The bounds are aligned to the world axes: a beam of 4 x 1 x 1 turned by 90 degrees about z
  // fills 1 x 4 x 1. size() is the full extent, not half of it.
  const Bounds b = beam->getComponent<Collider>()->bounds();
  EXPECT_NEAR(glm::length(b.center - Vec3(0, 5, 0)), 0.0f, 1e-4f);
  EXPECT_NEAR(glm::length(b.size() - Vec3(1, 4, 1)), 0.0f, 1e-4f);
}

struct UvCase {
  const char* name;
  Vec3 origin;
  Vec3 direction;
  Vec2 uv;
};

// Built on PhysicsTest and not on PhysicsQueryTest, so the card stands alone; the gate at z = 3
// would otherwise catch the rays.
class PhysicsTextureCoordTest : public PhysicsTest, public ::testing::WithParamInterface<UvCase> {};

TEST_P(PhysicsTextureCoordTest, AcrossTheQuadFromZeroToOne) {
  // A flat 2 x 1 card standing in the x-y plane at z = 10, as a scratch card faces the camera.
  box("Card", Vec3(0, 0, 10), Vec3(2, 1, 0));
  const UvCase& uc = GetParam();
  RaycastHit hit;
  ASSERT_TRUE(world().raycast(uc.origin, uc.direction, &hit)) << uc.name;
  EXPECT_NEAR(hit.textureCoord.x, uc.uv.x, 1e-4f) << uc.name;
  EXPECT_NEAR(hit.textureCoord.y, uc.uv.y, 1e-4f) << uc.name;
}

// On the 2 x 1 card u = (x + 1) / 2 and v = y + 0.5, so (-0.9, -0.45) gives (0.05, 0.05). The
// slanted ray reaches z = 10 after moving by (1, 0.4), at (0, 0.4), which gives (0.5, 0.9). Seen
// from behind, the same point keeps its coordinate: a box does not mirror u on its far side.
INSTANTIATE_TEST_SUITE_P(Quad, PhysicsTextureCoordTest,
                         ::testing::Values(UvCase{"centre", Vec3(0, 0, 0), Vec3(0, 0, 1), Vec2(0.5f, 0.5f)},
                                           UvCase{"lower_left", Vec3(-0.9f, -0.45f, 0), Vec3(0, 0, 1), Vec2(0.05f, 0.05f)},
                                           UvCase{"upper_right", Vec3(0.5f, 0.25f, 0), Vec3(0, 0, 1), Vec2(0.75f, 0.75f)},
                                           UvCase{"from_behind", Vec3(0.5f, 0.25f, 20), Vec3(0, 0, -1), Vec2(0.75f, 0.75f)},
                                           UvCase{"slanted", Vec3(-1, 0, 0), Vec3(0.1f, 0.04f, 1), Vec2(0.5f, 0.9f)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, TextureCoordOnAScaledRotatedCard) {
  // A unit card scaled to 4 x 2 and turned to face +x: u runs along its own x (world -z).
  Object* card = box("Card", Vec3(10, 0, 0), Vec3(1, 1, 0));
  card->setLocalScale(Vec3(4, 2, 1));
  card->setEulerAngles(Vec3(0, 90, 0));
  // Brings the new scale and rotation to the colliders without running a physics step.
  world().syncTransforms();
  RaycastHit hit;
  ASSERT_TRUE(world().raycast(Vec3(0, 0.5f, 1.0f), Vec3(1, 0, 0), &hit));
  EXPECT_NEAR(hit.distance, 10.0f, 1e-4f);
  EXPECT_NEAR(hit.textureCoord.x, 0.25f, 1e-4f);  // world z = 1 is local x = -1 of -2..2
  // The scaled card reaches from y = -1 to 1, so y = 0.5 gives (0.5 + 1) / 2.
  EXPECT_NEAR(hit.textureCoord.y, 0.75f, 1e-4f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-5f);
}

TEST_F(PhysicsTest, RotatedAndScaledCollidersAreHitWhereTheyLie) {
  Object* beam = box("Beam", Vec3(0, 0, 10), Vec3(8, 1, 1));  // long along x
  RaycastHit hit;
  EXPECT_TRUE(world().raycast(Vec3(3, 0, 0), Vec3(0, 0, 1), &hit));
  beam->setEulerAngles(Vec3(0, 90, 0));  // now long along z
  world().syncTransforms();
  EXPECT_FALSE(world().raycast(Vec3(3, 0, 0), Vec3(0, 0, 1)));
  ASSERT_TRUE(world().raycast(Vec3(0, 0, 0), Vec3(0, 0, 1), &hit));
  EXPECT_NEAR(hit.distance, 6.0f, 1e-4f);

  Object* parent = Object::create("Parent");
  parent->setLocalScale(Vec3(3));
  Object* ball = sphere("Ball", Vec3(0), 0.5f);
  // The ball's local scale has to stay 1 here, so that the parent's scale of 3 makes its radius
  // 1.5.
  ball->setParent(parent, false);
  ball->setLocalPosition(Vec3(0, 10, 0));  // world (0, 30, 0), radius 1.5
  world().syncTransforms();
  ASSERT_TRUE(world().raycast(Vec3(1.2f, 0, 0), Vec3(0, 1, 0), &hit));
  EXPECT_EQ(hit.object()->name(), "Ball");
  // The ray runs 1.2 beside the centre, so it meets the sphere sqrt(2.25 - 1.44) = 0.9 below it,
  // at 29.1.
  EXPECT_NEAR(hit.distance, 30.0f - std::sqrt(1.5f * 1.5f - 1.2f * 1.2f), 1e-3f);
}

// The height includes the caps. With 4 long and radius 0.5 the straight part ends at x = 1.5 and
// the tip at 2. The radius is not set, so the test relies on its default.
TEST_F(PhysicsTest, CapsuleAndSphereSurfaces) {
  Object* pill = Object::create("Pill");
  pill->setPosition(Vec3(0, 0, 10));
  auto* cap = pill->addComponent<CapsuleCollider>();
  cap->setDirection(0);  // along x, 4 long, radius 0.5
  cap->setHeight(4);
  RaycastHit hit;
  ASSERT_TRUE(world().raycast(Vec3(1.2f, 0, 0), Vec3(0, 0, 1), &hit));  // the cylinder
  EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
  ASSERT_TRUE(world().raycast(Vec3(1.8f, 0, 0), Vec3(0, 0, 1), &hit));  // a cap
  // At x = 1.8 the ray is 0.3 past the middle of the cap, where the surface stands sqrt(0.25 -
  // 0.09) = 0.4 in front of the axis: 9.6.
  EXPECT_NEAR(hit.distance, 10.0f - std::sqrt(0.25f - 0.09f), 1e-4f);
  EXPECT_FALSE(world().raycast(Vec3(2.6f, 0, 0), Vec3(0, 0, 1)));
}

// Each change counts for the very next ray, with no step or sync between. The casts ignore
// triggers, so the gate in front of the crate never answers in its place.
TEST_F(PhysicsQueryTest, DisabledInactiveAndDestroyedCollidersAreNotHit) {
  Object* crate = find("Crate");
  crate->getComponent<Collider>()->setEnabled(false);
  RaycastHit hit;
  ASSERT_TRUE(world().raycast(Vec3(0), Vec3(0, 0, 1), &hit, kInfinity, kDefaultRaycastLayers, Q::Ignore));
  EXPECT_EQ(hit.object()->name(), "Wall");
  crate->getComponent<Collider>()->setEnabled(true);
  crate->setActive(false);
  ASSERT_TRUE(world().raycast(Vec3(0), Vec3(0, 0, 1), &hit, kInfinity, kDefaultRaycastLayers, Q::Ignore));
  EXPECT_EQ(hit.object()->name(), "Wall");
  crate->setActive(true);
  ASSERT_TRUE(world().raycast(Vec3(0), Vec3(0, 0, 1), &hit, kInfinity, kDefaultRaycastLayers, Q::Ignore));
  EXPECT_EQ(hit.object()->name(), "Crate");
  // Comes last, since nothing may use the crate pointer afterwards.
  destroyImmediate(crate);
  ASSERT_TRUE(world().raycast(Vec3(0), Vec3(0, 0, 1), &hit, kInfinity, kDefaultRaycastLayers, Q::Ignore));
  EXPECT_EQ(hit.object()->name(), "Wall");
}

// Writing a transform does not move the collider by itself: the crate is still hit at its old
// face, 4.5, until a step brings the move over and the face at 3.5 counts.
TEST_F(PhysicsQueryTest, MovedTransformsCountFromTheNextSync) {
  Object* crate = find("Crate");
  crate->setPosition(Vec3(0, 0, 4));
  RaycastHit hit;
  ASSERT_TRUE(world().raycast(Vec3(0), Vec3(0, 0, 1), &hit, kInfinity, kDefaultRaycastLayers, Q::Ignore));
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);  // as last placed
  step();
  ASSERT_TRUE(world().raycast(Vec3(0), Vec3(0, 0, 1), &hit, kInfinity, kDefaultRaycastLayers, Q::Ignore));
  EXPECT_NEAR(hit.distance, 3.5f, 1e-4f);
  crate->setPosition(Vec3(0, 0, 6));
  // Switched on after the move, and the waiting move is still picked up: the next ray finds the
  // face at 5.5 without a step.
  world().setAutoSyncTransforms(true);
  ASSERT_TRUE(world().raycast(Vec3(0), Vec3(0, 0, 1), &hit, kInfinity, kDefaultRaycastLayers, Q::Ignore));
  EXPECT_NEAR(hit.distance, 5.5f, 1e-4f);
}

// Colliders that did not move cost nothing at a sync; a move anywhere above one still counts,
// also when the game read its place in between (which brings the world values up to date).
TEST_F(PhysicsQueryTest, AMoveAboveAColliderCountsAlsoAfterItsPlaceWasRead) {
  Object* street = Object::create("Street");
  Object* block = Object::create("Block", street);
  Object* crate = find("Crate");
  // Both parents stand at the origin, so the crate is still at z = 5 after this.
  crate->setParent(block);
  step();
  RaycastHit hit;
  struct Case {
    Object* moved;
    float z, distance;
  } cases[] = {{block, -1, 3.5f}, {street, 1, 4.5f}, {street, -2, 2.5f}};
  // Reading the crate's position on both sides of the move leaves its world values up to date by
  // the time the step comes. A sync that looked only for out-of-date values would miss the move.
  for (const Case& c : cases) {
    (void)crate->position();
    c.moved->setPosition(c.moved->position() + Vec3(0, 0, c.z));
    (void)crate->position();
    step();
    ASSERT_TRUE(world().raycast(Vec3(0), Vec3(0, 0, 1), &hit, kInfinity, kDefaultRaycastLayers, Q::Ignore));
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.moved->name();
  }
}

// Unlike a moved transform, a new size or centre needs no sync. With depth 3 around z = 5 the near
// face moves to 3.5. With the centre raised by 2 the box begins at y = 1.5, and the ray passes
// below it to the wall.
TEST_F(PhysicsQueryTest, ShapeChangesCountAtOnce) {
  find("Crate")->getComponent<BoxCollider>()->setSize(Vec3(1, 1, 3));
  RaycastHit hit;
  ASSERT_TRUE(world().raycast(Vec3(0), Vec3(0, 0, 1), &hit, kInfinity, kDefaultRaycastLayers, Q::Ignore));
  EXPECT_NEAR(hit.distance, 3.5f, 1e-4f);
  find("Crate")->getComponent<Collider>()->setCenter(Vec3(0, 2, 0));
  ASSERT_TRUE(world().raycast(Vec3(0), Vec3(0, 0, 1), &hit, kInfinity, kDefaultRaycastLayers, Q::Ignore));
  EXPECT_EQ(hit.object()->name(), "Wall");
}

// The distance is the way travelled by the sphere's centre, while the point lies on the crate.
// With the edge 0.3 above the path, the centre stops sqrt(0.25 - 0.09) = 0.4 before z = 4.5, at
// 4.1, so a limit of 4 gives no hit. A sphere of radius 0.25 fits beneath the edge.
TEST_F(PhysicsTest, SphereCastTouchesWhatARayWouldMiss) {
  box("Crate", Vec3(0, 0.8f, 5));  // its underside at y = 0.3
  EXPECT_FALSE(world().raycast(Vec3(0), Vec3(0, 0, 1)));
  RaycastHit hit;
  ASSERT_TRUE(world().sphereCast(Vec3(0), 0.5f, Vec3(0, 0, 1), &hit));
  EXPECT_NEAR(hit.distance, 4.1f, 1e-3f);  // touching the near lower edge
  EXPECT_NEAR(hit.point.y, 0.3f, 1e-3f);
  EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.y, -0.6f, 1e-2f);
  EXPECT_NEAR(hit.normal.z, -0.8f, 1e-2f);
  EXPECT_FALSE(world().sphereCast(Vec3(0), 0.5f, Vec3(0, 0, 1), &hit, 4.0f));
  EXPECT_FALSE(world().sphereCast(Vec3(0), 0.25f, Vec3(0, 0, 1), &hit));
}

// The first cast begins inside Around and reports only Ahead, at 4.5 - 0.5 = 4. Begun at z = -3
// the sphere is clear of Around and touches it after 2 units, when its centre reaches -1.
TEST_F(PhysicsTest, SphereCastSkipsWhatItStartsIn) {
  box("Around", Vec3(0), Vec3(1));
  box("Ahead", Vec3(0, 0, 5));
  RaycastHit hit;
  ASSERT_TRUE(world().sphereCast(Vec3(0), 0.5f, Vec3(0, 0, 1), &hit));
  EXPECT_EQ(hit.object()->name(), "Ahead");
  EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
  const auto all = world().sphereCastAll(Vec3(0, 0, -3), 0.5f, Vec3(0, 0, 1), 10.0f);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].object()->name(), "Around");
  EXPECT_NEAR(all[0].distance, 2.0f, 1e-3f);
}

TEST_F(PhysicsTest, BoatSweepAheadFindsTheNearestObstacle) {
  // A boat's cast: radius 0.5 starting half a unit behind it, 2.67 units ahead.
  box("Rock", Vec3(0.3f, 0, 2.4f));
  box("Buoy", Vec3(-0.2f, 0, 1.9f), Vec3(0.4f));
  RaycastHit hit;
  ASSERT_TRUE(world().sphereCast(Vec3(0, 0, -0.5f), 0.5f, Vec3(0, 0, 1), &hit, 2.67f));
  EXPECT_EQ(hit.object()->name(), "Buoy");
  EXPECT_NEAR(hit.distance, 1.9f - 0.2f - 0.5f + 0.5f, 1e-3f);
}

// Between the gate's far face at 3.5 and the crate's near face at 4.5, a sphere at z = 4 needs a
// radius of 0.5 to reach either: 0.6 touches both, 0.4 neither. The names are compared in order,
// so the order of the result matters too.
TEST_F(PhysicsQueryTest, OverlapSphereWithMasksAndTriggers) {
  auto names = [](const std::vector<Collider*>& cs) {
    std::vector<std::string> out;
    for (Collider* c : cs) out.push_back(c->obj().name());
    return out;
  };
  using N = std::vector<std::string>;
  EXPECT_EQ(names(world().overlapSphere(Vec3(0, 0, 4), 0.6f)), (N{"Gate", "Crate"}));
  EXPECT_EQ(names(world().overlapSphere(Vec3(0, 0, 4), 0.6f, kAllLayers, Q::Ignore)), (N{"Crate"}));
  EXPECT_EQ(names(world().overlapSphere(Vec3(0, 0, 4), 0.4f)), N{});
  EXPECT_EQ(names(world().overlapSphere(Vec3(0, 0, 7), 5.0f, 1 << 8)), (N{"Wall"}));
  EXPECT_EQ(names(world().overlapSphere(Vec3(0, 0, 5), 0.1f)), (N{"Crate"}));  // inside counts
  EXPECT_TRUE(world().checkSphere(Vec3(0, 0, 4), 0.6f));
  EXPECT_FALSE(world().checkSphere(Vec3(0, 0, 4), 0.4f));
  // The second argument is half the size: the box runs from z = 5.4 to 7.6 and just reaches the
  // crate, ending at 5.5, and the wall, starting at 7.5. Taken as the full size it would touch
  // neither.
  EXPECT_EQ(names(world().overlapBox(Vec3(0, 0, 6.5f), Vec3(0.2f, 0.2f, 1.1f))), (N{"Crate", "Wall"}));
}

TEST_F(PhysicsTest, LayerNamesAndMasks) {
  EXPECT_EQ(LayerMask::nameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(LayerMask::nameToLayer("QZObject1"), -1);
  LayerMask::setLayerName(9, "QZObject1");
  EXPECT_EQ(LayerMask::nameToLayer("QZObject1"), 9);
  EXPECT_EQ(LayerMask::layerToName(9), "QZObject1");
  // A name that belongs to no layer adds no bit and does not spoil the rest of the mask.
  EXPECT_EQ(LayerMask::getMask({"Default", "QZObject1", "Nothing"}), (1 << 0) | (1 << 9));
  // The names are set through static functions, not through this test's world, so the name is
  // taken off again to keep it from reaching later tests.
  LayerMask::setLayerName(9, "");
  EXPECT_EQ(LayerMask::nameToLayer("QZObject1"), -1);
}

// The ground covers x and z from -5 to 5 with its top at y = 0, so the ray at x = 2 lands after 5
// units and the one at x = 20 finds nothing.
TEST_F(PhysicsTest, LongRaysAcrossASparseWorld) {
  // A lane test casts straight down without a length limit; far-apart colliders are found.
  box("Ground", Vec3(0, -0.5f, 0), Vec3(10, 1, 10));
  box("FarAway", Vec3(5000, 0, 5000));
  RaycastHit hit;
  ASSERT_TRUE(world().raycast(Vec3(2, 5, 0), Vec3(0, -1, 0), &hit));
  EXPECT_EQ(hit.object()->name(), "Ground");
  EXPECT_NEAR(hit.distance, 5.0f, 1e-4f);
  // This ray starts on the ground's top face and runs along it, and the ground is not reported.
  // The box it finds is about 7070 units away along the diagonal.
  ASSERT_TRUE(world().raycast(Vec3(0), Vec3(1, 0, 1), &hit));
  EXPECT_EQ(hit.object()->name(), "FarAway");
  EXPECT_FALSE(world().raycast(Vec3(20, 5, 0), Vec3(0, -1, 0)));
}

}  // namespace
