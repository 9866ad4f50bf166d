// The tutorial "howtoplay_run" from the build list, headless: the demonstration cat reaches
// the trigger, the tutorial camera comes on with the hand's clip, the hand and the cat act
// out the four swipes, and the run scene follows.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/anim/Animation.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/render/Camera.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "engine/ui/UiServices.hpp"
#include "runner/MyCharacter.hpp"
#include "scenes/BuildList.hpp"

namespace {

using engine::Object;

TEST(TutorialScene, TheCatShowsTheSwipesAndTheRunFollows) {
  engine::testing::HeadlessOptions o;
  o.frameTime = 0.02;
  engine::testing::HeadlessApp h(o);
  engine::installUiServices(h.app());
  scenes::registerBuildList(h.app().scenes());
  // With 0 a run goes through the level map; 1 lets the run scene follow directly.
  engine::prefs().setInt("IsInfinity", 1);
  h.app().scenes().loadScene("howtoplay_run");
  h.step();
  Object* cat = engine::find("CharacterControler");
  ASSERT_NE(cat, nullptr);
  auto* camera = engine::find("Tutorial Camera")->getComponent<engine::Camera>();
  auto* hand = engine::find("cat_hand_tutorial")->getComponent<engine::Animation>();
  auto* catMoves = cat->getComponent<engine::Animator>();
  auto* handMoves = engine::find("cat_hand_tutorial/Hand")->getComponent<engine::Animator>();
  // Both are off before the trigger, so finding them on afterwards shows that reaching it switched
  // them.
  EXPECT_FALSE(camera->enabled());
  EXPECT_FALSE(hand->isPlaying());

  ASSERT_TRUE(h.stepUntil([&] { return camera->enabled(); }, 200));
  EXPECT_TRUE(hand->isPlaying());
  // The cat should stand one unit before the trigger's centre: for a trigger at z 30, between 28.8
  // and 29.2.
  EXPECT_NEAR(cat->position().z, engine::find("Tutorial")->position().z - 1, 0.2f) << "touching the trigger";

  // States are sampled once a frame and the sets drop repeats, so only the kinds seen count, not
  // their order.
  std::set<std::string> catStates, handStates;
  ASSERT_TRUE(h.stepUntil(
      [&] {
        // The scene name is checked first, because after the switch the animators belong to a
        // scene that is gone.
        if (h.app().scenes().activeScene().name != "howtoplay_run") return true;
        catStates.insert(catMoves->getCurrentStateInfo().name);
        handStates.insert(handMoves->getCurrentStateInfo().name);
        return false;
      },
      600))
      << "the run within twelve seconds";
  const std::set<std::string> all{"Idle", "Left", "Right", "Up", "Down"};
  // Equality works both ways: a missing swipe fails, and so does any state outside the five.
  EXPECT_EQ(catStates, all);
  EXPECT_EQ(handStates, all);
  h.step();
  EXPECT_EQ(h.app().scenes().activeScene().name, "Game");
  EXPECT_NE(MyCharacter::Instance.get(), nullptr);
}

}  // namespace
