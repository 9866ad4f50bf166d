// The road-crossing game's rules: levels, coins and points, game over paying once, pause, the
// scene changes after an ad, the back key, and the cat's walk and flight.
#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/ui/Joystick.hpp"
#include "minigames/crossing/Mewpasser.hpp"
#include "tests/minigames/crossing/CrossingFixture.hpp"
#include "tests/support/FakeAdService.hpp"

namespace crossingtest {
namespace {

using engine::Object;
using engine::Vec3;

// Drives the game and the cat from outside, through messages, direct calls and fed input, and
// reads the outcome from public fields, active flags and the time scale. The rule tests call
// makeGame and then step once, because level 1 begins only at that step; pick and finishLevel then
// play the cat's part by hiding treats and sending PickItem and NextPick to the manager. The cat
// tests build no game and record the GameOver messages that reach the menu object instead. The
// time scale, wallet and prefs outlive one game, so tests that loop over cases reset them or allow
// for them.
class CrossGameTest : public CrossingFixture {};

TEST_F(CrossGameTest, TheFirstLevelShowsOneTreatAndItsBasketStartsLevelTwoWithTheBonus) {
  makeGame();
  h.step();
  EXPECT_EQ(game->level, 1);
  EXPECT_EQ(game->itemsToPick, 1);
  EXPECT_EQ(activePoints(), 1);
  EXPECT_EQ(game->itemsRemainingText->text, "0/1");
  pick(1);
  EXPECT_TRUE(game->returnPoint->activeSelf());
  EXPECT_EQ(game->score, 500);
  EXPECT_EQ(game->totalItemsText->text, "10");
  game->returnPoint->setActive(false);
  // The basket pays the level's reward a second time: 500 points and 10 coins from the pick become
  // 1000 and 20.
  manager->sendMessage("NextPick");
  EXPECT_EQ(game->level, 2);
  EXPECT_EQ(game->itemsToPick, 2);
  EXPECT_EQ(activePoints(), 2);
  EXPECT_EQ(game->score, 1000);
  EXPECT_EQ(game->totalItemsPicked, 20);
  EXPECT_EQ(game->scoreText->text, "1000");
  EXPECT_EQ(game->itemsRemainingText->text, "0/2");
}

// What a game over pays: every finished level twice its treats' 10 coins, the unfinished one
// once; a second game over pays nothing. A game without coins still stores the amount.
TEST_F(CrossGameTest, GameOverPaysTheCoinsOnceIntoTheWallet) {
  struct Case {
    int finishedLevels, picksAfter, coins;
  };
  bool first = true;
  // Level n has n treats here, so two finished levels pay 2*1*10 = 20 and 2*2*10 = 40, and three
  // picks in the third add 3*10 = 30, 90 in all.
  for (const Case c : {Case{0, 0, 0}, Case{1, 0, 20}, Case{2, 3, 20 + 40 + 30}, Case{2, 1, 20 + 40 + 10}}) {
    SCOPED_TRACE(testing::Message() << c.finishedLevels << " levels, then " << c.picksAfter << " picks");
    makeGame();
    h.step();
    for (int i = 0; i < c.finishedLevels; ++i) finishLevel();
    pick(c.picksAfter);
    // A wallet that is not empty shows that the payment is added to it, not written over it.
    ShopData::CoinsInHand = 7;
    // Only the first case can expect no stored key, since its own game over writes one that the
    // later cases find.
    if (first) {
      EXPECT_FALSE(engine::prefs().hasKey("CoinsInHand"));
    }
    first = false;
    manager->sendMessage("GameOver");
    EXPECT_EQ(ShopData::CoinsInHand, 7 + c.coins);
    EXPECT_EQ(engine::prefs().getInt("CoinsInHand", -1), 7 + c.coins);
    EXPECT_TRUE(game->gameOverPanel->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    manager->sendMessage("GameOver");
    EXPECT_EQ(ShopData::CoinsInHand, 7 + c.coins);
    engine::destroyImmediate(manager);
    // SetUp runs once for the whole loop, so the stopped time has to be undone here or the next
    // case would start at scale 0.
    engine::Time::setTimeScale(1.0f);
  }
}

TEST_F(CrossGameTest, PauseTogglesTheTimeAndPictureButNotAtGameOver) {
  makeGame();
  h.step();
  game->Pause();
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_EQ(game->pauseButton->sprite.texture, &resumePicture);
  game->Pause();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(game->pauseButton->sprite.texture, &pausePicture);
  game->GameOver();
  // At game over the time already stands still, so a plain toggle would set it running again
  // behind the panel.
  game->Pause();
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_EQ(game->pauseButton->sprite.texture, &pausePicture);
}

// Up to ten treats; then one more bomb per throw up to five; past level 10 both car gaps
// shrink by 0.1 s each level.
TEST_F(CrossGameTest, LevelsGrowTreatsThenBombsAndTraffic) {
  makeGame();
  // The traffic shares the game's object and is added before the first step, so both start
  // together.
  auto* traffic = manager->addComponent<CarManager>();
  traffic->minMaxInstanceTime = {2.0f, 3.0f};
  h.step();
  struct Row {
    int level, treats, bombs;
    float shortestGap;
  };
  // Level 14 has had four steps past level 10: 1 + 4 = 5 bombs and 2.0 - 4 * 0.1 = 1.6 s. Level 15
  // would make six bombs but stays at five, while the gap goes on shrinking.
  const Row rows[] = {{1, 1, 1, 2.0f},  {5, 5, 1, 2.0f},  {10, 10, 1, 2.0f}, {11, 10, 2, 1.9f},
                      {12, 10, 3, 1.8f}, {13, 10, 4, 1.7f}, {14, 10, 5, 1.6f}, {15, 10, 5, 1.5f}};
  // One game runs through all the rows, so they must stand in rising order of level.
  for (const Row& r : rows) {
    while (game->level < r.level) finishLevel();
    SCOPED_TRACE(r.level);
    EXPECT_EQ(game->itemsToPick, r.treats);
    EXPECT_EQ(activePoints(), r.treats);
    EXPECT_EQ(game->maxBombsToInstance, r.bombs);
    EXPECT_NEAR(traffic->minMaxInstanceTime.x, r.shortestGap, 1e-4f);
    EXPECT_NEAR(traffic->minMaxInstanceTime.y, r.shortestGap + 1.0f, 1e-4f);
  }
}

TEST_F(CrossGameTest, ALevelWithTooFewFreeTreatsShowsThemAllAndEnds) {
  engine::LogCapture log;
  makeGame(3);
  h.step();
  finishLevel();
  finishLevel();
  finishLevel();  // level 4 asks for four of three
  EXPECT_EQ(game->level, 4);
  // The goal has to drop to the three treats shown; with four to pick, the basket would never
  // appear and the level could not end.
  EXPECT_EQ(game->itemsToPick, 3);
  EXPECT_EQ(activePoints(), 3);
  bool warned = false;
  for (const std::string& line : log.lines()) warned |= line.find("only 3 are free") != std::string::npos;
  EXPECT_TRUE(warned);
  pickAll();
  EXPECT_TRUE(game->returnPoint->activeSelf());
}

// Restart and Main ask for an instant ad and change scene in its answer; without the ad
// service at once. Either way the game runs again at normal speed.
TEST_F(CrossGameTest, RestartAndMainLeaveThroughTheAd) {
  struct Case {
    bool restart, withAds;
    const char* scene;
  };
  for (const Case c : {Case{true, false, "Mewpass"}, Case{false, false, "MainMenue"}, Case{true, true, "Mewpass"},
                       Case{false, true, "MainMenue"}}) {
    SCOPED_TRACE(testing::Message() << c.scene << (c.withAds ? " with ads" : " without ads"));
    // The case before ended in another scene, so each one returns to "Here" first; otherwise the
    // check that the scene has not changed yet would mean nothing.
    h.app().scenes().loadScene("Here");
    h.step();
    engine::testing::FakeAdService* ads = c.withAds ? engine::testing::FakeAdService::create() : nullptr;
    makeGame();
    h.step();
    // Game over stops the time, which gives the later check for normal speed something to prove.
    game->GameOver();
    if (c.restart)
      game->Restart();
    else
      game->ToMainMenu(0);
    if (ads) {
      // Two frames pass with the request unanswered, to show that the scene waits for the answer
      // and not just for the next frame.
      h.steps(2);
      EXPECT_EQ(activeScene(), "Here");
      ASSERT_EQ(ads->requests.size(), 1u);
      EXPECT_EQ(ads->requests[0].method, "QuorzelShowVideoAdInstant");
      EXPECT_EQ(ads->requests[0].sender.get(), manager);
      EXPECT_EQ(engine::Time::timeScale(), 0.0f);
      // Even an answer of false lets the player leave.
      ads->answer(false);
      // The next case with ads creates its own service and expects exactly one request in it.
      engine::destroyImmediate(&ads->obj());
    }
    // The speed is back before another frame runs, whereas the new scene is active only after the
    // step.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    h.step();
    EXPECT_EQ(activeScene(), c.scene);
  }
}

TEST_F(CrossGameTest, TheBackKeyLeavesForTheMenuOnceWithoutAnAd) {
  engine::testing::FakeAdService* ads = engine::testing::FakeAdService::create();
  engine::dontDestroyOnLoad(&ads->obj());  // it watches past the scene change
  makeGame();
  h.step();
  // Pausing first puts the time scale at 0, so the key has to restore it on the way out.
  game->Pause();
  // The second press comes while the first may still be leaving; it must not load the menu again,
  // which menuBuilds counts.
  for (int press = 0; press < 2; ++press) {
    engine::Input::feedKey(engine::Key::Escape, true);
    h.step();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    engine::Input::feedKey(engine::Key::Escape, false);
    h.step();
  }
  h.stepUntil([&] { return activeScene() == "MainMenue"; }, 300);
  h.steps(5);
  EXPECT_EQ(activeScene(), "MainMenue");
  EXPECT_EQ(menuBuilds, 1);
  EXPECT_TRUE(ads->requests.empty());
}

// ---- the cat ----

class CatTest : public CrossingFixture {
 protected:
  void SetUp() override {
    CrossingFixture::SetUp();
    ground();
    menu = Object::create("Menu");
    joystickObject = Object::create("Joystick");
    joystick = joystickObject->addComponent<engine::Joystick>();
    Object* o = Object::create("Cat");
    o->setTag("Player");
    o->addComponent<engine::CharacterController>()->setCenter({0, 1, 0});
    cat = o->addComponent<Mewpasser>();
    cat->joystick = joystickObject;
    cat->menu = menu;
    cat->speed = 4.0f;
    // The cat needs both links: as a listener it gets the stick's messages, and through its
    // joystick field it can hide the stick after a hit.
    joystick->addListener(o);
    h.step();
  }
  // Stands in for the game on the menu object and notes the game time of each GameOver; other
  // messages are reported as not handled.
  struct GameOvers : engine::Component {
    std::vector<double> at;
    bool onMessage(const engine::Message& m) override {
      if (m.name != "GameOver") return false;
      at.push_back(engine::Time::time());
      return true;
    }
  };
  Object* menu = nullptr;
  Object* joystickObject = nullptr;
  engine::Joystick* joystick = nullptr;
  Mewpasser* cat = nullptr;
};

TEST_F(CatTest, OnlyTheJoystickNamedJoystickSteersTheCat) {
  Object* other = Object::create("Other Stick");
  auto* stick = other->addComponent<engine::Joystick>();
  // The cat listens to this stick too, so its moves are delivered and the cat itself has to ignore
  // them.
  stick->addListener(&cat->obj());
  stick->scriptMove({1, 0});
  h.steps(10);
  EXPECT_EQ(cat->direction, Vec3(0, 0, 0));
  stick->scriptEnd();
  joystick->scriptMove({0, 1});
  const float z = cat->obj().position().z;
  h.stepFor(0.5);
  EXPECT_EQ(cat->direction, Vec3(0, 0, 1));
  // Half a second at speed 4 makes 2 units; the tolerance leaves room for whole frames.
  EXPECT_NEAR(cat->obj().position().z - z, 2.0f, 0.15f);
  joystick->scriptEnd();
  h.steps(2);
  EXPECT_EQ(cat->direction, Vec3(0, 0, 0));
}

TEST_F(CatTest, AHitWhileFlyingTurnsItAndWaitsAgain) {
  auto* overs = menu->addComponent<GameOvers>();
  const double t0 = engine::Time::time();
  Mewpasser::sendHit(&cat->obj(), {1, 0, 0});
  EXPECT_TRUE(cat->hitted);
  EXPECT_FALSE(joystickObject->activeSelf());
  // The hit's direction gets an upward part of 1, so (1, 0, 0) becomes (1, 1, 0).
  EXPECT_EQ(cat->direction, Vec3(1, 1, 0));
  h.stepFor(2.0);
  Mewpasser::sendHit(&cat->obj(), {0, 0, -1});
  EXPECT_EQ(cat->direction, Vec3(0, 1, -1));
  // The clock is now at 5.5 s, past both waits of three seconds: the hit at 0 reports at 3 and the
  // one at 2 reports at 5. The second hit does not cancel the first wait.
  h.stepFor(3.5);
  ASSERT_EQ(overs->at.size(), 2u);
  EXPECT_NEAR(overs->at[0] - t0, 3.0, 0.05);
  EXPECT_NEAR(overs->at[1] - t0, 5.0, 0.05);
  // The flight goes at twice the walking speed, without the pull down.
  EXPECT_GT(cat->obj().position().y, 5.0f);
}

TEST_F(CatTest, TheWaitAfterAHitStopsWhenTheCatIsSwitchedOff) {
  auto* overs = menu->addComponent<GameOvers>();
  Mewpasser::sendHit(&cat->obj(), {1, 0, 0});
  h.stepFor(1.0);
  cat->obj().setActive(false);
  // The wait would have ended at 3 s; running on to 4 s shows that it is gone and not merely late.
  h.stepFor(3.0);
  EXPECT_TRUE(overs->at.empty());
}

}  // namespace
}  // namespace crossingtest
