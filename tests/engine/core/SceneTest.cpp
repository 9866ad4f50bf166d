#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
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
  EXPECT_EQ(find("first"), nullptr);
  h.step();
  ASSERT_NE(find("first"), nullptr);
  EXPECT_EQ(h.scenes().activeScene().name, "First");
  EXPECT_EQ(h.scenes().activeScene().buildIndex, 0);
  h.scenes().loadScene(1);
  h.step();
  EXPECT_EQ(find("first"), nullptr);
  EXPECT_NE(find("second"), nullptr);
  EXPECT_EQ(changes, (std::vector<std::string>{">First", "First>Second"}));
  // first's end came before second's start
  auto pos = [&](const std::string& s) { return std::find(j->begin(), j->end(), s) - j->begin(); };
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
  h.scenes().moveObjectToActiveScene(kept);
  h.scenes().reloadActiveScene();
  h.step();
  EXPECT_EQ(find("kept"), nullptr);
  EXPECT_NE(find("second"), nullptr);
}

TEST_F(Scenes, HeldAsyncLoadStopsAtNineTenthsUntilAllowed) {
  h.scenes().loadScene("First");
  h.step();
  auto op = h.scenes().loadSceneAsync("Second");
  ASSERT_TRUE(op);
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
  EXPECT_FALSE(slow->isDone());
  EXPECT_GT(slow->progress(), 0.0f);
  EXPECT_TRUE(h.stepUntil([&] { return slow->isDone(); }, 10));
}

TEST_F(Scenes, UnknownScenesAreRefused) {
  LogCapture log;
  h.scenes().loadScene("Nowhere");
  EXPECT_EQ(h.scenes().loadSceneAsync(7), nullptr);
  h.step();
  EXPECT_FALSE(h.scenes().activeScene().valid());
  EXPECT_EQ(log.count("couldn't be loaded"), 2u);
}

}  // namespace
