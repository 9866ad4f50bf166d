// The run intro (when the runner is released, what shows and hides) and the camera rig
// (following, jumps, flights, tunnels, turning, the first-person rig and the glide).
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/InputScript.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/render/Camera.hpp"
#include "runner/LoadMainScene.hpp"
#include "runner/SmoothFollow2.hpp"
#include "tests/runner/RunFixture.hpp"

using engine::Object;
using engine::Vec3;
using run::RunScene;

namespace {

// ============================================================================ intro

struct Intro {
  // Set while the scene is built, so declared before it.
  LoadMainScene* intro = nullptr;
  Object* canvas = nullptr;
  Object* playMode = nullptr;
  // A handle, because the intro destroys this object and the test then checks that the handle has
  // become empty; a raw pointer would dangle.
  engine::Handle<Object> root;
  Object* both = nullptr;
  Object* on = nullptr;
  // Members are initialised in declaration order. Were this one first, the nullptr initialisers
  // above would run after the builder and wipe the pointers it stored.
  RunScene r;

  Intro(bool endless, float wait, float playModeWait)
      : r([&](RunScene& s) {
          // Written before the component is activated at the end of the builder, so the intro
          // finds the chosen mode when it starts.
          engine::prefs().setInt("IsInfinity", endless ? 1 : 0);
          canvas = Object::create("Canvas");
          playMode = Object::create("PlayMode");
          playMode->setActive(false);
          root = Object::create("IntroRoot");
          both = Object::create("Both");
          both->setActive(false);
          on = Object::create("On");
          on->setActive(false);
          auto* o = Object::create("LoadMainScene");
          o->setActive(false);  // set up before it becomes active, as a scene would
          intro = o->addComponent<LoadMainScene>();
          intro->WaitTime = wait;
          intro->WaitTimePlayMode = playModeWait;
          intro->MC = s.runner;
          intro->canvas = canvas;
          intro->playMode = playMode;
          intro->root = root;
          // "both" stands in the two lists on purpose: it ends up off only if enabling comes
          // before disabling. "on" is only in the first list and must stay on.
          intro->EnableObjects = {on, both};
          intro->DisableObject = {both};
          intro->BabySitterSound = run::sound("babysitter");
          o->setActive(true);
        }) {}
};

TEST(Intro, TheRunStartsAfterTheWaitAndInEndlessModeAfterThePlayModePanel) {
  // The start time is the first wait alone in level mode and the sum of both in endless mode: 1 +
  // 0.5 gives 1.5. The last row has a panel wait of 2 that level mode must ignore, so it starts at
  // 0.4.
  const struct {
    bool endless;
    float wait, playModeWait;
    double startsAt;
  } cases[] = {{false, 1, 0.5f, 1}, {true, 1, 0.5f, 1.5}, {true, 0.4f, 0, 0.4}, {false, 0.4f, 2, 0.4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.endless ? "endless " : "level ") << c.wait << " + " << c.playModeWait);
    Intro t(c.endless, c.wait, c.playModeWait);
    const double begin = engine::Time::time() - engine::Time::deltaTime();  // the frame it was enabled
    EXPECT_EQ(t.intro->_InfinityMode, c.endless);
    EXPECT_FALSE(t.canvas->activeSelf());
    bool panelShown = false;
    ASSERT_TRUE(t.r.app.stepUntil([&] {
      // The panel is sampled in every frame because it is already off again when the runner is
      // released.
      panelShown = panelShown || t.playMode->activeSelf();
      return t.r.runner->StartMovingFromIntro;
    }));
    // Two waits can each overrun by up to one frame; at 0.02 s a frame that makes 0.04, just
    // inside the tolerance.
    EXPECT_NEAR(engine::Time::time() - begin, c.startsAt, 0.041);  // each wait ends on a frame
    EXPECT_EQ(panelShown, c.endless);
    EXPECT_FALSE(t.playMode->activeSelf());
    EXPECT_TRUE(t.canvas->activeSelf());
    EXPECT_TRUE(t.intro->isLoadMainMenue);
    EXPECT_TRUE(t.on->activeSelf());
    EXPECT_FALSE(t.both->activeSelf()) << "switched on, then off";
    EXPECT_FALSE(t.root) << "the intro is gone";
  }
}

TEST(Intro, TheOpeningSoundPlaysAfterAFifthOfASecond) {
  // The five-second wait keeps the run's start well away from the sound. The steps check at 0.16 s
  // and at 0.22 s, on either side of 0.2.
  Intro t(false, 5, 0);
  t.r.app.stepFor(0.16);
  EXPECT_FALSE(t.r.played("babysitter"));
  t.r.app.stepFor(0.06);
  EXPECT_TRUE(t.r.played("babysitter"));
}

TEST(Intro, NothingAdvancesWhileTheGameIsPaused) {
  Intro t(true, 0.2f, 0.2f);
  engine::Time::setTimeScale(0);
  // Two seconds are far more than the 0.4 s both waits need, so any wait running on real time
  // would show here.
  t.r.app.stepFor(2);
  EXPECT_FALSE(t.r.runner->StartMovingFromIntro);
  EXPECT_FALSE(t.playMode->activeSelf());
  EXPECT_FALSE(t.r.played("babysitter"));
  engine::Time::setTimeScale(1);
  // Half a second covers the whole 0.4 s of waiting, none of which was used up during the pause.
  t.r.app.stepFor(0.5);
  EXPECT_TRUE(t.r.runner->StartMovingFromIntro);
}

// ============================================================================ camera

struct Camera {
  SmoothFollow2* rig = nullptr;  // set while the scene is built
  RunScene r;

  // The builder gives the rig its target, character and runner before the first frame; smooth
  // chooses between full turning and yaw only.
  explicit Camera(const char* name = "Main Camera", bool smooth = true)
      : r([&](RunScene& s) {
          auto* o = Object::create(name);
          o->addComponent<engine::Camera>();
          rig = o->addComponent<SmoothFollow2>();
          rig->target = &s.runner->obj();
          rig->Ch = s.ch;
          rig->Mc = s.runner;
          rig->smoothRotation = smooth;
          // A bit mask, not a layer number, so the obstacle layer is shifted into its bit.
          rig->_Layer = 1 << run::kObstacleLayer;
        }) {}
  Vec3 at() const { return rig->obj().position(); }
  Vec3 runner() const { return r.runner->obj().position(); }
  // Plays a new script with the key at time 0. The press takes effect in a later step, so callers
  // step the app afterwards.
  void press(engine::Key key) {
    engine::InputScript s;
    s.pressKey(0, key);
    engine::Input::get().play(s);
  }
};

TEST(Camera, StartsBehindTheRunnerLookingAtIt) {
  Camera c;
  EXPECT_EQ(SmoothFollow2::Instance.get(), c.rig);
  const Vec3 start(0, 1.67933f + 3, -3);
  EXPECT_NEAR(glm::distance(c.at(), start), 0, 0.05f) << "placed, then one frame of following";
  const Vec3 look = c.rig->obj().forward();
  const Vec3 toRunner = glm::normalize(c.runner() - c.at());
  // Both vectors have length one, so a dot product above 0.99 means the camera looks less than
  // about 8 degrees past the runner.
  EXPECT_GT(glm::dot(look, toRunner), 0.99f);
}

TEST(Camera, ALaneChangeIsFollowedAtOnceAndAJumpHoldsTheHeight) {
  Camera c;
  c.r.waitForTheDog();
  c.r.release();
  c.r.app.stepFor(1);
  const float grounded = c.at().y;
  EXPECT_NEAR(grounded - c.runner().y, 3, 0.05f);
  c.press(engine::Key::RightArrow);
  for (int i = 0; i < 20; ++i) {
    c.r.app.step();
    // Checked in every frame of the lane change: sideways the rig copies the runner without any
    // lag, and it stays 3 behind.
    EXPECT_FLOAT_EQ(c.at().x, c.runner().x);
    EXPECT_NEAR(c.at().z, c.runner().z - 3, 1e-4f);
  }
  c.press(engine::Key::UpArrow);
  c.r.app.step();
  c.r.app.step();
  // Without this the loop below could end at once and pass without having checked a jump.
  ASSERT_FALSE(c.r.ch->isGrounded());
  const float held = c.at().y;
  for (int i = 0; i < 10 && !c.r.ch->isGrounded(); ++i) {
    c.r.app.step();
    // Asked again after the step, because the runner may have landed in it and the height is then
    // no longer held.
    if (!c.r.ch->isGrounded()) {
      EXPECT_EQ(c.at().y, held) << "in the jump";
    }
    EXPECT_NEAR(c.at().z, c.runner().z - 3, 1e-4f);
  }
}

TEST(Camera, AFlightStandsFiveFurtherBack) {
  Camera c;
  c.r.runner->isFlying = true;
  // Two seconds let the rig settle; the distance then is the usual 3 plus 5, so 8 behind, while
  // the height stays 3 above.
  c.r.app.stepFor(2);
  EXPECT_NEAR(c.at().z, c.runner().z - 8, 1e-4f);
  EXPECT_NEAR(c.at().y, c.runner().y + 3, 0.01f);
}

TEST(Camera, TheTunnelLowersTheRigWhileFlying) {
  // The pairs bracket two limits: a "Tunnel" counts from less than 100 ahead, and a "TunnelExt"
  // clears the flag from less than 10. The check that clears it still returns true, so the result
  // changes one call later. A runner that isn't flying gets false and the flag is cleared.
  const struct {
    const char* tag;
    float ahead;
    bool inTunnelBefore, flying, result, inTunnelAfter;
  } cases[] = {
      {"Tunnel", 99, false, true, true, true},     {"Tunnel", 101, false, true, false, false},
      {"TunnelExt", 9.9f, true, true, true, false}, {"TunnelExt", 10.1f, true, true, true, true},
      {"Tunnel", 50, false, false, false, false},   {"Untagged", 5, true, false, false, false},
      {"Untagged", 50, false, true, false, false},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(testing::Message() << t.tag << " at " << t.ahead << (t.flying ? " flying" : " landed"));
    Camera c;
    c.rig->setEnabled(false);  // the checks below are the only ones
    c.r.runner->isFlying = t.flying;
    // The box is 1 deep and placed by its centre, so the extra 0.5 puts its near face exactly at
    // the distance under test: 99 gives a centre at 99.5 and a face at 99.
    c.r.obstacle(t.tag, c.at() + Vec3(0, 0, t.ahead + 0.5f), Vec3(4, 4, 1));
    c.r.app.step();
    // Set after the step and right before the call, so the result depends on this value alone.
    c.rig->FCheck = t.inTunnelBefore;
    EXPECT_EQ(c.rig->CheckForCollistion(), t.result);
    EXPECT_EQ(c.rig->FCheck, t.inTunnelAfter);
  }
}

TEST(Camera, InATunnelTheRigDropsByTheDeduction) {
  Camera c;
  c.r.runner->isFlying = true;
  // 40 ahead lies inside the tunnel range. After settling, the rig stands at +3 - 5, that is 2
  // below the runner's position.
  c.r.obstacle("Tunnel", c.at() + Vec3(0, 0, 40), Vec3(4, 4, 1));
  c.r.app.stepFor(3);
  EXPECT_TRUE(c.rig->FCheck);
  EXPECT_NEAR(c.at().y, c.runner().y + 3 - 5, 0.01f);
  c.r.runner->isFlying = false;  // landing ends tunnel mode at once
  c.r.app.step();
  EXPECT_FALSE(c.rig->FCheck);
}

TEST(Camera, WithoutSmoothTurningOnlyTheYawFollows) {
  Camera c("Main Camera", false);
  c.rig->rotationOffSet = Vec3(3, 0, 0);
  // The pitch of 20 is a marker: the rig must leave it alone and change only the yaw.
  c.rig->obj().setEulerAngles(Vec3(20, 0, 0));
  c.r.app.step();
  const Vec3 e = c.rig->obj().eulerAngles();
  EXPECT_NEAR(e.x, 20, 0.01f);
  // The remainder makes a roll of 360 count as 0.
  EXPECT_NEAR(std::fmod(e.z + 360, 360), 0, 0.01f);
  EXPECT_NEAR(e.y, 45, 0.01f) << "looking at a point 3 aside, 3 ahead";
}

TEST(Camera, TheFirstPersonRigFollowsWithoutDrawingUnlessChosen) {
  for (const int firstPerson : {0, 1}) {
    SCOPED_TRACE(firstPerson);
    SmoothFollow2* fps = nullptr;
    RunScene r([&](RunScene& s) {
      engine::prefs().setInt("IsFirstPersonView", firstPerson);
      auto* main = Object::create("Main Camera");
      main->addComponent<engine::Camera>();
      auto* mainRig = main->addComponent<SmoothFollow2>();
      mainRig->target = &s.runner->obj();
      auto* other = Object::create("Camera FPS");
      // Left inactive so that only the main rig, through otherCamera, can switch it on.
      other->setActive(false);
      other->addComponent<engine::Camera>();
      fps = other->addComponent<SmoothFollow2>();
      fps->target = &s.runner->obj();
      fps->Ch = s.ch;
      fps->Mc = s.runner;
      // A negative distance places this rig in front of the runner's centre: z - (-0.5) is the +
      // 0.5 checked at the end.
      fps->distance = -0.5f;
      fps->height = 0.8f;
      mainRig->otherCamera = other;
    });
    r.app.step();
    ASSERT_TRUE(fps->obj().activeSelf()) << "the main rig activates it";
    EXPECT_EQ(SmoothFollow2::Instance.get(), fps) << "it started last";
    // Only the camera component depends on the preference; the rig's object is active and follows
    // in both cases.
    EXPECT_EQ(fps->getComponent<engine::Camera>()->enabled(), firstPerson == 1);
    r.waitForTheDog();
    r.release();
    r.app.stepFor(1);
    EXPECT_NEAR(fps->obj().position().z, r.runner->obj().position().z + 0.5f, 1e-4f);
  }
}

TEST(Camera, TheGlideStartsASecondLaterAndTwoGlidesBothPull) {
  Camera c;
  const Vec3 a(10, 20, 30), b(-10, 20, 30);
  c.rig->MoveToCat(a);
  // Taken before any step, so the comparison after 0.9 s shows that the glide hasn't begun.
  const Vec3 still = c.at();
  c.r.app.stepFor(0.9);
  EXPECT_EQ(c.at(), still);
  c.r.app.stepFor(3);
  EXPECT_NEAR(glm::distance(c.at(), a), 0, 1e-3f);
  // The first glide isn't cancelled by the second. With targets at x 10 and -10 the camera ends
  // near 0, while z, the same in both, still reaches 30.
  c.rig->MoveToCat(b);
  c.r.app.stepFor(4);
  EXPECT_LT(std::abs(c.at().x), 1) << "pulled both ways, it settles between the two";
  EXPECT_NEAR(c.at().z, 30, 1e-3f);
}

}  // namespace
