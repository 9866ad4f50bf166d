/*
 * Walks a single agent over the ground on a hand-stepped clock and checks its position, speed and
 * facing. The app is made before the agent, because the agent moves only when that app steps.
 * Expected positions are speed times the seconds stepped, so changing a step length changes the
 * numbers as well.
 */
#include <gtest/gtest.h>

#include "engine/anim/NavAgent.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/testing/HeadlessApp.hpp"

using namespace engine;
using engine::testing::HeadlessApp;

namespace {

NavAgent* makeCat(Vec3 at, float speed, float stoppingDistance) {
  Object* cat = Object::create("Cat");
  cat->setPosition(at);
  auto* agent = cat->addComponent<NavAgent>();
  agent->speed = speed;
  agent->stoppingDistance = stoppingDistance;
  return agent;
}

// The level map's cat walking to a stage point: it gets there and stops within the stopping
// distance, keeping its height.
TEST(NavAgent, WalksToItsDestinationAndStops) {
  struct Row {
    const char* name;
    float stoppingDistance;
  } rows[] = {{"exactly there", 0.0f}, {"short of it", 1.5f}};
  for (const Row& r : rows) {
    HeadlessApp app;
    NavAgent* cat = makeCat(Vec3(0, 0.5f, 0), 2.0f, r.stoppingDistance);
    cat->setDestination(Vec3(6, 3, 8));  // 10 away on the ground; its height is ignored
    EXPECT_NEAR(cat->remainingDistance(), 10.0f, 1e-5) << r.name;
    // A quarter second at speed 2 covers 0.5, which leaves 9.5 of the 10.
    app.step(0.25);
    EXPECT_NEAR(glm::length(cat->velocity()), 2.0f, 1e-4) << r.name;
    // The goal lies 6 along x and 8 along z, so a straight walk keeps x / z at 6 / 8 = 0.75.
    EXPECT_NEAR(cat->velocity().x / cat->velocity().z, 0.75f, 1e-4) << r.name << ": straight at it";
    EXPECT_NEAR(cat->remainingDistance(), 9.5f, 1e-4) << r.name;
    EXPECT_FALSE(cat->arrived()) << r.name;

    // The whole way takes 10 / 2 = 5 s, so 6 s more is ample for both rows.
    app.stepFor(6.0);
    EXPECT_TRUE(cat->arrived()) << r.name;
    EXPECT_LE(cat->remainingDistance(), r.stoppingDistance + 1e-3f) << r.name;
    EXPECT_NEAR(cat->remainingDistance(), r.stoppingDistance, 1e-3) << r.name << ": no further than needed";
    EXPECT_EQ(cat->velocity(), Vec3(0)) << r.name;
    EXPECT_FLOAT_EQ(cat->obj().position().y, 0.5f) << r.name;
    const Vec3 there = cat->obj().position();
    app.stepFor(1.0);
    EXPECT_EQ(cat->obj().position(), there) << r.name << ": stays";
  }
}

TEST(NavAgent, FacesWhereItWalks) {
  HeadlessApp app;
  NavAgent* cat = makeCat(Vec3(0), 1.0f, 0.0f);
  cat->setDestination(Vec3(5, 0, 0));
  app.step(0.1);
  const Vec3 f = cat->obj().forward();
  EXPECT_NEAR(f.x, 1.0f, 1e-5);
  EXPECT_NEAR(f.z, 0.0f, 1e-5);
}

TEST(NavAgent, StandsWhileStoppedPausedOrWithoutDestination) {
  HeadlessApp app;
  NavAgent* cat = makeCat(Vec3(0), 2.0f, 0.0f);
  app.step(0.25);
  EXPECT_EQ(cat->obj().position(), Vec3(0));
  EXPECT_FLOAT_EQ(cat->remainingDistance(), 0.0f);

  cat->setDestination(Vec3(0, 0, 10));
  cat->setStopped(true);
  // One second at speed 2 would carry it 2 units if the stop did not hold.
  app.steps(4, 0.25);
  EXPECT_EQ(cat->obj().position(), Vec3(0));
  EXPECT_EQ(cat->velocity(), Vec3(0));
  EXPECT_TRUE(cat->isStopped());

  // The destination given before the stop is still in force: nothing sets it again before the walk
  // below.
  cat->setStopped(false);
  Time::setTimeScale(0.0f);
  app.steps(4, 0.25);
  EXPECT_EQ(cat->obj().position(), Vec3(0));
  Time::setTimeScale(1.0f);
  app.step(0.25);
  EXPECT_NEAR(cat->obj().position().z, 0.5f, 1e-5);

  cat->setDestination(Vec3(0, 0, -10));  // a new destination turns it round at once
  // From z = 0.5 one step of 0.5 the other way ends at 0, so no time is lost in turning.
  app.step(0.25);
  EXPECT_NEAR(cat->obj().position().z, 0.0f, 1e-5);
}

}  // namespace
