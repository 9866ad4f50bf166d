// The road-crossing traffic: cars entering at free lanes, driving, crashing and going away, the
// spawn gaps, and bombs with their fuses and blasts.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Primitives.hpp"
#include "minigames/crossing/Bomb.hpp"
#include "minigames/crossing/Car.hpp"
#include "minigames/crossing/Mewpasser.hpp"
#include "tests/minigames/crossing/CrossingFixture.hpp"

namespace crossingtest {
namespace {

using engine::Object;
using engine::Vec3;

engine::Template carTemplate(const char* name = "Car", bool freezeRotation = false) {
  return {name, [freezeRotation](Object& o) {
            o.setTag("Car");
            auto* box = o.addComponent<engine::BoxCollider>();
            box->setSize({2, 1, 1});
            box->setMaterial({0.0f, 0.0f});
            auto* body = o.addComponent<engine::Rigidbody>();
            body->setFreezeRotation(freezeRotation);
            o.addComponent<Car>();
          }};
}

class TrafficTest : public CrossingFixture {
 protected:
  CarManager* makeTraffic(std::vector<Vec3> lanes, int copies = 2) {
    manager = Object::create("Game");
    traffic = manager->addComponent<CarManager>();
    traffic->cars = {carTemplate()};
    traffic->instancesPerObject = copies;
    traffic->instanceHolder = Object::create("Traffic");
    traffic->minMaxCarVelocity = {4, 8};
    traffic->minMaxInstanceTime = {100, 100};  // the tests spawn by hand
    traffic->minMaxBombTime = {100, 100};
    for (const Vec3& p : lanes) {
      Object* point = Object::create("Lane");
      point->setPosition(p);
      traffic->instancePoints.emplace_back(point);
    }
    h.step();
    return traffic;
  }
  std::vector<Car*> activeCars() const {
    std::vector<Car*> out;
    for (const auto& c : traffic->carInstances)
      if (c && c->activeSelf()) out.push_back(c->getComponent<Car>());
    return out;
  }
  void parkAll() {
    for (const auto& c : traffic->carInstances) c->setActive(false);
  }
  Car* placeCar(Vec3 at, float speed = 0) {
    // Enabled where it stands, as the spawner does, so that it starts there.
    Object* o = engine::instantiate(carTemplate("Car", true));
    o->setActive(false);
    o->setPosition(at);
    o->setActive(true);
    o->getComponent<Car>()->speed = speed;
    return o->getComponent<Car>();
  }

  CarManager* traffic = nullptr;
};

TEST_F(TrafficTest, CopiesAreNamedLikeTheirTemplateAndWaitInactive) {
  makeTraffic({{-16, 0.6f, 0}}, 3);
  ASSERT_EQ(traffic->carInstances.size(), 3u);
  for (const auto& c : traffic->carInstances) {
    EXPECT_EQ(c->name(), "Car");
    EXPECT_FALSE(c->activeSelf());
    EXPECT_EQ(c->parent(), traffic->instanceHolder.get());
  }
}

// The lane of the last car keeps its speed; another lane draws a new one, negated for the odd
// lanes (which drive towards -x and face that way).
TEST_F(TrafficTest, TheSameLaneKeepsItsSpeedAnotherDrawsOne) {
  ground();
  makeTraffic({{-16, 0.6f, -3}, {16, 0.6f, 0}});
  int lastLane = -1;
  float lastSpeed = 0;
  int sameLane = 0, otherLane = 0;
  for (int i = 0; i < 30; ++i) {
    parkAll();
    h.step();
    traffic->SpawnCar();
    const auto cars = activeCars();
    ASSERT_EQ(cars.size(), 1u);
    const int lane = traffic->lastInstancePos;
    const float speed = cars[0]->speed;
    EXPECT_EQ(speed < 0, lane == 1);
    EXPECT_NEAR(std::fabs(speed), std::clamp(std::fabs(speed), 4.0f, 8.0f), 1e-6f);
    EXPECT_NEAR(cars[0]->obj().forward().x, lane == 1 ? -1.0f : 1.0f, 1e-4f);
    if (lane == lastLane) {
      EXPECT_EQ(speed, lastSpeed);
      ++sameLane;
    } else {
      if (lastLane >= 0) {
        EXPECT_NE(std::fabs(speed), std::fabs(lastSpeed));
      }
      ++otherLane;
    }
    lastLane = lane;
    lastSpeed = speed;
  }
  EXPECT_GT(sameLane, 0);
  EXPECT_GT(otherLane, 1);
}

// The lane test: the first ray must meet the ground, a later ray that meets nothing leaves the
// verdict, and a car at the entry keeps the lane shut.
TEST_F(TrafficTest, ALaneOpensOnlyWhenItsEntryIsClearGround) {
  struct Case {
    const char* what;
    float groundHalfX, groundCentreX;
    bool carAtEntry;
    bool spawns;
  };
  const Case cases[] = {
      {"ground all along", 40, 0, false, true},
      {"no ground under the first ray", 40, 100, false, false},
      {"ground from -5 to 2.5: the ray at +3 meets nothing", 3.75f, -1.25f, false, true},
      {"a car at the entry", 40, 0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    h.app().scenes().loadScene("Here");
    h.step();
    ground(c.groundHalfX, c.groundCentreX);  // the lane point is at x = 0
    makeTraffic({{0, 0.6f, 0}});
    if (c.carAtEntry) placeCar({-2, 0.5f, 0});
    h.step();
    const double before = traffic->time;
    traffic->SpawnCar();
    EXPECT_EQ(activeCars().size(), c.spawns ? 1u : 0u);
    EXPECT_FALSE(traffic->canSpawn);
    EXPECT_EQ(traffic->time != before, c.spawns);
  }
}

TEST_F(TrafficTest, NoTemplatesOrLanesMeanNoTrafficAndOneWarning) {
  engine::LogCapture log;
  makeTraffic({});
  traffic->minMaxInstanceTime = {0.1f, 0.1f};
  traffic->nextSpawn = 0.1f;
  h.stepFor(1.0);
  int warnings = 0;
  for (const std::string& line : log.lines()) warnings += line.find("no traffic") != std::string::npos;
  EXPECT_EQ(warnings, 1);
}

TEST_F(TrafficTest, AddSpawnTimeStopsAtItsFloors) {
  makeTraffic({});
  traffic->minMaxInstanceTime = {0.4f, 0.9f};
  const engine::Vec2 expected[] = {{0.3f, 0.8f}, {0.25f, 0.7f}, {0.25f, 0.7f}};
  for (const engine::Vec2& e : expected) {
    manager->sendMessage("AddSpawnTime", -0.1f);
    EXPECT_NEAR(traffic->minMaxInstanceTime.x, e.x, 1e-5f);
    EXPECT_NEAR(traffic->minMaxInstanceTime.y, e.y, 1e-5f);
  }
}

TEST_F(TrafficTest, UprightMeansARollWithinFiveDegreesEitherSide) {
  const std::pair<float, bool> rolls[] = {{3, true}, {-1, true}, {359, true}, {10, false}, {355, true},
                                         {354, false}, {-180, false}, {5, true}};
  for (auto [roll, upright] : rolls) EXPECT_EQ(Car::upright(roll), upright) << roll;
}

// A crashed car drives again a second after the crash once upright; after the cat was hit, no
// car drives again and none enters.
TEST_F(TrafficTest, RecoveryNeedsUprightTimeAndNoAccident) {
  ground();
  makeTraffic({{-16, 0.6f, 0}});
  traffic->minMaxInstanceTime = {0.1f, 0.1f};
  Car* level = placeCar({0, 0.5f, 4});
  Car* tilted = placeCar({0, 0.5f, 8});
  h.step();
  tilted->obj().setEulerAngles({0, 0, 10});
  level->obj().setEulerAngles({0, 0, 3});
  for (Car* c : {level, tilted}) {
    c->collided = true;
    c->time = engine::Time::time();
  }
  h.stepFor(0.9);
  EXPECT_TRUE(level->collided);
  h.stepFor(0.2);
  EXPECT_FALSE(level->collided);
  EXPECT_TRUE(tilted->collided);

  level->collided = true;
  traffic->accident = true;
  parkAll();
  h.stepFor(3.0);
  EXPECT_TRUE(level->collided);
  EXPECT_TRUE(activeCars().empty());
}

TEST_F(TrafficTest, BlastedCarsGoAfterThreeSecondsAndTheirCrashesAfterOneAndAHalf) {
  ground();
  makeTraffic({});
  Car* blasted = placeCar({0, 0.5f, 0});
  Car* crashing = placeCar({0, 0.5f, 6});
  h.step();
  blasted->obj().sendMessage("AffectedByExplosion");
  EXPECT_TRUE(blasted->collided);
  h.stepFor(1.0);
  // A crash into the blasted car, reported without contact points.
  engine::Collision hit;
  hit.collider = blasted->getComponent<engine::BoxCollider>();
  crashing->onCollisionEnter(hit);
  EXPECT_TRUE(crashing->affectedByExplosion);
  h.stepFor(1.4);
  EXPECT_TRUE(crashing->obj().activeSelf());
  h.stepFor(0.2);
  EXPECT_FALSE(crashing->obj().activeSelf());
  EXPECT_TRUE(blasted->obj().activeSelf());
  h.stepFor(0.5);
  EXPECT_FALSE(blasted->obj().activeSelf());
}

TEST_F(TrafficTest, ACarTouchingTheOneAheadBrakesWithAFiniteForce) {
  ground();
  makeTraffic({});
  Car* behind = placeCar({0, 0.5f, 0}, 6);
  placeCar({2.0f, 0.5f, 0}, 0);  // its back face at the ray's start
  h.step();
  behind->getComponent<engine::Rigidbody>()->setVelocity({1, 0, 0});
  h.steps(3);
  const Vec3 v = behind->getComponent<engine::Rigidbody>()->velocity();
  EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
}

// A car driving into the cat crashes (the contact reaches the car with its point), throws the
// cat away from itself and ends the traffic.
TEST_F(TrafficTest, ACarThatHitsTheCatThrowsItAwayAndStopsTheTraffic) {
  ground();
  makeTraffic({});
  Object* catObject = Object::create("Cat");
  catObject->setTag("Player");
  catObject->setPosition({3, 0, 0});
  catObject->addComponent<engine::CharacterController>()->setCenter({0, 1, 0});
  auto* cat = catObject->addComponent<Mewpasser>();
  Car* car = placeCar({-2, 0.5f, 0}, 6);
  h.stepUntil([&] { return cat->hitted; }, 300);
  ASSERT_TRUE(cat->hitted);
  EXPECT_GT(cat->direction.x, 0.5f);
  EXPECT_NEAR(cat->direction.y, 1.0f, 1e-5f);
  EXPECT_TRUE(car->collided);
  EXPECT_TRUE(traffic->accident);
}

// A car goes away when no camera sees it any more, not while it has never been seen (it enters
// from outside the view).
TEST_F(TrafficTest, ACarGoesWhenItLeavesTheViewNotBeforeItEntered) {
  Object* camera = Object::create("Camera");
  camera->addComponent<engine::Camera>()->fieldOfView = 30.0f;
  camera->setPosition({0, 0, -10});
  Car* car = placeCar({15, 0, 0});
  car->getComponent<engine::Rigidbody>()->setUseGravity(false);
  car->obj().addComponent<engine::MeshFilter>()->setSharedMesh(engine::Primitives::shared(engine::PrimitiveType::Cube));
  car->obj().addComponent<engine::MeshRenderer>()->setSharedMaterial(engine::Material::defaultMaterial());
  h.steps(5);
  EXPECT_TRUE(car->obj().activeSelf());
  car->obj().setPosition({0, 0, 0});
  h.steps(3);
  EXPECT_TRUE(car->obj().activeSelf());
  car->obj().setPosition({-12, 0, 0});
  h.steps(3);
  EXPECT_FALSE(car->obj().activeSelf());
}

class BombTest : public TrafficTest {
 protected:
  Bomb* makeBomb() {
    Object* o = Object::create("Bomb");
    o->addComponent<engine::SphereCollider>()->setRadius(0.3f);
    o->addComponent<engine::Rigidbody>();
    auto* b = o->addComponent<Bomb>();
    b->timeUntilExplode = 3;
    b->explosionRadius = 3;
    b->explosionForce = 10;
    o->setActive(false);
    return b;
  }
};

TEST_F(BombTest, ABombThrownAgainWhileLiveKeepsItsFuse) {
  makeTraffic({});
  Bomb* bomb = makeBomb();
  traffic->bombs = {&bomb->obj()};
  traffic->SpawnBomb();
  EXPECT_TRUE(bomb->obj().activeSelf());
  EXPECT_GE(bomb->timeLeft, 1.5f);
  EXPECT_LE(bomb->timeLeft, 3.0f);
  h.stepFor(0.5);
  const float left = bomb->timeLeft;
  traffic->SpawnBomb();
  EXPECT_EQ(bomb->timeLeft, left);
  EXPECT_EQ(bomb->obj().position().y, 6.0f);
  EXPECT_EQ(bomb->obj().position().z, 10.0f);
}

TEST_F(BombTest, AThrowUsesTheBombsThereAre) {
  engine::LogCapture log;
  makeGame();
  auto* t = manager->addComponent<CarManager>();
  game->maxBombsToInstance = 3;
  Bomb* only = makeBomb();
  t->bombs = {&only->obj()};
  h.step();
  t->SpawnBomb();
  EXPECT_TRUE(only->obj().activeSelf());
  bool warned = false;
  for (const std::string& line : log.lines()) warned |= line.find("only 1 bombs") != std::string::npos;
  EXPECT_TRUE(warned);
}

// The blast throws the cat away from the bomb, and straight up when it sits on it; bodies get
// the push and the message; the fuse ends in the blast.
TEST_F(BombTest, TheBlastThrowsTheCatAwayAndCatchesTheCars) {
  ground();
  makeTraffic({});
  for (Vec3 catAt : {Vec3(-2, 0, 0), Vec3(0, 0, 0)}) {
    SCOPED_TRACE(catAt.x);
    Object* catObject = Object::create("Cat");
    catObject->setTag("Player");
    catObject->setPosition(catAt);
    catObject->addComponent<engine::CharacterController>()->setCenter({0, 1, 0});
    auto* cat = catObject->addComponent<Mewpasser>();
    Car* car = placeCar({0, 0.5f, 2});
    Bomb* bomb = makeBomb();
    bomb->obj().setPosition({0, 0, 0});
    bomb->obj().setActive(true);
    h.step();
    bomb->Explode();
    EXPECT_FALSE(bomb->obj().activeSelf());
    ASSERT_TRUE(cat->hitted);
    if (catAt.x < 0)
      EXPECT_LT(cat->direction.x, -0.5f);
    else
      EXPECT_EQ(cat->direction, Vec3(0, 2, 0));
    EXPECT_TRUE(car->affectedByExplosion);
    engine::destroyImmediate(catObject);
    engine::destroyImmediate(&car->obj());
  }
}

TEST_F(BombTest, TheFuseRunsOutInGameTime) {
  Bomb* bomb = makeBomb();
  bomb->obj().setActive(true);
  const float fuse = bomb->timeLeft;
  engine::Time::setTimeScale(0.0f);
  h.stepFor(5.0);
  EXPECT_TRUE(bomb->obj().activeSelf());
  engine::Time::setTimeScale(1.0f);
  h.stepFor(fuse + 0.1);
  EXPECT_FALSE(bomb->obj().activeSelf());
}

}  // namespace
}  // namespace crossingtest
