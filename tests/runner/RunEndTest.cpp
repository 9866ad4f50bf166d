// The run's end: the death on foot and in a manhole, the dog's catch, the revive, the won
// level and its walk, the gift-or-wheel rule and the level-end house.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "launch/QuorzelLevelLogs.hpp"
#include "runner/EndAnimationEvents.hpp"
#include "runner/WinTrigger.hpp"
#include "tests/runner/RunFixture.hpp"
#include "tests/support/FakeAdService.hpp"

using engine::Object;
using engine::Vec3;
using run::RunScene;

namespace {

// The game time at which the last of `name` played (the sound manager keeps a repeat guard
// per sound that ends MassSoundThrishHole after it played).
double playedAt(const RunScene& r, const std::string& name) {
  for (const StrSoundSthish& e : r.audio->SoundThrish)
    if (e.SoundName == name) return e.NextPlaySoud - r.audio->MassSoundThrishHole;
  // A sound without an entry gives -1, so a comparison with the time of a hit fails instead of
  // passing by luck.
  return -1;
}

// ============================================================================ death

TEST(RunEnd, DeathOnFootSetsBackPlaysTheSoundAndOpensTheReviveScreen) {
  RunScene r;
  r.waitForTheDog();
  r.release();
  r.app.stepFor(1);
  // Taken before the crash because the set-back of 2 is applied inside the hit, with no frame
  // between.
  const float z = r.runner->obj().position().z;
  const double hit = r.now();
  engine::BoxCollider* car = r.crash();
  EXPECT_TRUE(r.runner->isGameOver);
  // The run keeps the collider that killed the runner, and Review later switches that one off.
  EXPECT_EQ(r.runner->temCol.get(), car);
  EXPECT_FLOAT_EQ(r.runner->obj().position().z, z - 2);
  EXPECT_TRUE(r.dogClose()) << "the dog comes for the catch";
  r.app.stepUntil([&] { return r.played("die"); });
  // One wait of 0.5 s may end a frame late, hence 0.02 plus a little for rounding.
  EXPECT_NEAR(playedAt(r, "die") - hit, 0.5, 0.021);
  EXPECT_FALSE(r.reviewRoot->activeSelf());
  r.app.stepUntil([&] { return r.reviewRoot->activeSelf(); });
  // Two waits of 0.5 s, the second starting when the first has ended, so up to two frames late:
  // 0.04 plus rounding.
  EXPECT_NEAR(r.now() - hit, 1.0, 0.041);  // each wait ends on a frame
}

TEST(RunEnd, TheManholeVariantOpensTheScreenAfterATenthWithoutSettingBack) {
  RunScene r;
  r.waitForTheDog();
  r.release();
  r.app.stepFor(1);
  const float z = r.runner->obj().position().z;
  Object* hole = r.obstacle("Manhole", Vec3(50, 0, 300));
  const double start = r.now();
  // Started by hand, with true choosing the manhole form. The hole stands off at x 50, so no
  // collision starts the death as well.
  r.runner->startRoutine(r.runner->CallGameOver(hole->getComponent<engine::BoxCollider>(), true));
  EXPECT_TRUE(r.runner->isGameOver);
  EXPECT_FLOAT_EQ(r.runner->obj().position().z, z);
  r.app.stepUntil([&] { return r.reviewRoot->activeSelf(); });
  EXPECT_NEAR(r.now() - start, 0.1, 0.021);
  EXPECT_FALSE(r.played("die"));
}

// Both hits land with no frame between them. If the second counted, the runner would stand at z -
// 4 and temCol would name the second car, so that Review would switch off the wrong collider.
TEST(RunEnd, ASecondHitInTheSameStepIsIgnored) {
  RunScene r;
  r.waitForTheDog();
  r.release();
  r.app.stepFor(1);
  const float z = r.runner->obj().position().z;
  engine::BoxCollider* first = r.crash("First");
  engine::BoxCollider* second = r.crash("Second");
  EXPECT_FLOAT_EQ(r.runner->obj().position().z, z - 2) << "set back once";
  EXPECT_EQ(r.runner->temCol.get(), first);
  // Past the full second that the death takes to open the revive screen.
  r.app.stepFor(1.1);
  r.runner->Review();
  EXPECT_FALSE(first->enabled());
  EXPECT_TRUE(second->enabled());
}

// ============================================================================ the dog

TEST(RunEnd, TheDogCatchesTheRunnerAndHidesBothHalfASecondLater) {
  RunScene r;
  r.waitForTheDog();
  r.release();
  r.app.stepFor(1);
  r.crash();
  ASSERT_TRUE(r.app.stepUntil([&] { return r.dog->Stop; }, 500));
  const double caught = r.now();
  // The effect is a clone, so its name carries the clone suffix. It is looked up beside the dog's
  // body, under the same parent.
  Object* effect = r.dogBody->parent()->findChild(std::string("Catch") + std::string(engine::kCloneSuffix));
  ASSERT_NE(effect, nullptr) << "the catch effect plays under the dog";
  EXPECT_FLOAT_EQ(effect->localPosition().y, 0.5f);
  EXPECT_TRUE(effect->activeSelf());
  r.app.stepUntil([&] { return !r.dogBody->activeSelf(); });
  EXPECT_NEAR(r.now() - caught, 0.5, 0.021);
  EXPECT_FALSE(r.am->obj().activeSelf());
  EXPECT_EQ(effect->parent(), nullptr) << "the effect stays where it is";
}

TEST(RunEnd, ARevivesWithinHalfASecondOfTheCatchKeepsBothShown) {
  RunScene r;
  r.waitForTheDog();
  r.release();
  r.app.stepFor(1);
  r.crash();
  ASSERT_TRUE(r.app.stepUntil([&] { return r.dog->Stop; }, 500));
  // Still inside the half second before the hiding. With the 0.5 s after Review, 0.8 s have passed
  // since the catch, so a hiding that was not called off would show by then.
  r.app.stepFor(0.3);
  r.runner->Review();
  EXPECT_FALSE(r.dog->Stop);
  r.app.stepFor(0.5);
  EXPECT_TRUE(r.dogBody->activeSelf());
  EXPECT_TRUE(r.am->obj().activeSelf());
}

TEST(RunEnd, AThrownDogCatchesOnlyOnceBack) {
  RunScene r;
  r.waitForTheDog();
  r.release();
  r.app.stepFor(1);
  // Set by hand so that the hit has a close chase to end.
  r.runner->isPoliceIsNear = true;
  // Something in the dog's way.
  Object* box = r.obstacle("Obstacles", r.dog->obj().position(), Vec3(2, 2, 0.5f));
  box->setLayer(run::kStreetLayer);
  r.app.step();
  ASSERT_TRUE(r.dog->isHit);
  EXPECT_FALSE(r.runner->isPoliceIsNear) << "the close chase ends";
  EXPECT_TRUE(r.played("dogHit"));
  // The dog's collider is off while it is thrown, so it cannot hit anything else on the way.
  EXPECT_FALSE(r.dog->getComponent<engine::BoxCollider>()->enabled());
  // Taken out of the way, so that the returning dog does not run into it again.
  engine::destroy(box);
  r.crash();  // while the dog is in the air
  bool caughtWhileThrown = false;
  r.app.stepUntil([&] {
    // Gathered over every frame of the throw, because a look at the end alone would miss a catch
    // made in the air.
    caughtWhileThrown = caughtWhileThrown || (r.dog->isHit && r.dog->Stop);
    return !r.dog->isHit;
  });
  EXPECT_FALSE(caughtWhileThrown);
  EXPECT_TRUE(r.app.stepUntil([&] { return r.dog->Stop; }, 500)) << "back in its place, it catches";
}

TEST(RunEnd, AfterAReviveLongAfterTheDeathTheDogFallsBackAgain) {
  RunScene r;
  r.waitForTheDog();
  r.release();
  r.app.stepFor(1);
  r.crash();
  // Longer than the chase's usual 5 s, to show that its time does not run out while the run is
  // over.
  r.app.stepFor(8);
  ASSERT_TRUE(r.runner->isPoliceIsNear) << "the death's chase ended while the run was over";
  r.runner->Review();
  // The chase lasts 5 s from the revive, not from the death: at 4.9 s the dog is still close, at
  // 5.1 s it has dropped back.
  r.app.stepFor(4.9);
  EXPECT_TRUE(r.dogClose());
  r.app.stepFor(0.2);
  EXPECT_FALSE(r.runner->isPoliceIsNear);
  EXPECT_EQ(r.dog->Offset.z, -15);
  EXPECT_EQ(r.dog->temSpeed, 0.05f);
}

// ============================================================================ revive

TEST(RunEnd, ReviveClearsTheNearObjectsShowsTheModelAndShieldsForThreeSeconds) {
  // One time on each side of the shield's 3 s. At 2.9 s the next car is destroyed and the run goes
  // on; at 3.1 s the car stays and the runner dies.
  for (const double when : {2.9, 3.1}) {
    SCOPED_TRACE(when);
    RunScene r;
    std::vector<std::string> order;
    // Both events are static, so the callbacks are keyed by the address of `order` and removed
    // before it goes out of scope at the end of the pass.
    MyCharacter::onDeleteCloseObjects.add(&order, [&] { order.push_back("delete"); });
    MyCharacter::OnReview.add(&order, [&] { order.push_back("review"); });
    r.waitForTheDog();
    r.release();
    r.app.stepFor(1);
    engine::BoxCollider* killer = r.crash();
    // Two seconds cover the 1 s until the revive screen as well as the catch and the hiding half a
    // second after it.
    r.app.stepFor(2);
    ASSERT_TRUE(r.reviewRoot->activeSelf());
    ASSERT_FALSE(r.am->obj().activeSelf()) << "caught";
    const float meters = MyCharacter::MetersRun;
    r.runner->Review();
    EXPECT_FALSE(r.reviewRoot->activeSelf());
    EXPECT_TRUE(r.am->obj().activeSelf());
    EXPECT_TRUE(r.am->getBool("Review"));
    EXPECT_EQ(order, (std::vector<std::string>{"delete", "review"}));
    // The runner goes on from beside the obstacle that killed him, so its collider must be off or
    // he would hit it again.
    EXPECT_FALSE(killer->enabled());
    EXPECT_FALSE(r.runner->isGameOver);
    EXPECT_TRUE(r.shield->activeSelf());
    EXPECT_EQ(MyCharacter::MetersRun, meters);
    r.app.stepFor(when);
    const float z = r.runner->obj().position().z;
    EXPECT_GT(z, 0) << "running on";
    Object* car = r.crash("Oncoming")->object();
    EXPECT_EQ(r.runner->isGameOver, when > 3);
    EXPECT_EQ(car->destroyQueued(), when < 3) << "the shield takes the car";
    MyCharacter::onDeleteCloseObjects.remove(&order);
    MyCharacter::OnReview.remove(&order);
  }
}

TEST(RunEnd, TheShieldsEndDimsItsIconWithoutStock) {
  for (const int stock : {0, 2}) {
    RunScene r;
    ShopData::SupperPowerInHand = stock;
    // This overload takes a length in seconds in place of a pickup's collider, so 1.1 s is one
    // second and a few frames more.
    r.runner->startRoutine(r.runner->ShieldAction(1));
    EXPECT_TRUE(r.runner->isShiledStarted);
    // Set by hand so that the 0 below must come from the shield's end and not from a timer that
    // was empty all along.
    r.gui->SuperPowerTimer->fillAmount = 0.5f;
    r.app.stepFor(1.1);
    EXPECT_FALSE(r.runner->isShiledStarted);
    EXPECT_FALSE(r.shield->activeSelf());
    EXPECT_EQ(r.gui->SuperPowerTimer->fillAmount, 0);
    EXPECT_EQ(r.gui->SupperPowerImage->color.a, stock == 0 ? 0.25f : 1);
  }
  // The stock is static and would otherwise stay at 2 for later tests.
  ShopData::SupperPowerInHand = 0;
}

// ============================================================================ win

TEST(RunEnd, TheWinStoresTheNextLevelsKeyByCity) {
  const struct {
    int city;
    const char* key;
  } cases[] = {{0, "Level-5"}, {1, "Level-C5"}, {2, "Level-I5"}, {-1, "Level-M5"}, {7, nullptr}};
  // The level played is 4, so the key names 5 and the city picks the letter before it. City 7 has
  // no key and must store nothing.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.city);
    RunScene r;
    engine::prefs().setInt("CityID", c.city);
    r.track->CurrentLevelNo = 4;
    // Only an obstacle by that name, without the WinTrigger component: the win has to count even
    // with no house to walk to.
    Object* trigger = r.obstacle("WinTrigger", Vec3(50, 0, 300));
    EXPECT_TRUE(r.runner->HandelOnCollistion(*trigger->getComponent<engine::BoxCollider>(), false));
    EXPECT_TRUE(r.runner->isGameOver);
    // Every key is looked at in each case, so one stored for the wrong city fails too. c.key is
    // tested first because a string must not be compared with a null pointer.
    for (const char* key : {"Level-5", "Level-C5", "Level-I5", "Level-M5", "Level-7"})
      EXPECT_EQ(engine::prefs().getInt(key, 0), c.key && std::string(key) == c.key ? 1 : 0) << key;
  }
}

TEST(RunEnd, TheWalkToTheGoalNeverPassesItAndAWinEndsTheFlight) {
  RunScene r;
  r.waitForTheDog();
  r.release(10);
  r.app.stepFor(0.5);
  r.runner->isFlying = true;
  Object* house = Object::create("House");
  auto* door = house->addComponent<engine::Animator>();
  door->setController(run::animations());
  Object* trigger = r.obstacle("WinTrigger", Vec3(50, 0, 300));
  auto* win = trigger->addComponent<WinTrigger>();
  // 1 to the side and 3 ahead is a distance of 3.16, or 0.63 s at 5 a second. That is 31 whole
  // steps of 0.1 and a shorter one that has to land exactly on the point.
  const Vec3 goal = r.runner->obj().position() + Vec3(1, 0, 3);
  Object* point = Object::create("GoToPoint");
  point->setPosition(goal);
  win->GoToPoint = point;
  win->Anm = door;
  r.runner->HandelOnCollistion(*trigger->getComponent<engine::BoxCollider>(), false);
  EXPECT_FALSE(r.runner->isFlying);
  EXPECT_TRUE(door->getBool("Open"));
  const Vec3 start = r.runner->obj().position();
  r.app.step();
  // 5 units a second (half the target speed) straight at the point.
  EXPECT_NEAR(glm::distance(start, r.runner->obj().position()), 0.1f, 1e-4f);
  r.app.stepFor(3);
  EXPECT_EQ(r.runner->obj().position(), goal);
  r.app.stepFor(1);
  EXPECT_EQ(r.runner->obj().position(), goal) << "held there";
  // The walk to the house opens no revive screen.
  r.crash();
  // An ordinary death would have opened the screen after 1 s.
  r.app.stepFor(1.5);
  EXPECT_FALSE(r.reviewRoot->activeSelf());
}

// One gift is enough at any length of run; without a gift the run must have lasted more than 25 s.
// Otherwise the wheel opens.
TEST(RunEnd, TheLevelFinishOpensTheGiftBoxAfterAGiftOrALongRun) {
  const struct {
    double elapsed;
    int gifts;
    bool giftBox;
  } cases[] = {{24.9, 0, false}, {25.1, 0, true}, {24.9, 1, true}, {1, 2, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.elapsed << " s, gifts " << c.gifts);
    RunScene r;
    r.release();
    r.app.step();
    // -1 means that the run has not started. The elapsed time is counted from this value, so it
    // has to be set before the waiting begins.
    ASSERT_NE(r.runner->gameStartTime, -1);
    r.runner->GiftCount = c.gifts;
    // Half a frame less, so the wait ends between two frame borders and rounding cannot add a
    // frame, which matters at 24.9 and 25.1 s.
    r.app.stepFor(c.elapsed - 0.01);
    r.runner->FinishTheLevelBased();
    EXPECT_TRUE(r.runner->isLevelWin);
    EXPECT_EQ(r.giftRoot->activeSelf(), c.giftBox);
    EXPECT_EQ(r.wheelRoot->activeSelf(), !c.giftBox);
  }
}

// The house of the level's end: its animator (a closing state that reports the door closed at
// its end), the doorstep trigger, the cat that rises and the camera point.
struct EndHouse {
  EndAnimationEvents* end = nullptr;
  engine::Animator* door = nullptr;
  Object* cat = nullptr;

  // catHeight is the cat's height over its spot at the start. The rise stops at 2.5, so 3 gives a
  // cat that needs none.
  explicit EndHouse(float catHeight = 0) {
    Object* house = Object::create("Home");
    house->setPosition(Vec3(0, 1.67933f, 30));
    auto* box = house->addComponent<engine::BoxCollider>();
    box->setIsTrigger(true);
    box->setSize(Vec3(4, 4, 1));
    auto c = std::make_shared<engine::AnimatorController>();
    c->addParameter({"Close", engine::AnimatorParameterType::Trigger});
    c->addState({.name = "Opened", .length = 1, .loop = true});
    // The event fires at 0.5 s, the very end of the state, and bears the name of the DoorClosed
    // method of the component added to the same house below.
    c->addState({.name = "Closing", .length = 0.5f, .events = {{0.5f, "DoorClosed"}}});
    c->addState({.name = "Closed", .length = 1, .loop = true});
    c->addTransition({.from = "Opened", .to = "Closing", .conditions = {{"Close"}}});
    // No condition: Closing passes to Closed by itself when it has played out. Opened, in
    // contrast, loops until Close is set.
    c->addTransition({.from = "Closing", .to = "Closed", .hasExitTime = true});
    door = house->addComponent<engine::Animator>();
    door->setController(c);
    end = house->addComponent<EndAnimationEvents>();
    end->House = door;
    end->log = QuorzelLevelLogs::defaultTemplate();
    // The cat's height is measured from this spot, so the raised house does not enter into the
    // heights that the tests compare.
    Object* spot = Object::create("CatSpot", house);
    cat = Object::create("HomeCat", spot);
    cat->setLocalPosition(Vec3(0, catHeight, 0));
    cat->setActive(false);
    end->Cat = cat;
    Object* point = Object::create("CamerMOvePoint");
    point->setPosition(Vec3(0, 6, 20));
    end->CamerMOvePoint = point;
  }
};

// From the closed door the sequence takes 1 s to show the cat, 0.84 s for its rise and 3.5 s from
// the ad message to the end screen, and the runner is hidden as it begins.
TEST(LevelEnd, TheRunnerAtTheDoorClosesItAndTheEndSequenceFollowsOnce) {
  RunScene r;
  EndHouse house;
  auto* ads = engine::testing::FakeAdService::create();
  r.waitForTheDog();
  r.release(10);
  ASSERT_TRUE(r.app.stepUntil([&] { return !r.runner->obj().activeSelf(); }, 1000)) << "the door closed";
  // The door closed half a second after the runner reached it, and the door is told to close
  // once more.
  EXPECT_TRUE(house.door->getCurrentStateInfo().isName("Closed"));
  // The first Close was used up by the move to Closing. No transition leads out of Closed, so the
  // second one stays set.
  EXPECT_TRUE(house.door->getBool("Close"));
  const double closed = r.now();
  ASSERT_TRUE(r.app.stepUntil([&] { return house.cat->activeSelf(); }, 100));
  EXPECT_NEAR(r.now() - closed, 1.0, 0.021);
  // Rising 3 a second: 0.06 a frame, stopping on the first frame at 2.5 or above.
  ASSERT_TRUE(r.app.stepUntil([&] { return !ads->messages.empty(); }, 100));
  // 41 frames give 2.46, still below 2.5; the 42nd gives 2.52.
  EXPECT_NEAR(house.cat->localPosition().y, 2.52f, 1e-3f);
  const double told = r.now();
  ASSERT_EQ(ads->messages.size(), 1u);
  EXPECT_EQ(ads->messages[0].method, "RestartAllInterstitial");
  EXPECT_EQ(ads->messages[0].sender.get(), &house.end->obj());
  // The wheel and not the gift box, as the run took far less than 25 s and no gift was picked up.
  ASSERT_TRUE(r.app.stepUntil([&] { return r.wheelRoot->activeSelf(); }, 400));
  EXPECT_NEAR(r.now() - told, 3.5, 0.021);
  EXPECT_TRUE(r.runner->isLevelWin);
  EXPECT_NE(engine::find("LevelLog"), nullptr) << "made from the template";
  EXPECT_NEAR(house.cat->localPosition().y, 2.52f, 1e-3f) << "it stays up";
  // A second report of the closed door ends nothing again.
  r.wheelRoot->setActive(false);
  house.end->DoorClosed();
  // Longer than the whole sequence of about 5.3 s, so a second one would have opened a screen by
  // now.
  r.app.stepFor(8);
  EXPECT_FALSE(r.wheelRoot->activeSelf() || r.giftRoot->activeSelf());
  EXPECT_EQ(ads->messages.size(), 1u);
}

TEST(LevelEnd, ACatAlreadyUpSkipsTheRiseAndAPausedGameHoldsTheSequence) {
  RunScene r;
  EndHouse house(3);
  engine::testing::FakeAdService::create();
  // Called directly, since the runner is not released here and does not reach the door.
  house.end->DoorClosed();
  EXPECT_FALSE(r.runner->obj().activeSelf());
  engine::Time::setTimeScale(0);
  // With the time scale at 0 the waits of the sequence must stand still however many frames pass;
  // after the scale is back, the full first second is still to come.
  r.app.stepFor(10);
  EXPECT_FALSE(house.cat->activeSelf());
  EXPECT_FALSE(r.wheelRoot->activeSelf() || r.giftRoot->activeSelf());
  engine::Time::setTimeScale(1);
  r.app.stepFor(1.01);
  EXPECT_TRUE(house.cat->activeSelf());
  EXPECT_EQ(house.cat->localPosition().y, 3) << "not moved";
  // 3.5 s and one frame, with nothing added for a rise. Either screen will do, because this test
  // does not start a run that would decide between them.
  r.app.stepFor(3.52);
  EXPECT_TRUE(r.wheelRoot->activeSelf() || r.giftRoot->activeSelf());
}

}  // namespace
