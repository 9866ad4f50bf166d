// The street's traffic: vehicles with their front sensors and stop zones, balls and animals.
#include <gtest/gtest.h>

#include <cmath>

#include "StreetFixture.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "runner/Cow.hpp"
#include "runner/ExtraTages.hpp"
#include "runner/MoveBall.hpp"
#include "runner/MovingForward.hpp"
#include "runner/StopCar.hpp"
#include "runner/StopCarTressPass.hpp"

namespace {

using engine::Object;
using engine::Vec3;
using street::Street;

// Raw handles into one test car, for a test to read and steer. Nothing here frees them; the
// components and the sensor hang on or under root, so once root is destroyed none of them may be
// used.
struct Vehicle {
  Object* root = nullptr;
  MovingForward* mf = nullptr;
  engine::AudioSource* source = nullptr;
  Object* sensor = nullptr;
};

// A car 2 x 1.5 x 4 driving along -z (or -x), with a looping engine sound and its front sensor
// 1.5 ahead of its nose.
Vehicle vehicle(Vec3 at, bool crossing = false, Object* parent = nullptr) {
  Vehicle v;
  v.root = Object::create("Car", parent);
  v.root->setPosition(at);
  v.root->addComponent<engine::BoxCollider>()->setSize(Vec3(2, 1.5f, 4));
  // Kinematic, so gravity and contacts leave the position alone; the exact z comparisons in the
  // tests depend on that.
  v.root->addComponent<engine::Rigidbody>()->setIsKinematic(true);
  v.source = v.root->addComponent<engine::AudioSource>();
  // The loop has to be started by MovingForward. A source that began by itself would spoil the
  // checks for silence before the start and while muted.
  v.source->playOnAwake = false;
  v.source->setLoop(true);
  v.mf = v.root->addComponent<MovingForward>();
  v.mf->StartAt = 20;
  v.mf->Speed = 5;
  v.mf->Audio = street::sound("engine");
  v.mf->isMoveXDirection = crossing;
  v.sensor = Object::create("Sensor", v.root);
  // The body reaches 2 ahead of its centre and the sensor box is 1.5 long, so a centre 2.75 ahead
  // makes it span 2 to 3.5 in front: a car at z 15 senses from 13 down to 11.5. A crossing car has
  // the same offset along -x.
  v.sensor->setLocalPosition(crossing ? Vec3(-2.75f, 0, 0) : Vec3(0, 0, -2.75f));
  v.sensor->addComponent<engine::BoxCollider>()->setSize(crossing ? Vec3(1.5f, 1, 1.6f) : Vec3(1.6f, 1, 1.5f));
  v.sensor->addComponent<StopCar>();
  return v;
}

// Held where it stands: once `after` seconds have passed, for half a second more.
void expectHeld(Street& s, const Vehicle& v, double after) {
  // This uses up `after` plus 0.5 seconds of game time, which the steps that follow in a test have
  // to count in. The comparison is exact because a held car must not creep at all.
  s.app.stepFor(after);
  EXPECT_TRUE(v.mf->isStopMovment);
  const float held = v.root->position().z;
  s.app.stepFor(0.5);
  EXPECT_EQ(v.root->position().z, held);
}

TEST(Traffic, WaitsForTheIntroAndHalfASecond) {
  Street s;
  Vehicle v = vehicle(Vec3(0, 1, 10));
  s.app.stepFor(1);  // the intro: nothing
  EXPECT_EQ(v.root->position().z, 10);
  EXPECT_FALSE(v.source->isPlaying());
  EXPECT_EQ(v.root->tag(), "Obstacles");  // given by its sensor

  s.intro();
  // Three units to the side: both bodies are 2 wide, so a gap of 1 remains and neither car holds
  // the other.
  Vehicle late = vehicle(Vec3(3, 1, 10));
  s.app.stepFor(0.4);
  EXPECT_EQ(late.root->position().z, 10);
  EXPECT_FALSE(late.source->isPlaying());
  EXPECT_LT(v.root->position().z, 10);  // the first one was placed long ago
  // 0.4 + 0.2 = 0.6 seconds since this car was made, just past its half second.
  s.app.stepFor(0.2);
  EXPECT_LT(late.root->position().z, 10);
  EXPECT_TRUE(late.source->isPlaying());
  EXPECT_EQ(late.source->clip(), late.mf->Audio.Clip);
}

TEST(Traffic, MutedDrivesWithoutEverSounding) {
  Street s;
  s.intro();
  // Set before the car exists, so its start falls into the muted time. isAudioPlay still turns
  // true then, and unmuting a second later does not bring the loop in.
  s.audio->isMuteSound = 1;
  Vehicle v = vehicle(Vec3(0, 1, 15));
  s.app.stepFor(1);
  EXPECT_LT(v.root->position().z, 15);
  EXPECT_TRUE(v.mf->isAudioPlay);
  EXPECT_FALSE(v.source->isPlaying());
  s.audio->isMuteSound = 0;
  s.app.stepFor(1);
  EXPECT_FALSE(v.source->isPlaying());
}

TEST(Traffic, GameOverStopsWhereItIsAndGoesSilent) {
  Street s;
  s.intro();
  Vehicle v = vehicle(Vec3(0, 1, 15));
  s.app.stepFor(1);
  // Without these two checks a car that had never started would pass the ones below.
  ASSERT_TRUE(v.source->isPlaying());
  ASSERT_TRUE(v.mf->isMoveStarted);
  s.runner->isGameOver = true;
  // One frame runs with the flag set before z is read, so it does not matter whether the car still
  // moved in that frame.
  s.app.step();
  const float z = v.root->position().z;
  s.app.stepFor(1);
  EXPECT_EQ(v.root->position().z, z);
  EXPECT_FALSE(v.source->isPlaying());
}

TEST(Traffic, AnObstacleMetWhilePlacedIsForgotten) {
  Street s;
  s.intro();
  Street::body("Barrier", "Obstacles", Vec3(0, 1, 12), Vec3(2, 1, 1));
  Vehicle v = vehicle(Vec3(0, 1, 12));
  s.app.step();
  EXPECT_TRUE(v.mf->isStopMovment);  // the body and the sensor both touch it
  // The barrier fills z 11.5 to 12.5, inside a body reaching from 10 to 14. After the half-second
  // wait the car has driven for little more than 0.1 seconds, about 0.6 units, so it still
  // overlaps the barrier: the hold ended although the contact did not.
  s.app.stepFor(0.6);
  EXPECT_FALSE(v.mf->isStopMovment);
  EXPECT_LT(v.root->position().z, 12);
}

TEST(Traffic, HeldBehindAnotherUntilItLeavesTheSensor) {
  Street s;
  s.intro();
  Vehicle front = vehicle(Vec3(0, 1, 10));
  front.mf->Speed = 0;  // stands in the lane
  // Its nose is at 13 and its sensor reaches to 11.5, past the tail of the front car at 12, so the
  // two are in contact range from the start.
  Vehicle back = vehicle(Vec3(0, 1, 15));
  expectHeld(s, back, 1);
  const float held = back.root->position().z;

  front.root->setPosition(Vec3(30, 1, 10));  // drives off to the side
  s.app.stepFor(0.2);
  EXPECT_FALSE(back.mf->isStopMovment);
  EXPECT_LT(back.root->position().z, held);
}

TEST(Traffic, RampHoldsAndReleases) {
  Street s;
  s.intro();
  Object* ramp = Object::create("Ramp");
  ramp->setPosition(Vec3(0, 1, 12.5f));
  ramp->addComponent<engine::BoxCollider>()->setSize(Vec3(2, 0.5f, 1));
  // The object itself is given no tag here; the name the car reacts to sits in this list.
  ramp->addComponent<ExtraTages>()->Tages = {"Ramp"};
  // The sensor reaches to 14.5 and the ramp begins at 13. Half a second of waiting plus 1.5 units
  // at speed 5 makes 0.8 seconds, inside the one second allowed below.
  Vehicle v = vehicle(Vec3(0, 1, 18));
  expectHeld(s, v, 1);
  // Switched off instead of moved away: the car must also be released when the collider it touches
  // disappears.
  ramp->setActive(false);
  s.app.step();
  EXPECT_FALSE(v.mf->isStopMovment);
}

TEST(Traffic, StopZoneHoldsForGood) {
  Street s;
  s.intro();
  Object* zone = Object::create("StopZone");
  zone->setPosition(Vec3(0, 1, 6));
  auto* box = zone->addComponent<engine::BoxCollider>();
  box->setSize(Vec3(4, 2, 1));
  box->setIsTrigger(true);
  zone->addComponent<StopCarTressPass>();
  // The zone's near face is at 6.5 and the sensor reaches to 10.5, so 4 units at speed 5 after the
  // half second bring them together at about 1.3 seconds, before the 2 given below.
  Vehicle v = vehicle(Vec3(0, 1, 14));
  expectHeld(s, v, 2);
  const float z = v.root->position().z;
  EXPECT_GT(z, 6);
  // Two more seconds rule out a hold that wears off, as the one from an obstacle met at placement
  // does.
  s.app.stepFor(2);
  EXPECT_EQ(v.root->position().z, z);
  EXPECT_TRUE(v.mf->isStopMovment);
}

TEST(Traffic, CrossingDrivesAlongMinusXAndGoesBackByZ) {
  Street s;
  s.intro();
  Object* block = Object::create("Block");
  Vehicle v = vehicle(Vec3(6, 1, 15), true, block);
  s.app.stepFor(1);
  EXPECT_LT(v.root->position().x, 6);
  EXPECT_EQ(v.root->position().z, 15);
  EXPECT_TRUE(v.root->activeSelf());
  // The car drove along x and is still at z 15, so the runner is now 20.5 past it in z, whatever
  // its x has become.
  s.runnerAt(15 + 20.5f);
  s.app.step();
  EXPECT_FALSE(v.root->activeSelf());
  EXPECT_TRUE(s.pooled(v.root));
  EXPECT_EQ(v.root->parent(), nullptr);
  // A destroyed vehicle leaves the pool.
  engine::destroy(v.root);
  // The destroy takes effect at the end of a frame, so the pool is read after one.
  s.app.step();
  EXPECT_TRUE(s.pools->CarsPools.empty());
}

TEST(Traffic, DontPoolStaysWithItsBlockAndReturnsToItsPlace) {
  Street s;
  s.intro();
  Object* block = Object::create("Block");
  block->setPosition(Vec3(0, 0, 100));
  // World z 110 in a block at 100 is local z 10, the place the last check expects it to return to.
  Vehicle v = vehicle(Vec3(0, 1, 110), false, block);
  v.mf->DontPool = true;
  block->setActive(false);  // the first activation records its place
  block->setActive(true);
  s.runnerAt(100);
  s.app.stepFor(1.5);
  EXPECT_LT(v.root->localPosition().z, 10);
  // More than 90 past the car, where the pooled kind already left its block at 20.5.
  s.runnerAt(200);
  s.app.stepFor(0.5);
  EXPECT_TRUE(v.root->activeInHierarchy());
  EXPECT_FALSE(s.pooled(v.root));
  EXPECT_EQ(v.root->parent(), block);
  block->setActive(false);
  block->setActive(true);
  EXPECT_EQ(v.root->localPosition(), Vec3(0, 1, 10));
}

// ---- balls and animals ----

struct Ball {
  Object* point = nullptr;
  Object* root = nullptr;
  MoveBall* ball = nullptr;
  Object* sparkle = nullptr;
};

// The ball sits at local zero under its point, so a test places it and switches it on and off
// through the point, while its local position shows whether it has rolled.
Ball ball(Vec3 at) {
  Ball b;
  b.point = Object::create("BallPoint");
  b.point->setPosition(at);
  b.root = Object::create("Ball", b.point);
  b.root->setTag("ball");
  auto* s = b.root->addComponent<engine::SphereCollider>();
  s->setIsTrigger(true);
  b.ball = b.root->addComponent<MoveBall>();
  b.ball->speed = 4;
  b.ball->Rotaion = Vec3(0, 45, 0);
  b.ball->closerSound = street::sound("ball near");
  b.sparkle = Object::create("Sparkle", b.root);
  b.sparkle->setActive(false);
  b.ball->Partical = b.sparkle;
  return b;
}

TEST(Traffic, BallTouchesAddRolls) {
  Street s;
  Ball b = ball(Vec3(0, 1, 10));
  // Placed 50 away so that physics reports no contact; the test calls the handler itself and so
  // controls the number of touches.
  Object* player = Street::body("Toucher", "Player", Vec3(50, 1, 0), Vec3(1, 1, 1));
  s.app.stepFor(0.1);
  EXPECT_EQ(b.root->localPosition(), Vec3(0, 0, 0));

  auto* touch = player->getComponent<engine::BoxCollider>();
  b.ball->onTriggerEnter(*touch);
  EXPECT_TRUE(b.sparkle->activeSelf());
  // A quaternion and its negative are the same turn, hence the absolute value.
  EXPECT_NEAR(std::fabs(b.root->rotation().w), 1, 1e-6f);  // unturned for the roll
  const float step = b.ball->speed * 0.02f;
  float x0 = b.root->position().x;
  s.app.step();
  const float one = b.root->position().x - x0;
  EXPECT_NEAR(std::fabs(one), step, 1e-4f);

  b.ball->onTriggerEnter(*touch);
  x0 = b.root->position().x;
  s.app.step();
  const float two = b.root->position().x - x0;
  // With one frame of a roll at 4 * 0.02 = 0.08, a second roll the same way gives 0.16 and one the
  // opposite way gives 0; both differ from the first by 0.08.
  EXPECT_NEAR(std::fabs(two - one), step, 1e-4f);  // the second roll adds one more step either way
  EXPECT_EQ(b.root->position().z, 10);
}

TEST(Traffic, BallSoundsOncePerActivation) {
  Street s;
  s.runnerAt(-50);
  Ball b = ball(Vec3(0, 1, 0));
  s.app.stepFor(0.2);
  EXPECT_EQ(s.guardOf("ball near"), -1);  // 50 away
  s.runnerAt(-25);
  s.app.step();
  const double first = s.guardOf("ball near");
  EXPECT_GT(first, 0);
  // Time has to pass here: a second play would leave a later value than the first.
  s.app.stepFor(1);
  EXPECT_EQ(s.guardOf("ball near"), first);
  b.point->setActive(false);
  b.point->setActive(true);
  s.app.step();
  EXPECT_GT(s.guardOf("ball near"), first);
}

TEST(Traffic, AnimalSoundsNearOnceInItsLife) {
  Street s;
  s.runnerAt(-50);
  Object* cow = Street::body("Cow", "Chicken", Vec3(6, 1, 0), Vec3(1, 1, 2));
  auto* c = cow->addComponent<Cow>();
  c->StartAudioAt = 20;
  c->CowIdelSound = street::sound("moo");
  c->CowCollistionSound = street::sound("moo bump");
  s.app.step();
  EXPECT_EQ(s.guardOf("moo"), -1);
  s.runnerAt(-10);
  s.app.step();
  const double first = s.guardOf("moo");
  EXPECT_GT(first, 0);
  // Unlike the ball, the animal does not sound again after being switched off and on, though the
  // runner is still within its 20 units.
  cow->setActive(false);
  s.app.stepFor(0.5);
  cow->setActive(true);
  s.app.stepFor(0.5);
  EXPECT_EQ(s.guardOf("moo"), first);

  // Runs into it: a bump each time.
  Object* player = Street::body("Toucher", "Player", Vec3(6, 1, 3), Vec3(1, 1, 1));
  s.app.step();
  EXPECT_EQ(s.guardOf("moo bump"), -1);
  // The toucher now spans z 0.7 to 1.7 and the animal ends at 1, so they overlap by 0.3; at z 3
  // there was a gap of 1.5.
  player->setPosition(Vec3(6, 1, 1.2f));
  s.app.step();
  EXPECT_GT(s.guardOf("moo bump"), 0);
}

}  // namespace
