// The character controller: sliding along walls, standing on floors and steps, its collision
// flags, the hit calls of each move, and triggers that it passes without being stopped.
#include <algorithm>
#include <cmath>

#include "PhysicsFixture.hpp"

using namespace physics_test;

namespace {

class PhysicsControllerTest : public PhysicsTest {
 protected:
  // A floor whose top is at y = 0, and a runner standing on it (capsule 2 high, radius 0.5).
  void SetUp() override {
    floor_ = box("Floor", Vec3(0, -0.5f, 0), Vec3(100, 1, 100));
    runner_ = Object::create("Runner");
    runner_->setPosition(Vec3(0, 1.2f, 0));
    cc_ = runner_->addComponent<CharacterController>();
    log_ = listen(runner_, "runner");
    settle();
  }
  // Lets it fall onto what is below it.
  void settle() {
    for (int i = 0; i < 20; ++i) cc_->move(Vec3(0, -0.2f, 0));
    take();
    log_->controllerHits.clear();
  }
  float bottom() const { return runner_->position().y - 1.0f; }

  Object* floor_ = nullptr;
  Object* runner_ = nullptr;
  CharacterController* cc_ = nullptr;
  ContactLog* log_ = nullptr;
};

TEST_F(PhysicsControllerTest, StandsOnTheFloorAtItsSkinWidthAndIsGrounded) {
  EXPECT_TRUE(cc_->isGrounded());
  EXPECT_NEAR(bottom(), cc_->skinWidth(), 2e-3f);
  // Standing still keeps it grounded.
  EXPECT_EQ(cc_->move(Vec3(0)), CollisionFlags::Below);
  EXPECT_TRUE(cc_->isGrounded());
  EXPECT_NEAR(bottom(), cc_->skinWidth(), 2e-3f);
}

TEST_F(PhysicsControllerTest, SlidesAlongAWallInsteadOfStopping) {
  box("Wall", Vec3(2, 1, 0), Vec3(1, 4, 40));  // its face at x = 1.5
  runner_->setPosition(Vec3(0.5f, runner_->position().y, 0));
  const CollisionFlags f = cc_->move(Vec3(1, 0, 1));  // diagonally into the wall
  EXPECT_TRUE(any(f & CollisionFlags::Sides));
  EXPECT_TRUE(any(f & CollisionFlags::Below));
  const Vec3 p = runner_->position();
  EXPECT_NEAR(p.x, 1.5f - 0.5f - cc_->skinWidth(), 2e-3f);  // against the wall
  EXPECT_GT(p.z, 0.99f);                                      // the sideways part kept going
  EXPECT_LT(p.z, 1.01f);
  EXPECT_NEAR(bottom(), cc_->skinWidth(), 2e-3f);
}

TEST_F(PhysicsControllerTest, RotatedWallIsRespected) {
  // A wall turned 45 degrees about y runs along (1, 0, 1): moving along +x the runner is
  // turned aside towards +z and never comes closer to it than its radius.
  Object* wall = box("Wall", Vec3(3, 1, 0), Vec3(0.5f, 4, 20));
  wall->setEulerAngles(Vec3(0, 45, 0));
  world().syncTransforms();
  const geom::Shape shape = wall->getComponent<Collider>()->worldShape();
  for (int i = 0; i < 40; ++i) {
    cc_->move(Vec3(0.1f, -0.05f, 0));
    const Vec3 p = runner_->position();
    ASSERT_GE(geom::signedDistance(shape, Vec3(p.x, 1.0f, p.z)), cc_->radius() + cc_->skinWidth() - 2e-3f) << i;
  }
  const Vec3 p = runner_->position();
  EXPECT_GT(p.z, 0.5f);
  EXPECT_GT(p.x, 2.0f);
  EXPECT_TRUE(any(cc_->collisionFlags() & CollisionFlags::Sides));
}

struct StepCase {
  const char* name;
  float stepHeight;
  bool climbs;
};

class PhysicsStepTest : public PhysicsControllerTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(PhysicsStepTest, ClimbsStepsUpToItsStepOffset) {
  const StepCase& sc = GetParam();
  box("Step", Vec3(3, sc.stepHeight * 0.5f, 0), Vec3(2, sc.stepHeight, 4));
  for (int i = 0; i < 30; ++i) cc_->move(Vec3(0.1f, -0.05f, 0));
  const Vec3 p = runner_->position();
  if (sc.climbs) {
    EXPECT_GT(p.x, 2.5f) << sc.name;
    EXPECT_NEAR(bottom(), sc.stepHeight + cc_->skinWidth(), 3e-3f) << sc.name;
  } else {
    // Stopped where its rounded bottom (skin included) meets the step's edge or face.
    const float r = 0.5f + cc_->skinWidth(), below = r - sc.stepHeight;
    const float reach = below > 0 ? std::sqrt(r * r - below * below) : r;
    EXPECT_NEAR(p.x, 2.0f - reach, 3e-3f) << sc.name;
    EXPECT_NEAR(bottom(), cc_->skinWidth(), 3e-3f) << sc.name;
    EXPECT_TRUE(any(cc_->collisionFlags() & CollisionFlags::Sides)) << sc.name;
  }
  EXPECT_TRUE(cc_->isGrounded()) << sc.name;
}

INSTANTIATE_TEST_SUITE_P(Steps, PhysicsStepTest,
                         ::testing::Values(StepCase{"kerb", 0.15f, true}, StepCase{"just_under_offset", 0.28f, true},
                                           StepCase{"too_high", 0.45f, false}, StepCase{"wall_height", 1.5f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FlagCase {
  const char* name;
  Vec3 start;   // runner position
  Vec3 motion;
  CollisionFlags expected;
};

class PhysicsFlagTest : public PhysicsControllerTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(PhysicsFlagTest, ReportsWhatTheMoveTouched) {
  const FlagCase& fc = GetParam();
  box("Ceiling", Vec3(-20, 3.5f, 0), Vec3(10, 1, 10));  // underside at y = 3, over x < -15
  box("Wall", Vec3(20, 1, 0), Vec3(1, 4, 40));           // face at x = 19.5
  runner_->setPosition(fc.start);
  cc_->move(Vec3(0, -0.01f, 0));  // settle where it stands
  EXPECT_EQ(cc_->move(fc.motion), fc.expected) << fc.name;
  EXPECT_EQ(cc_->collisionFlags(), fc.expected) << fc.name;
  EXPECT_EQ(cc_->isGrounded(), any(fc.expected & CollisionFlags::Below)) << fc.name;
}

INSTANTIATE_TEST_SUITE_P(
    Flags, PhysicsFlagTest,
    ::testing::Values(FlagCase{"walking", Vec3(0, 1.08f, 0), Vec3(0.2f, -0.1f, 0), CollisionFlags::Below},
                      FlagCase{"in_the_air", Vec3(0, 5, 0), Vec3(0.2f, -0.1f, 0), CollisionFlags::None},
                      FlagCase{"jumping_up_free", Vec3(0, 1.08f, 0), Vec3(0, 0.5f, 0), CollisionFlags::None},
                      // Rising off the floor by less than its ground probe still leaves it.
                      FlagCase{"rising_slowly", Vec3(0, 1.08f, 0), Vec3(0, 0.01f, 0), CollisionFlags::None},
                      FlagCase{"small_hop_sideways", Vec3(0, 1.08f, 0), Vec3(0.2f, 0.02f, 0), CollisionFlags::None},
                      FlagCase{"head_on_ceiling", Vec3(-20, 1.08f, 0), Vec3(0, 1.5f, 0), CollisionFlags::Above},
                      FlagCase{"into_wall_airborne", Vec3(18.8f, 2, 0), Vec3(0.5f, 0, 0), CollisionFlags::Sides},
                      FlagCase{"into_wall_walking", Vec3(18.8f, 1.08f, 0), Vec3(0.5f, -0.1f, 0),
                               CollisionFlags::Sides | CollisionFlags::Below}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsControllerTest, FallsUnderGravityAndLandsGrounded) {
  runner_->setPosition(Vec3(0, 6, 0));
  float fall = 0;
  int steps = 0;
  do {
    fall -= 15.0f * 0.02f;
    cc_->move(Vec3(0, fall * 0.02f, 0));
    ++steps;
  } while (!cc_->isGrounded() && steps < 200);
  EXPECT_GT(steps, 20);
  EXPECT_TRUE(cc_->isGrounded());
  EXPECT_NEAR(bottom(), cc_->skinWidth(), 2e-3f);
}

TEST_F(PhysicsControllerTest, HitCallbackOncePerSolidPerMove) {
  box("Wall", Vec3(2, 1, 0), Vec3(1, 4, 40));
  box("Crate", Vec3(0, 1, 2), Vec3(1, 2, 1));
  runner_->setPosition(Vec3(0.9f, runner_->position().y, 0.9f));
  log_->controllerHits.clear();
  cc_->move(Vec3(0.3f, -0.05f, 0.3f));  // into the corner between wall and crate, on the floor
  Calls calls = take();
  std::sort(calls.begin(), calls.end());
  EXPECT_EQ(calls, (Calls{"runner.ccHit:Crate", "runner.ccHit:Floor", "runner.ccHit:Wall"}));
  for (const auto& h : log_->controllerHits) {
    EXPECT_EQ(h.controller, cc_);
    if (h.collider->obj().name() == "Wall") {
      EXPECT_NEAR(h.normal.x, -1.0f, 1e-3f);
      EXPECT_NEAR(h.point.x, 1.5f, 2e-3f);
    }
    if (h.collider->obj().name() == "Floor") {
      EXPECT_GT(h.normal.y, 0.99f);
    }
  }
  // A second move gets its own calls.
  cc_->move(Vec3(0.1f, -0.05f, 0));
  calls = take();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "runner.ccHit:Wall"), 1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "runner.ccHit:Floor"), 1);
}

TEST_F(PhysicsControllerTest, PushedOutOfASolidThatMovedIntoIt) {
  Object* car = box("Car", Vec3(3, 1, 0), Vec3(2, 2, 2));
  car->setPosition(Vec3(1.2f, 1, 0));  // its face now at x = 0.2, inside the runner
  world().syncTransforms();
  const CollisionFlags f = cc_->move(Vec3(0, 0, 0.1f));
  EXPECT_TRUE(any(f & CollisionFlags::Sides));
  EXPECT_LE(runner_->position().x, 0.2f - 0.5f + 1e-3f);
  const Calls calls = take();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "runner.ccHit:Car"), 1);
}

TEST_F(PhysicsControllerTest, TriggersDoNotBlockButReportAtTheNextStep) {
  Object* coin = box("Coin", Vec3(1.5f, 1, 0), Vec3(1), true);
  listen(coin, "coin");
  cc_->move(Vec3(1.5f, -0.05f, 0));
  EXPECT_NEAR(runner_->position().x, 1.5f, 1e-3f);
  EXPECT_EQ(take(), (Calls{"runner.ccHit:Floor"}));  // no hit call for a trigger, no contact call yet
  step();
  const Calls calls = take();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "coin.enter:Runner"), 1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "runner.enter:Coin"), 1);
}

TEST_F(PhysicsControllerTest, ShapeChangesAtRunTimeTakeEffect) {
  // Sliding under a bar: 1.2 above the floor, too low for the standing capsule.
  box("Bar", Vec3(3, 1.7f, 0), Vec3(1, 1, 4));  // underside at 1.2
  cc_->setHeight(0.9f);
  cc_->setRadius(0.35f);
  cc_->setCenter(Vec3(0, -0.5f, 0));
  settle();
  for (int i = 0; i < 60; ++i) cc_->move(Vec3(0.1f, -0.05f, 0));
  EXPECT_GT(runner_->position().x, 4.0f);
  // Standing up again under open sky works; the raised capsule then meets the bar's side.
  cc_->setHeight(2.0f);
  cc_->setRadius(0.5f);
  cc_->setCenter(Vec3(0));
  settle();
  for (int i = 0; i < 60; ++i) cc_->move(Vec3(-0.1f, -0.05f, 0));
  EXPECT_NEAR(runner_->position().x, 3.5f + 0.5f + cc_->skinWidth(), 3e-3f);
}

TEST_F(PhysicsControllerTest, ClimbsGentleSlopesButNotSteepOnes) {
  Object* ramp = box("Ramp", Vec3(4, 0, 0), Vec3(8, 0.2f, 4));
  ramp->setEulerAngles(Vec3(0, 0, 30));  // rising towards +x at 30 degrees
  for (int i = 0; i < 60; ++i) cc_->move(Vec3(0.1f, -0.1f, 0));
  EXPECT_GT(bottom(), 0.9f);
  EXPECT_TRUE(cc_->isGrounded());

  runner_->setPosition(Vec3(3, 1.08f, 10));
  Object* cliff = box("Cliff", Vec3(4, 0, 10), Vec3(8, 0.2f, 4));
  cliff->setEulerAngles(Vec3(0, 0, 60));
  world().syncTransforms();
  settle();
  for (int i = 0; i < 100; ++i) cc_->move(Vec3(0.02f, -0.1f, 0));  // small steps, as at a slow walk
  EXPECT_LT(bottom(), 0.45f);
  EXPECT_LT(runner_->position().x, 3.9f);
}

TEST_F(PhysicsControllerTest, VelocityIsTheDistanceMovedOverTheStepTime) {
  // Inside a physics step the step time is the fixed 0.02 s.
  class Walker : public Component {
   public:
    void fixedUpdate() override {
      getComponent<CharacterController>()->move(Vec3(0.1f, -0.01f, 0));
      seen = getComponent<CharacterController>()->velocity();
    }
    Vec3 seen{0};
  };
  auto* w = runner_->addComponent<Walker>();
  step(2);
  EXPECT_NEAR(w->seen.x, 5.0f, 1e-3f);
  EXPECT_NEAR(w->seen.y, 0.0f, 1e-3f);
}

}  // namespace

namespace {

// A footstep sound that plays once and removes itself at once.
class RemoveSelfOnHit : public Component, public ContactListener {
 public:
  void onControllerColliderHit(const ControllerColliderHit&) override { destroyImmediate(static_cast<Component*>(this)); }
};

TEST_F(PhysicsControllerTest, HitListenerRemovingItselfDoesNotHideTheNextOne) {
  runner_->addComponent<RemoveSelfOnHit>();
  ContactLog* after = listen(runner_, "after");
  cc_->move(Vec3(0.1f, -0.05f, 0));
  EXPECT_EQ(std::count(journal_->begin(), journal_->end(), "after.ccHit:Floor"), 1);
  EXPECT_EQ(after->controllerHits.size(), 1u);
}

// A pit that removes the runner at once when it touches it.
class RemoveRunnerOnHit : public Component, public ContactListener {
 public:
  void onControllerColliderHit(const ControllerColliderHit&) override { destroyImmediate(object()); }
};

TEST_F(PhysicsControllerTest, HitHandlerRemovingTheRunnerAtOnceIsSafe) {
  box("Wall", Vec3(2, 1, 0), Vec3(1, 4, 40));
  runner_->addComponent<RemoveRunnerOnHit>();
  cc_->move(Vec3(2, -0.05f, 0));  // meets the floor and the wall: the first call removes it
  EXPECT_EQ(findIncludingInactive("Runner"), nullptr);
  step(2);
  EXPECT_EQ(world().colliderCount(), 2u);
}

}  // namespace
