/*
 * Exercises object pools through spawning, returning, prefilling and destruction, watching both
 * the objects handed out and the lifecycle calls their component gets. A template pairs a name
 * with a function that fills in a new copy; a spawn reuses a sleeping copy of that template if
 * there is one and builds another if not, so the awake count tells new copies from reused ones.
 * Where a test calls destroy() it steps the app before checking, since the object goes only at the
 * end of the frame.
 */
#include <gtest/gtest.h>

#include "engine/anim/Pools.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/testing/HeadlessApp.hpp"

using namespace engine;
using engine::testing::HeadlessApp;

namespace {

// Counts the lifecycle calls of a pooled pick-up.
struct Counts {
  int awake = 0, enable = 0, disable = 0;
};

class Pickup : public Component {
 public:
  explicit Pickup(Counts* counts) : counts_(counts) {}
  void awake() override { ++counts_->awake; }
  void onEnable() override { ++counts_->enable; }
  void onDisable() override { ++counts_->disable; }

 private:
  Counts* counts_;
};

// The function adds a Pickup and a child to whatever root it is given. It holds the counter
// pointer by value, so all copies of one template add to the same totals.
Template pickupTemplate(const std::string& name, Counts* counts) {
  return Template{name, [counts](Object& root) {
                    root.addComponent<Pickup>(counts);
                    Object::create("Glow", &root);
                  }};
}

TEST(Pools, ReturnedInstanceIsReusedAndEnabledAgain) {
  HeadlessApp app;
  Counts counts;
  const Template ring = pickupTemplate("Ring", &counts);
  Pools& pools = Pools::current();
  Object* first = pools.spawn("Rings", ring, Vec3(1, 0, 5));
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->activeInHierarchy());
  EXPECT_EQ(first->position(), Vec3(1, 0, 5));
  // A copy's own name gets the "(Clone)" suffix, while freeCount() in the later tests is asked for
  // the template's bare name.
  EXPECT_EQ(first->name(), "Ring(Clone)");

  ASSERT_TRUE(pools.despawn("Rings", first));
  EXPECT_FALSE(first->activeSelf());
  // A returned copy sleeps as a child of the pool's root, so it shares that root's fate when the
  // root is destroyed.
  EXPECT_EQ(first->parent(), pools.pool("Rings").root());
  EXPECT_EQ(counts.disable, 1);

  Object* point = Object::create("SpawnPoint");
  const Quat turned = eulerDegrees(Vec3(0, 90, 0));
  Object* again = pools.spawn("Rings", ring, Vec3(-3, 2, 40), turned, point);
  EXPECT_EQ(again, first);  // the same object back
  EXPECT_TRUE(again->activeInHierarchy());
  EXPECT_EQ(again->parent(), point);
  EXPECT_NEAR(glm::length(again->position() - Vec3(-3, 2, 40)), 0.0f, 1e-5);
  // A quaternion and its negative describe the same rotation, so the dot product may be 1 or -1
  // and its absolute value is compared.
  EXPECT_NEAR(std::abs(glm::dot(again->rotation(), turned)), 1.0f, 1e-5);
  EXPECT_EQ(counts.awake, 1);   // woken once in its life
  EXPECT_EQ(counts.enable, 2);  // enabled at every spawn
  EXPECT_EQ(pools.pool("Rings").spawnedCount(), 1u);
}

TEST(Pools, IsSpawnedFollowsSpawnDespawnAndDestroy) {
  HeadlessApp app;
  Counts counts;
  const Template ring = pickupTemplate("Ring", &counts);
  Pools& pools = Pools::current();
  // It carries the template's name but was not made by the pool: membership goes by the object,
  // not by what it is called.
  Object* stranger = Object::create("Ring");
  EXPECT_FALSE(pools.isSpawned("Rings", stranger));  // unknown pool
  Object* o = pools.spawn("Rings", ring, Vec3(0));
  EXPECT_TRUE(pools.isSpawned("Rings", o));
  EXPECT_FALSE(pools.isSpawned("Blocks", o));
  EXPECT_FALSE(pools.isSpawned("Rings", stranger));
  pools.despawn("Rings", o);
  EXPECT_FALSE(pools.isSpawned("Rings", o));

  {
    LogCapture log;
    EXPECT_FALSE(pools.despawn("Rings", o));  // twice: refused, left alone
    EXPECT_FALSE(pools.despawn("Rings", stranger));
    // One line for each refusal: the second return of the same copy, and the object that came from
    // no pool.
    EXPECT_EQ(log.count("is not a spawned instance"), 2u);
  }
  EXPECT_TRUE(stranger->activeSelf());

  Object* gone = pools.spawn("Rings", ring, Vec3(0));
  EXPECT_EQ(gone, o);
  // Destroyed while spawned, without a despawn. The pool must drop it from its live count by
  // itself once the step has removed it.
  destroy(gone);
  app.step();
  EXPECT_FALSE(pools.isSpawned("Rings", gone));
  EXPECT_EQ(pools.pool("Rings").spawnedCount(), 0u);
  Object* fresh = pools.spawn("Rings", ring, Vec3(0));  // nothing free: a new copy
  EXPECT_TRUE(pools.isSpawned("Rings", fresh));
}

TEST(Pools, PrefilledCopiesSleepUntilFirstSpawned) {
  HeadlessApp app;
  Counts counts;
  const Template block = pickupTemplate("Block", &counts);
  Pools& pools = Pools::current();
  pools.prefill("Blocks", block, 3);
  SpawnPool& pool = pools.pool("Blocks");
  EXPECT_EQ(pool.freeCount("Block"), 3u);
  EXPECT_EQ(pool.root()->childCount(), 3u);
  // Building a copy does not wake it. Both calls wait for the first spawn, which brings the two
  // counts to 3 further down.
  EXPECT_EQ(counts.awake, 0);
  EXPECT_EQ(counts.enable, 0);

  // A copy of the child list, so the comparisons below do not depend on what spawning does to the
  // root's children.
  std::vector<Object*> prefilled(pool.root()->children().begin(), pool.root()->children().end());
  std::vector<Object*> spawned;
  for (int i = 0; i < 3; ++i) spawned.push_back(pool.spawn(block, Vec3(0, 0, 64.0f * i)));
  for (Object* o : spawned) EXPECT_NE(std::find(prefilled.begin(), prefilled.end(), o), prefilled.end());
  EXPECT_EQ(counts.awake, 3);
  EXPECT_EQ(counts.enable, 3);
  EXPECT_EQ(pool.freeCount("Block"), 0u);

  // The number is a total that includes live copies: 3 live and 0 free already make 3.
  pool.prefill(block, 3);  // already three instances: nothing more
  EXPECT_EQ(pool.freeCount("Block"), 0u);
  // With nothing free, spawn builds another copy instead of failing, so the pool grows past its
  // prefilled size to 4.
  Object* fourth = pool.spawn(block, Vec3(0));
  EXPECT_EQ(std::find(prefilled.begin(), prefilled.end(), fourth), prefilled.end());
  EXPECT_EQ(pool.spawnedCount(), 4u);
}

// One pool may hold several templates (the boat track's blocks); each spawn reuses a copy of
// its own template only.
TEST(Pools, CopiesAreReusedForTheirOwnTemplateOnly) {
  HeadlessApp app;
  Counts a, b;
  const Template shield = pickupTemplate("Shield", &a);
  const Template boost = pickupTemplate("Boost", &b);
  // Looking a pool up by name is enough to get one; nothing has to be registered first.
  SpawnPool& pool = Pools::current().pool("Rings");
  Object* s = pool.spawn(shield, Vec3(0));
  pool.despawn(s);
  Object* x = pool.spawn(boost, Vec3(0));
  EXPECT_NE(x, s);
  EXPECT_EQ(x->name(), "Boost(Clone)");
  // The shield copy stayed free while the boost was spawned, so it is the one handed out now.
  EXPECT_EQ(pool.spawn(shield, Vec3(0)), s);
}

TEST(Pools, DespawnAllReturnsEveryLiveInstance) {
  HeadlessApp app;
  Counts counts;
  const Template ring = pickupTemplate("Ring", &counts);
  SpawnPool& pool = Pools::current().pool("Rings");
  std::vector<Object*> live;
  for (int i = 0; i < 4; ++i) live.push_back(pool.spawn(ring, Vec3(float(i), 0, 0)));
  pool.despawnAll();
  for (Object* o : live) EXPECT_FALSE(pool.isSpawned(o));
  EXPECT_EQ(pool.freeCount("Ring"), 4u);
  // Four calls for four copies: each one is disabled once on its way back.
  EXPECT_EQ(counts.disable, 4);
}

// A scene load takes the pool's root and its free copies with it; the pool carries on.
TEST(Pools, PoolOutlivesItsRootObject) {
  HeadlessApp app;
  Counts counts;
  const Template ring = pickupTemplate("Ring", &counts);
  SpawnPool& pool = Pools::current().pool("Rings");
  Object* o = pool.spawn(ring, Vec3(0));
  pool.despawn(o);
  // The handle turns false once its object is gone, whereas a raw pointer would keep its old
  // value. The assertion after the step relies on this.
  Handle<Object> oldRoot(pool.root());
  destroy(oldRoot.get());
  app.step();
  ASSERT_FALSE(oldRoot);
  EXPECT_EQ(pool.freeCount("Ring"), 0u);
  Object* next = pool.spawn(ring, Vec3(0));
  ASSERT_NE(next, nullptr);
  EXPECT_TRUE(pool.isSpawned(next));
  pool.despawn(next);
  // The first root no longer exists, so the pool must have a new one by the time a copy is
  // returned.
  EXPECT_EQ(next->parent(), pool.root());
  EXPECT_NE(pool.root(), nullptr);
}

}  // namespace

namespace {

// The boat scene fills its pool when it is built; leaving it and coming back takes the old
// copies with the old scene and makes new ones.
TEST(Pools, SceneLoadTakesTheCopiesAndThePoolStartsAfresh) {
  HeadlessApp app;
  Counts counts;
  const Template ring = pickupTemplate("Ring", &counts);
  std::vector<Handle<Object>> spawned;
  // The builder runs again at each load of the scene and captures by reference, so the list
  // gathers the copies of both visits.
  app.scenes().registerScene("Boat", 0, [&] {
    Pools& pools = Pools::current();
    // Index of this visit's first copy: 0 on the first load and 3 on the second.
    const size_t first = spawned.size();
    for (int i = 0; i < 3; ++i) spawned.emplace_back(pools.spawn("Rings", ring, Vec3(float(i), 0, 0)));
    // Leaves two live copies and one free one, so the scene change is tried on both kinds.
    pools.despawn("Rings", spawned[first].get());
  });
  app.scenes().registerScene("Menu", 1, [] {});
  app.scenes().loadScene("Boat");
  app.step();
  ASSERT_EQ(spawned.size(), 3u);
  app.scenes().loadScene("Menu");
  app.step();
  for (const auto& h : spawned) EXPECT_FALSE(h) << "went with the boat scene";
  SpawnPool& pool = Pools::current().pool("Rings");
  // Nobody despawned the two live copies; the pool has to notice that they went with their scene.
  EXPECT_EQ(pool.spawnedCount(), 0u);
  EXPECT_EQ(pool.freeCount("Ring"), 0u);

  app.scenes().loadScene("Boat");
  app.step();
  ASSERT_EQ(spawned.size(), 6u);
  for (size_t i = 3; i < 6; ++i) {
    ASSERT_TRUE(spawned[i]);
    EXPECT_EQ(spawned[i]->sceneId(), app.scenes().activeScene().id);
  }
  EXPECT_FALSE(spawned[3]->activeSelf());  // returned to the new root
  EXPECT_EQ(spawned[3]->parent(), pool.root());
  EXPECT_TRUE(pool.isSpawned(spawned[4].get()));
  // The only free copy belongs to this visit, so getting it back shows that no copy of the first
  // visit is offered.
  EXPECT_EQ(pool.spawn(ring, Vec3(0)), spawned[3].get());
}

}  // namespace
