// The screens after a run, in a run scene: the revive screen and its ring, the gift box, the
// wheel and the game-over and level-won screens, each leaving through a full-screen ad.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "launch/QuorzelLevelLogs.hpp"
#include "menus/CountDownWheel.hpp"
#include "menus/GiftBackClick.hpp"
#include "menus/MyProgress.hpp"
#include "menus/ReviewUI.hpp"
#include "menus/UIGameOver.hpp"
#include "menus/UIGameOverWin.hpp"
#include "menus/WheelGIfts.hpp"
#include "runner/WinTrigger.hpp"
#include "tests/runner/RunFixture.hpp"
#include "tests/support/FakeAdService.hpp"

using engine::Object;
using engine::Vec3;
using engine::testing::FakeAdService;
using run::RunScene;

namespace {

engine::Text* label(const char* name, Object* parent) { return Object::create(name, parent)->addComponent<engine::Text>(); }

// The run scene with its screens as the scene links them, and the ad service's stand-in.
struct Screens {
  ReviewUI* review = nullptr;
  MyProgress* ring = nullptr;
  Object* note = nullptr;
  WheelGIfts* wheel = nullptr;
  GiftBackClick* gift = nullptr;
  Object* gameOverRoot = nullptr;
  UIGameOver* gameOver = nullptr;
  UIGameOverWin* won = nullptr;
  FakeAdService* ads = nullptr;
  // Has to stay the last member: its constructor runs the lambda that assigns the pointers above,
  // and their nullptr initialisers must already have run by then.
  RunScene r;

  // With withAds false no service is created and ads stays null, so such a test must not touch
  // s.ads.
  explicit Screens(bool withAds = true)
      : r([&](RunScene& s) {
          // The scenes have empty builders: the tests just need the names to be loadable. The
          // count is read again for each name, so the second scene gets the next index rather than
          // the first one's.
          for (const char* name : {"Game", "MainMenue"})
            s.app.scenes().registerScene(name, s.app.scenes().sceneCountInBuildSettings(), [] {});
          if (withAds) ads = FakeAdService::create();
          Object* reviewObj = Object::create("ReviewUI", s.reviewRoot);
          review = reviewObj->addComponent<ReviewUI>();
          review->log = QuorzelLevelLogs::defaultTemplate();
          review->ReviewRoot = s.reviewRoot;
          review->RemainingUI = label("Remaining", reviewObj);
          review->KeyNeeded = label("Needed", reviewObj);
          note = Object::create("MoreLives", reviewObj);
          // The same object serves as the lives panel; tests reach it through note.
          review->BuyButtonsRoot = note;
          Object* fg = Object::create("ForGround", reviewObj);
          fg->addComponent<engine::Image>();
          ring = fg->addComponent<MyProgress>();
          ring->MyRoot = s.reviewRoot;
          ring->GiftRoot = s.giftRoot;
          ring->WheelRoot = s.wheelRoot;
          review->ForGround = fg;

          gift = s.giftRoot->addComponent<GiftBackClick>();
          gift->GiftRoot = s.giftRoot;
          gift->WheelRoot = s.wheelRoot;

          gameOverRoot = Object::create("GameOver");
          // Hidden from the start, so a test that sees it active knows the wheel opened it.
          gameOverRoot->setActive(false);
          gameOver = gameOverRoot->addComponent<UIGameOver>();
          gameOver->CurrentScore = label("Score", gameOverRoot);
          gameOver->CoinsEarn = label("Coins", gameOverRoot);

          Object* display = Object::create("WheelGIfts", s.wheelRoot);
          display->setActive(false);
          wheel = display->addComponent<WheelGIfts>();
          wheel->GameOverRoot = gameOverRoot;
          wheel->WhelRoot2 = s.wheelRoot;
          // Lets the wheel be left by time alone: tests that do not call wheel->Next() themselves
          // simply step until the next screen is up.
          auto* countdown = Object::create("txtTime", s.wheelRoot)->addComponent<CountDownWheel>();
          countdown->TimeWait = 2;
          countdown->WheelG = wheel;

          won = s.gameWin->addComponent<UIGameOverWin>();
          won->CurrentScore = label("Score", s.gameWin);
          won->Coins = label("Coins", s.gameWin);
          won->LevelNo = label("LevelNo", s.gameWin);
          won->nextLevel = Object::create("Next", s.gameWin);
          won->CommingSoonButton = Object::create("ComingSoon", s.gameWin);
          // Starts hidden, so that finding it active on the last level shows the screen itself
          // switched it on.
          won->CommingSoonButton->setActive(false);
        }) {}

  // A requested load shows here after the next step, which is why the tests step once between a
  // button or ad answer and this check.
  std::string scene() { return r.app.scenes().activeScene().name; }
  // A run of a few seconds, then a head-on crash; the revive screen is up.
  void die() {
    // The run is started on the first death alone. Unlike the start, the wait for the shield after
    // a revive is left to the caller, who steps 4 s before dying again.
    if (!r.runner->StartMovingFromIntro) {
      r.release();
      r.app.stepFor(2);
    }
    r.crash();
    ASSERT_TRUE(r.app.stepUntil([&] { return r.reviewRoot->activeSelf(); }, 200));
  }
  std::string text(const engine::Handle<engine::Text>& t) { return t->text; }
};

TEST(RunScreens, NoReviveRingWheelGameOverAndRestart) {
  Screens s;
  s.die();
  EXPECT_EQ(s.text(s.review->KeyNeeded), "1");
  ASSERT_EQ(s.ads->requests.size(), 0u) << "RestartAllInterstitial is no show request";
  const double shown = s.r.now();
  // Just short of the ring's three seconds: 2.9 / 3 is about 0.97, hence a fill above 0.9 with the
  // screen still up.
  s.r.app.stepFor(2.9);
  EXPECT_TRUE(s.r.reviewRoot->activeSelf());
  EXPECT_GT(s.ring->getComponent<engine::Image>()->fillAmount, 0.9f);
  ASSERT_TRUE(s.r.app.stepUntil([&] { return s.r.wheelRoot->activeSelf(); }, 400));
  // Three seconds of ring and one more before the handover.
  EXPECT_NEAR(s.r.now() - shown, 4, 0.1);
  EXPECT_FALSE(s.r.reviewRoot->activeSelf());
  EXPECT_FALSE(s.r.giftRoot->activeSelf()) << "a short run without gifts gets the wheel";
  ASSERT_TRUE(s.r.app.stepUntil([&] { return s.gameOverRoot->activeSelf(); }, 400));
  EXPECT_FALSE(s.r.wheelRoot->activeSelf());
  EXPECT_EQ(s.text(s.gameOver->CurrentScore), std::to_string(int(MyCharacter::MetersRun)));
  EXPECT_EQ(s.text(s.gameOver->CoinsEarn), "0");
  s.gameOver->RestartGame();
  ASSERT_EQ(s.ads->requests.size(), 1u);
  // Leaving a screen uses this request, while a revive uses QuorzelShowVideoAdInstant; the two
  // must not be swapped.
  EXPECT_EQ(s.ads->requests[0].method, "QuorzelShowVideoAd");
  // Gives a load that did not wait for the ad time to show itself.
  s.r.app.steps(3);
  EXPECT_NE(s.scene(), "Game") << "only in the ad's answer";
  // A negative answer restarts the game as well: the ad's outcome does not decide whether the
  // player gets on.
  s.ads->answer(false);
  s.r.app.step();
  EXPECT_EQ(s.scene(), "Game");
}

TEST(RunScreens, AGiftOrALongRunLeadsThroughTheGiftBoxToTheWheel) {
  Screens s;
  // The run lasts only a few seconds, so the gift count alone has to select the gift box here.
  s.r.runner->GiftCount = 1;
  s.die();
  ASSERT_TRUE(s.r.app.stepUntil([&] { return s.r.giftRoot->activeSelf(); }, 400));
  EXPECT_FALSE(s.r.wheelRoot->activeSelf());
  s.gift->BackClick();
  EXPECT_FALSE(s.r.giftRoot->activeSelf());
  EXPECT_TRUE(s.r.wheelRoot->activeSelf());
}

TEST(RunScreens, RevivesCostOneThenTwoLivesAndTooFewShowTheNote) {
  Screens s;
  // The prices are 1 and then 2, so 9 lives become 8 and then 6.
  ShopData::KeyInHand = 9;
  s.die();
  EXPECT_EQ(s.text(s.review->RemainingUI), "9");
  s.review->ReviewNow();
  ASSERT_EQ(s.ads->requests.size(), 1u);
  EXPECT_EQ(s.ads->requests[0].method, "QuorzelShowVideoAdInstant");
  // Longer than the ring's four seconds up to the handover; without the hold the wheel would be
  // showing.
  s.r.app.stepFor(5);
  EXPECT_TRUE(s.r.reviewRoot->activeSelf()) << "the ring waits for the ad";
  s.ads->answer(true);
  EXPECT_EQ(ShopData::KeyInHand, 8);
  // ReviewCount holds the price of the next revive, not the number of revives: 1 at first, 2 after
  // one, 4 after two.
  EXPECT_EQ(s.review->ReviewCount, 2);
  EXPECT_FALSE(s.r.reviewRoot->activeSelf());
  EXPECT_FALSE(s.r.runner->isGameOver);
  EXPECT_NE(engine::find("LevelLog"), nullptr) << "the revive is logged";

  s.r.app.stepFor(4);  // past the shield
  s.die();
  EXPECT_EQ(s.text(s.review->KeyNeeded), "2");
  s.review->ReviewNow();
  s.ads->answer(true);
  EXPECT_EQ(ShopData::KeyInHand, 6);
  EXPECT_EQ(s.review->ReviewCount, 4);

  // One life short of the third price of 4. The attempt must take nothing and leave the run over.
  ShopData::KeyInHand = 3;
  s.r.app.stepFor(4);
  s.die();
  s.review->ReviewNow();
  s.ads->answer(true);
  EXPECT_EQ(ShopData::KeyInHand, 3);
  EXPECT_TRUE(s.note->activeSelf());
  EXPECT_TRUE(s.r.runner->isGameOver);
  EXPECT_EQ(engine::Time::timeScale(), 0) << "the panel stops the game";
  s.review->CloseMoreLives();
  EXPECT_FALSE(s.note->activeSelf());
  // Reached only if closing the panel also sets the clock going again, as the ring runs on game
  // time.
  EXPECT_TRUE(s.r.app.stepUntil([&] { return s.r.wheelRoot->activeSelf(); }, 400)) << "the ring goes on";
  ShopData::KeyInHand = 0;
}

TEST(RunScreens, WithoutTheAdServiceTheReviveAndTheMenuActAtOnce) {
  Screens s(false);
  // Exactly the first price, so the revive goes through and leaves 0.
  ShopData::KeyInHand = 1;
  s.die();
  // No step follows before the checks: with no service to wait for, the revive must be finished
  // inside this call.
  s.review->ReviewNow();
  EXPECT_FALSE(s.r.reviewRoot->activeSelf());
  EXPECT_EQ(ShopData::KeyInHand, 0);
  s.r.app.stepFor(4);
  s.die();
  s.review->LoadMainMenue();
  s.r.app.step();
  EXPECT_EQ(s.scene(), "MainMenue");
}

TEST(RunScreens, AWonLevelReachesTheLevelWonScreenWhichStoresTheNextLevel) {
  Screens s;
  // City 1 stores its progress under the -C keys read below.
  engine::prefs().setInt("CityID", 1);
  s.r.track->CurrentLevelNo = 4;
  s.r.release();
  s.r.app.stepFor(2);
  Object* trigger = s.r.obstacle("WinTrigger", Vec3(50, 0, 300));
  trigger->addComponent<WinTrigger>();
  // The collision is handed to the runner directly, so the run need not cover the 300 units to the
  // trigger.
  s.r.runner->HandelOnCollistion(*trigger->getComponent<engine::BoxCollider>(), false);
  s.r.runner->FinishTheLevelBased();
  ASSERT_TRUE(s.r.wheelRoot->activeSelf());
  ASSERT_TRUE(s.r.app.stepUntil([&] { return s.r.gameWin->activeSelf(); }, 400));
  EXPECT_FALSE(s.gameOverRoot->activeSelf());
  // Winning level 4 stores 5 as the current level and sets the flag of level 5. The fallback of 0
  // matches neither value, so a key that was never written fails the check.
  EXPECT_EQ(engine::prefs().getInt("CurrentLevelNo-C", 0), 5);
  EXPECT_EQ(engine::prefs().getInt("Level-C5", 0), 1);
  EXPECT_EQ(s.text(s.won->LevelNo), "5");
  EXPECT_TRUE(s.won->nextLevel->activeSelf());
  // Set to 1 beforehand so that the 0 at the end must come from Next(). The fallback of 1 there
  // makes a deleted key fail too: the 0 has to be stored.
  engine::prefs().setInt("IsInfinity", 1);
  s.won->Next();
  s.ads->answer(false);
  s.r.app.step();
  EXPECT_EQ(s.scene(), "Game");
  EXPECT_EQ(engine::prefs().getInt("IsInfinity", 1), 0);
}

TEST(RunScreens, TheWheelLeadsToTheLevelWonScreenOnlyForAWonLevelRun) {
  const struct {
    // The four rows cover both flags in full. A win in endless mode goes to the game-over screen
    // like a loss, so isLevelWin alone must not decide.
    bool endless, won, toWin;
  } cases[] = {{false, true, true}, {false, false, false}, {true, true, false}, {true, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.endless << c.won);
    Screens s;
    s.r.track->_InfinityMode = c.endless;
    s.r.runner->isLevelWin = c.won;
    s.r.wheelRoot->setActive(true);
    // Called by hand, which takes the countdown out of the test.
    s.wheel->Next();
    EXPECT_EQ(s.r.gameWin->activeSelf(), c.toWin);
    // One of the two screens opens and the other stays shut.
    EXPECT_EQ(s.gameOverRoot->activeSelf(), !c.toWin);
    EXPECT_FALSE(s.r.wheelRoot->activeSelf());
  }
}

TEST(RunScreens, TheLastLevelShowsItsVariantAndOtherCitiesStoreNoLevel) {
  const struct {
    int city, level;
    // The key that must receive level + 1, or null where the city has none. Level 59 hides the
    // next button yet still stores 60.
    const char* key;
  } cases[] = {{0, 59, "CurrentLevelNo"}, {2, 3, "CurrentLevelNo-I"}, {-1, 0, "CurrentLevelNo-M"}, {5, 3, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.city << " " << c.level);
    Screens s;
    // City and level have to be in place first, because activating gameWin two lines down fills
    // the screen and stores the level.
    engine::prefs().setInt("CityID", c.city);
    s.r.track->CurrentLevelNo = c.level;
    s.r.gameWin->setActive(true);
    EXPECT_EQ(s.won->nextLevel->activeSelf(), c.level != 59);
    EXPECT_EQ(s.won->CommingSoonButton->activeSelf(), c.level == 59);
    // No row stores -7, so it marks a key that was not written. For city 2 at level 3,
    // CurrentLevelNo-I must read 4 and the other three -7. That includes CurrentLevelNo, where the
    // first row stored 60, so each Screens has to start with empty prefs. The null test comes
    // before the std::string is made, which must not be built from null.
    for (const char* key : {"CurrentLevelNo", "CurrentLevelNo-C", "CurrentLevelNo-I", "CurrentLevelNo-M"})
      EXPECT_EQ(engine::prefs().getInt(key, -7), c.key && std::string(key) == c.key ? c.level + 1 : -7) << key;
    s.won->MainMenue();
    s.ads->answer(false);
    s.r.app.step();
    EXPECT_EQ(s.scene(), "MainMenue");
  }
}

}  // namespace
