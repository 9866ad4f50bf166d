/*
 * Loads scenes in a headless app and checks when the switch happens, which objects outlive it, how
 * held and low-priority loads progress, and how the scene clock counts. A scene is registered as a
 * name, a build index and a builder function; a load request waits until the app is stepped, and
 * then the old scene's objects go and the builder makes the new ones. The fixture's builders
 * attach probes that write their lifecycle calls to a shared journal, from which the order of end
 * and start is read.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "engine/testing/Probe.hpp"

using namespace engine;
using engine::testing::HeadlessApp;
using engine::testing::makeJournal;
using engine::testing::Probe;

namespace {

struct Scenes : ::testing::Test {
  HeadlessApp h;
  engine::testing::Journal j = makeJournal();
  void SetUp() override {
    h.scenes().registerScene("First", 0, [this] { Object::create("first")->addComponent<Probe>(j, "first"); });
    h.scenes().registerScene("Second", 1, [this] { Object::create("second")->addComponent<Probe>(j, "second"); });
  }
};

TEST_F(Scenes, PlainLoadReplacesTheSceneAtTheNextFrame) {
  std::vector<std::string> changes;
  h.scenes().activeSceneChanged.add(this, [&](const SceneInfo& from, const SceneInfo& to) {
    changes.push_back(from.name + ">" + to.name);
  });
  h.scenes().loadScene("First");
  // The request alone builds nothing; the scene's objects appear during the next step.
  EXPECT_EQ(find("first"), nullptr);
  h.step();
  ASSERT_NE(find("first"), nullptr);
  EXPECT_EQ(h.scenes().activeScene().name, "First");
  EXPECT_EQ(h.scenes().activeScene().buildIndex, 0);
  h.scenes().loadScene(1);
  h.step();
  EXPECT_EQ(find("first"), nullptr);
  EXPECT_NE(find("second"), nullptr);
  // The first load comes from a scene with an empty name, hence the entry that starts with ">".
  EXPECT_EQ(changes, (std::vector<std::string>{">First", "First>Second"}));
  // first's end came before second's start
  auto pos = [&](const std::string& s) { return std::find(j->begin(), j->end(), s) - j->begin(); };
  // Both entries are in one journal, so comparing their positions compares the order of the calls.
  EXPECT_LT(pos("first.onDestroy"), pos("second.awake"));
}

TEST_F(Scenes, KeptObjectsSurviveAndMovedBackOnesDoNot) {
  h.scenes().loadScene("First");
  h.step();
  Object* kept = Object::create("kept");
  Object* child = Object::create("child", kept);
  dontDestroyOnLoad(child);  // a child asks for its root
  Object* temp = Object::create("temp");
  h.scenes().loadScene("Second");
  h.step();
  EXPECT_EQ(find("kept"), kept);
  EXPECT_EQ(find("temp"), nullptr);
  (void)temp;
  // Being moved back ends the protection: the reload in the next step removes the object, although
  // the earlier load spared it.
  h.scenes().moveObjectToActiveScene(kept);
  h.scenes().reloadActiveScene();
  h.step();
  EXPECT_EQ(find("kept"), nullptr);
  EXPECT_NE(find("second"), nullptr);
}

// Which objects a plain load leaves standing. An object belongs to the scene of its root; leaving
// a parent does not move it to another scene.
TEST(SceneMembership, WhatAPlainLoadRemoves) {
  struct Row {
    const char* name;
    // When true, the object is made before "First" is loaded, so two loads follow it instead of
    // one.
    bool beforeFirstLoad;
    Object* (*make)();  // the object to look at afterwards, named "x"
    bool survives;
  } rows[] = {
      {"made before any scene was loaded", true, [] { return Object::create("x"); }, false},
      {"scene root", false, [] { return Object::create("x"); }, false},
      {"kept root", false,
       [] {
         Object* x = Object::create("x");
         dontDestroyOnLoad(x);
         return x;
       },
       true},
      {"child of a kept root", false,
       [] {
         Object* root = Object::create("root");
         dontDestroyOnLoad(root);
         return Object::create("x", root);
       },
       true},
      {"child that left a kept root", false,
       [] {
         Object* root = Object::create("root");
         dontDestroyOnLoad(root);
         Object* x = Object::create("x", root);
         // The object goes from child to root but stays among the kept ones, though
         // dontDestroyOnLoad was never called on it directly.
         x->setParent(nullptr);
         return x;
       },
       true},
      {"child that left a scene root", false,
       [] {
         Object* x = Object::create("x", Object::create("root"));
         x->setParent(nullptr);
         return x;
       },
       false},
      {"kept root put under a scene object", false,
       [] {
         Object* x = Object::create("x");
         dontDestroyOnLoad(x);
         // Under its new root the object counts as part of that root's scene, which cancels the
         // earlier keep.
         x->setParent(Object::create("root"));
         return x;
       },
       false},
      {"kept root moved back into the active scene", false,
       [] {
         Object* x = Object::create("x");
         dontDestroyOnLoad(x);
         App::current().scenes().moveObjectToActiveScene(x);
         return x;
       },
       false},
  };
  for (const Row& r : rows) {
    HeadlessApp h;
    h.scenes().registerScene("First", 0, [] {});
    h.scenes().registerScene("Second", 1, [] {});
    // A handle tests false once its object is gone, where a raw pointer would dangle and couldn't
    // be checked after the load.
    Handle<Object> x;
    if (r.beforeFirstLoad) x = r.make();
    h.scenes().loadScene("First");
    h.step();
    if (!r.beforeFirstLoad) x = r.make();
    h.scenes().loadScene("Second");
    h.step();
    EXPECT_EQ(bool(x), r.survives) << r.name;
    EXPECT_EQ(find("x") != nullptr, r.survives) << r.name;
  }
}

TEST_F(Scenes, HeldAsyncLoadStopsAtNineTenthsUntilAllowed) {
  h.scenes().loadScene("First");
  h.step();
  auto op = h.scenes().loadSceneAsync("Second");
  ASSERT_TRUE(op);
  // Set before the first step; a load left free to activate could finish before the check at 0.9.
  op->allowSceneActivation = false;
  h.steps(20);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(h.scenes().activeScene().name, "First");
  op->allowSceneActivation = true;
  h.step();
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(h.scenes().activeScene().name, "Second");
}

TEST_F(Scenes, BackgroundPriorityLoadsSlowerButStillCompletes) {
  auto fast = h.scenes().loadSceneAsync("First");
  fast->priority = LoadPriority::High;
  h.step();
  EXPECT_TRUE(fast->isDone());
  auto slow = h.scenes().loadSceneAsync("Second");
  slow->priority = LoadPriority::Low;
  h.step();
  // A single step finished the high-priority load; the low-priority one must have started but not
  // be done at this point.
  EXPECT_FALSE(slow->isDone());
  EXPECT_GT(slow->progress(), 0.0f);
  EXPECT_TRUE(h.stepUntil([&] { return slow->isDone(); }, 10));
}

// Notes the scene clock when it wakes and at the first physics step after that.
class SceneClockReader : public Component {
 public:
  double atWake = -1, atFirstStep = -1;
  void awake() override { atWake = Time::timeSinceLevelLoad(); }
  void fixedUpdate() override {
    // The clock doesn't go below 0, so -1 marks a value not yet noted, and later physics steps
    // leave the first reading alone.
    if (atFirstStep < 0) atFirstStep = Time::timeSinceLevelLoad();
  }
};

TEST(SceneClock, CountsGameTimeFromTheLoadOfTheCurrentScene) {
  engine::testing::HeadlessOptions o;
  o.frameTime = 0.25;  // exact in binary
  HeadlessApp h(o);
  SceneClockReader* reader = nullptr;
  h.scenes().registerScene("Race", 0, [&] { reader = Object::create("r")->addComponent<SceneClockReader>(); });
  h.steps(4);
  EXPECT_EQ(Time::timeSinceLevelLoad(), 1.0) << "before any load it counts from the start";

  h.scenes().loadScene("Race");
  h.step();
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(reader->atWake, 0.0) << "the new scene's objects read 0 as they wake";
  EXPECT_EQ(reader->atFirstStep, 0.0) << "physics steps of the load frame lie before the load, not below 0";
  EXPECT_EQ(Time::timeSinceLevelLoad(), 0.0);
  h.steps(3);
  EXPECT_EQ(Time::timeSinceLevelLoad(), 0.75);
  Time::setTimeScale(0);
  h.steps(2);
  EXPECT_EQ(Time::timeSinceLevelLoad(), 0.75) << "game time: it stands still while the game is stopped";
  Time::setTimeScale(1);

  auto op = h.scenes().loadSceneAsync("Race");
  op->allowSceneActivation = false;
  // The two stopped frames added nothing, so 0.75 plus three frames of 0.25 s gives 1.5.
  h.steps(3);
  EXPECT_EQ(Time::timeSinceLevelLoad(), 1.5) << "a load held back leaves the current scene's clock running";
  op->allowSceneActivation = true;
  h.step();
  EXPECT_EQ(Time::timeSinceLevelLoad(), 0.0) << "a reload starts it over";
}

TEST_F(Scenes, UnknownScenesAreRefused) {
  LogCapture log;
  h.scenes().loadScene("Nowhere");
  EXPECT_EQ(h.scenes().loadSceneAsync(7), nullptr);
  // Stepping shows that the refused requests left nothing pending; each refusal, one by name and
  // one by index, logged a message, making 2.
  h.step();
  EXPECT_FALSE(h.scenes().activeScene().valid());
  EXPECT_EQ(log.count("couldn't be loaded"), 2u);
}

}  // namespace
