// Coins: the pickup's rising pitch and sparkles, the magnet's 50 m window, a coin's flight to
// the magnet point, game time standing still, and a row put back in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunFixture.hpp"
#include "engine/anim/Animation.hpp"
#include "engine/anim/AnimationClip.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "launch/Peformance.hpp"
#include "runner/CoinManagement.hpp"
#include "runner/CoinSetRotationDelay.hpp"
#include "runner/Items.hpp"
#include "runner/MagnetMovement.hpp"

namespace {

using engine::Object;
using engine::Vec3;
using run::RunScene;

void coinsRig(RunScene& s) {
  // The list is static and would otherwise carry handles over from the previous test.
  MagnetMovement::Coins.clear();
  Object* magnet = Object::create("MagnetObj", &s.runner->obj());
  magnet->setLocalPosition(Vec3(0, 1, 0));
  magnet->setActive(false);
  s.runner->MagnetObj = magnet;
  Object::create("CoinManagement")->addComponent<CoinManagement>()->myCharacter = s.runner;
  // Pointers to the four separate handle fields let one loop fill them.
  engine::Handle<Object>* stars[] = {&s.runner->CoinColotStar, &s.runner->CoinColotStar1, &s.runner->CoinColotStar2,
                                     &s.runner->CoinColotStar3};
  for (auto* star : stars) {
    *star = Object::create("Star");
    (*star)->setActive(false);
  }
}

// The destructor resets the static device flag even when a test stops early, so the next test
// starts with sparkles enabled.
struct Coins : RunScene {
  Coins() : RunScene(coinsRig) {}
  ~Coins() { Peformance::isLowEndDevice = false; }

  // Builds a coin worth 1 with a trigger collider, a spinning child and the magnet component.
  // Automatic play is off, so the spin has to be started by code, which the frozen-time test
  // relies on.
  Object* coin(Object* parent, Vec3 at) {
    Object* o = Object::create("Coin", parent);
    o->setTag("Items");
    o->setPosition(at);
    o->addComponent<engine::SphereCollider>()->setIsTrigger(true);
    Items* item = o->addComponent<Items>();
    item->Coins = 1;
    item->clip = run::sound("coin");
    Object* spin = Object::create("Spin", o);
    spin->setActive(false);  // set up before it wakes, as a scene's coin is
    auto* clip = spin->addComponent<engine::Animation>();
    auto turn = std::make_shared<engine::AnimationClip>("Turn", engine::WrapMode::Loop);
    turn->setKeys("", engine::ClipProperty::LocalEulerAngles, {{0, {0, 0, 0}}, {1, {0, 360, 0}}});
    clip->clip = turn;
    clip->playAutomatically = false;
    spin->setActive(true);
    auto* m = o->addComponent<MagnetMovement>();
    m->Child = spin;
    return o;
  }
  Object* coin(Vec3 at) { return coin(nullptr, at); }
  // Calls the runner's collision handler directly, so a pickup needs no physics contact and
  // happens at an exact moment.
  void take(Object* c) { runner->HandelOnCollistion(*c->getComponent<engine::Collider>(), false); }
  bool listed(Object* c) const {
    for (const auto& h : MagnetMovement::Coins)
      if (h.get() == c) return true;
    return false;
  }
  void magnetOn() {
    runner->isMagnetStarted = true;
    runner->MagnetObj->setActive(true);
  }
};

TEST(Coins, PitchClimbsWithinHalfASecondAndSparklesTakeTurns) {
  Coins s;
  const int wallet = ShopData::CoinsInHand;
  std::vector<float> pitches;
  // The pitch rises by 0.125 for each coin taken within half a second of the last. The gaps of 0.3
  // s give 1.125 and 1.25, and the gap of 0.6 s falls back to 1.
  for (double gap : {0.0, 0.3, 0.3, 0.6}) {
    s.app.stepFor(gap);
    Object* c = s.coin(Vec3(30, 1, 100));
    s.take(c);
    pitches.push_back(c->getComponent<Items>()->clip.pitch);
    EXPECT_FALSE(c->activeSelf());
  }
  EXPECT_EQ(pitches, (std::vector<float>{1, 1.125f, 1.25f, 1}));
  EXPECT_EQ(MyCharacter::Coins, 4);
  EXPECT_EQ(s.gui->Coins->text, "4");
  EXPECT_EQ(engine::prefs().getInt("CoinsInHand"), wallet + 4);
  EXPECT_TRUE(s.runner->CoinColotStar->activeSelf());
  EXPECT_TRUE(s.runner->CoinColotStar3->activeSelf());
  // The fourth coin lights the last star and wraps the index from 3 to 0.
  EXPECT_EQ(s.runner->CoinActivIndex, 0) << "four sparkles, then the first again";
}

TEST(Coins, ALowEndDeviceCountsAndSavesWithoutSparkles) {
  Coins s;
  Peformance::isLowEndDevice = true;
  const int wallet = ShopData::CoinsInHand;
  s.take(s.coin(Vec3(30, 1, 100)));
  EXPECT_EQ(MyCharacter::Coins, 1);
  EXPECT_EQ(engine::prefs().getInt("CoinsInHand"), wallet + 1);
  EXPECT_FALSE(s.runner->CoinColotStar->activeSelf());
  EXPECT_EQ(s.runner->CoinActivIndex, 0);
}

TEST(Coins, TheMagnetPullsOnlyTheCoinsInTheFiftyMetresAhead) {
  struct Case {
    float ahead;
    bool pulled;
  };
  // Both ends of the window are open, so coins at exactly 0 and 50 stay. The one at -5 is already
  // behind the runner. All of them lie off to the side at x 20, which must not matter.
  const Case cases[] = {{50, false}, {0, false}, {49.9f, true}, {0.5f, true}, {-5, false}};
  Coins s;
  const float z = s.runner->obj().position().z;
  std::vector<Object*> coins;
  for (const Case& c : cases) coins.push_back(s.coin(Vec3(20, 1, z + c.ahead)));
  // The coins enter the static list during this step, so the magnet is switched on only
  // afterwards.
  s.app.step();
  for (Object* c : coins) EXPECT_TRUE(s.listed(c));
  s.magnetOn();
  s.app.step();
  for (std::size_t i = 0; i < coins.size(); ++i) {
    SCOPED_TRACE(cases[i].ahead);
    // A pulled coin leaves the list and loses its collider, so it can neither be swept a second
    // time nor touched on its way.
    EXPECT_EQ(!s.listed(coins[i]), cases[i].pulled);
    EXPECT_EQ(!coins[i]->getComponent<engine::Collider>()->enabled(), cases[i].pulled);
  }
}

TEST(Coins, APulledCoinFliesAtTwiceTheRunnersSpeedAndIsCaughtOnce) {
  Coins s;
  s.runner->CurrentSpeed = 10;
  const Vec3 magnet = s.runner->MagnetObj->position();
  Object* c = s.coin(magnet + Vec3(0, 0, 30));
  s.app.step();
  s.magnetOn();
  s.app.step();  // the sweep starts the flight and its first move
  const float first = 30 - glm::distance(c->position(), magnet);
  // Twice the speed of 10 is 20 m/s, which over a 0.02 s step makes 0.4 m.
  EXPECT_NEAR(first, 20 * 0.02f, 1e-3f);
  float last = 30;
  // The flight of 30 m at 20 m/s takes about 1.5 s; the 5 s limit ends the loop if the coin is not
  // caught.
  while (c->activeSelf() && s.now() < 5) {
    last = glm::distance(c->position(), magnet);
    s.app.step();
  }
  EXPECT_FALSE(c->activeSelf());
  EXPECT_EQ(MyCharacter::Coins, 1);
  // last is the distance before the catching step. One move of 0.4 m brings the coin inside a
  // radius of about 2.24 m, so the value must lie between 2.23 and 2.64.
  EXPECT_LT(last, 2.24f + 0.4f);
  EXPECT_GT(last, 2.23f);
  // Further steps would show a coin that is counted twice.
  s.app.steps(5);
  EXPECT_EQ(MyCharacter::Coins, 1);
}

TEST(Coins, NothingFliesOrSpinsWhileGameTimeStandsStill) {
  Coins s;
  s.runner->CurrentSpeed = 10;
  // Time stops before the coins exist, so their spin must wait as well as their flight.
  engine::Time::setTimeScale(0);
  Object* spinning = s.coin(Vec3(20, 1, 100));
  Object* c = s.coin(s.runner->MagnetObj->position() + Vec3(0, 0, 20));
  s.magnetOn();
  const Vec3 at = c->position();
  s.app.steps(30);
  EXPECT_EQ(c->position(), at);
  EXPECT_FALSE(spinning->findChild("Spin")->getComponent<engine::Animation>()->isPlaying());
  engine::Time::setTimeScale(1);
  s.app.steps(3);
  EXPECT_NE(c->position(), at);
  EXPECT_TRUE(spinning->findChild("Spin")->getComponent<engine::Animation>()->isPlaying());
}

TEST(Coins, ARowComesBackWithEveryCoinAtItsOwnPlace) {
  Coins s;
  Object* row = Object::create("CoinRow");
  row->setPosition(Vec3(20, 1, 200));
  // The row stays off while it is put together, so it wakes with its full list of coins.
  row->setActive(false);
  auto* restore = row->addComponent<CoinSetRotationDelay>();
  std::vector<Object*> coins;
  for (int i = 0; i < 4; ++i) {
    coins.push_back(s.coin(row, Vec3(20, 1, 200 + 2.0f * i)));
    restore->Coins.push_back(coins.back());
  }
  row->setActive(true);
  s.app.step();
  s.take(coins[0]);  // collected
  coins[1]->setPosition(Vec3(0, 1, 5));  // pulled out of place
  coins[1]->getComponent<engine::Collider>()->setEnabled(false);
  // Leaves a dead handle in the middle of the list, which the restore has to skip and still reach
  // coin 3.
  engine::destroy(coins[2]);
  s.app.step();
  // Switching the row off and on again is what triggers the restore.
  row->setActive(false);
  row->setActive(true);
  for (int i : {0, 1, 3}) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(coins[std::size_t(i)]->activeSelf());
    EXPECT_TRUE(coins[std::size_t(i)]->getComponent<engine::Collider>()->enabled());
    // Places are relative to the row: coin 3 was created at z 206 in a row at 200, so it returns
    // to local z 6.
    EXPECT_EQ(coins[std::size_t(i)]->localPosition(), Vec3(0, 0, 2.0f * float(i)));
  }
  s.app.stepFor(0.12);
  EXPECT_TRUE(coins[0]->activeSelf());
}

}  // namespace
