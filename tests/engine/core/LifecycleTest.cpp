/*
 * Steps a headless app frame by frame and checks which component callbacks arrive, and in what
 * order, as objects are created, switched on and off, copied and destroyed. Probe components
 * append "label.event" lines to a shared journal, and the tests compare that journal with an exact
 * list. The app is constructed before the first object in each test, and frame lengths are chosen
 * so that the number of physics steps is known or filtered out. Handles are used to see when a
 * destroyed object or component is really gone.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "engine/testing/Probe.hpp"

using namespace engine;
using engine::testing::HeadlessApp;
using engine::testing::Journal;
using engine::testing::makeJournal;
using engine::testing::Probe;

namespace {

// The calls `label` got, without physics steps unless asked (they depend on accumulated time).
std::vector<std::string> only(const Journal& j, const std::string& label, bool withPhysics = false) {
  std::vector<std::string> out;
  // The dot is part of the prefix, so label "a" does not pick up "ab.update". A match loses the
  // label and the dot: "gone.onDestroy" with label "gone" becomes "onDestroy".
  for (const auto& e : *j)
    if (e.rfind(label + ".", 0) == 0 && (withPhysics || e != label + ".fixedUpdate"))
      out.push_back(e.substr(label.size() + 1));
  return out;
}

using Calls = std::vector<std::string>;

TEST(Lifecycle, CreatedActiveWakesAtOnceAndStartsNextFrame) {
  HeadlessApp h;
  auto j = makeJournal();
  Object* o = Object::create("a");
  o->addComponent<Probe>(j, "a");
  EXPECT_EQ(only(j, "a"), (Calls{"awake", "onEnable"}));
  // Exactly one physics step long, so fixedUpdate can be part of the expected list here.
  h.step(0.02);
  EXPECT_EQ(only(j, "a", true), (Calls{"awake", "onEnable", "start", "fixedUpdate", "update", "lateUpdate"}));
}

TEST(Lifecycle, DisabledComponentWakesButNeverStartsUntilEnabled) {
  HeadlessApp h;
  auto j = makeJournal();
  Object* o = Object::create("a");
  // The object is inactive before the component is added, which holds back awake. That leaves room
  // to disable the component before it gets its first callback.
  o->setActive(false);
  auto* p = o->addComponent<Probe>(j, "a");
  p->setEnabled(false);
  EXPECT_TRUE(j->empty());
  // Activation wakes even a disabled component, but onEnable and start wait for setEnabled(true).
  o->setActive(true);
  EXPECT_EQ(only(j, "a"), (Calls{"awake"}));
  h.step();
  EXPECT_EQ(only(j, "a"), (Calls{"awake"}));
  p->setEnabled(true);
  h.step(0.01);  // no physics step yet
  EXPECT_EQ(only(j, "a"), (Calls{"awake", "onEnable", "start", "update", "lateUpdate"}));
}

// A component that makes a new object while it is called.
class Spawner : public Component {
 public:
  Spawner(Journal j) : j_(std::move(j)) {}
  void update() override {
    // Without this guard every frame would add another "late" probe, and their calls would mix
    // under one label.
    if (done_) return;
    done_ = true;
    Object::create("late")->addComponent<Probe>(j_, "late");
  }
  Journal j_;
  bool done_ = false;
};

TEST(Lifecycle, ObjectMadeMidFrameStartsAtTheNextFrame) {
  HeadlessApp h;
  auto j = makeJournal();
  Object::create("spawner")->addComponent<Spawner>(j);
  h.step(0.01);
  // The new object wakes inside the spawner's update, yet gets neither update nor lateUpdate in
  // that same frame, because its start has not run.
  EXPECT_EQ(only(j, "late"), (Calls{"awake", "onEnable"}));
  h.step(0.01);
  EXPECT_EQ(only(j, "late"), (Calls{"awake", "onEnable", "start", "update", "lateUpdate"}));
}

TEST(Lifecycle, DeactivatingDisablesTheTreeAndReactivatingDoesNotWakeAgain) {
  HeadlessApp h;
  auto j = makeJournal();
  Object* parent = Object::create("p");
  Object* kid = Object::create("k", parent);
  kid->addComponent<Probe>(j, "k");
  h.step(0.01);
  // Only the parent's own flag changes. The child keeps activeSelf true but counts as inactive
  // through its parent, so its probe gets onDisable.
  parent->setActive(false);
  EXPECT_FALSE(kid->activeInHierarchy());
  EXPECT_TRUE(kid->activeSelf());
  // This frame must add nothing to the journal: the expected list goes straight from onDisable to
  // onEnable.
  h.step(0.01);
  parent->setActive(true);
  h.step(0.01);
  EXPECT_EQ(only(j, "k"), (Calls{"awake", "onEnable", "start", "update", "lateUpdate", "onDisable", "onEnable",
                                 "update", "lateUpdate"}));
}

TEST(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrame) {
  HeadlessApp h;
  auto j = makeJournal();
  Object* o = Object::create("gone");
  auto* p = o->addComponent<Probe>(j, "gone");
  Handle<Object> ho(o);
  Handle<Probe> hp(p);
  h.step(0.01);
  destroy(o);
  EXPECT_TRUE(ho);  // still there for the rest of the frame
  EXPECT_EQ(find("gone"), o);
  h.step(0.01);
  EXPECT_FALSE(ho);
  EXPECT_FALSE(hp);
  EXPECT_EQ(find("gone"), nullptr);
  EXPECT_EQ(only(j, "gone").back(), "onDestroy");
  // The last two entries are onDisable, then onDestroy: a live component is switched off before it
  // is destroyed.
  EXPECT_EQ(only(j, "gone")[only(j, "gone").size() - 2], "onDisable");
}

TEST(Lifecycle, DestroyedComponentLeavesItsObject) {
  HeadlessApp h;
  auto j = makeJournal();
  Object* o = Object::create("o");
  auto* p = o->addComponent<Probe>(j, "o");
  Handle<Probe> hp(p);
  destroy(p);  // queued before its start: it gets no start and no per-frame calls
  h.step(0.01);
  EXPECT_FALSE(hp);
  EXPECT_EQ(o->getComponent<Probe>(), nullptr);
  EXPECT_EQ(only(j, "o"), (Calls{"awake", "onEnable", "onDisable", "onDestroy"}));
}

TEST(Lifecycle, NeverWokenComponentGetsNoDestroyCall) {
  HeadlessApp h;
  auto j = makeJournal();
  Object* o = Object::create("o");
  o->setActive(false);
  o->addComponent<Probe>(j, "o");
  // The object was inactive when the probe was added, so awake never ran. Destruction then skips
  // onDisable and onDestroy as well, and the journal stays empty.
  destroy(o);
  h.step();
  EXPECT_TRUE(j->empty());
}

TEST(Lifecycle, DelayedDestroyCountsGameTime) {
  HeadlessApp h;
  Handle<Object> o(Object::create("o"));
  destroy(o.get(), 1.0);
  // At 0.9 s the 1.0 s delay is still running; 0.2 s more makes 1.1 s, past it.
  h.stepFor(0.9);
  EXPECT_TRUE(o);
  h.stepFor(0.2);
  EXPECT_FALSE(o);
}

TEST(Lifecycle, EmptyHandlesReadAsMissing) {
  Handle<Object> none;
  EXPECT_FALSE(none);
  EXPECT_EQ(none.get(), nullptr);
  HeadlessApp h;
  Object* o = Object::create("x");
  Handle<Object> a(o), b(o);
  EXPECT_TRUE(a == b);
  // Takes effect at once, without a step, unlike destroy().
  destroyImmediate(o);
  EXPECT_FALSE(a);
  Object* reuse = Object::create("y");  // may take the freed slot: old handles stay empty
  EXPECT_FALSE(a);
  EXPECT_NE(a.get(), reuse);
}

TEST(Lifecycle, InstantiateWakesTheWholeTemplateTogether) {
  HeadlessApp h;
  auto j = makeJournal();
  Template tpl{"Coin", [j](Object& root) {
                 root.addComponent<Probe>(j, "root");
                 Object* kid = Object::create("Sparkle", &root);
                 kid->addComponent<Probe>(j, "kid");
                 // Written last by the builder, after both probes were added. If components woke
                 // while the template was being built, their awake lines would come before
                 // "built".
                 j->push_back("built");
               }};
  Object* copy = instantiate(tpl, Vec3(1, 2, 3));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Coin(Clone)");
  EXPECT_EQ(copy->position(), Vec3(1, 2, 3));
  // The root gets both awake and onEnable before the child gets its first call.
  EXPECT_EQ(*j, (Calls{"built", "root.awake", "root.onEnable", "kid.awake", "kid.onEnable"}));
  EXPECT_EQ(find("Coin"), nullptr);  // copies never match the template's name
  EXPECT_NE(copy->instanceId(), copy->findChild("Sparkle")->instanceId());
}

TEST(Lifecycle, FrameStepOrder) {
  HeadlessApp h;
  auto j = makeJournal();
  Object::create("a")->addComponent<Probe>(j, "a");
  // Drops awake and onEnable, so the list below holds the calls of a single frame.
  j->clear();
  h.step(0.045);  // two physics steps of 0.02 s
  EXPECT_EQ(*j, (Calls{"a.start", "a.fixedUpdate", "a.fixedUpdate", "a.update", "a.lateUpdate"}));
}

TEST(Lifecycle, NoPhysicsStepsAtTimeScaleZero) {
  HeadlessApp h;
  auto j = makeJournal();
  Object::create("a")->addComponent<Probe>(j, "a");
  Time::setTimeScale(0);
  // Five frames of 0.05 s make 0.25 s, enough for about twelve physics steps at normal speed. At
  // scale zero no game time builds up, while update still runs once a frame.
  h.steps(5, 0.05);
  EXPECT_EQ(std::count(j->begin(), j->end(), "a.fixedUpdate"), 0);
  EXPECT_EQ(std::count(j->begin(), j->end(), "a.update"), 5);
}

TEST(Lifecycle, TimeValues) {
  HeadlessApp h;
  h.step(0.1);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);
  h.step(1.0);  // capped at 1/3 s
  EXPECT_NEAR(Time::deltaTime(), 1.0 / 3.0, 1e-6);
  // Real time is not capped: 0.1 + 1.0 gives 1.1, although the second frame's delta was cut to a
  // third of a second.
  EXPECT_NEAR(Time::realtimeSinceStartup(), 1.1, 1e-9);
  Time::setTimeScale(0.5f);
  h.step(0.1);
  // The scale applies to deltaTime alone: 0.1 * 0.5 = 0.05, with the unscaled value still 0.1.
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
  EXPECT_EQ(Time::frameCount(), 3);
  EXPECT_GT(Time::smoothDeltaTime(), 0.0f);
}

TEST(Lifecycle, ApplicationPauseReachesActiveComponents) {
  HeadlessApp h;
  auto j = makeJournal();
  Object::create("on")->addComponent<Probe>(j, "on");
  Object* off = Object::create("off");
  off->addComponent<Probe>(j, "off");
  off->setActive(false);
  // Clears the calls from creation and deactivation, so that whatever the inactive probe received
  // from the pause would show up.
  j->clear();
  h.app().setApplicationPaused(true);
  h.app().setApplicationPaused(false);
  EXPECT_EQ(*j, (Calls{"on.pause", "on.resume"}));
}

}  // namespace
