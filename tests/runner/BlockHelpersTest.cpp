/*
 * Exercises the helper components around a generated street and a few that stand alone. The street
 * tests pass a setup callback to Street, let it build the level, then raise the close-object event
 * or advance the street and compare the static block list with what they recorded before. The
 * other tests assemble a few objects in a headless app and step it by hand. Order matters
 * throughout: fields are set before the object wakes or before the next step, and destroyed
 * objects are checked through handles after a step has run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Primitives.hpp"
#include "engine/render/Texture.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "runner/AtlesCHanges.hpp"
#include "runner/CausticsProjector.hpp"
#include "runner/DeleteCloseItems.hpp"
#include "runner/DeleteOnCollistion.hpp"
#include "runner/DestroyeParent.hpp"
#include "runner/ObjectChoose.hpp"
#include "runner/SwitchTown.hpp"
#include "tests/runner/TrackFixture.hpp"

using engine::Object;
using engine::Vec3;
using track::block;
using track::blockNames;
using track::Street;

namespace {

// Sets up three ordinary blocks, one replacement block and a single endless stage that opens with
// Start. A alone carries a spawn point, so the pooled copies of A are the ones with something to
// place.
void endlessABC(Street& s) {
  s.list->Blocks = {{0, 0, block("A", [](Object& o) {
                       auto* p = Object::create("Point", &o)->addComponent<GroupPoint>();
                       p->Obsticals = {track::counted("Cone")};
                       p->SpawnObjectAllways = true;
                     })},
                    {0, 0, block("B")},
                    {0, 1, block("China")}};
  s.list->EmptyBlock = block("Empty");
  clsLevelManager first = track::stage(100000, 5);
  first.StartBlock = block("Start");
  s.lm->_InfinitySettings = {first};
}

TEST(OBjectPooling, EndlessRunsPoolThreeCopiesOfEveryBlock) {
  Street s(true, 0, [](Street& st) {
    endlessABC(st);
    // The cars are created switched off, so the car pool has to list inactive children as well.
    for (const char* name : {"Bus", "Taxi"}) Object::create(name, st.carsRoot)->setActive(false);
  }, false);
  // Awake made the copies: switched off, named as their template, their points placed once.
  ASSERT_EQ(s.pools->Pool.size(), 9u);
  const char* expected[] = {"A", "B", "China"};
  // Copies are grouped by template, so integer division finds the name: indices 0 to 2 give A, 3
  // to 5 give B and 6 to 8 give China.
  for (size_t i = 0; i < 9; ++i) {
    EXPECT_EQ(s.pools->Pool[i]->name(), expected[i / 3]);
    EXPECT_FALSE(s.pools->Pool[i]->activeSelf());
  }
  // ASSERT rather than EXPECT, because the next lines index both entries.
  ASSERT_EQ(s.pools->CarsPools.size(), 2u);
  EXPECT_EQ(s.pools->CarsPools[0]->name(), "Bus");
  EXPECT_EQ(s.pools->CarsPools[1]->name(), "Taxi");
}

TEST(OBjectPooling, LevelRunsStartWithAnEmptyPoolButListTheCars) {
  Street s(false, 0, [](Street& st) {
    endlessABC(st);
    Object::create("Bus", st.carsRoot);
    clsLevelManager level;
    // With no ordinary blocks to spawn, the level is just its start and end block, which keeps the
    // pool count after the first step predictable.
    level.NumberOfBlocksToSpawn = 0;
    level.StartBlock = block("S");
    level.EndBlock = block("E");
    st.lm->_LevelManager = {level};
  }, false);
  EXPECT_TRUE(s.pools->Pool.empty());
  EXPECT_EQ(s.pools->CarsPools.size(), 1u);
  s.app.step();
  EXPECT_EQ(s.pools->Pool.size(), 1u);  // the pre-load adds the level's copies
}

TEST(DeleteCloseItems, TheReviveClearsWhatLiesCloserThan200) {
  Street s(true, 0, endlessABC);
  // The two distances sit on either side of the limit. The comparison is strict, so 199.9 is
  // cleared while exactly 200 stays.
  for (float distance : {199.9f, 200.f}) {
    auto* o = Object::create("Barrier");
    o->setPosition(s.runner->obj().position() + Vec3(0, 0, distance));
    o->addComponent<DeleteCloseItems>();
    // A handle turns false once its object is destroyed, so it can still be tested after the step,
    // when a raw pointer could dangle.
    engine::Handle<Object> h = o;
    MyCharacter::onDeleteCloseObjects.raise();
    s.app.step();
    EXPECT_EQ(bool(h), distance >= 200) << distance;
  }
}

// Raising the event swaps the list entry at once, while the old block disappears in the following
// step. The test therefore checks the list before stepping and the old handle afterwards.
TEST(DeleteCloseItems, AReplacedBlockKeepsItsPlaceInTheStreet) {
  Street s(true, 0, endlessABC);
  Object* target = LevelManager::BlocksInScene[2].get();
  auto* cleaner = Object::create("Cleaner", target)->addComponent<DeleteCloseItems>();
  cleaner->isReplacePlateForm = true;
  cleaner->Parent = target;
  // The back point is copied by value because the block that owns it is about to be destroyed.
  const Vec3 back = target->findChild("BP")->position();
  engine::Handle<Object> old = target;
  const size_t count = LevelManager::BlocksInScene.size();
  MyCharacter::onDeleteCloseObjects.raise();
  ASSERT_EQ(LevelManager::BlocksInScene.size(), count);
  Object* empty = LevelManager::BlocksInScene[2].get();
  EXPECT_EQ(empty->name(), "Empty(Clone)");
  EXPECT_EQ(empty->findChild("BP")->position(), back);
  s.app.step();
  EXPECT_FALSE(old);
  // The street goes on from the empty block.
  for (int i = 0; i < 5; ++i) s.advance();
  // Each block's back point must meet the front point of the one before it, so a gap or overlap on
  // either side of the replacement shows up here. The loop starts at 1 because block 0 has no
  // predecessor.
  for (size_t i = 1; i < LevelManager::BlocksInScene.size(); ++i)
    EXPECT_FLOAT_EQ(LevelManager::BlocksInScene[i]->findChild("BP")->position().z,
                    LevelManager::BlocksInScene[i - 1]->findChild("FP")->position().z);
  // Five further advances must not build a second empty block.
  EXPECT_EQ(track::made()["Empty"], 1);
}

TEST(DeleteCloseItems, ABlockOnItsWayToThePoolIsNotReplaced) {
  Street s(true, 0, endlessABC);
  Object* target = LevelManager::BlocksInScene[1].get();
  auto* cleaner = Object::create("Cleaner", target)->addComponent<DeleteCloseItems>();
  cleaner->isReplacePlateForm = true;
  cleaner->Parent = target;
  // Taking the entry out of the list imitates a block that has left the street but still exists.
  // The cleaner then finds no place to fill, so nothing is built and the block is not destroyed.
  LevelManager::BlocksInScene.erase(LevelManager::BlocksInScene.begin() + 1);
  const auto before = blockNames();
  MyCharacter::onDeleteCloseObjects.raise();
  s.app.step();
  EXPECT_EQ(blockNames(), before);
  EXPECT_EQ(track::made()["Empty"], 0);
  EXPECT_FALSE(target->destroyQueued());
}

// The lists start as on, off, off, off. City 0 turns the default list off, city 1 keeps it on
// beside its own, and 2 and -1 do the same for Italy and the mixed set. An unknown id such as 7
// leaves the starting state as it was.
TEST(SwitchTown, EachCityShowsItsOwnScenery) {
  struct Case {
    int city;
    bool city0, city1, italy, mixed;
  } cases[] = {
      {0, false, false, false, false}, {1, true, true, false, false}, {2, true, false, true, false},
      {-1, true, false, false, true},  {7, true, false, false, false},
  };
  for (const Case& c : cases) {
    engine::testing::HeadlessApp app;
    engine::prefs().setInt("CityID", c.city);
    auto* root = Object::create("Scenery");
    // The root stays inactive until the lists are filled. Switching it on is what makes the
    // component read CityID, and the results are checked without a step in between.
    root->setActive(false);
    auto* town = root->addComponent<SwitchTown>();
    auto list = [&](const char* name, bool on) {
      auto* o = Object::create(name, root);
      o->setActive(on);
      return std::vector<engine::Handle<Object>>{o};
    };
    town->City0 = list("Default", true);
    town->City1 = list("China", false);
    town->CityItaly = list("Italy", false);
    town->CityMiixed = list("Mixed", false);
    root->setActive(true);
    EXPECT_EQ(town->City0[0]->activeSelf(), c.city0) << c.city;
    EXPECT_EQ(town->City1[0]->activeSelf(), c.city1) << c.city;
    EXPECT_EQ(town->CityItaly[0]->activeSelf(), c.italy) << c.city;
    EXPECT_EQ(town->CityMiixed[0]->activeSelf(), c.mixed) << c.city;
  }
}

TEST(ObjectChoose, ShowsExactlyOneAlternative) {
  engine::testing::HeadlessApp app;
  auto* chooser = Object::create("Choice")->addComponent<ObjectChoose>();
  // The alternatives are added after the component is attached, so the choice has to fall in the
  // step below and not on attachment.
  for (const char* n : {"a", "b", "c"}) chooser->objects.push_back(Object::create(n));
  auto* none = Object::create("Nothing")->addComponent<ObjectChoose>();
  app.step();
  int on = 0;
  for (size_t i = 0; i < 3; ++i) {
    // Adding the booleans counts the active objects, which catches two being shown at once as well
    // as none.
    on += chooser->objects[i]->activeSelf();
    EXPECT_EQ(chooser->objects[i]->activeSelf(), int(i) == chooser->randomchoose);
  }
  EXPECT_EQ(on, 1);
  EXPECT_EQ(none->randomchoose, 0);
}

// Everything stands at the default position, so the colliders overlap from the start. The tagged
// part takes its whole group with it through DestroyeParent, the tagged cone goes alone, and the
// untagged wall stays.
TEST(DeleteOnCollistion, RemovesTheObstacleOrItsParent) {
  engine::testing::HeadlessApp app;
  auto* remover = Object::create("Remover");
  remover->addComponent<engine::BoxCollider>()->setIsTrigger(true);
  remover->addComponent<engine::Rigidbody>()->setIsKinematic(true);
  remover->addComponent<DeleteOnCollistion>();

  auto* group = Object::create("Group");
  auto* part = Object::create("Part", group);
  part->setTag("Obstacles");
  part->addComponent<engine::BoxCollider>();
  part->addComponent<DestroyeParent>()->Parent = group;
  auto* cone = Object::create("Cone");
  cone->setTag("Obstacles");
  cone->addComponent<engine::BoxCollider>();
  auto* wall = Object::create("Wall");
  wall->addComponent<engine::BoxCollider>();
  engine::Handle<Object> g = group, c = cone, w = wall;
  app.steps(3);
  EXPECT_FALSE(g);
  EXPECT_FALSE(c);
  EXPECT_TRUE(w);
}

// The tests compare textures by shared pointer, so two textures differ even if their sizes match.
std::shared_ptr<engine::Texture> texture(int w) { return std::make_shared<engine::Texture>(w, 1); }

TEST(AtlesCHanges, TheRoadTakesTheLookAFrameAfterItComesOn) {
  Street s(true, 0, [](Street& st) {
    endlessABC(st);
    st.lm->BlockMaterials = {{{texture(1), texture(2)}}, {{texture(3), texture(4)}}};
  });
  auto* road = engine::createPrimitive(engine::PrimitiveType::Cube);
  road->setActive(false);
  auto* renderer = road->getComponent<engine::MeshRenderer>();
  auto shared0 = std::make_shared<engine::Material>();
  auto shared1 = std::make_shared<engine::Material>();
  renderer->setSharedMaterials({shared0, shared1});
  // Index 1 addresses the second of the two material slots, which is why slot 0 must come out
  // unchanged.
  road->addComponent<AtlesCHanges>()->MatCHangeIndex = 1;
  road->setActive(true);
  EXPECT_EQ(renderer->sharedMaterials()[1]->mainTexture, nullptr);
  s.app.steps(2);
  // The last texture of the chosen look is the one applied: background 0 gives the texture of
  // width 2 and background 1 the one of width 4. The reference points into BlockMaterials, so it
  // must not be read after the clear below.
  const auto& look = s.lm->BlockMaterials[size_t(s.lm->intBackGrounds)].Materials;
  EXPECT_EQ(renderer->sharedMaterials()[1]->getTexture("_MainTex"), look.back());
  EXPECT_EQ(shared1->getTexture("_MainTex"), nullptr);  // its own copy changed
  EXPECT_EQ(renderer->sharedMaterials()[0]->getTexture("_MainTex"), nullptr);

  // No looks at all: the road stays as it is.
  s.lm->BlockMaterials.clear();
  auto* plain = engine::createPrimitive(engine::PrimitiveType::Cube);
  plain->addComponent<AtlesCHanges>();
  s.app.steps(2);
  EXPECT_EQ(plain->getComponent<engine::MeshRenderer>()->sharedMaterial()->getTexture("_MainTex"), nullptr);
}

TEST(CausticsProjector, StepsItsFramesAndSetsTheOrientationEvenWithoutFrames) {
  engine::testing::HeadlessOptions options;
  // With 0.01 s per frame and 30 textures a second, a texture lasts three or four frames, so 20
  // steps pass through the set of three about twice.
  options.frameTime = 0.01;
  engine::testing::HeadlessApp app(options);
  engine::LogCapture logs;
  auto* light = engine::createPrimitive(engine::PrimitiveType::Quad);
  auto material = std::make_shared<engine::Material>();
  light->getComponent<engine::MeshRenderer>()->setSharedMaterial(material);
  auto* caustics = light->addComponent<CausticsProjector>();
  app.steps(3);
  // The orientation is a fixed rotation, independent of the object's own pose, and must be set
  // even while the texture list is empty.
  const engine::Mat4 expected = glm::mat4_cast(engine::lookRotation(Vec3(10, 10, 5), Vec3(5, 10, 10)));
  EXPECT_TRUE(material->hasProperty("_CausticsLightOrientation"));
  EXPECT_EQ(material->getMatrix("_CausticsLightOrientation"), expected);
  EXPECT_EQ(material->getTexture("_EmissionMap"), nullptr);
  EXPECT_EQ(logs.count("Caustics: "), 0u);

  caustics->causticsTextures = {texture(1), texture(2), texture(3)};
  caustics->debugOn = true;
  for (int i = 0; i < 20; ++i) {
    app.step();
    // Repeats the selection from game time: at 0.11 s, 3.3 rounds down to 3 and 3 % 3 gives
    // texture 0.
    const auto frame = static_cast<long long>(std::floor(engine::Time::time() * 30)) % 3;
    EXPECT_EQ(material->getTexture("_EmissionMap"), caustics->causticsTextures[size_t(frame)]);
  }
  // One line per step with debugOn set; the three earlier steps ran with it off and logged
  // nothing.
  EXPECT_EQ(logs.count("Caustics: "), 20u);
}

}  // namespace
