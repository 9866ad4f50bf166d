// Leaving a screen after a full-screen ad: the request goes to the ad service with the screen
// as sender, and the scene loads in the answer; without the service it loads at once.
#include <gtest/gtest.h>

#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "menus/FullScreenAd.hpp"
#include "menus/LoadScene.hpp"
#include "tests/support/FakeAdService.hpp"

namespace {

using engine::Object;
using engine::testing::FakeAdService;
using engine::testing::HeadlessApp;

// Drives LoadScene's two buttons in a headless app and checks when the active scene changes. SetUp
// registers empty scenes and enters Here, so a new name for the active scene is proof of a load.
// With a FakeAdService the request is held until the test calls answer; without one,
// askForFullScreenAd delivers a false answer to the sender itself.
class LoadSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"Here", "MainMenue", "EggMainmenue"})
      h.app().scenes().registerScene(name, h.app().scenes().sceneCountInBuildSettings(), [] {});
    h.app().scenes().loadScene("Here");
    h.step();
  }
  std::string activeScene() { return h.app().scenes().activeScene().name; }
  HeadlessApp h;
};

TEST_F(LoadSceneTest, WithoutTheAdServiceTheSceneLoadsAtOnce) {
  auto* button = Object::create("Back")->addComponent<LoadScene>();
  button->LoadEggMainmenue();
  h.step();
  EXPECT_EQ(activeScene(), "EggMainmenue");
}

TEST_F(LoadSceneTest, TheSceneLoadsInTheAdsAnswerAndOnlyThen) {
  FakeAdService* ads = FakeAdService::create();
  auto* button = Object::create("Back")->addComponent<LoadScene>();
  button->LoadMainmenue();
  h.steps(3);
  EXPECT_EQ(activeScene(), "Here");
  ASSERT_EQ(ads->requests.size(), 1u);
  EXPECT_EQ(ads->requests[0].method, "QuorzelShowVideoAd");
  EXPECT_EQ(ads->requests[0].sender.get(), button->object());
  // The ad's result does not matter to the button: a false answer loads the scene just as well.
  EXPECT_TRUE(ads->answer(false));
  h.step();
  EXPECT_EQ(activeScene(), "MainMenue");
}

struct Answer : engine::Component {
  std::vector<bool> answers;
  bool onMessage(const engine::Message& m) override {
    // Returning false for other names leaves them unhandled, so the list holds ad answers and
    // nothing else.
    if (m.name != "QuorzelVideoAdFinished") return false;
    answers.push_back(m.asBool());
    return true;
  }
};

TEST_F(LoadSceneTest, AScreenWithoutTheServiceIsAnsweredFalseAtOnce) {
  Object* screen = Object::create("Screen");
  auto* answer = screen->addComponent<Answer>();
  // The answer is already in the list when the call returns, with no frame stepped in between.
  EXPECT_FALSE(askForFullScreenAd(*screen, "QuorzelShowVideoAdIncentive"));
  EXPECT_EQ(answer->answers, std::vector<bool>{false});
}

}  // namespace
