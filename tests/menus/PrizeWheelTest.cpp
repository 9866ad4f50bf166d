// The prize wheel: what each segment and each question draw pays, Bankrupt, the counters, when
// input may start a spin, how long a spin turns, the prize display and the run's countdown.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "menus/CountDownWheel.hpp"
#include "menus/Wheel.hpp"
#include "menus/WheelGIfts.hpp"
#include "runner/ShopData.hpp"
#include "tests/support/FakeAdService.hpp"

using engine::Object;
using engine::testing::FakeAdService;
using S = enumWheelSelection;

namespace {

// Pays prizes directly through payPrize or spins the wheel with fed input, then checks wallet,
// prefs, the wheel's own counters and the display. A prize opens WheelGIfts, which hides the wheel
// root; after half a second a press or the back key asks for an ad, and the answer closes the
// display and shows the wheel again. Another half second later the wheel is armed for the next
// spin. WheelScene wires this loop, and its close method walks it from an open display to an armed
// wheel.
Object* withText(const char* name, Object* parent) {
  Object* o = Object::create(name, parent);
  Object::create("Text", o)->addComponent<engine::Text>();
  return o;
}
std::string textOf(Object* o) { return o->getComponentInChildren<engine::Text>(true)->text; }

// The wallet fields are static and keep what the previous scene paid, so each WheelScene resets
// them. Prefs stay untouched here. The 100 coins and 3 lives are the base that the Bankrupt test
// must get back to.
void resetWallet() {
  ShopData::CoinsInHand = 100;
  ShopData::KeyInHand = 3;
  ShopData::MagnetInHjand = 0;
  ShopData::KartInHand = 0;
  ShopData::ShieldLevel = 1;
  ShopData::JumpShoueInHand = 0;
}

// A wheel with its ten records, its counters and its display, and the ad service's stand-in.
struct WheelScene {
  engine::testing::HeadlessApp h;
  FakeAdService* ads = nullptr;
  Object* wheelRoot = nullptr;
  Wheel* wheel = nullptr;
  WheelGIfts* display = nullptr;
  Object* gameOver = nullptr;
  Object* runRoot = nullptr;

  // Without the service ads stays null, and a display that is being closed gets its answer at
  // once.
  explicit WheelScene(bool withAds = true) {
    h.scenes().registerScene("MainMenue", 1, [] {});
    resetWallet();
    if (withAds) ads = FakeAdService::create();
    runRoot = Object::create("RunWheelRoot");
    wheelRoot = Object::create("WheelRoot", runRoot);
    wheel = Object::create("Wheel", wheelRoot)->addComponent<Wheel>();
    // Ten prizes have a record. Qustion and Bankrupt have none: the first pays into the record of
    // whatever it draws, the second takes back what was paid.
    for (S s : {S::C1000, S::SupperPower, S::C500, S::Life, S::C200, S::Magnet, S::StreeingWheel, S::C100, S::Shoue,
                S::C10000}) {
      auto r = std::make_shared<clsWheelGifts>();
      r->selection = s;
      wheel->WheelGifts.push_back(r);
    }
    wheel->Coins = Object::create("Coins", wheelRoot)->addComponent<engine::Text>();
    for (auto* counter : {&wheel->Life, &wheel->Magnet, &wheel->Shield, &wheel->Shoue, &wheel->Kart})
      *counter = withText("Counter", wheelRoot)->addComponent<engine::Button>();
    wheel->Hand = Object::create("Hand", wheelRoot);
    wheel->PressButton = Object::create("PressButton", wheelRoot);
    // The display hangs beside the wheel root, not under it: it hides that root when it opens and
    // would vanish along with it.
    Object* shown = Object::create("Display", runRoot);
    shown->setActive(false);
    display = shown->addComponent<WheelGIfts>();
    for (auto* picture : {&display->CoinBag, &display->Magnet, &display->Kart, &display->Shield, &display->Rocket,
                          &display->JumpShoue, &display->Bank, &display->Life})
      *picture = withText("Picture", shown);
    display->Paritcal = Object::create("Paritcal", shown);
    display->WheelRoot = wheelRoot;
    display->_wheel = wheel;
    display->WhelRoot2 = runRoot;
    gameOver = Object::create("GameOver");
    gameOver->setActive(false);
    display->GameOverRoot = gameOver;
    wheel->wheelGIfts = display;
    // One frame lets the components start. The tests then read EarnGifts, where the records stand
    // in the order they were added above.
    h.step();
  }

  // The picture the display shows, or null.
  Object* shownPicture() const {
    for (auto* p : {&display->CoinBag, &display->Magnet, &display->Kart, &display->Shield, &display->Rocket,
                    &display->JumpShoue, &display->Bank, &display->Life})
      if (p->get()->activeSelf()) return p->get();
    return nullptr;
  }
  int items(S s) const {
    for (const auto& r : wheel->EarnGifts)
      if (r->selection == s) return r->Items;
    // -1 keeps a record that is not there apart from one that has earned 0.
    return -1;
  }
  // Closes the display through the ad and lets the wheel re-arm.
  void close() {
    // Longer than the display's half second, during which a press is ignored.
    h.stepFor(0.6);
    engine::Input::feedMouse(300, 300, true);
    h.step();
    engine::Input::feedMouse(300, 300, false);
    // The press sent its request during the step. The answer closes the display, and the wait
    // after it outlasts the half second the wheel needs to re-arm.
    if (ads) ads->answer();
    h.stepFor(0.6);
  }
  void swipe(float dy) {
    engine::Input::feedMouse(400, 300, true);
    h.step();
    engine::Input::feedMouse(400, 300 + dy, false);
    h.step();
  }
};

TEST(PrizeWheel, EverySegmentAndEveryQuestionDrawPaysAsItsPrize) {
  const struct {
    S segment;
    int draw;  // question draw, -1 for the other segments
    std::int32_t* amount;
    const char* key;
    int gain;
    S record;
    int coins;  // TotalCoins gained
    int picture;  // 0 coins, 1 magnet, 2 kart, 3 shield, 4 shoe, 5 life
    const char* text;
  } cases[] = {
      {S::C1000, -1, &ShopData::CoinsInHand, "CoinsInHand", 1000, S::C1000, 1000, 0, "1000 Coins"},
      {S::C500, -1, &ShopData::CoinsInHand, "CoinsInHand", 500, S::C500, 500, 0, "500 Coins"},
      {S::C200, -1, &ShopData::CoinsInHand, "CoinsInHand", 200, S::C200, 200, 0, "200 Coins"},
      {S::C100, -1, &ShopData::CoinsInHand, "CoinsInHand", 100, S::C100, 100, 0, "100 Coins"},
      {S::C10000, -1, &ShopData::CoinsInHand, "CoinsInHand", 2000, S::C10000, 2000, 0, "2000 Coins"},
      {S::Magnet, -1, &ShopData::MagnetInHjand, "MagnetInHjand", 1, S::Magnet, 0, 1, "+ 1"},
      {S::StreeingWheel, -1, &ShopData::KartInHand, "KartInHand", 1, S::StreeingWheel, 0, 2, "+ 1"},
      {S::SupperPower, -1, &ShopData::ShieldLevel, "ShieldLevel", 1, S::SupperPower, 0, 3, "+ 1"},
      {S::Shoue, -1, &ShopData::JumpShoueInHand, "JumpShoueInHand", 1, S::Shoue, 0, 4, "+ 1"},
      {S::Life, -1, &ShopData::KeyInHand, "KeyInHand", 1, S::Life, 0, 5, "+ 1"},
      {S::Qustion, 0, &ShopData::CoinsInHand, "CoinsInHand", 100, S::C100, 100, 0, "100 Coins"},
      {S::Qustion, 1, &ShopData::CoinsInHand, "CoinsInHand", 1000, S::C1000, 1000, 0, "1000 Coins"},
      {S::Qustion, 2, &ShopData::CoinsInHand, "CoinsInHand", 2000, S::C10000, 2000, 0, "2000 Coins"},
      {S::Qustion, 3, &ShopData::CoinsInHand, "CoinsInHand", 200, S::C200, 200, 0, "200 Coins"},
      {S::Qustion, 4, &ShopData::CoinsInHand, "CoinsInHand", 500, S::C500, 500, 0, "500 Coins"},
      {S::Qustion, 5, &ShopData::KeyInHand, "KeyInHand", 1, S::Life, 0, 5, "+ 1"},
      {S::Qustion, 6, &ShopData::MagnetInHjand, "MagnetInHjand", 1, S::Magnet, 0, 1, "+ 1"},
      {S::Qustion, 7, &ShopData::JumpShoueInHand, "JumpShoueInHand", 1, S::Shoue, 0, 4, "+ 1"},
      {S::Qustion, 8, &ShopData::KartInHand, "KartInHand", 1, S::StreeingWheel, 0, 2, "+ 1"},
      {S::Qustion, 9, &ShopData::ShieldLevel, "ShieldLevel", 1, S::SupperPower, 0, 3, "+ 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "segment " << int(c.segment) << " draw " << c.draw);
    WheelScene w;
    // Read after the scene is built, because its constructor resets the wallet: the shield goes
    // from 1 to 2, and C500 takes the coins from 100 to 600.
    const int before = *c.amount;
    bool heard = false;
    // The address of heard is the listener's key and the lambda refers to the variable, so the
    // listener has to be removed below before heard goes out of scope.
    ShopData::OnFinishUpgrade.add(&heard, [&](enumItemType) { heard = true; });
    if (c.draw >= 0)
      w.wheel->payPrize(c.segment, c.draw);
    else
      w.wheel->payPrize(c.segment);
    ShopData::OnFinishUpgrade.remove(&heard);
    EXPECT_EQ(*c.amount, before + c.gain);
    EXPECT_EQ(engine::prefs().getInt(c.key, -1), before + c.gain) << "saved at once";
    EXPECT_FALSE(heard) << "no wallet event";
    // A question credits the record of the prize it drew: draw 6 raises Magnet's Items by 1 and
    // leaves TotalCoins at 0.
    EXPECT_EQ(w.items(c.record), c.gain);
    EXPECT_EQ(w.wheel->TotalCoins, c.coins);
    EXPECT_EQ(w.wheel->Coins->text, std::to_string(c.coins));
    // Same order as the numbers in the picture column, so a case's number picks its object
    // directly.
    Object* const pictures[6] = {w.display->CoinBag.get(), w.display->Magnet.get(),    w.display->Kart.get(),
                                 w.display->Shield.get(),  w.display->JumpShoue.get(), w.display->Life.get()};
    ASSERT_EQ(w.shownPicture(), pictures[c.picture]);
    EXPECT_EQ(textOf(pictures[c.picture]), c.text);
    EXPECT_TRUE(w.display->Paritcal->activeSelf());
    EXPECT_FALSE(w.wheelRoot->activeSelf()) << "the display hides the wheel";
  }
}

TEST(PrizeWheel, BankruptTakesBackWhatThisWheelPaidAndGreysTheCounters) {
  WheelScene w;
  w.wheel->payPrize(S::C500);
  // Each prize hides the wheel, so the display is closed before the next one is paid.
  w.close();
  w.wheel->payPrize(S::Life);
  w.close();
  w.wheel->payPrize(S::Qustion, 6);  // a magnet
  EXPECT_EQ(ShopData::CoinsInHand, 600);
  // The counter shows what this wheel paid, 1, not the 4 lives now in the wallet.
  EXPECT_EQ(textOf(w.wheel->Life->object()), "1");
  EXPECT_TRUE(w.wheel->Life->interactable);
  EXPECT_FALSE(w.wheel->Kart->interactable);
  w.close();
  // The earned amounts are subtracted: 600 - 500 coins, 4 - 1 lives, 1 - 1 magnets. What the
  // wallet held before the first prize stays.
  w.wheel->payPrize(S::Bankrupt);
  EXPECT_EQ(ShopData::CoinsInHand, 100);
  EXPECT_EQ(engine::prefs().getInt("CoinsInHand", -1), 100);
  EXPECT_EQ(ShopData::KeyInHand, 3);
  EXPECT_EQ(engine::prefs().getInt("KeyInHand", -1), 3);
  EXPECT_EQ(ShopData::MagnetInHjand, 0);
  EXPECT_EQ(w.wheel->TotalCoins, 0);
  EXPECT_EQ(w.wheel->Coins->text, "0");
  for (auto* counter : {&w.wheel->Life, &w.wheel->Magnet, &w.wheel->Shield, &w.wheel->Shoue, &w.wheel->Kart}) {
    EXPECT_FALSE((*counter)->interactable);
    EXPECT_EQ(textOf((*counter)->object()), "0");
  }
  EXPECT_EQ(w.shownPicture(), w.display->Bank.get());
}

TEST(PrizeWheel, ASelectionOutsideTheWheelOrAMissingRecordPaysNothing) {
  {
    WheelScene w;
    w.wheel->payPrize(S(12));
    EXPECT_EQ(ShopData::CoinsInHand, 100);
    EXPECT_TRUE(w.display->obj().activeSelf()) << "open without a picture";
    EXPECT_EQ(w.shownPicture(), nullptr);
  }
  {
    engine::LogCapture log;
    WheelScene w;
    w.wheel->EarnGifts.erase(w.wheel->EarnGifts.begin());  // the C1000 record
    // With no record to pay into, the prize is refused as a whole: neither the wallet nor
    // TotalCoins moves, so the two stay in step.
    w.wheel->payPrize(S::C1000);
    EXPECT_EQ(ShopData::CoinsInHand, 100);
    EXPECT_EQ(w.wheel->TotalCoins, 0);
    EXPECT_EQ(w.shownPicture(), nullptr);
    EXPECT_TRUE(log.contains("no prize record"));
  }
}

TEST(PrizeWheel, OnlyAnIdleArmedWheelStartsASpin) {
  WheelScene w;
  w.swipe(0.5f);
  EXPECT_FALSE(w.wheel->isStartRotating) << "less than a pixel";
  w.swipe(-1);
  ASSERT_TRUE(w.wheel->isStartRotating);
  EXPECT_FALSE(w.wheel->Hand->activeSelf());
  EXPECT_FALSE(w.wheel->PressButton->activeSelf());
  EXPECT_FALSE(w.wheel->spin(35)) << "one spin at a time";
  // The 2000 frames are a ceiling, so a spin that does not end fails the test instead of hanging
  // it.
  ASSERT_TRUE(w.h.stepUntil([&] { return !w.wheel->isStartRotating; }, 2000));
  EXPECT_TRUE(w.display->obj().activeSelf());
  EXPECT_TRUE(w.wheel->PressButton->activeSelf());
  EXPECT_FALSE(w.wheel->spin(35)) << "the prize shows";
  // Closed: nothing starts a spin for 0.5 s.
  w.h.stepFor(0.6);
  engine::Input::feedMouse(300, 300, true);
  w.h.step();
  engine::Input::feedMouse(300, 300, false);
  w.ads->answer();
  w.h.step();
  EXPECT_FALSE(w.display->obj().activeSelf());
  EXPECT_TRUE(w.wheelRoot->activeSelf());
  // Both ways to start, the swipe and the direct call, are refused inside the half second.
  w.swipe(40);
  w.wheel->SpeeinWHeel();
  EXPECT_FALSE(w.wheel->isStartRotating);
  // Together with the three frames already stepped since the answer, this passes the half second.
  w.h.stepFor(0.5);
  w.wheel->SpeeinWHeel();
  EXPECT_TRUE(w.wheel->isStartRotating);
}

TEST(PrizeWheel, AStartOf30TurnsFor900FramesAtSixtyAFrameAnyway) {
  WheelScene w;
  const float before = w.wheel->angle();
  ASSERT_TRUE(w.wheel->spin(30));
  EXPECT_NEAR(w.wheel->angle(), before + 30, 1e-3) << "the first turn is at once";
  // Speed 30 falls by 2/60 a frame: it reaches 0 after 900 turns (one more when rounding
  // leaves it a hair above 0): 15 s.
  int turns = 1;
  // Counts the frames in which the angle moved, starting from 1 for the turn made inside spin. The
  // limit of 2000 ends the loop if the wheel does not stop.
  for (int i = 0; w.wheel->isStartRotating && i < 2000; ++i) {
    const float at = w.wheel->angle();
    w.h.step();
    if (w.wheel->angle() != at) ++turns;
  }
  EXPECT_GE(turns, 900);
  EXPECT_LE(turns, 901);
}

TEST(PrizeWheel, TheDisplayWaitsHalfASecondThenAsksForAnInstantAd) {
  WheelScene w;
  Object* timer = Object::create("txtTime", w.wheelRoot);
  // Off to begin with, so finding it active later shows that closing the display switched it on.
  timer->setActive(false);
  w.display->txtTime = timer;
  w.wheel->payPrize(S::C100);
  w.h.step();
  engine::Input::feedKey(engine::Key::Escape, true);
  w.h.step();
  engine::Input::feedKey(engine::Key::Escape, false);
  w.h.step();
  // Three frames are far less than half a second. The early press is dropped, not kept for later:
  // otherwise the count below would be two requests.
  EXPECT_TRUE(w.ads->requests.empty()) << "within the guard";
  w.h.stepFor(0.5);
  engine::Input::feedKey(engine::Key::Escape, true);
  w.h.step();
  engine::Input::feedKey(engine::Key::Escape, false);
  w.h.step();
  ASSERT_EQ(w.ads->requests.size(), 1u);
  EXPECT_EQ(w.ads->requests[0].method, "QuorzelShowVideoAdInstant");
  EXPECT_TRUE(w.display->obj().activeSelf()) << "until the answer";
  w.ads->answer(false);
  EXPECT_FALSE(w.display->obj().activeSelf());
  EXPECT_TRUE(w.wheelRoot->activeSelf());
  EXPECT_TRUE(timer->activeSelf());
  EXPECT_FALSE(w.wheel->isWheelActive);
  w.h.stepFor(0.52);
  EXPECT_TRUE(w.wheel->isWheelActive);
  // The two earlier back keys went to the display. With it closed and the wheel armed, the next
  // one leaves the scene.
  EXPECT_NE(w.h.scenes().activeScene().name, "MainMenue");
  engine::Input::feedKey(engine::Key::Escape, true);
  w.h.step();
  engine::Input::feedKey(engine::Key::Escape, false);
  w.h.steps(2);
  EXPECT_EQ(w.h.scenes().activeScene().name, "MainMenue") << "the back key of an idle wheel";
}

TEST(PrizeWheel, TheCountdownMovesTheRunOnUnlessAPressStopsItAndAClosedPrizeRestartsIt) {
  WheelScene w(false);
  const double t0 = engine::Time::time();
  Object* timer = Object::create("txtTime", w.wheelRoot);
  timer->setActive(false);
  auto* countdown = timer->addComponent<CountDownWheel>();
  countdown->txtTimer = timer->addComponent<engine::Text>();
  countdown->WheelG = w.display;
  w.display->txtTime = timer;
  timer->setActive(true);
  w.h.stepFor(2.5);
  // Of the 5 s, 2.5 are left; the text drops the half.
  EXPECT_EQ(countdown->txtTimer->text, "2");
  engine::Input::feedMouse(10, 10, true);
  w.h.step();
  engine::Input::feedMouse(10, 10, false);
  EXPECT_FALSE(timer->activeSelf()) << "a press stops it";
  // Longer than a whole countdown, so one still running would have opened GameOver by now.
  w.h.stepFor(6);
  EXPECT_FALSE(w.gameOver->activeSelf());
  // A prize shown and closed (no ad service: at once) starts it again.
  w.wheel->payPrize(S::C200);
  w.h.stepFor(0.6);
  engine::Input::feedMouse(10, 10, true);
  w.h.step();
  engine::Input::feedMouse(10, 10, false);
  EXPECT_TRUE(timer->activeSelf());
  w.h.step();
  ASSERT_TRUE(w.h.stepUntil([&] { return w.gameOver->activeSelf(); }, 400));
  // 2.5 s until the press, 6 s stopped, 0.6 s with the prize showing, then 5 s: the countdown
  // starts over in full, not from the 2.5 s that were left.
  EXPECT_NEAR(engine::Time::time() - t0, 2.5 + 6 + 0.6 + 5, 0.2);
  EXPECT_FALSE(w.runRoot->activeSelf()) << "without a runner the run reads as endless";
}

}  // namespace
