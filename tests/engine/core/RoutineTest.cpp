/*
 * Runs coroutines on components inside a headless app and checks when they resume, when they are
 * dropped and what the scheduler still holds afterwards. A typical test starts a routine on a
 * component, advances frames with step, steps or stepFor, then compares the text the routine
 * appended to a log with the expected order. Starting a routine already runs it up to its first
 * wait, so expected logs and counts include that part. Tests that destroy the owner inside a step
 * write to a vector of their own, because the component's log would go with it.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/RoutineScheduler.hpp"
#include "engine/core/Time.hpp"
#include "engine/testing/HeadlessApp.hpp"

using namespace engine;
using engine::testing::HeadlessApp;

namespace {

class Host : public Component {
 public:
  std::vector<std::string> log;
  std::function<Routine(Host&)> body;
};

// The awaiter and the label are taken by value so that the suspended coroutine owns them; a
// reference to the caller's temporary would dangle once the starting statement is over. The host
// is a reference and must outlive the steps.
Routine waitsOf(Host& h, WaitAwaiter w, std::string label) {
  h.log.push_back(label + ":begin");
  co_await w;
  h.log.push_back(label + ":end");
}

TEST(Routines, FirstStepRunsAtStart) {
  HeadlessApp app;
  auto* host = Object::create("h")->addComponent<Host>();
  host->startRoutine(waitsOf(*host, nextFrame(), "r"));
  EXPECT_EQ(host->log, (std::vector<std::string>{"r:begin"}));
  app.step();
  EXPECT_EQ(host->log.back(), "r:end");
  EXPECT_EQ(host->runningRoutineCount(), 0u);
}

// Which waits complete while the time scale is 0.
TEST(Routines, TimeScaleZeroFreezesGameTimeWaitsOnly) {
  // A wait of zero game seconds has a row of its own: it too must stay pending while the scale is
  // 0, unlike a next-frame wait.
  struct Row {
    const char* name;
    WaitAwaiter wait;
    bool completes;
  } rows[] = {
      {"next frame", nextFrame(), true},
      {"game time", waitSeconds(0.5), false},
      {"game time zero", waitSeconds(0.0), false},
      {"real time", waitRealSeconds(0.5), true},
      {"end of frame", endOfFrame(), true},
      {"physics step", nextPhysicsStep(), false},
  };
  for (const Row& r : rows) {
    HeadlessApp app;
    auto* host = Object::create("h")->addComponent<Host>();
    Time::setTimeScale(0);
    host->startRoutine(waitsOf(*host, r.wait, "r"));
    app.stepFor(1.0);
    EXPECT_EQ(host->log.back() == "r:end", r.completes) << r.name;
    // With the scale back at 1, another second covers the 0.5 s waits and a physics step, so the
    // frozen rows must end now; the others keep their last entry.
    Time::setTimeScale(1);
    app.stepFor(1.0);
    EXPECT_EQ(host->log.back(), "r:end") << r.name << " after the scale is back";
  }
}

// A wait for the end of the frame begun during a frame ends at the end of that same frame;
// one begun between frames ends at the end of the next.
class EndOfFrameWaiter : public Component {
 public:
  enum From { Start, Update, LateUpdate, LaterStep, Outside } from;
  explicit EndOfFrameWaiter(From f) : from(f) {}
  // -1 means not yet. If the wait never ended, ended - begun would be negative and match neither
  // expected value, 0 or 1.
  std::int64_t begun = -1, ended = -1;
  void start() override { begin(Start); }
  void update() override { begin(Update); }
  void lateUpdate() override { begin(LateUpdate); }
  void begin(From at) {
    // update and lateUpdate come round each frame; the test of begun lets just the first matching
    // call start a routine and keeps the recorded frame from being overwritten.
    if (at != from || begun >= 0) return;
    begun = Time::frameCount();
    startRoutine(waitForEnd(*this));
  }
  static engine::Routine waitForEnd(EndOfFrameWaiter& self) {
    co_await endOfFrame();
    self.ended = Time::frameCount();
  }
  static engine::Routine afterAFrame(EndOfFrameWaiter& self) {
    co_await nextFrame();
    self.begun = Time::frameCount();
    co_await waitForEnd(self);
  }
};

TEST(Routines, EndOfFrameWaitEndsInTheFrameItBegan) {
  struct Row {
    const char* name;
    EndOfFrameWaiter::From from;
    std::int64_t frames;  // from the frame it began to the one it ended in
  } rows[] = {
      {"start", EndOfFrameWaiter::Start, 0},         {"update", EndOfFrameWaiter::Update, 0},
      {"lateUpdate", EndOfFrameWaiter::LateUpdate, 0}, {"a routine's later step", EndOfFrameWaiter::LaterStep, 0},
      {"between frames", EndOfFrameWaiter::Outside, 1},
  };
  for (const Row& r : rows) {
    HeadlessApp app;
    auto* w = Object::create("w")->addComponent<EndOfFrameWaiter>(r.from);
    if (r.from == EndOfFrameWaiter::LaterStep) w->startRoutine(EndOfFrameWaiter::afterAFrame(*w));
    // After one step the app stands between frames, and frameCount still gives the frame just
    // finished. If that is n, the wait ends in n + 1, hence the expected 1.
    if (r.from == EndOfFrameWaiter::Outside) {
      app.step();
      w->begun = Time::frameCount();
      w->startRoutine(EndOfFrameWaiter::waitForEnd(*w));
    }
    app.steps(3);
    // Without this check, a routine that never started would leave both fields at -1, and their
    // difference of 0 would pass for the rows that expect 0.
    ASSERT_GE(w->begun, 0) << r.name;
    EXPECT_EQ(w->ended - w->begun, r.frames) << r.name;
  }
}

TEST(Routines, GameTimeWaitLength) {
  HeadlessApp app;
  auto* host = Object::create("h")->addComponent<Host>();
  host->startRoutine(waitsOf(*host, waitSeconds(1.0), "r"));
  app.stepFor(0.95);
  EXPECT_EQ(host->log.back(), "r:begin");
  app.stepFor(0.1);
  EXPECT_EQ(host->log.back(), "r:end");
}

TEST(Routines, StoppedByDeactivationNotByDisabling) {
  HeadlessApp app;
  Object* o = Object::create("h");
  auto* host = o->addComponent<Host>();
  host->startRoutine(waitsOf(*host, waitSeconds(0.1), "a"));
  // The component stays disabled for the rest of the test, so the later "b:begin" also shows that
  // a disabled component can start a routine while its object is active.
  host->setEnabled(false);
  app.stepFor(0.2);
  EXPECT_EQ(host->log.back(), "a:end");

  host->startRoutine(waitsOf(*host, waitSeconds(0.1), "b"));
  // No frame passes between the two calls: deactivation alone drops the routine, and activating
  // the object again doesn't bring it back.
  o->setActive(false);
  o->setActive(true);
  app.stepFor(0.3);
  EXPECT_EQ(host->log.back(), "b:begin");
  EXPECT_EQ(host->runningRoutineCount(), 0u);

  LogCapture log;
  o->setActive(false);
  EXPECT_FALSE(host->startRoutine(waitsOf(*host, nextFrame(), "c")));
  EXPECT_TRUE(log.contains("inactive"));
}

Routine selfDeactivating(Host& h) {
  h.log.push_back("step1");
  h.obj().setActive(false);
  h.log.push_back("step1 finished");  // the running step finishes first
  co_await nextFrame();
  h.log.push_back("never");
}

TEST(Routines, DeactivationInsideAStepLetsTheStepFinish) {
  HeadlessApp app;
  auto* host = Object::create("h")->addComponent<Host>();
  auto handle = host->startRoutine(selfDeactivating(*host));
  EXPECT_FALSE(handle.running());
  app.steps(3);
  EXPECT_EQ(host->log, (std::vector<std::string>{"step1", "step1 finished"}));
}

Routine inner(std::vector<std::string>& log) {
  log.push_back("inner:begin");
  co_await waitSeconds(0.1);
  log.push_back("inner:end");
}
Routine outer(std::vector<std::string>& log) {
  log.push_back("outer:begin");
  co_await inner(log);
  log.push_back("outer:after");
  co_await inner(log);
  log.push_back("outer:end");
}

TEST(Routines, NestedRoutinesRunInOrderAndStopTogether) {
  HeadlessApp app;
  Object* o = Object::create("h");
  auto* host = o->addComponent<Host>();
  std::vector<std::string> log;
  host->startRoutine(outer(log));
  EXPECT_EQ(log, (std::vector<std::string>{"outer:begin", "inner:begin"}));
  // The first inner wait ends near 0.1 s and the second, begun then, near 0.2 s, so at 0.15 s
  // exactly five entries exist.
  app.stepFor(0.15);
  EXPECT_EQ(log, (std::vector<std::string>{"outer:begin", "inner:begin", "inner:end", "outer:after", "inner:begin"}));
  destroy(o);
  app.step();
  app.stepFor(0.5);
  EXPECT_EQ(log.size(), 5u);  // nothing ran after the owner was destroyed
}

Routine until(Host& h, const bool& flag) {
  co_await waitUntil([&] { return flag; });
  h.log.push_back("flag seen");
}

TEST(Routines, ConditionsAndWaitingForAnotherRoutine) {
  HeadlessApp app;
  auto* host = Object::create("h")->addComponent<Host>();
  bool flag = false;
  auto first = host->startRoutine(until(*host, flag));
  // The lambda captures nothing and gets its data as parameters: a coroutine keeps its parameters,
  // but captures would live in the lambda object, which is gone at the end of this statement.
  auto second = host->startRoutine([](Host& h, RoutineHandle other) -> Routine {
    co_await waitFor(other);
    h.log.push_back("other done");
  }(*host, first));
  app.steps(5);
  EXPECT_TRUE(host->log.empty());
  flag = true;
  app.steps(3);
  EXPECT_EQ(host->log, (std::vector<std::string>{"flag seen", "other done"}));
  EXPECT_FALSE(second.running());
}

TEST(Routines, ExplicitStop) {
  HeadlessApp app;
  auto* host = Object::create("h")->addComponent<Host>();
  auto r = host->startRoutine(waitsOf(*host, waitSeconds(0.1), "r"));
  EXPECT_TRUE(r.running());
  host->stopRoutine(r);
  EXPECT_FALSE(r.running());
  app.stepFor(0.5);
  EXPECT_EQ(host->log.back(), "r:begin");
}

Routine ticker(Host& h, int& count) {
  while (true) {
    ++count;
    co_await nextFrame();
  }
  (void)h;
}

TEST(Routines, RepeatingWaitsResumeOncePerFrame) {
  HeadlessApp app;
  auto* host = Object::create("h")->addComponent<Host>();
  int count = 0;
  host->startRoutine(ticker(*host, count));
  app.steps(10);
  // One count from the start plus one for each of the 10 frames gives 11.
  EXPECT_EQ(count, 11);
  EXPECT_EQ(app.app().routines().waitingCount(), 1u);
}

}  // namespace

namespace {

// The step that destroys its own behaviour at once still finishes; nothing runs after it.
TEST(Routines, DestroyingTheOwnerAtOnceInsideAStepLetsTheStepFinish) {
  struct Row {
    const char* name;
    void (*destroyOwner)(Host&);
  } rows[] = {
      {"its object", [](Host& h) { destroyImmediate(h.object()); }},
      {"the behaviour", [](Host& h) { destroyImmediate(&h); }},
  };
  for (const Row& r : rows) {
    HeadlessApp app;
    std::vector<std::string> log;
    auto* host = Object::create("h")->addComponent<Host>();
    // After destroyOwner returns, h refers to a destroyed component, so the rest of the step
    // touches the log alone.
    host->startRoutine([](Host& h, std::vector<std::string>& log, void (*destroyOwner)(Host&)) -> Routine {
      co_await nextFrame();
      destroyOwner(h);
      log.push_back("step finished");
      co_await nextFrame();
      log.push_back("never");
    }(*host, log, r.destroyOwner));
    app.steps(3);
    EXPECT_EQ(log, (std::vector<std::string>{"step finished"})) << r.name;
    EXPECT_EQ(app.app().routines().waitingCount(), 0u) << r.name;
  }
}

// The same from a routine nested in the one that was started.
TEST(Routines, DestroyingTheOwnerInsideANestedStep) {
  HeadlessApp app;
  std::vector<std::string> log;
  Object* o = Object::create("h");
  auto* host = o->addComponent<Host>();
  host->startRoutine([](Object* o, std::vector<std::string>& log) -> Routine {
    // The inner routine never completes, so the outer one must not go on after its co_await
    // either; the two "never" lines guard one level each.
    co_await [](Object* o, std::vector<std::string>& log) -> Routine {
      co_await nextFrame();
      destroyImmediate(o);
      log.push_back("inner finished");
      co_await nextFrame();
      log.push_back("never");
    }(o, log);
    log.push_back("never");
  }(o, log));
  app.steps(3);
  EXPECT_EQ(log, (std::vector<std::string>{"inner finished"}));
}

}  // namespace

namespace {

// A routine stopped and started again many times (a blinking light switched on and off, a
// pooled car re-enabled) must not leave its old waits behind for the whole length of the wait.
TEST(Routines, StoppedWaitsDoNotPileUp) {
  struct Row {
    const char* name;
    WaitAwaiter wait;
    // At scale 0 neither game time nor physics steps advance, so those waits can't leave the queue
    // by falling due; stopped ones have to be removed some other way.
    float timeScale;
  } rows[] = {
      {"long game-time wait", waitSeconds(1000), 1.0f},
      {"long real-time wait", waitRealSeconds(1000), 1.0f},
      {"game-time wait while paused", waitSeconds(1), 0.0f},
      {"physics step while paused", nextPhysicsStep(), 0.0f},
  };
  for (const Row& r : rows) {
    HeadlessApp app;
    Object* o = Object::create("h");
    auto* host = o->addComponent<Host>();
    Time::setTimeScale(r.timeScale);
    for (int i = 0; i < 5000; ++i) {
      host->startRoutine(waitsOf(*host, r.wait, "r"));
      app.step();
      o->setActive(false);
      o->setActive(true);
    }
    // Live waits must be exactly 0, since the last routine was stopped too, while the queue may
    // still hold some stopped entries: at most 199 after 5000 rounds.
    EXPECT_EQ(app.app().routines().waitingCount(), 0u) << r.name;
    EXPECT_LT(app.app().routines().queuedCount(), 200u) << r.name;
  }
}

TEST(Routines, CancelledDelayedCallsDoNotPileUpWhilePaused) {
  HeadlessApp app;
  auto* host = Object::create("h")->addComponent<Host>();
  Time::setTimeScale(0);
  for (int i = 0; i < 1000; ++i) {
    host->invoke("Blink", 1.0);
    host->cancelInvoke("Blink");
    app.step();
  }
  EXPECT_FALSE(host->isInvoking());
  // Delayed calls are measured by the same queue count as routine waits; after 1000 cancelled
  // calls with the clock stopped, fewer than 10 entries may remain.
  EXPECT_LT(app.app().routines().queuedCount(), 10u);
}

}  // namespace

namespace {

// A routine that moves something once per physics step reads the step's length, as the
// physics-step calls do, even when a frame holds several steps.
TEST(Routines, PhysicsStepWaitsReadTheStepLength) {
  HeadlessApp app;
  auto* host = Object::create("h")->addComponent<Host>();
  std::vector<float> steps;
  std::vector<double> times;
  host->startRoutine([](std::vector<float>& steps, std::vector<double>& times) -> Routine {
    for (int i = 0; i < 4; ++i) {
      co_await nextPhysicsStep();
      steps.push_back(Time::deltaTime());
      times.push_back(Time::time());
    }
  }(steps, times));
  app.steps(2, 0.05);  // two physics steps per frame
  ASSERT_EQ(steps.size(), 4u);
  for (size_t i = 0; i < steps.size(); ++i) {
    // deltaTime has to give the 0.02 s step here, not the 0.05 s frame, and time reads 0.02, 0.04,
    // 0.06, 0.08 even for steps inside one frame.
    EXPECT_FLOAT_EQ(steps[i], 0.02f) << i;
    EXPECT_NEAR(times[i], 0.02 * double(i + 1), 1e-6) << i;
  }
}

}  // namespace
