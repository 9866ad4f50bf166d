/*
 * Checks how spawn points fill themselves with obstacles and pickups when they are activated, and
 * how the shared pool and the item catalogue behave. Obstacle points make a roll, take from the
 * pool or copy a template, and react to the runner's events. Item points follow a table of rows
 * and the distances set for special items. Copies are counted by name in track::made(). That
 * count, the distance run and the list of spawned items are static, so their values have to be set
 * or cleared before a point places anything.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/HeadlessApp.hpp"
#include "runner/GroupItemPoint.hpp"
#include "runner/GroupPoint.hpp"
#include "runner/Items.hpp"
#include "runner/ItemsLest.hpp"
#include "tests/runner/TrackFixture.hpp"

using engine::Object;
using engine::Vec3;
using track::block;
using track::counted;
using track::Street;

namespace {

// A level run without blocks of its own: the points are made by the tests.
void bareLevel(Street& s, int percentage = 0) {
  // Runs as the Street's setup hook. The list is left with a single level, which the tests reach
  // and change through index 0.
  clsLevelManager level;
  level.NumberOfBlocksToSpawn = 0;
  level.ObsticlsSpawnPercentage = percentage;
  level.StartBlock = block("S");
  level.EndBlock = block("E");
  s.lm->_LevelManager = {level};
}

void bareEndless(Street& s) {
  clsLevelManager first = track::stage(100000, 5);
  first.StartBlock = block("S");
  s.lm->_InfinitySettings = {first};
  s.lm->_InfinityItemsSettings = {{100000, {}}};
}

struct PointSetup {
  bool allways = false;
  bool allTimes = false;
  bool sky = false;
  std::vector<engine::Template> obstacles;
};

GroupPoint* makePoint(Vec3 at, const PointSetup& setup, bool activate = true) {
  auto* o = Object::create("Point");
  // Placement happens on activation, so the object stays off until its position, flags and
  // obstacles are set.
  o->setActive(false);
  o->setPosition(at);
  auto* p = o->addComponent<GroupPoint>();
  p->SpawnObjectAllways = setup.allways;
  p->isSpawnAllTimes = setup.allTimes;
  p->isSpawnInSkye = setup.sky;
  p->Obsticals = setup.obstacles;
  if (activate) o->setActive(true);
  return p;
}

TEST(GroupPoint, ThePlacementRoll) {
  Street s(false, 0, [](Street& st) { bareLevel(st); });
  // The figure that counts is the percentage times the factor. An allways point needs 0 or more,
  // so 50 * -0.1 = -5 fails. An allTimes point needs 100: 99 fails and 50 * 2 passes. With both
  // flags, 0 is enough. A plain point is tested at 100 and -1, where the roll leaves no doubt.
  struct Case {
    bool allways, allTimes;
    int percentage;
    float factor;
    bool placed;
  } cases[] = {
      {false, false, 100, 1, true},  {false, false, -1, 1, false},
      {true, false, 0, 1, true},     {true, false, -1, 1, false},   {true, false, 50, -0.1f, false},
      {false, true, 100, 1, true},   {false, true, 99, 1, false},   {false, true, 50, 2, true},
      {true, true, 0, 1, true},      {true, true, -1, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "always " << c.allways << " all times " << c.allTimes << " percentage "
                                    << c.percentage << " factor " << c.factor);
    s.lm->_LevelManager[0].ObsticlsSpawnPercentage = c.percentage;
    s.lm->obstaclesFactor = c.factor;
    s.lm->isLoadCar = false;
    for (int i = 0; i < 20; ++i) {
      GroupPoint* p = makePoint(Vec3(0, 0, 40), {c.allways, c.allTimes, false, {counted("Cone")}});
      EXPECT_EQ(p->obj().childCount(), c.placed ? 1u : 0u);
      EXPECT_TRUE(s.lm->isLoadCar);  // a level's point opens the gate
      engine::destroy(&p->obj());
    }
  }
}

TEST(GroupPoint, EndlessGateAndTheRepeatedBlock) {
  Street s(true, 0, [](Street& st) { bareEndless(st); });
  // Points into the settings list, so the list must not grow or be replaced while the test runs.
  s.lm->CurrentLevel = &s.lm->_InfinitySettings[0];
  s.lm->isLoadCar = false;
  GroupPoint* shut = makePoint(Vec3(0, 0, 40), {true, false, false, {counted("Cone")}});
  // The closed gate wins even over the allways flag; in a level run the point opens the gate
  // itself.
  EXPECT_EQ(shut->obj().childCount(), 0u);

  s.lm->isLoadCar = true;
  GroupPoint* p = makePoint(Vec3(0, 0, 40), {true, false, false, {counted("Cone")}});
  ASSERT_EQ(p->obj().childCount(), 1u);
  engine::Handle<Object> old = p->obj().child(0);
  // Coming on again clears the old obstacle and places a new one. The handle shows that the old
  // one was destroyed, and the count of 1 that the two were not kept side by side.
  p->obj().setActive(false);
  p->obj().setActive(true);  // the block comes on again
  s.app.stepFor(0.15);
  EXPECT_FALSE(old);
  EXPECT_EQ(p->obj().childCount(), 1u);
}

TEST(GroupPoint, TakesTheExactNameFromThePoolElseAFreshCopyNamedAsTheTemplate) {
  Street s(false, 0, [](Street& st) { bareLevel(st); });
  const engine::Quat turned = engine::eulerDegrees(Vec3(0, 90, 0));
  engine::Template car = counted("RotCar", [turned](Object& o) { o.setRotation(turned); });

  // Nothing in the pool: a new copy, named as its template, turned as its template.
  GroupPoint* first = makePoint(Vec3(2, 0, 40), {true, false, false, {car}});
  ASSERT_EQ(first->obj().childCount(), 1u);
  Object* fresh = first->obj().child(0);
  EXPECT_EQ(fresh->name(), "RotCar");
  EXPECT_EQ(track::made()["RotCar"], 1);

  // A look-alike and the exact name wait in the pool: the exact one is taken.
  auto* alike = Object::create("RotCar(Clone)");
  auto* exact = Object::create("RotCar");
  exact->setActive(false);
  // A turn other than the template's 90, so the check further down shows that a reused object is
  // turned like the template and does not keep its own angle.
  exact->setEulerAngles(Vec3(0, 10, 0));
  // The empty handle comes first and the look-alike second, so the search must get past both.
  // Afterwards the look-alike alone remains: the exact object has left the pool for its point.
  s.pools->CarsPools = {engine::Handle<Object>(), alike, exact};
  GroupPoint* second = makePoint(Vec3(-2, 0, 60), {true, false, false, {car}});
  ASSERT_EQ(second->obj().childCount(), 1u);
  EXPECT_EQ(second->obj().child(0), exact);
  EXPECT_TRUE(exact->activeSelf());
  EXPECT_EQ(exact->position(), Vec3(-2, 0, 60));
  EXPECT_NEAR(exact->eulerAngles().y, 90, 1e-3);
  EXPECT_EQ(track::made()["RotCar"], 1);
  ASSERT_EQ(s.pools->CarsPools.size(), 1u);  // the empty entry was dropped
  EXPECT_EQ(s.pools->CarsPools[0].get(), alike);

  // A pickup's fresh copy keeps the copy name, so it is never taken back by name.
  Object* pointObj = Object::create("ItemPoint");
  Object* pickup = OBjectPooling::TakeObject(counted("Coin"), *pointObj, false);
  EXPECT_EQ(pickup->name(), "Coin(Clone)");
  EXPECT_EQ(pickup->parent(), pointObj);
}

TEST(GroupPoint, EventsClearTheObstaclesNearTheRunner) {
  Street s(false, 0, [](Street& st) { bareLevel(st); });
  s.runner->isFlying = true;
  // Others may already listen, so the check below is made against this count: near, far and eight
  // sky points add 10.
  const size_t listeners = MyCharacter::onFlyStop.size();
  GroupPoint* near = makePoint(Vec3(0, 0, 50), {true, false, false, {counted("Cone")}});
  GroupPoint* far = makePoint(Vec3(0, 0, 500), {true, false, false, {counted("Cone")}});
  std::vector<GroupPoint*> sky;
  // A sky point may place nothing, so eight are made and the test asks for at least one bird among
  // them.
  for (int i = 0; i < 8; ++i) sky.push_back(makePoint(Vec3(0, 0, 60 + i), {false, false, true, {counted("Bird")}}));
  GroupPoint* inert = makePoint(Vec3(0, 0, 70), {true, false, false, {engine::Template{}}});
  EXPECT_EQ(MyCharacter::onFlyStop.size(), listeners + 10);  // the point without obstacles joins nothing
  EXPECT_EQ(inert->obj().childCount(), 0u);
  for (GroupPoint* p : sky) EXPECT_EQ(p->obj().childCount(), 0u);  // a flight's obstacles come later
  s.app.stepFor(1.0);
  size_t skyObstacles = 0;
  for (GroupPoint* p : sky) {
    skyObstacles += p->obj().childCount();
    EXPECT_FLOAT_EQ(p->obj().position().y, s.runner->obj().position().y);
  }
  EXPECT_GT(skyObstacles, 0u);
  EXPECT_EQ(track::made()["Bird"], int(skyObstacles));

  s.runner->isFlying = false;
  MyCharacter::onFlyStop.raise();
  // The end of a flight switches off an ordinary point's obstacle near the runner at once, and the
  // sky points are empty within 0.42 s. The point at 500 is too far away to be touched.
  EXPECT_FALSE(near->obj().child(0)->activeSelf());  // at once
  EXPECT_TRUE(far->obj().child(0)->activeSelf());
  s.app.stepFor(0.42);
  for (GroupPoint* p : sky) EXPECT_EQ(p->obj().childCount(), 0u);
  EXPECT_EQ(near->obj().childCount(), 1u);  // only switched off

  for (auto* event : {&MyCharacter::onKartFinish, &MyCharacter::onDeleteCloseObjects}) {
    GroupPoint* again = makePoint(Vec3(0, 0, 40), {true, false, false, {counted("Cone")}});
    event->raise();
    s.app.step();
    EXPECT_EQ(again->obj().childCount(), 0u);
    EXPECT_EQ(far->obj().childCount(), 1u);
  }
  // A switched-off point has left the events.
  far->obj().setActive(false);
  // Brings the runner to 50 before the far point. Its obstacle survives because the point left the
  // events when it was switched off.
  s.setRunnerZ(450);
  MyCharacter::onDeleteCloseObjects.raise();
  s.app.step();
  EXPECT_EQ(far->obj().childCount(), 1u);
}

// ---------------------------------------------------------------------------- pickups

struct TablePoint {
  engine::testing::HeadlessApp app;
  GroupItemPoint* point = nullptr;
  TablePoint() {
    // Both are static and outlast an app, so counts from an earlier block would spoil the limits
    // tested here.
    track::made().clear();
    GroupItemPoint::SpawnedItems.clear();
    point = Object::create("ItemPoint")->addComponent<GroupItemPoint>();
  }
  int place(const std::vector<clsItemsManagement>& rows, bool levelMode, float meters) {
    MyCharacter::MetersRun = meters;
    const size_t before = point->obj().childCount();
    point->PlaceFromTable(rows, levelMode);
    return int(point->obj().childCount() - before);
  }
};

// A -1 lifts a rule: no highest count, no spacing, no start distance. The default of 100 percent
// makes the roll pass, so the other rules decide.
clsItemsManagement row(enumItemType type, const char* item, int max, int minDistance, int percentage = 100,
                       int startAt = -1) {
  return {type, counted(item), max, minDistance, percentage, startAt};
}

TEST(GroupItemPoint, CountAndDistanceRulesOfTheTable) {
  for (bool levelMode : {true, false}) {
    SCOPED_TRACE(levelMode ? "level" : "endless");
    {
      TablePoint t;
      const std::vector<clsItemsManagement> max3 = {row(enumItemType::Coin, "Coin", 3, -1)};
      int placed = 0;
      for (int i = 0; i < 10; ++i) placed += t.place(max3, levelMode, 10);
      EXPECT_EQ(placed, 3);
      const std::vector<clsItemsManagement> free = {row(enumItemType::Magnet, "Magnet", -1, -1)};
      placed = 0;
      for (int i = 0; i < 10; ++i) placed += t.place(free, levelMode, 10);
      EXPECT_EQ(placed, 10);
    }
    {
      TablePoint t;
      // The last position is stored as a whole number, 120 for 120.9, and the next item needs more
      // than 120 + 50: 170 is refused and 170.5 passes.
      const std::vector<clsItemsManagement> spaced = {row(enumItemType::Coin, "Coin", -1, 50)};
      EXPECT_EQ(t.place(spaced, levelMode, 120.9f), 1);
      EXPECT_EQ(GroupItemPoint::SpawnedItems.at(0).LastSpawnPoint, 120);
      EXPECT_EQ(t.place(spaced, levelMode, 150), 0);
      EXPECT_EQ(t.place(spaced, levelMode, 170), 0);
      EXPECT_EQ(t.place(spaced, levelMode, 170.5f), 1);
    }
    {
      TablePoint t;
      // Here the modes differ. With a limit of 2 and a spacing of 50, a level places two over the
      // four distances, while an endless run places one in all.
      const std::vector<clsItemsManagement> both = {row(enumItemType::Coin, "Coin", 2, 50)};
      int placed = 0;
      for (float m : {100.f, 200.f, 300.f, 400.f}) placed += t.place(both, levelMode, m);
      EXPECT_EQ(placed, levelMode ? 2 : 1);
    }
    {
      TablePoint t;
      const std::vector<clsItemsManagement> late = {row(enumItemType::Coin, "Coin", -1, -1, 100, 100)};
      EXPECT_EQ(t.place(late, levelMode, 100), 0);
      EXPECT_EQ(t.place(late, levelMode, 100.5f), 1);
    }
  }
}

TEST(GroupItemPoint, ARefusedRowPlacesNothingElse) {
  TablePoint t;
  // The magnet is placed at 120 and needs more than 170 to come again, so at 130 it is refused
  // whenever it is tried first. Each of the 40 calls then gives a coin or nothing, which is why
  // the two counts add up to 40.
  const std::vector<clsItemsManagement> rows = {row(enumItemType::Magnet, "Magnet", -1, 50),
                                                row(enumItemType::Coin, "Coin", -1, -1)};
  while (track::made()["Magnet"] == 0) t.place(rows, true, 120);
  // Every candidate passes its roll, so a point places nothing only when the magnet came up
  // first and was refused: the coin is not tried then.
  const int coinsBefore = track::made()["Coin"];
  int empty = 0;
  for (int i = 0; i < 40; ++i) empty += t.place(rows, true, 130) == 0;
  EXPECT_EQ(track::made()["Magnet"], 1);
  EXPECT_GT(empty, 10);
  EXPECT_EQ(track::made()["Coin"] - coinsBefore + empty, 40);
}

TEST(GroupItemPoint, EndlessSpecialsByDistance) {
  Street s(true, 0, [](Street& st) { bareEndless(st); });
  // A special needs more than its distance, hence nothing at 500 and a box at 501, and is then
  // used up. The second box also depends on GiftCount: held back at 12001 with a count of 1, it
  // comes at the same distance with 0.
  s.lm->GiftBoxSpawnAt = 500;
  s.lm->PotionSpawnAt = 600;
  s.lm->RobotSpawnAt = 700;
  s.lm->GiftBoxSpawnAt2 = 12000;
  auto* o = Object::create("ItemPoint");
  o->setActive(false);
  o->addComponent<GroupItemPoint>();
  struct Step {
    float meters;
    int giftCount;
    const char* placed;  // nullptr: nothing
  } steps[] = {
      {500, 0, nullptr},  {501, 0, "GiftBox(Clone)"}, {601, 0, "Potion(Clone)"}, {701, 0, "Robot(Clone)"},
      {800, 0, nullptr},  {11000, 0, nullptr},        {12001, 1, nullptr},       {12001, 0, "GiftBox(Clone)"},
      {13000, 0, nullptr},
  };
  for (const Step& st : steps) {
    SCOPED_TRACE(st.meters);
    MyCharacter::MetersRun = st.meters;
    s.runner->GiftCount = st.giftCount;
    o->setActive(true);
    // The child of the previous step must be gone by now, as the same point is used for the whole
    // table.
    s.app.step();
    EXPECT_EQ(o->childCount(), 0u);  // the point waits 0.2 s
    s.app.stepFor(0.25);
    if (st.placed) {
      ASSERT_EQ(o->childCount(), 1u);
      EXPECT_EQ(o->child(0)->name(), st.placed);
    } else {
      EXPECT_EQ(o->childCount(), 0u);
    }
    o->setActive(false);
  }
  EXPECT_TRUE(s.lm->isGiftBoxSpawned2);
}

TEST(GroupItemPoint, UnsetSpecialsAreSkipped) {
  Street s(true, 0, [](Street& st) {
    bareEndless(st);
    st.lm->GiftBox = {};
    st.lm->Potion = {};
  });
  // All three are due at 200. The two without a template are passed over in this one activation,
  // and the gift box is not marked as spawned, since none was made.
  s.lm->GiftBoxSpawnAt = s.lm->PotionSpawnAt = s.lm->RobotSpawnAt = 100;
  MyCharacter::MetersRun = 200;
  auto* o = Object::create("ItemPoint");
  o->addComponent<GroupItemPoint>();
  s.app.stepFor(0.25);
  ASSERT_EQ(o->childCount(), 1u);
  EXPECT_EQ(o->child(0)->name(), "Robot(Clone)");
  EXPECT_FALSE(s.lm->isGiftBoxSpawned);
}

TEST(GroupItemPoint, LevelPointsPlaceOnceAndEachSpecialAtMostOnce) {
  Street s(false, 0, [](Street& st) {
    bareLevel(st);
    st.lm->_LevelManager[0].ItemManager = {row(enumItemType::Coin, "Coin", -1, -1)};
  });
  MyCharacter::MetersRun = 10;
  std::vector<Object*> points;
  // Many points, because the specials come up at random; 200 give the box and the robot room to
  // appear while showing that neither comes twice.
  for (int i = 0; i < 200; ++i) {
    auto* o = Object::create("ItemPoint");
    o->addComponent<GroupItemPoint>();
    points.push_back(o);
  }
  EXPECT_EQ(track::made()["GiftBox"], 1);
  EXPECT_LE(track::made()["Potion"], 1);
  EXPECT_EQ(track::made()["Robot"], 1);
  const int coins = track::made()["Coin"];
  EXPECT_GT(coins, 100);
  for (Object* o : points) {
    o->setActive(false);
    o->setActive(true);
  }
  EXPECT_EQ(track::made()["Coin"], coins);  // a level's point places once in its life
}

TEST(Items, APickupLeavesThePoolWhenDestroyed) {
  Street s(false, 0, [](Street& st) { bareLevel(st); });
  auto* coin = Object::create("Coin");
  coin->addComponent<Items>();
  auto* car = Object::create("Car");
  // The car stands on both sides of the coin, so the check shows that the coin's entry is cut out
  // and the others are kept. The step lets the destruction take place.
  s.pools->CarsPools = {car, coin, car};
  engine::destroy(coin);
  s.app.step();
  ASSERT_EQ(s.pools->CarsPools.size(), 2u);
  EXPECT_EQ(s.pools->CarsPools[0].get(), car);
  EXPECT_EQ(s.pools->CarsPools[1].get(), car);
}

TEST(ItemsLest, TheFirstCatalogueStays) {
  engine::testing::HeadlessApp app;
  auto* first = Object::create("Catalogue");
  first->addComponent<ItemsLest>()->List = {{1, {}, {}}};
  app.step();
  // A handle, so it can be tested after the second catalogue has given way; Instance must still
  // point to the first.
  engine::Handle<Object> second = Object::create("Catalogue");
  second->addComponent<ItemsLest>();
  app.step();
  EXPECT_FALSE(second);
  EXPECT_EQ(ItemsLest::Instance.get(), first->getComponent<ItemsLest>());
  EXPECT_EQ(first->sceneId(), -1);
}

}  // namespace
