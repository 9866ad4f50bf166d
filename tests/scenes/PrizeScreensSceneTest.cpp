// The prize screens as the scenes build them: "fortuneWheel" (a seeded spin stops on the
// segment under the pointer, pays and returns), and the run's road from a death through the
// revive, the gift box and the wheel to the game-over screen and a restart.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/UiServices.hpp"
#include "menus/ReviewUI.hpp"
#include "menus/UIGameOver.hpp"
#include "menus/Wheel.hpp"
#include "menus/WheelGIfts.hpp"
#include "menus/WheelTrigger.hpp"
#include "runner/MyCharacter.hpp"
#include "runner/ShopData.hpp"
#include "scenes/BuildList.hpp"
#include "tests/support/FakeAdService.hpp"

namespace {

using engine::Object;
using engine::Vec3;

struct Built {
  engine::testing::HeadlessApp h;
  explicit Built(const char* scene, std::uint64_t seed = 5) : h(options(seed)) {
    engine::installUiServices(h.app());
    scenes::registerBuildList(h.app().scenes());
    h.app().scenes().loadScene(scene);
    h.step();
  }
  // Static because it runs in the initializer list, before any member exists. At 0.02 s a frame,
  // 50 steps make a second, so the 2000-step limits below stand for 40 s of game time.
  static engine::testing::HeadlessOptions options(std::uint64_t seed) {
    engine::testing::HeadlessOptions o;
    o.seed = seed;
    o.frameTime = 0.02;
    return o;
  }
  std::string scene() { return h.app().scenes().activeScene().name; }
  // The button is down for one frame and up for the next, so code that polls for either edge gets
  // a frame in which to see it.
  void press() {
    engine::Input::feedMouse(640, 360, true);
    h.step();
    engine::Input::feedMouse(640, 360, false);
    h.step();
  }
};

// The segment whose trigger box holds the pointer's centre.
const WheelTrigger* underThePointer(const Wheel& wheel) {
  const Vec3 tip = engine::findIncludingInactive("Pointer")->position();
  for (const WheelTrigger* t : wheel.obj().getComponentsInChildren<WheelTrigger>(true)) {
    // Taking the tip into the segment's own space undoes the wheel's rotation, so a plain
    // half-extent check is enough: a box 2 wide accepts local x from -1 to 1. Depth is ignored,
    // the first hit wins, and a tip outside every box gives null.
    const Vec3 local = t->obj().inverseTransformPoint(tip);
    const Vec3 half = t->getComponent<engine::BoxCollider>()->size() / 2.0f;
    if (std::abs(local.x) <= half.x && std::abs(local.y) <= half.y) return t;
  }
  return nullptr;
}

TEST(PrizeScreensScene, TheMenusWheelStopsOnTheSegmentUnderThePointerPaysAndReturns) {
  // Each seed gets a fresh app, and the trace puts the seed into any failure message.
  for (std::uint64_t seed : {5u, 6u, 7u}) {
    SCOPED_TRACE(seed);
    Built b("fortuneWheel", seed);
    Wheel* wheel = engine::findObjectOfType<Wheel>();
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->WheelGifts.size(), 10u) << "a record for every kind that pays";
    // Twelve segments share ten gift records, so segments and records do not pair up one to one.
    EXPECT_EQ(wheel->obj().getComponentsInChildren<WheelTrigger>().size(), 12u);
    EXPECT_EQ(engine::find("Pointer")->tag(), "WheelArror");
    b.h.steps(3);
    // The coin count is static and outlives the scene, so the payout is checked as a difference
    // and not as a total.
    const int coins = ShopData::CoinsInHand;
    wheel->SpeeinWHeel();
    ASSERT_TRUE(wheel->isStartRotating);
    ASSERT_TRUE(b.h.stepUntil([&] { return !wheel->isStartRotating; }, 2000));
    const WheelTrigger* under = underThePointer(*wheel);
    ASSERT_NE(under, nullptr);
    // The wheel's own choice is compared with one worked out from geometry alone; the angle is
    // printed to help place a mismatch.
    EXPECT_EQ(Wheel::WheelSelection, under->WheelSelection) << wheel->angle();
    WheelGIfts* display = wheel->wheelGIfts.get();
    EXPECT_TRUE(display->obj().activeSelf());
    EXPECT_EQ(ShopData::CoinsInHand - coins, wheel->TotalCoins);
    b.h.stepFor(0.6);
    b.press();  // no ad service: closes at once
    EXPECT_FALSE(display->obj().activeSelf());
    b.h.stepFor(0.6);
    Object* back = engine::find("WheelRoot/Back");
    ASSERT_NE(back, nullptr);
    back->getComponent<engine::Button>()->press();
    b.h.step();
    EXPECT_EQ(b.scene(), "MainMenue");
  }
}

// A head-on crash into a car that is not on the street.
void crash(MyCharacter* mc) {
  // The handler gets the collider directly, so the crash needs no physics contact and happens on
  // the very call.
  Object* car = Object::create("Car");
  car->setTag("Obstacles");
  car->setPosition(Vec3(80, 1.5f, 0));
  mc->HandelOnCollistion(*car->addComponent<engine::BoxCollider>(), false);
}

TEST(PrizeScreensScene, DeathReviveSecondDeathRingGiftWheelGameOverAndRestart) {
  Built b("MainMenue");
  // These are set once the menu is up and before "Game" loads, so the run scene starts with them
  // in place.
  engine::prefs().setInt("IsInfinity", 0);
  engine::prefs().setInt("CityID", 0);
  engine::prefs().setInt("CurrentLevelNo", 0);
  b.h.app().scenes().loadScene("Game");
  b.h.step();
  auto* ads = engine::testing::FakeAdService::create();
  ShopData::KeyInHand = 9;
  MyCharacter* mc = MyCharacter::Instance.get();
  ASSERT_NE(mc, nullptr);
  b.h.stepFor(10);
  crash(mc);
  ASSERT_TRUE(b.h.stepUntil([&] { return mc->ReviewUIRoot->activeSelf(); }, 300));
  ReviewUI* review = mc->ReviewUIRoot->getComponentInChildren<ReviewUI>(true);
  review->ReviewNow();
  // answer() is false when nobody asked, so this also proves that ReviewNow() sent an ad request.
  ASSERT_TRUE(ads->answer());
  // The revive costs one key: 9 were set above and 8 remain.
  EXPECT_EQ(ShopData::KeyInHand, 8);
  EXPECT_FALSE(mc->isGameOver);

  // With the 10 s before the first crash this makes 28 s of running.
  b.h.stepFor(18);  // a run longer than 25 s
  ASSERT_FALSE(mc->isGameOver);
  crash(mc);
  // Nobody accepts the second revive, so the test waits up to 600 frames, 12 s, for the offer to
  // lapse.
  ASSERT_TRUE(b.h.stepUntil([&] { return mc->GiftRoot->activeSelf(); }, 600)) << "the ring hands over";
  if (mc->GiftCount > 0) {  // a gift was taken: a press opens the box
    b.h.steps(3);
    b.press();
  }
  ASSERT_TRUE(b.h.stepUntil([&] { return engine::find("GiftRoot/ToTheWheel") != nullptr; }, 200))
      << "the way on shows with the prize";
  engine::find("GiftRoot/ToTheWheel")->getComponent<engine::Button>()->press();
  EXPECT_FALSE(mc->GiftRoot->activeSelf());
  ASSERT_TRUE(mc->WheelRoot->activeSelf());

  // A spin: the countdown stops, the prize shows, and closing it starts the countdown again.
  Wheel* wheel = mc->WheelRoot->getComponentInChildren<Wheel>(true);
  b.h.steps(2);
  b.press();
  wheel->SpeeinWHeel();
  ASSERT_TRUE(b.h.stepUntil([&] { return !wheel->isStartRotating; }, 2000));
  b.h.stepFor(0.6);
  b.press();
  // With an ad service present, closing the prize asks for an ad, and the countdown goes on only
  // after the answer.
  ASSERT_EQ(ads->requests.back().method, "QuorzelShowVideoAdInstant");
  ads->answer();
  // The screen is still inactive here, so the lookup has to include inactive objects.
  Object* gameOver = engine::findIncludingInactive("Screens/GameOver");
  ASSERT_NE(gameOver, nullptr);
  ASSERT_TRUE(b.h.stepUntil([&] { return gameOver->activeSelf(); }, 400)) << "the countdown runs out";
  EXPECT_FALSE(mc->WheelRoot->activeSelf());
  gameOver->getComponent<UIGameOver>()->RestartGame();
  // The result is left unchecked: the call does nothing when the restart asked for no ad.
  ads->answer();
  b.h.step();
  EXPECT_EQ(b.scene(), "Game");
  // A different runner shows that the scene was built afresh; the old pointer is only compared,
  // not followed.
  EXPECT_NE(MyCharacter::Instance.get(), mc);
}

}  // namespace
