// The runner's timed power-ups in the run scene of RunFixture: durations with the upgrade
// levels, a second pickup while one runs, the kart's spare hits, a flight out of the kart,
// refused starts and the shield taking a hit.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "RunFixture.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "runner/DestroyeParent.hpp"
#include "runner/Items.hpp"
#include "runner/OBjectPooling.hpp"

namespace {

using engine::Object;
using engine::Vec3;
using run::RunScene;

// Counts the calls of the callback that rig() hangs on GroundExploation. PowerUps zeroes it after
// its base is built, so neither an earlier scene's dust nor any made while this one is set up is
// counted.
int dustMade = 0;  // dust clouds made from the kart's template

// The runner's rig as the run scene carries it: magnet, plane, kart mount with two karts, the
// three vehicles, the shoes, and the display's rings and icons.
void rig(RunScene& s) {
  MyCharacter* r = s.runner;
  Object* self = &r->obj();
  r->MagnetObj = Object::create("MagnetObj", self);
  r->Missile = Object::create("Missile", self);
  r->KartSpawnPoint = Object::create("KartSpawnPoint", self);
  // Only kart numbers 0 and 1 have a model here. The refused start with CurrentCar 7 depends on
  // that, so adding karts must not reach that number.
  for (int i = 0; i < 2; ++i) {
    Object* kart = Object::create("Kart" + std::to_string(i), r->KartSpawnPoint.get());
    kart->setActive(false);
    r->kartObject.push_back(kart);
  }
  r->GroundExploation = {"Dust", [](Object&) { ++dustMade; }};
  // All start hidden, so that finding one active later proves that a start routine showed it.
  for (auto* slot : {&r->Motor_Bike, &r->JummperBall, &r->Jet_Pack, &r->JumpBallShoue11, &r->JumpBallShoue22}) {
    *slot = Object::create("Vehicle", self);
    (*slot)->setActive(false);
  }
  // The feet stay active and without children: the particle test counts one child under the right
  // foot and takes it for the particle.
  r->JumpBallShoue1 = Object::create("LeftFoot", self);
  r->JumpBallShoue2 = Object::create("RightFoot", self);
  GUIScript* g = s.gui;
  Object* hud = &g->obj();
  for (auto* slot : {&g->MagnetTimer, &g->MagnetImage, &g->JetTimer, &g->JetIMage, &g->SpringShoueTimer,
                     &g->SpringShoueImage, &g->kartImagel, &g->TimerVehicale})
    *slot = Object::create("Image", hud)->addComponent<engine::Image>();
  // Instance is static, so each scene points it at a pool of its own; otherwise it would still
  // refer to the one an earlier scene made.
  Object* pools = Object::create("ObjectPooling");
  OBjectPooling::Instance = pools->addComponent<OBjectPooling>();
}

struct PowerUps : RunScene {
  PowerUps() : RunScene(rig) { dustMade = 0; }
  // Steps until `running` turns false; the game time it ran from now.
  double runTime(const std::function<bool()>& running, double limit = 30) {
    // Time moves in whole frames of 0.02 s, so the result can overshoot the real end by about a
    // frame. A power-up that does not end gives roughly `limit`, which fails the caller's
    // comparison instead of looping forever.
    const double start = now();
    while (running() && now() - start < limit) app.step();
    return now() - start;
  }
  // The pickup hangs under a row so that a test can tell its fate: a pooled one loses its parent,
  // one left on the street keeps it. The tests hand its collider to HandelItems themselves,
  // without running the runner into it.
  Object* pickup(enumItemType kind) {
    Object* row = Object::create("Row");
    Object* o = Object::create("Pickup", row);
    o->setTag("Items");
    o->setPosition(Vec3(20, 1, 200));
    o->addComponent<engine::SphereCollider>()->setIsTrigger(true);
    o->addComponent<Items>()->ItemsType = kind;
    return o;
  }
  // Dereferences without a check, so the object must carry a collider, as those from pickup() do.
  engine::Collider& colliderOf(Object* o) { return *o->getComponent<engine::Collider>(); }
  // An obstacle with a composite parent, far from the street.
  engine::BoxCollider* partOfAWhole(Object** whole) {
    *whole = Object::create("Whole");
    // Parent points at the whole, so a hit on the car is expected to take the whole along. The
    // caller gets the whole through the out parameter to watch it, and the car's collider to hit
    // it with.
    Object* car = obstacle("Obstacles", Vec3(50, 1.5f, 300));
    car->setParent(*whole);
    car->addComponent<DestroyeParent>()->Parent = *whole;
    return car->getComponent<engine::BoxCollider>();
  }
  int dusts() const { return dustMade; }
};

TEST(PowerUps, EachPickupKindEndsItsOwnWay) {
  // Pooled means hidden and taken off its row but not destroyed. Destroyed means queued for
  // destruction while still active and under the row. Stays means untouched.
  enum Fate { Pooled, Destroyed, Stays };
  struct Case {
    enumItemType kind;
    Fate fate;
    std::function<bool(PowerUps&)> effect;
  };
  // The cast value in the last case has no effect to look for, so its check returns true and only
  // the pickup's fate counts.
  const Case cases[] = {
      {enumItemType::Shield, Pooled, [](PowerUps& s) { return s.runner->isShiledStarted; }},
      {enumItemType::JumpBall, Pooled, [](PowerUps& s) { return s.runner->isJumpBallStart; }},
      {enumItemType::jumping_ball, Pooled, [](PowerUps& s) { return s.runner->isInJumperBall; }},
      {enumItemType::Fly, Stays, [](PowerUps& s) { return s.runner->isFlying; }},
      {enumItemType::Robots, Destroyed,
       [](PowerUps& s) { return s.runner->RobotScore->activeSelf() && ShopData::RobotsInHand == 1; }},
      {enumItemType::Potion, Destroyed,
       [](PowerUps& s) { return s.runner->PotionScore->activeSelf() && ShopData::PotionInHand == 1; }},
      {enumItemType(42), Stays, [](PowerUps&) { return true; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.kind));
    PowerUps s;
    // rig() makes no such markers. They start hidden because the Robots and Potion cases expect
    // the pickup to show theirs.
    for (auto* marker : {&s.runner->RobotScore, &s.runner->PotionScore}) {
      *marker = Object::create("Marker");
      (*marker)->setActive(false);
    }
    Object* p = s.pickup(c.kind);
    // Read before the call, since pooling clears the parent.
    Object* row = p->parent();
    s.runner->HandelItems(s.colliderOf(p));
    EXPECT_TRUE(c.effect(s));
    // No frame is stepped after HandelItems, so a destroyed pickup is only queued and its members
    // can still be read here.
    EXPECT_EQ(p->destroyQueued(), c.fate == Destroyed);
    EXPECT_EQ(p->activeSelf(), c.fate != Pooled);
    EXPECT_EQ(p->parent() == row, c.fate != Pooled);
  }
}

TEST(PowerUps, LastTheirBaseTimeOrTheUpgradedOne) {
  struct Case {
    const char* name;
    double seconds;
    std::function<void(PowerUps&)> start;
    std::function<bool(PowerUps&)> running;
  };
  // A case that depends on an upgrade level sets it before its routine starts. The shield gets
  // level 4 and must still last 5 s, which shows that its level does not count.
  const Case cases[] = {
      {"magnet at level 1", 6,
       [](PowerUps& s) {
         ShopData::MagnetLevel = 1;
         s.runner->startRoutine(s.runner->MagnetAction(nullptr));
       },
       [](PowerUps& s) { return s.runner->isMagnetStarted; }},
      {"flight at level 2", 11.2,
       [](PowerUps& s) {
         ShopData::FlyLevel = 2;
         s.runner->startRoutine(s.runner->FlyAction());
       },
       [](PowerUps& s) { return s.runner->isFlying; }},
      {"shoes at level 1", 12,
       [](PowerUps& s) {
         ShopData::ShoueLevel = 1;
         s.runner->startRoutine(s.runner->JumpBallStart(nullptr));
       },
       [](PowerUps& s) { return s.runner->isJumpBallStart; }},
      {"shield whatever its level", 5,
       [](PowerUps& s) {
         ShopData::ShieldLevel = 4;
         s.runner->startRoutine(s.runner->ShieldAction(engine::Handle<engine::Collider>()));
       },
       [](PowerUps& s) { return s.runner->isShiledStarted; }},
      {"motorcycle", 5, [](PowerUps& s) { s.runner->startRoutine(s.runner->StartMotorCyle(nullptr)); },
       [](PowerUps& s) { return s.runner->isInMOterCycle; }},
      {"jumping ball", 5, [](PowerUps& s) { s.runner->startRoutine(s.runner->Start_jump_Ball(nullptr)); },
       [](PowerUps& s) { return s.runner->isInJumperBall; }},
      {"jet pack", 5, [](PowerUps& s) { s.runner->startRoutine(s.runner->Start_Jet_Pack(nullptr)); },
       [](PowerUps& s) { return s.runner->isInJetPack; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PowerUps s;
    c.start(s);
    // Read without stepping a frame: startRoutine has to run the routine up to its first wait at
    // once, or the flag would not be set yet.
    ASSERT_TRUE(c.running(s));
    // 0.05 s allows for two and a half frames of 0.02 s.
    EXPECT_NEAR(s.runTime([&] { return c.running(s); }), c.seconds, 0.05);
  }
}

// The first magnet would end at 6 s. The second comes at 4 s and lasts 6 s from then, so the end
// moves to 10 s; adding the times up would give 12 s.
TEST(PowerUps, ASecondMagnetMovesTheEndInsteadOfAddingToIt) {
  PowerUps s;
  ShopData::MagnetLevel = 1;
  ShopData::MagnetInHjand = 0;
  const double first = s.now();
  s.runner->startRoutine(s.runner->MagnetAction(nullptr));
  s.app.stepFor(4);
  // After 4 of 6 s the fill is about 4 / 6 = 0.67, so it grows with the time used; the time left
  // would give only 0.33.
  EXPECT_GT(s.gui->MagnetTimer->fillAmount, 0.6f);
  Object* again = s.pickup(enumItemType::Magnet);
  s.runner->HandelItems(s.colliderOf(again));
  EXPECT_FALSE(again->activeSelf()) << "taken back to the pool";
  EXPECT_EQ(again->parent(), nullptr);
  EXPECT_EQ(OBjectPooling::Instance->CarsPools.back().get(), again);
  const double second = s.now();
  s.runTime([&] { return s.runner->isMagnetStarted; });
  EXPECT_NEAR(s.now() - second, 6, 0.05);
  EXPECT_NEAR(s.now() - first, 10, 0.1);
  EXPECT_EQ(s.gui->MagnetTimer->fillAmount, 0);
  EXPECT_EQ(s.gui->MagnetImage->color.a, 0.25f) << "no magnet left in stock";
}

// The start makes one dust cloud and each hit one more, so the count runs 2, 3, 4 over the three
// hits, while the finish event fires on the third alone.
TEST(PowerUps, AKartWithTwoSpareHitsEndsOnTheThird) {
  PowerUps s;
  s.runner->KartShield = 2;
  int finished = 0;
  // The event is static and the callback holds a reference to a local, so it is registered under
  // &s and taken off by that key before the test returns.
  MyCharacter::onKartFinish.add(&s, [&] { ++finished; });
  ASSERT_TRUE(s.runner->KartAction(nullptr, nullptr));
  EXPECT_TRUE(s.runner->isInkart);
  EXPECT_TRUE(s.runner->kartObject[0]->activeSelf());
  EXPECT_EQ(s.dusts(), 1) << "the start's dust";
  for (int hit = 1; hit <= 3; ++hit) {
    SCOPED_TRACE(hit);
    Object* whole = nullptr;
    engine::BoxCollider* c = s.partOfAWhole(&whole);
    s.runner->HandelOnCollistion(*c, false);
    // Destruction waits for the next step, so a handle taken after the hit is still valid. It
    // turns false once the object is gone, where the raw pointer would dangle.
    engine::Handle<Object> wholeHandle = whole;
    s.app.step();
    EXPECT_FALSE(wholeHandle) << "its composite parent is gone";
    EXPECT_EQ(s.dusts(), 1 + hit);
    EXPECT_EQ(finished, hit == 3 ? 1 : 0);
  }
  EXPECT_FALSE(s.runner->kartObject[0]->activeSelf());
  EXPECT_TRUE(s.runner->isInkart) << "for half a second more";
  // Half a second plus one frame of 0.02 s.
  s.app.stepFor(0.52);
  EXPECT_FALSE(s.runner->isInkart);
  EXPECT_FALSE(s.runner->isGameOver);
  MyCharacter::onKartFinish.remove(&s);
}

TEST(PowerUps, AFlightInTheKartEndsTheKartSpareHitsAndAll) {
  PowerUps s;
  // Three spare hits and none used, so if the kart ends now, it is the flight that ended it.
  s.runner->KartShield = 3;
  int finished = 0, flights = 0;
  MyCharacter::onKartFinish.add(&s, [&] { ++finished; });
  MyCharacter::onFlyStarted.add(&s, [&] { ++flights; });
  ASSERT_TRUE(s.runner->KartAction(nullptr, nullptr));
  // The kart's finish, the flight's start and the move of the cat all happen before the routine's
  // first wait, as the checks below follow without a frame.
  s.runner->startRoutine(s.runner->FlyAction());
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(flights, 1);
  EXPECT_EQ(s.runner->KartShieldUsed, 0);
  EXPECT_TRUE(s.runner->isFlying);
  EXPECT_EQ(s.am->obj().parent(), s.runner->Missile.get()) << "the cat rides the plane";
  EXPECT_FALSE(s.runner->SubObject->activeSelf()) << "no dog during a flight";
  s.runTime([&] { return s.runner->isFlying; });
  EXPECT_EQ(s.am->obj().parent(), &s.runner->obj());
  EXPECT_TRUE(s.runner->SubObject->activeSelf());
  EXPECT_FALSE(s.runner->Missile->activeSelf());
  MyCharacter::onKartFinish.remove(&s);
  MyCharacter::onFlyStarted.remove(&s);
}

TEST(PowerUps, RefusedStartsLeaveThePickupOnTheStreet) {
  struct Case {
    const char* name;
    std::function<void(PowerUps&)> riding;
    enumItemType pickup;
  };
  // The first four cases are already on or in something when the pickup comes. The last rides
  // nothing but asks for kart 7, for which rig() made no model.
  const Case cases[] = {
      {"jet pack on the motorcycle", [](PowerUps& s) { s.runner->startRoutine(s.runner->StartMotorCyle(nullptr)); },
       enumItemType::jet_pack},
      {"motorcycle in a flight", [](PowerUps& s) { s.runner->startRoutine(s.runner->FlyAction()); },
       enumItemType::Motorcycle},
      {"kart on the jumping ball", [](PowerUps& s) { s.runner->startRoutine(s.runner->Start_jump_Ball(nullptr)); },
       enumItemType::kart},
      {"shoes in the kart", [](PowerUps& s) { s.runner->KartAction(nullptr, nullptr); }, enumItemType::JumpBall},
      {"a kart number without a model",
       [](PowerUps&) { engine::prefs().setInt("CurrentCar", 7); }, enumItemType::kart},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PowerUps s;
    engine::LogCapture log;
    c.riding(s);
    Object* p = s.pickup(c.pickup);
    Object* row = p->parent();
    s.runner->HandelItems(s.colliderOf(p));
    s.app.step();
    EXPECT_TRUE(p->activeSelf());
    EXPECT_EQ(p->parent(), row);
    // Each vehicle flag is checked only in the case that picks that vehicle up, because the ride
    // itself may set one: in the first case isInMOterCycle is rightly true.
    EXPECT_FALSE(s.runner->isInJetPack && c.pickup == enumItemType::jet_pack);
    EXPECT_FALSE(s.runner->isInMOterCycle && c.pickup == enumItemType::Motorcycle);
    EXPECT_FALSE(s.runner->isJumpBallStart);
    // Back to 0, a number that has a kart in rig().
    engine::prefs().setInt("CurrentCar", 0);
  }
}

TEST(PowerUps, AShieldHitHidesTheBubbleAtOnceAndClearsTheShieldLater) {
  PowerUps s;
  // Without stock the icon has to dim to 0.25 once the shield is over; while it runs, it shows at
  // full strength.
  ShopData::SupperPowerInHand = 0;
  s.runner->startRoutine(s.runner->ShieldAction(engine::Handle<engine::Collider>()));
  EXPECT_TRUE(s.shield->activeSelf());
  EXPECT_EQ(s.gui->SupperPowerImage->color.a, 1);
  s.app.stepFor(1);
  Object* whole = nullptr;
  engine::BoxCollider* c = s.partOfAWhole(&whole);
  // Both handles are taken before the hit, so they can be asked after the step whether the car and
  // its whole are gone.
  engine::Handle<Object> obstacle = &c->obj(), wholeHandle = whole;
  s.runner->HandelOnCollistion(*c, false);
  EXPECT_FALSE(s.shield->activeSelf());
  EXPECT_TRUE(s.runner->isShiledStarted) << "hits within 0.3 s are still taken";
  s.app.step();
  EXPECT_FALSE(obstacle);
  EXPECT_FALSE(wholeHandle);
  // With the step above this makes 0.32 s since the hit, one frame past the 0.3 s of grace.
  s.app.stepFor(0.3);
  EXPECT_FALSE(s.runner->isShiledStarted);
  // The icon and the timer are read one frame after the flag, which leaves the display time to
  // follow it.
  s.app.step();
  EXPECT_EQ(s.gui->SupperPowerImage->color.a, 0.25f);
  EXPECT_EQ(s.gui->SuperPowerTimer->fillAmount, 0);
  EXPECT_FALSE(s.runner->isGameOver);
}

TEST(PowerUps, ShoeStepsMakeParticlesOnlyWhileTheShoesAreOn) {
  PowerUps s;
  int made = 0;
  // Replaces the particle template with one whose callback counts. The call without shoes must add
  // nothing, and one step of each foot with them makes two.
  s.runner->ShouePartical = {"Star", [&](Object&) { ++made; }};
  s.runner->SpawnLShouePartical();
  EXPECT_EQ(made, 0);
  s.runner->startRoutine(s.runner->JumpBallStart(nullptr));
  EXPECT_TRUE(s.runner->JumpBallShoue11->activeSelf());
  s.runner->SpawnLShouePartical();
  s.runner->SpawnRShouePartical();
  EXPECT_EQ(made, 2);
  EXPECT_EQ(s.runner->JumpBallShoue2->children().size(), 1u) << "hung under the right foot";
}

}  // namespace
