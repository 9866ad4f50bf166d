/*
 * Checks the scalar, vector and rotation helpers against small tables of inputs and expected
 * results, including edges such as zero distance, NaN and a direction parallel to up. The last
 * test turns a real object with lookAt and compares it with lookRotation, so that both keep to the
 * same axes: forward is +z, up is +y and right is +x.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/testing/HeadlessApp.hpp"

using namespace engine;

namespace {

// Compares each component within 1e-4, since rotations leave small float errors; `what` names the
// failing case.
void expectNear(const Vec3& a, const Vec3& b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

TEST(Maths, MoveTowardsStopsAtTheTargetAndNeverOvershoots) {
  struct Row {
    float current, target, maxDelta, expected;
  } rows[] = {
      {0, 1, 0.25f, 0.25f},  {0, -1, 0.25f, -0.25f}, {0.9f, 1, 0.25f, 1},
      {1, 1, 0.25f, 1},      {0, 1, 0, 0},           {0, 1, -0.5f, -0.5f},  // a negative step moves away
  };
  // In the third row 0.1 remains and the step is 0.25, so the result lands on 1 instead of 1.15.
  for (const Row& r : rows)
    EXPECT_FLOAT_EQ(moveTowards(r.current, r.target, r.maxDelta), r.expected)
        << r.current << " -> " << r.target << " by " << r.maxDelta;

  // The distance is 5 (a 3-4-5 triangle), so a step of 2.5 covers half of each component.
  expectNear(moveTowards(Vec3(0), Vec3(3, 4, 0), 2.5f), Vec3(1.5f, 2, 0), "half way along");
  expectNear(moveTowards(Vec3(0), Vec3(3, 4, 0), 10), Vec3(3, 4, 0), "arrives");
  // With zero distance there is no direction to divide out; a NaN result would fail the
  // comparison.
  expectNear(moveTowards(Vec3(1, 1, 1), Vec3(1, 1, 1), 1), Vec3(1, 1, 1), "already there");
  const Vec2 v = moveTowards(Vec2(0, 0), Vec2(0, 2), 0.5f);
  EXPECT_FLOAT_EQ(v.x, 0);
  EXPECT_FLOAT_EQ(v.y, 0.5f);
}

TEST(Maths, RoundingTakesHalvesToTheEvenNumber) {
  struct Row {
    float value, expected;
  } rows[] = {{0.5f, 0},  {1.5f, 2},  {2.5f, 2},   {3.5f, 4},   {-0.5f, 0}, {-1.5f, -2},
              {-2.5f, -2}, {2.4f, 2}, {2.6f, 3},   {-2.6f, -3}, {7, 7},     {1e9f, 1e9f}};
  for (const Row& r : rows) {
    EXPECT_EQ(roundHalfEven(r.value), r.expected) << r.value;
    // 1e9 is exact as a float and still fits an int, so the cast of the expected value is well
    // defined. For -0.5 a result of negative zero also passes, as it compares equal to 0.
    EXPECT_EQ(roundHalfEvenToInt(r.value), int(r.expected)) << r.value;
  }
  EXPECT_TRUE(std::isinf(roundHalfEven(INFINITY)));
  // Casting NaN to int is undefined in C++, so the helper must handle it before the cast.
  EXPECT_EQ(roundHalfEvenToInt(NAN), 0);
}

TEST(Maths, LookRotationTurnsTheForwardAxisAndKeepsUpUp) {
  struct Row {
    Vec3 forward;
    const char* what;
  } rows[] = {{{0, 0, 1}, "ahead"}, {{1, 0, 0}, "right"}, {{-1, 0, 0}, "left"},
              {{0, 0, -1}, "behind"}, {{1, 1, 1}, "up and right"}};
  for (const Row& r : rows) {
    const Quat q = lookRotation(r.forward);
    // Rows such as (1, 1, 1) are not unit length, while the rotated axis is, hence the normalize.
    expectNear(q * Vec3(0, 0, 1), glm::normalize(r.forward), r.what);
    // Up stays in the plane of forward and world up, on its upper side; right is level.
    EXPECT_NEAR((q * Vec3(1, 0, 0)).y, 0, 1e-4f) << r.what;
    EXPECT_GT((q * Vec3(0, 1, 0)).y, 0) << r.what;
  }
  // Looking right turns the object's right towards -z (a left-handed world).
  expectNear(lookRotation(Vec3(1, 0, 0)) * Vec3(1, 0, 0), Vec3(0, 0, -1), "right of a right turn");
  // The edges: no direction, and a direction along up.
  expectNear(lookRotation(Vec3(0)) * Vec3(0, 0, 1), Vec3(0, 0, 1), "zero forward");
  // A forward along up gives a zero cross product with it, so the sideways axis has to come from
  // elsewhere or the quaternion fills with NaN.
  const Quat straightUp = lookRotation(Vec3(0, 2, 0));
  expectNear(straightUp * Vec3(0, 0, 1), Vec3(0, 1, 0), "straight up");
  EXPECT_FALSE(std::isnan(straightUp.w));
  expectNear(lookRotation(Vec3(0, 0, 1), Vec3(1, 0, 0)) * Vec3(0, 1, 0), Vec3(1, 0, 0), "a tilted up");
}

TEST(Maths, ObjectsLookAtTargetsTheSameWay) {
  engine::testing::HeadlessApp h;
  Object* o = Object::create("Eye");
  o->setPosition({1, 2, 3});
  o->lookAt({1, 2, 13});
  expectNear(o->forward(), Vec3(0, 0, 1), "ahead");
  // From (1, 2, 3) the direction is (-10, 0, 0): lookAt takes a point in the world, not a
  // direction.
  o->lookAt({-9, 2, 3});
  expectNear(o->forward(), Vec3(-1, 0, 0), "to the left");
  // Compares the turned axis rather than the quaternions, because q and -q are the same rotation.
  expectNear(o->rotation() * Vec3(0, 0, 1), lookRotation(Vec3(-1, 0, 0)) * Vec3(0, 0, 1), "same helper");
}

}  // namespace
