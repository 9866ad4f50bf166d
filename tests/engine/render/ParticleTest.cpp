/*
 * Steps particle systems through a headless app in frames of 0.25 s and compares counts,
 * positions, sizes and colours with values worked out by hand. makeSystem configures a system on
 * an inactive object and then activates it, so settings are in place when play on awake takes
 * effect. A HeadlessApp has to be constructed before that. The parameterised cases cover emission
 * and lifetime, and the single tests cover play, pause and stop, child systems, simulation space
 * and seeding.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/testing/HeadlessApp.hpp"

using namespace engine;
using engine::testing::HeadlessApp;
using engine::testing::HeadlessOptions;

namespace {

// Frames of a quarter second: exact in binary, so lifetimes end on a known frame.
HeadlessOptions quarterSeconds() {
  HeadlessOptions o;
  o.frameTime = 0.25;
  return o;
}

// Setup runs while the object is inactive, so it may also emit particles or set the time scale
// before the first frame.
ParticleSystem* makeSystem(const std::function<void(ParticleSystem&)>& setup) {
  Object* o = Object::create("Sparkles");
  o->setActive(false);  // set up first, then wake it (as a scene build does)
  auto* ps = o->addComponent<ParticleSystem>();
  setup(*ps);
  o->setActive(true);
  return ps;
}

struct CountCase {
  // Becomes part of the GoogleTest name, so it must be unique and made of letters, digits or
  // underscores.
  std::string name;
  std::function<void(ParticleSystem&)> setup;
  std::vector<int> countAfterFrame;  // particle count after each quarter-second frame
};
void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

class ParticleCounts : public ::testing::TestWithParam<CountCase> {};

TEST_P(ParticleCounts, FollowEmissionAndLifetime) {
  HeadlessApp h(quarterSeconds());
  ParticleSystem* ps = makeSystem(GetParam().setup);
  for (size_t f = 0; f < GetParam().countAfterFrame.size(); ++f) {
    h.step();
    EXPECT_EQ(ps->particleCount(), GetParam().countAfterFrame[f]) << "after frame " << f + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(
    ParticleSystem, ParticleCounts,
    ::testing::Values(
        CountCase{"EmittedParticlesDieAfterTheirLifetime",
                  [](ParticleSystem& p) {
                    p.playOnAwake = false;
                    p.startLifetime = 1.0f;
                    // Emitted before the first frame, these particles age in it too: 0.75 s after
                    // three frames, and 1.0 s, their lifetime, on the fourth.
                    p.emit(5);
                  },
                  {5, 5, 5, 0, 0}},
        CountCase{"RateOverTime",
                  [](ParticleSystem& p) {
                    // 10 a second is 2.5 a frame. The fraction is carried over, not dropped, so
                    // the totals 2.5, 5, 7.5 and 10 show as 2, 5, 7 and 10.
                    p.rateOverTime = 10;
                    p.startLifetime = 100;
                  },
                  {2, 5, 7, 10}},
        CountCase{"BurstsEachCycle",
                  [](ParticleSystem& p) {
                    p.rateOverTime = 0;
                    p.duration = 1;
                    // A burst fires in the frame that starts at its time: the one at 0.5 s belongs
                    // to frame 3 (0.5 to 0.75), not to frame 2, which ends there. Frame 5 starts
                    // the second cycle with another 30, and frame 7 adds 5.
                    p.bursts = {{0.0f, 30}, {0.5f, 5}};
                    p.startLifetime = 100;
                  },
                  {30, 30, 35, 35, 65, 65, 70}},
        CountCase{"OneCycleWhenNotLooping",
                  [](ParticleSystem& p) {
                    p.loop = false;
                    p.duration = 0.5f;
                    // 2 particles a frame for the two frames of the cycle make 4. New particles do
                    // not age in the frame that emits them, so the first pair dies in frame 5 and
                    // the second in frame 6.
                    p.rateOverTime = 8;
                    p.startLifetime = 1.0f;
                  },
                  {2, 4, 4, 4, 2, 0, 0}},
        CountCase{"StartDelay",
                  [](ParticleSystem& p) {
                    // The delay uses up the first two frames; after that 4 a second gives one
                    // particle a frame.
                    p.startDelay = 0.5f;
                    p.rateOverTime = 4;
                    p.startLifetime = 100;
                  },
                  {0, 0, 1, 2}},
        CountCase{"CappedAtMaxParticles",
                  [](ParticleSystem& p) {
                    p.maxParticles = 12;
                    // A burst larger than the free room is cut to what fits: 12 of the 50 appear,
                    // and the count stays there.
                    p.bursts = {{0.0f, 50}};
                    p.startLifetime = 100;
                  },
                  {12, 12}},
        CountCase{"TimeScaleZeroFreezes",
                  [](ParticleSystem& p) {
                    Time::setTimeScale(0);
                    p.rateOverTime = 100;
                  },
                  {0, 0}},
        CountCase{"UnscaledTimeRunsThroughAPause",
                  [](ParticleSystem& p) {
                    Time::setTimeScale(0);
                    p.useUnscaledTime = true;
                    // The frame still lasts 0.25 s in unscaled time, so one particle appears a
                    // frame although scaled time stands still.
                    p.rateOverTime = 4;
                  },
                  {1, 2}}),
    [](const auto& info) { return info.param.name; });

TEST(ParticleSystem, AliveUntilTheLastParticleDies) {
  HeadlessApp h(quarterSeconds());
  ParticleSystem* ps = makeSystem([](ParticleSystem& p) {
    p.startLifetime = 0.5f;
    p.rateOverTime = 4;
  });
  h.step();
  EXPECT_TRUE(ps->isPlaying());
  ps->stop();
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(ps->isAlive()) << "the particle in flight finishes its life";
  // The single particle was born in the first frame and lives 0.5 s, which is two more frames.
  h.steps(2);
  EXPECT_FALSE(ps->isAlive());
  EXPECT_TRUE(ps->isStopped());
  ps->play();
  // Playing counts as alive even before a particle has been emitted.
  EXPECT_TRUE(ps->isAlive());
  h.step();
  // With true, stop also removes the particles in flight, unlike the plain stop() above.
  ps->stop(true);
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST(ParticleSystem, AliveIncludingChildren) {
  HeadlessApp h(quarterSeconds());
  ParticleSystem* parent = makeSystem([](ParticleSystem& p) {
    p.rateOverTime = 0;
    p.loop = false;
    p.duration = 0.25f;
  });
  // A grandchild that lives longer than the parent (smoke after the flash).
  Object* child = Object::create("Child", &parent->obj());
  ParticleSystem* smoke = makeSystem([](ParticleSystem& p) {
    p.startLifetime = 1.0f;
    p.loop = false;
    p.duration = 0.25f;
    p.rateOverTime = 0;
  });
  // Child has no particle system of its own, so isAlive on the parent has to look past it to reach
  // the smoke.
  smoke->obj().setParent(child, false);
  h.step();
  smoke->emit(1);
  h.step();
  ASSERT_FALSE(parent->isAlive(false)) << "the parent itself is done";
  EXPECT_TRUE(parent->isAlive()) << "its grandchild still has a particle";
  EXPECT_TRUE(parent->isAlive(true));
  child->setActive(false);
  EXPECT_FALSE(parent->isAlive()) << "systems on inactive children do not count";
  child->setActive(true);
  // Deactivating the child cleared the smoke's particles, so a new one is needed to watch the
  // family die out. It lives four frames, and the fifth step is a margin.
  smoke->emit(1);
  h.steps(5);
  EXPECT_FALSE(smoke->isAlive());
  EXPECT_FALSE(parent->isAlive()) << "all particles of the family have died";
}

TEST(ParticleSystem, PauseHoldsEverything) {
  HeadlessApp h(quarterSeconds());
  ParticleSystem* ps = makeSystem([](ParticleSystem& p) { p.rateOverTime = 4; });
  h.step();
  ps->pause();
  const Vec3 where = ps->particles()[0].position;
  h.steps(4);
  EXPECT_EQ(ps->particleCount(), 1);
  EXPECT_EQ(ps->particles()[0].position, where);
  ps->play();
  // One frame adds one particle. If the second spent paused were caught up, there would be four
  // more.
  h.step();
  EXPECT_EQ(ps->particleCount(), 2);
}

TEST(ParticleSystem, ParticlesFlyAndFall) {
  HeadlessApp h(quarterSeconds());
  ParticleSystem* ps = makeSystem([](ParticleSystem& p) {
    p.playOnAwake = false;
    // No cone angle and no radius leave no random spread, so the particle starts at the origin and
    // flies exactly along forward.
    p.shapeAngle = 0;
    p.shapeRadius = 0;
    p.startSpeed = 2;
    p.gravityModifier = 1;
  });
  ps->obj().setEulerAngles({0, 90, 0});  // forward is +x
  ps->emit(1);
  h.step();
  const Particle& p = ps->particles()[0];
  // One frame of gravity. The object is turned about y, so the y component is the same in its own
  // frame and in the world. The speed of 2 covers 0.5 along x in the same 0.25 s.
  EXPECT_NEAR(p.velocity.y, -9.81f * 0.25f, 1e-4f);
  EXPECT_NEAR(ps->worldPosition(p).x, 0.5f, 1e-4f) << "leaves along the object's forward";
  EXPECT_LT(ps->worldPosition(p).y, 0.0f);
}

TEST(ParticleSystem, WorldSpaceParticlesStayBehindAMovingObject) {
  HeadlessApp h(quarterSeconds());
  auto setup = [](ParticleSpace space) {
    return [space](ParticleSystem& p) {
      p.playOnAwake = false;
      p.startSpeed = 0;
      p.shapeRadius = 0;
      p.simulationSpace = space;
    };
  };
  ParticleSystem* local = makeSystem(setup(ParticleSpace::Local));
  ParticleSystem* world = makeSystem(setup(ParticleSpace::World));
  // Emitted before the move, with no speed and no radius, so any change in world position comes
  // from the object alone.
  local->emit(1);
  world->emit(1);
  local->obj().setPosition({5, 0, 0});
  world->obj().setPosition({5, 0, 0});
  h.step();
  EXPECT_FLOAT_EQ(local->worldPosition(local->particles()[0]).x, 5);
  EXPECT_FLOAT_EQ(world->worldPosition(world->particles()[0]).x, 0);
}

TEST(ParticleSystem, ColourAndSizeOverLifetime) {
  HeadlessApp h(quarterSeconds());
  ParticleSystem* ps = makeSystem([](ParticleSystem& p) {
    p.playOnAwake = false;
    p.startLifetime = 1;
    p.startSize = 2;
    p.endSizeScale = 0;
    p.startColor = Color(1, 1, 0, 1);
    p.colorOverLifetime = true;
    p.endColor = Color(1, 0, 0, 0);
  });
  ps->emit(1);
  // Two frames are half of the 1 s lifetime: the size is 2 * 0.5 = 1, and the colour is midway
  // between start and end.
  h.steps(2);
  const Particle& p = ps->particles()[0];
  EXPECT_FLOAT_EQ(ps->sizeOf(p), 1.0f);
  EXPECT_EQ(ps->colorOf(p), Color(1, 0.5f, 0, 0.5f));
}

TEST(ParticleSystem, SameSeedSameParticles) {
  auto positions = [] {
    // Each run has its own app and system, so an equal result comes from the seed and not from
    // particles left by the first run.
    HeadlessApp h(quarterSeconds());
    ParticleSystem* ps = makeSystem([](ParticleSystem& p) {
      p.randomSeed = 42;
      p.shape = ParticleShape::Sphere;
      p.bursts = {{0, 20}};
    });
    h.steps(2);
    std::vector<Vec3> out;
    for (const auto& p : ps->particles()) out.push_back(p.position);
    return out;
  };
  const auto a = positions();
  EXPECT_EQ(a, positions());
  ASSERT_GT(a.size(), 2u);
  // Guards against a trivial match: particles that all sat in one spot would compare equal between
  // runs as well.
  EXPECT_NE(a[0], a[1]);
}

TEST(ParticleSystem, DeactivatingClearsAndReactivatingPlaysAgain) {
  HeadlessApp h(quarterSeconds());
  ParticleSystem* ps = makeSystem([](ParticleSystem& p) { p.rateOverTime = 8; });
  h.step();
  ps->obj().setActive(false);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
  ps->obj().setActive(true);
  // No step in between: both the clearing and the restart happen inside setActive, and the clock
  // starts again at 0.
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_FLOAT_EQ(ps->time(), 0);
}

}  // namespace
