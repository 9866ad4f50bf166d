// The revive screen in a run scene: doubling costs, the lives panel and a purchase on it, the
// ring held by the revive's ad, the skip button, and which screen the ring hands over to.
#include <gtest/gtest.h>

#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "launch/QuorzelLevelLogs.hpp"
#include "menus/BuyLife.hpp"
#include "menus/MyProgress.hpp"
#include "menus/ReviewUI.hpp"
#include "tests/runner/RunFixture.hpp"
#include "tests/support/FakeAdService.hpp"

using engine::Object;
using engine::testing::FakeAdService;
using run::RunScene;

namespace {

// The revive screen and its ring under the runner's revive root.
struct Revive {
  ReviewUI* review = nullptr;
  MyProgress* ring = nullptr;
  FakeAdService* ads = nullptr;
  // Declared after the pointers because members are initialised in declaration order: the
  // constructor's lambda fills review, ring and ads while r is being built. With r first, their
  // nullptr initialisers would run afterwards and wipe them.
  RunScene r;

  Revive()
      : r([&](RunScene& s) {
          ads = FakeAdService::create();
          Object* screen = Object::create("ReviewUI", s.reviewRoot);
          review = screen->addComponent<ReviewUI>();
          review->log = QuorzelLevelLogs::defaultTemplate();
          review->ReviewRoot = s.reviewRoot;
          review->RemainingUI = Object::create("Remaining", screen)->addComponent<engine::Text>();
          review->KeyNeeded = Object::create("Needed", screen)->addComponent<engine::Text>();
          review->BuyButtonsRoot = Object::create("BuyButtonsRoot", screen);
          Object* fg = Object::create("ForGround", screen);
          // The fill image sits on the ring's own object, so a test reads the ring's progress with
          // ring->getComponent<engine::Image>()->fillAmount.
          fg->addComponent<engine::Image>();
          ring = fg->addComponent<MyProgress>();
          ring->MyRoot = s.reviewRoot;
          ring->GiftRoot = s.giftRoot;
          ring->WheelRoot = s.wheelRoot;
          review->ForGround = fg;
        }) {}
  // The time scale is global and the lives panel sets it to 0. A test that ends with the panel
  // open would otherwise hand a stopped clock to the next one.
  ~Revive() { engine::Time::setTimeScale(1); }

  Object* panel() const { return review->BuyButtonsRoot.get(); }
  // Brings the revive screen up and can be called repeatedly in one test: the first call starts
  // the run, later ones wait until the previous revive's shield is over, since a crash must count.
  // The ASSERT inside returns from this helper and does not stop the calling test.
  void die() {
    if (!r.runner->StartMovingFromIntro) {
      r.release();
      r.app.stepFor(2);
    } else {
      r.app.stepFor(4);  // past the revive's shield
    }
    r.crash();
    ASSERT_TRUE(r.app.stepUntil([&] { return r.reviewRoot->activeSelf(); }, 200));
  }
  // Revive asked for and the ad answered.
  void reviveNow() {
    // ReviewNow just files the ad request; the revive or the panel comes from answer(), which the
    // assertion requires to find a pending request. This helper therefore needs a scene with the
    // ad service.
    review->ReviewNow();
    ASSERT_TRUE(ads->answer());
  }
};

TEST(ReviveScreen, NineLivesPayOneTwoFourAndTheFourthDeathOpensThePanelAtScaleZero) {
  Revive v;
  ShopData::KeyInHand = 9;
  // The lives go 9 - 1 = 8, 8 - 2 = 6, 6 - 4 = 2. The next price would be 8, so the fourth attempt
  // cannot be paid with the 2 left.
  for (int cost : {1, 2, 4}) {
    SCOPED_TRACE(cost);
    v.die();
    EXPECT_EQ(v.review->KeyNeeded->text, std::to_string(cost));
    const int before = ShopData::KeyInHand;
    v.reviveNow();
    EXPECT_EQ(ShopData::KeyInHand, before - cost);
    EXPECT_FALSE(v.r.reviewRoot->activeSelf());
    EXPECT_FALSE(v.r.runner->isGameOver);
  }
  EXPECT_EQ(ShopData::KeyInHand, 2);
  v.die();
  EXPECT_EQ(v.review->RemainingUI->text, "2");
  v.reviveNow();
  EXPECT_TRUE(v.panel()->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_EQ(ShopData::KeyInHand, 2) << "never below what is held";
  EXPECT_TRUE(v.r.runner->isGameOver);
  // KeyInHand is static and outlives the fixture, so it is put back for the tests that follow.
  ShopData::KeyInHand = 0;
}

TEST(ReviveScreen, LivesBoughtOnThePanelReviveOnceAndAreChargedOnce) {
  Revive v;
  ShopData::KeyInHand = 0;
  v.die();
  v.reviveNow();
  ASSERT_TRUE(v.panel()->activeSelf());
  int revives = 0;
  // The address of the local counter is the listener's key. It has to be removed before the
  // counter leaves scope, because the event is static.
  MyCharacter::OnReview.add(&revives, [&] { ++revives; });
  // Eight lives arrive at once and the first revive costs 1, which leaves 7. Paying that 1 changes
  // the lives again; a second revive from that change would take 2 more and leave 5.
  ASSERT_TRUE(ShopData::Instance->UpdateItems(enumItemType::Life, 8));
  MyCharacter::OnReview.remove(&revives);
  EXPECT_EQ(revives, 1) << "the charge's own event revives nothing";
  EXPECT_EQ(ShopData::KeyInHand, 7);
  EXPECT_EQ(v.review->ReviewCount, 2);
  EXPECT_FALSE(v.r.reviewRoot->activeSelf());
  EXPECT_FALSE(v.r.runner->isGameOver);
  ShopData::KeyInHand = 0;
}

TEST(ReviveScreen, ALivesPurchaseOnThePanelRevivesAtScaleZeroAndASecondInTheSameMomentCostsNothing) {
  Revive v;
  auto* buy = v.panel()->addComponent<BuyLife>();
  buy->log = QuorzelLevelLogs::defaultTemplate();
  buy->Coins = 500;
  buy->Lifes = 5;
  buy->Parent = v.panel();
  ShopData::KeyInHand = 0;
  // Enough for two purchases: after the first, 1200 - 500 = 700 coins still cover another 500. The
  // second refusal is therefore not for want of coins.
  ShopData::CoinsInHand = 1200;
  v.die();
  v.reviveNow();
  ASSERT_TRUE(v.panel()->activeSelf());
  ASSERT_EQ(engine::Time::timeScale(), 0);
  buy->BuyLIfe();
  EXPECT_FALSE(v.r.reviewRoot->activeSelf()) << "the lives revive at once";
  // Five lives granted, one spent on the revive.
  EXPECT_EQ(ShopData::KeyInHand, 4);
  EXPECT_EQ(ShopData::CoinsInHand, 700);
  buy->BuyLIfe();  // the same frozen moment
  EXPECT_EQ(ShopData::KeyInHand, 4);
  EXPECT_EQ(ShopData::CoinsInHand, 700) << "a refused grant is not charged";
  ShopData::KeyInHand = 0;
  ShopData::CoinsInHand = 0;
}

TEST(ReviveScreen, ARevivesAdHoldsTheRingWhichThenNeedsItsThreeSecondsAgain) {
  Revive v;
  ShopData::KeyInHand = 0;
  v.die();
  // Stops the ring part of the way, so that the fill read below is neither empty nor full.
  v.r.app.stepFor(1);
  v.review->ReviewNow();
  auto* fill = v.ring->getComponent<engine::Image>();
  const float held = fill->fillAmount;
  // Ten seconds is well over the four the ring takes to hand over, so a ring that kept running
  // would have closed the screen by now.
  v.r.app.stepFor(10);
  EXPECT_EQ(fill->fillAmount, held) << "no progress during the ad";
  EXPECT_TRUE(v.r.reviewRoot->activeSelf());
  ASSERT_TRUE(v.ads->answer());
  ASSERT_TRUE(v.panel()->activeSelf());
  v.r.app.stepFor(5);
  EXPECT_TRUE(v.r.reviewRoot->activeSelf()) << "the panel stops the game and the ring";
  v.review->CloseMoreLives();
  EXPECT_FALSE(v.panel()->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1);
  // The wait is measured from the closing of the panel. Had the second before the ad been
  // credited, the handover would come after about 3 s instead of 4 and miss the 0.1 tolerance.
  const double closed = v.r.now();
  ASSERT_TRUE(v.r.app.stepUntil([&] { return v.r.wheelRoot->activeSelf(); }, 400));
  EXPECT_NEAR(v.r.now() - closed, 3 + 1, 0.1) << "three seconds of ring, then one";
}

TEST(ReviveScreen, TheSkipButtonRunsTheGameAgainAndHandsOverAtOnce) {
  Revive v;
  ShopData::KeyInHand = 0;
  v.die();
  v.reviveNow();
  ASSERT_EQ(engine::Time::timeScale(), 0);
  // Called with the clock still stopped and checked without a step: the skip must not depend on
  // game time passing.
  v.ring->CloseTimer();
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(v.r.reviewRoot->activeSelf());
  EXPECT_TRUE(v.r.wheelRoot->activeSelf());
}

TEST(ReviveScreen, TheRingHandsOverToTheGiftForAGiftOrARunLongerThan25Seconds) {
  const struct {
    float age;  // seconds since the run began
    int gifts;
    // False leaves MyCharacter::Instance null, and the ring must then choose the wheel whatever
    // the age.
    bool runner;
    bool gift;
  } cases[] = {{20, 0, true, false}, {26, 0, true, true}, {10, 1, true, true}, {25, 0, true, false}, {40, 0, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.age << " s, " << c.gifts << " gifts");
    engine::testing::HeadlessApp h;
    // A quarter second has an exact binary value, so the clock reads exactly 2 and the 25 s case
    // starts at exactly 2 - 25 = -23. It then sits right on the limit, which still belongs to the
    // wheel; a rounding error could tip it over.
    h.steps(8, 0.25);  // 2 s of game time, exactly
    Object* body = Object::create("Runner");
    body->setActive(false);
    auto* mc = body->addComponent<MyCharacter>();
    mc->GiftCount = c.gifts;
    mc->gameStartTime = float(engine::Time::time() - c.age);
    MyCharacter::Instance = c.runner ? mc : nullptr;
    Object* root = Object::create("ReviewUIRoot");
    Object* gift = Object::create("GiftRoot");
    Object* wheel = Object::create("WheelRoot");
    gift->setActive(false);
    wheel->setActive(false);
    auto* ring = Object::create("ForGround", root)->addComponent<MyProgress>();
    ring->MyRoot = root;
    ring->GiftRoot = gift;
    ring->WheelRoot = wheel;
    ring->CloseTimer();
    EXPECT_EQ(gift->activeSelf(), c.gift);
    EXPECT_EQ(wheel->activeSelf(), !c.gift);
    EXPECT_FALSE(root->activeSelf());
    // The instance is static, so it is cleared before this pass's app goes and no later pass or
    // test finds the old runner there.
    MyCharacter::Instance = nullptr;
  }
}

}  // namespace
