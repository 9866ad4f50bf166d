#include <gtest/gtest.h>

#include "engine/anim/Tween.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/testing/HeadlessApp.hpp"

using namespace engine;
using engine::testing::HeadlessApp;

// Steps stay at or below 1/3 s: longer frames are capped in game time.
namespace {

// A value the tweens move, with a count of setter calls.
struct Box {
  float value = 0.0f;
  int sets = 0;
  std::function<float()> get() {
    return [this] { return value; };
  }
  std::function<void(float)> set() {
    return [this](float v) {
      value = v;
      ++sets;
    };
  }
};

// Each easing, tweening 0 -> 10 over 1 s, read at a quarter, half and the end of the time.
TEST(Tween, EasingCurvesAtTheirQuarterMidpointAndEnd) {
  struct Row {
    const char* name;
    Ease ease;
    float quarter, mid, end;
  } rows[] = {
      {"ease-out", Ease::EaseOut, 5.78125f, 8.75f, 10.0f},    // 1 - (1 - t)^3
      {"linear", Ease::Linear, 2.5f, 5.0f, 10.0f},
      {"ease-in", Ease::EaseIn, 0.15625f, 1.25f, 10.0f},      // t^3
      {"ease-in-out", Ease::EaseInOut, 0.625f, 5.0f, 10.0f},  // 4 t^3, mirrored
      // Out to the end value by 0.3, back to the start by 1: at 0.25 it is 1 - (1/6)^3 of
      // the way, at 0.5 (u = 2/7) 1 - (3u^2 - 2u^3) of it.
      {"kick", Ease::Kick, 9.9537f, 8.0175f, 0.0f},
  };
  for (const Row& r : rows) {
    HeadlessApp app;
    Box box;
    bool completed = false;
    Tween::current().floatTo(box.get(), box.set(), 10.0f, 1.0f).setEase(r.ease).setOnComplete([&] {
      completed = true;
    });
    app.step(0.25);
    EXPECT_NEAR(box.value, r.quarter, 1e-3) << r.name;
    app.step(0.25);
    EXPECT_NEAR(box.value, r.mid, 1e-3) << r.name;
    EXPECT_FALSE(completed) << r.name;
    app.step(0.25);
    app.step(0.25);
    EXPECT_FLOAT_EQ(box.value, r.end) << r.name;
    EXPECT_TRUE(completed) << r.name;
  }
}

TEST(Tween, EaseOutIsTheDefaultAndKickPeaksAtThirtyPercent) {
  EXPECT_FLOAT_EQ(evaluateEase(Ease::Kick, 0.3f), 1.0f);
  EXPECT_FLOAT_EQ(evaluateEase(Ease::Kick, 0.0f), 0.0f);
  HeadlessApp app;
  Box box;
  Tween::current().floatTo(box.get(), box.set(), 1.0f, 1.0f);
  app.steps(2, 0.25);
  EXPECT_FLOAT_EQ(box.value, 0.875f);
}

TEST(Tween, ValueKindsInterpolateEachComponent) {
  HeadlessApp app;
  int count = 0;
  Vec2 v2(0, 0);
  Vec3 v3(1, 1, 1);
  Color c(0, 0, 0, 1);
  Tween& tw = Tween::current();
  tw.intTo([&] { return count; }, [&](int v) { count = v; }, 7, 1.0f).setEase(Ease::Linear);
  tw.vec2To([&] { return v2; }, [&](Vec2 v) { v2 = v; }, Vec2(-4, 8), 1.0f).setEase(Ease::Linear);
  tw.vec3To([&] { return v3; }, [&](Vec3 v) { v3 = v; }, Vec3(0, 1, 3), 1.0f).setEase(Ease::Linear);
  tw.colorTo([&] { return c; }, [&](Color v) { c = v; }, Color(1, 0.5f, 0, 0), 1.0f).setEase(Ease::Linear);
  app.steps(2, 0.25);
  EXPECT_EQ(count, 4);  // 3.5 rounds to 4
  EXPECT_EQ(v2, Vec2(-2, 4));
  EXPECT_EQ(v3, Vec3(0.5f, 1, 2));
  EXPECT_EQ(c, Color(0.5f, 0.25f, 0, 0.5f));
  app.steps(2, 0.25);
  EXPECT_EQ(count, 7);
  EXPECT_EQ(v3, Vec3(0, 1, 3));
}

TEST(Tween, StartValueIsReadOnceWhenMade) {
  HeadlessApp app;
  Box box;
  box.value = 2.0f;
  int reads = 0;
  Tween::current()
      .floatTo([&] { ++reads; return box.value; }, box.set(), 4.0f, 1.0f)
      .setEase(Ease::Linear);
  box.value = 100.0f;  // changed behind the tween's back: its start stays 2
  app.steps(2, 0.25);
  EXPECT_FLOAT_EQ(box.value, 3.0f);
  EXPECT_EQ(reads, 1);
}

TEST(Tween, ShortDurationsCountAsOneHundredth) {
  HeadlessApp app;
  Box box;
  bool completed = false;
  TweenHandle h = Tween::current().floatTo(box.get(), box.set(), 1.0f, 0.0f).setOnComplete([&] { completed = true; });
  app.step(0.005);
  EXPECT_TRUE(h.running());
  EXPECT_FALSE(completed);
  app.step(0.006);
  EXPECT_FALSE(h.running());
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(box.value, 1.0f);
}

TEST(Tween, DelayedTweenLeavesTheValueAloneUntilItBegins) {
  HeadlessApp app;
  Box box;
  box.value = 5.0f;  // what the text showed before
  TweenHandle h = Tween::current()
                      .floatTo([] { return 0.0f; }, box.set(), 1.0f, 1.0f)  // counts up from 0
                      .setEase(Ease::Linear)
                      .setDelay(0.5f);
  app.step(0.25);
  app.step(0.25 - 1e-3);
  EXPECT_EQ(box.sets, 0);
  EXPECT_FLOAT_EQ(box.value, 5.0f);
  EXPECT_TRUE(h.running());  // waiting counts as running
  app.step(1e-3 + 0.25);
  app.step(0.25);
  EXPECT_NEAR(box.value, 0.5f, 1e-4);
  app.steps(2, 0.25);
  EXPECT_FLOAT_EQ(box.value, 1.0f);
  EXPECT_FALSE(h.running());
}

// At time scale 0 only real-time tweens move.
TEST(Tween, RealTimeTweensRunWhileGameTimeIsStopped) {
  HeadlessApp app;
  Box game, real;
  Tween::current().floatTo(game.get(), game.set(), 1.0f, 1.0f).setEase(Ease::Linear);
  Tween::current().floatTo(real.get(), real.set(), 1.0f, 1.0f).setEase(Ease::Linear).setRealTime();
  Time::setTimeScale(0.0f);
  app.step(0.25);
  app.step(0.25);
  EXPECT_FLOAT_EQ(game.value, 0.0f);
  EXPECT_FLOAT_EQ(real.value, 0.5f);
  app.steps(3, 0.25);
  EXPECT_FLOAT_EQ(real.value, 1.0f);
  EXPECT_FLOAT_EQ(game.value, 0.0f);
  Time::setTimeScale(1.0f);
  app.step(0.25);
  EXPECT_FLOAT_EQ(game.value, 0.25f);  // game time went on from where it stood
}

TEST(Tween, RemovedTweenStopsWhereItIsWithoutItsCallback) {
  HeadlessApp app;
  Box box;
  bool completed = false;
  auto held = std::make_shared<int>(1);
  TweenHandle h = Tween::current()
                      .floatTo(box.get(), box.set(), 1.0f, 1.0f)
                      .setEase(Ease::Linear)
                      .setOnComplete([&completed, held] { completed = true; });
  app.steps(2, 0.25);
  h.remove();
  EXPECT_FALSE(h.running());
  EXPECT_EQ(held.use_count(), 1);  // the callback was let go at once
  app.steps(8, 0.25);
  EXPECT_FALSE(completed);
  EXPECT_FLOAT_EQ(box.value, 0.5f);
  EXPECT_EQ(Tween::current().runningCount(), 0u);
  h.remove();  // again: nothing
}

// The chained fades of a power-up: when one tween ends, its callback starts the next one, which
// reads its start value there and then.
TEST(Tween, CompletionCallbackStartsTheNextTween) {
  HeadlessApp app;
  Box factor;
  factor.value = 1.0f;
  TweenHandle second;
  bool done = false;
  Tween::current().floatTo(factor.get(), factor.set(), 1.3f, 0.5f).setEase(Ease::Linear).setOnComplete([&] {
    second = Tween::current()
                 .floatTo(factor.get(), factor.set(), 1.0f, 1.0f)
                 .setEase(Ease::Linear)
                 .setDelay(0.5f)
                 .setOnComplete([&] { done = true; });
  });
  app.step(0.25);
  app.step(0.25);
  EXPECT_FLOAT_EQ(factor.value, 1.3f);
  ASSERT_TRUE(second.running());
  app.steps(2, 0.25);  // the second one's delay
  EXPECT_FLOAT_EQ(factor.value, 1.3f);
  app.steps(2, 0.25);
  EXPECT_NEAR(factor.value, 1.15f, 1e-5);
  app.steps(2, 0.25);
  EXPECT_FLOAT_EQ(factor.value, 1.0f);
  EXPECT_TRUE(done);
}

// A callback that removes a tween ending in the same frame: that one's callback never runs.
TEST(Tween, CallbackMayRemoveAnotherTweenDuringTheStep) {
  HeadlessApp app;
  Box a, b;
  bool bDone = false;
  TweenHandle hb;
  Tween::current().floatTo(a.get(), a.set(), 1.0f, 0.5f).setOnComplete([&] { hb.remove(); });
  hb = Tween::current().floatTo(b.get(), b.set(), 1.0f, 0.5f).setOnComplete([&] { bDone = true; });
  app.steps(2, 0.25);
  EXPECT_FALSE(bDone);
  EXPECT_FALSE(hb.running());
  EXPECT_FLOAT_EQ(b.value, 0.875f);  // left at its previous step: the last step never came
}

TEST(Tween, EndsQuietlyWithItsOwnerObject) {
  HeadlessApp app;
  Object* text = Object::create("Distance");
  bool completed = false;
  int sets = 0;
  TweenHandle h = Tween::current()
                      .vec3To([text] { return text->localScale(); },
                              [text, &sets](Vec3 s) {
                                text->setLocalScale(s);  // would touch a dead object without the owner
                                ++sets;
                              },
                              Vec3(1.5f), 1.0f)
                      .setOwner(text)
                      .setEase(Ease::Kick)
                      .setOnComplete([&] { completed = true; });
  app.step(0.25);
  destroy(text);
  app.step(0.25);  // the object lives to the end of this frame
  const int setsBefore = sets;
  EXPECT_FALSE(h.running());
  app.steps(4, 0.25);
  EXPECT_EQ(sets, setsBefore);
  EXPECT_FALSE(completed);
  EXPECT_EQ(Tween::current().runningCount(), 0u);
}

}  // namespace

namespace {

// Tweens step after every per-frame call and before the late ones.
class Watcher : public Component {
 public:
  const float* value = nullptr;
  std::vector<float> inUpdate, inLateUpdate;
  void update() override { inUpdate.push_back(*value); }
  void lateUpdate() override { inLateUpdate.push_back(*value); }
};

TEST(Tween, StepsBetweenThePerFrameAndTheLateCalls) {
  HeadlessApp app;
  Box box;
  auto* w = Object::create("Watcher")->addComponent<Watcher>();
  w->value = &box.value;
  Tween::current().floatTo(box.get(), box.set(), 1.0f, 0.5f).setEase(Ease::Linear);
  app.step(0.25);
  app.step(0.25);
  EXPECT_EQ(w->inUpdate, (std::vector<float>{0.0f, 0.5f}));
  EXPECT_EQ(w->inLateUpdate, (std::vector<float>{0.5f, 1.0f}));
}

}  // namespace
