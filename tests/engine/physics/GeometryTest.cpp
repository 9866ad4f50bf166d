// Shape geometry against answers worked out by hand: sweeps of spheres and capsules, segment
// distances, box contacts.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Geometry.hpp"

using namespace engine;
using namespace engine::geom;

namespace {

// Half extents are measured from the centre, so Vec3(1) gives a box 2 wide. The rotation is in
// degrees and defaults to none.
Shape boxShape(const Vec3& c, const Vec3& half, const Vec3& eulerDeg = Vec3(0)) {
  Shape s;
  s.type = ShapeType::Box;
  s.center = c;
  s.halfExtents = half;
  s.setRotation(eulerDegrees(eulerDeg));
  return s;
}
Shape sphereShape(const Vec3& c, float r) {
  Shape s;
  s.type = ShapeType::Sphere;
  s.center = c;
  s.radius = r;
  return s;
}
// The axis may have any length but zero, since it is normalised here. The half segment runs from
// the centre to the middle of a cap, so half the full length is halfSegment + r: 1 and 0.5 give a
// pill 3 long.
Shape capsuleShape(const Vec3& c, const Vec3& axis, float halfSegment, float r) {
  Shape s;
  s.type = ShapeType::Capsule;
  s.center = c;
  s.axis = glm::normalize(axis);
  s.halfSegment = halfSegment;
  s.radius = r;
  return s;
}

// One row of the sweep table. The direction need not be of unit length, because the test
// normalises it; distance and normal are not read when hits is false.
struct SweepCase {
  const char* name;
  Shape target;
  Vec3 a, b;  // the moving capsule's segment (a == b: a sphere)
  float r;
  Vec3 dir;
  bool hits;
  float distance;
  Vec3 normal;
};

class PhysicsSweepTest : public ::testing::TestWithParam<SweepCase> {};

// Each row sweeps up to 20 units, and the result is looked at only after a hit. The distance is
// how far the segment travels until the surfaces touch, and the normal points from the target
// towards the moving shape. Comparing the length of the difference checks the three components of
// the normal at once.
TEST_P(PhysicsSweepTest, StopsWhereTheShapesFirstTouch) {
  const SweepCase& sc = GetParam();
  SweepResult r;
  const bool hit = sweep(sc.target, sc.a, sc.b, sc.r, glm::normalize(sc.dir), 20.0f, 1e-5f, StartTouch::Ignore, &r);
  ASSERT_EQ(hit, sc.hits) << sc.name;
  if (!hit) return;
  EXPECT_NEAR(r.distance, sc.distance, 1e-3f) << sc.name;
  EXPECT_NEAR(glm::length(r.normal - sc.normal), 0.0f, 1e-2f) << sc.name;
}

const float kS = std::sqrt(0.5f);
// In sphere_onto_edge the box's underside lies at y = 0.3, so a sphere of radius 0.5 meets the
// edge while still sqrt(0.25 - 0.09) = 0.4 short of the front face at z = 4: distance 3.6, normal
// (0, -0.3, -0.4) / 0.5. In sphere_past_box the underside is at 0.6, out of reach. The grazing
// spheres touch when their centres are 1.5 apart; with 1.2 of that sideways, 0.9 is left along z,
// giving 4.1. The diagonal capsule meets the upright edge at x = z = 2.5, which is 2.5 * sqrt(2)
// away, less its radius.
INSTANTIATE_TEST_SUITE_P(
    Sweeps, PhysicsSweepTest,
    ::testing::Values(
        SweepCase{"sphere_onto_face", boxShape(Vec3(0, 0, 5), Vec3(1)), Vec3(0), Vec3(0), 0.5f, Vec3(0, 0, 1), true, 3.5f,
                  Vec3(0, 0, -1)},
        SweepCase{"sphere_onto_edge", boxShape(Vec3(0, 1.3f, 5), Vec3(1)), Vec3(0), Vec3(0), 0.5f, Vec3(0, 0, 1), true,
                  4.0f - 0.4f, Vec3(0, -0.6f, -0.8f)},
        SweepCase{"sphere_past_box", boxShape(Vec3(0, 1.6f, 5), Vec3(1)), Vec3(0), Vec3(0), 0.5f, Vec3(0, 0, 1), false, 0,
                  Vec3(0)},
        SweepCase{"sphere_onto_rotated_box", boxShape(Vec3(0, 0, 5), Vec3(1), Vec3(0, 45, 0)), Vec3(0), Vec3(0), 0.5f,
                  Vec3(0, 0, 1), true, 5.0f - std::sqrt(2.0f) - 0.5f, Vec3(0, 0, -1)},
        SweepCase{"sphere_onto_sphere", sphereShape(Vec3(0, 0, 5), 1), Vec3(0), Vec3(0), 0.5f, Vec3(0, 0, 1), true, 3.5f,
                  Vec3(0, 0, -1)},
        SweepCase{"sphere_grazing_sphere", sphereShape(Vec3(1.2f, 0, 5), 1), Vec3(0), Vec3(0), 0.5f, Vec3(0, 0, 1), true,
                  5.0f - std::sqrt(1.5f * 1.5f - 1.2f * 1.2f), Vec3(-0.8f, 0, -0.6f)},
        SweepCase{"upright_capsule_onto_floor", boxShape(Vec3(0, -0.5f, 0), Vec3(10, 0.5f, 10)), Vec3(0, 2, 0),
                  Vec3(0, 3, 0), 0.5f, Vec3(0, -1, 0), true, 1.5f, Vec3(0, 1, 0)},
        SweepCase{"lying_capsule_onto_capsule", capsuleShape(Vec3(0, 0, 0), Vec3(0, 0, 1), 2, 0.5f), Vec3(-1, 3, 0),
                  Vec3(1, 3, 0), 0.5f, Vec3(0, -1, 0), true, 2.0f, Vec3(0, 1, 0)},
        SweepCase{"capsule_diagonal_onto_box_corner", boxShape(Vec3(3, 0, 3), Vec3(0.5f)), Vec3(0, -1, 0), Vec3(0, 1, 0),
                  0.5f, Vec3(1, 0, 1), true, std::sqrt(2.0f) * 2.5f - 0.5f, Vec3(-kS, 0, -kS)},
        SweepCase{"moving_away", boxShape(Vec3(0, 0, -5), Vec3(1)), Vec3(0), Vec3(0), 0.5f, Vec3(0, 0, 1), false, 0,
                  Vec3(0)}),
    [](const auto& info) { return std::string(info.param.name); });

// The sphere's centre is at y = 0.5 with radius 0.5 and the floor's top is at 0, so the gap is
// exactly zero when each sweep begins. Whether that counts as a hit depends on the direction and
// on the StartTouch mode.
TEST(PhysicsGeometry, SweepStartTouchRules) {
  const Shape floor = boxShape(Vec3(0, -0.5f, 0), Vec3(10, 0.5f, 10));
  SweepResult r;
  // A sphere resting on the floor: moving down is blocked at once, moving along or up is free.
  EXPECT_TRUE(sweep(floor, Vec3(0, 0.5f, 0), Vec3(0, 0.5f, 0), 0.5f, Vec3(0, -1, 0), 1.0f, 1e-4f,
                    StartTouch::HitWhenMovingIn, &r));
  EXPECT_TRUE(r.startTouching);
  EXPECT_FLOAT_EQ(r.distance, 0.0f);
  EXPECT_FALSE(sweep(floor, Vec3(0, 0.5f, 0), Vec3(0, 0.5f, 0), 0.5f, Vec3(1, 0, 0), 1.0f, 1e-4f,
                     StartTouch::HitWhenMovingIn, &r));
  EXPECT_FALSE(sweep(floor, Vec3(0, 0.5f, 0), Vec3(0, 0.5f, 0), 0.5f, Vec3(0, 1, 0), 1.0f, 1e-4f,
                     StartTouch::HitWhenMovingIn, &r));
  // With Ignore, a shape touched at the start is passed over even when the sweep heads straight
  // into it.
  EXPECT_FALSE(sweep(floor, Vec3(0, 0.5f, 0), Vec3(0, 0.5f, 0), 0.5f, Vec3(0, -1, 0), 1.0f, 1e-4f,
                     StartTouch::Ignore, &r));
}

// Turned by 45 degrees, the box has its top corner at y = sqrt(2), so the segment at y = 3 is
// about 1.586 away. That point is halfway along the segment, hence t = 0.5, and the normal points
// from the box to the segment. In the second case the product comes to -1: the centre of the box
// lies 1 below its nearest faces.
TEST(PhysicsGeometry, SegmentDistanceToRotatedBox) {
  const Shape b = boxShape(Vec3(0), Vec3(1, 1, 1), Vec3(0, 0, 45));  // a diamond in x-y
  float t;
  Vec3 n;
  const float d = segmentDistance(b, Vec3(-3, 3, 0), Vec3(3, 3, 0), &t, &n);
  EXPECT_NEAR(d, 3.0f - std::sqrt(2.0f), 1e-4f);  // nearest to the top corner
  EXPECT_NEAR(t, 0.5f, 1e-3f);
  EXPECT_NEAR(n.y, 1.0f, 1e-3f);
  // A segment through the box is inside: negative, the deepest point in the middle.
  EXPECT_NEAR(segmentDistance(b, Vec3(-3, 0, 0), Vec3(3, 0, 0), &t, &n), -std::sqrt(0.5f) * 1.0f * 1.41421f, 1e-3f);
}

// The cube's underside is at 0.495 - 0.5 = -0.005, just below the floor's top at 0, so its four
// lower corners each have a separation of -0.005. Negative means overlap.
TEST(PhysicsGeometry, BoxRestingOnBoxGivesItsFourCorners) {
  const Shape floor = boxShape(Vec3(0, -0.5f, 0), Vec3(10, 0.5f, 10));
  const Shape cube = boxShape(Vec3(0.3f, 0.495f, 0), Vec3(0.5f));
  Manifold m;
  ASSERT_TRUE(collide(cube, floor, 0.01f, &m));
  EXPECT_NEAR(m.normal.y, 1.0f, 1e-5f);
  EXPECT_EQ(m.count, 4);
  for (int i = 0; i < m.count; ++i) EXPECT_NEAR(m.separations[i], -0.005f, 1e-4f);
  // Here the gap is 0.02, wider than the margin of 0.01, so there is no contact.
  EXPECT_FALSE(collide(boxShape(Vec3(0, 0.52f, 0), Vec3(0.5f)), floor, 0.01f, &m));
  // Seen the other way round the normal turns over.
  ASSERT_TRUE(collide(floor, cube, 0.01f, &m));
  EXPECT_NEAR(m.normal.y, -1.0f, 1e-5f);
}

// The pill's lowest line is at 0.49 - 0.5 = -0.01. One contact point would not hold a lying
// capsule level, so at least two are asked for.
TEST(PhysicsGeometry, CapsuleLyingOnBoxRestsOnBothEnds) {
  const Shape floor = boxShape(Vec3(0, -0.5f, 0), Vec3(10, 0.5f, 10));
  const Shape pill = capsuleShape(Vec3(0, 0.49f, 0), Vec3(1, 0, 0), 1, 0.5f);
  Manifold m;
  ASSERT_TRUE(collide(pill, floor, 0.01f, &m));
  EXPECT_GE(m.count, 2);
  EXPECT_NEAR(m.deepest(), -0.01f, 1e-4f);
}

// A half extent of zero is allowed: the bounds get no padding along z, and a ray still hits the
// card at exactly z = 2. The second ray passes at x = 1.2, outside the half width of 1.
TEST(PhysicsGeometry, FlatBoxBoundsAndRays) {
  const Shape card = boxShape(Vec3(0, 0, 2), Vec3(1, 0.5f, 0));
  const Aabb bb = bounds(card);
  EXPECT_FLOAT_EQ(bb.min.z, 2.0f);
  EXPECT_FLOAT_EQ(bb.max.z, 2.0f);
  RayResult r;
  ASSERT_TRUE(raycast(card, Vec3(0.2f, 0.1f, 0), Vec3(0, 0, 1), 10, &r));
  EXPECT_FLOAT_EQ(r.distance, 2.0f);
  EXPECT_FALSE(raycast(card, Vec3(1.2f, 0.1f, 0), Vec3(0, 0, 1), 10, &r));
}

}  // namespace
