// The endless terrain streamer with tiny pieces: pieces 10 long ("EndOfTerrain" 5 ahead of
// their centre) with a few markers, props made by name, the traveller moving 20 units a second.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/TemplateLibrary.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "runner/AbstractTag.hpp"
#include "runner/MoveForward.hpp"
#include "runner/SingleTerrainTag.hpp"
#include "runner/TerrainElementFactory.hpp"
#include "runner/WorldFactoryForward.hpp"

using engine::Object;
using engine::Vec3;
using engine::testing::HeadlessApp;

namespace {

std::map<std::string, int>& made() {
  static std::map<std::string, int> counts;
  return counts;
}

// A piece: its markers under "UniqueObjectPool" ("Tree", "Rock", a skipped container with a
// "Tree" below it, and a "Ghost" that has no template).
engine::Template piece(const std::string& name, float size = 10) {
  return {name, [name, size](Object& o) {
            ++made()[name];
            o.addComponent<SingleTerrainTag>()->sizeOfPlane = size;
            Object::create("EndOfTerrain", &o)->setLocalPosition(Vec3(0, 0, size / 2));
            Object* pool = Object::create("UniqueObjectPool", &o);
            Object::create("Tree", pool)->setLocalPosition(Vec3(-3, 0, -2));
            Object::create("Rock", pool)->setLocalPosition(Vec3(3, 0, 1));
            Object* skipped = Object::create("Rock IgnoreContainer", pool);
            Object::create("Tree", skipped)->setLocalPosition(Vec3(4, 0, 3));
            Object::create("Ghost", pool);
          }};
}

engine::Template prop(const std::string& name) {
  return {name, [name](Object&) { ++made()[name]; }};
}

struct Road {
  HeadlessApp app;
  Object* world = nullptr;
  WorldFactoryForward* streamer = nullptr;
  Object* traveller = nullptr;
  engine::LogCapture logs;

  explicit Road(const std::string& road, bool withTraveller = true, int pieces = 3) {
    made().clear();
    auto& lib = engine::TemplateLibrary::get();
    lib.add("Tiny/A", piece("A"));
    lib.add("Tiny/B", piece("B"));
    lib.add("TinyProps/Tree", prop("Tree"));
    lib.add("TinyProps/Rock", prop("Rock"));
    world = Object::create("WorldFactory");
    world->setActive(false);
    streamer = world->addComponent<WorldFactoryForward>();
    streamer->RoadTerrains = road;
    streamer->numberOfTerrains = pieces;
    streamer->terrainFactory = {"TerrainFactory", [](Object& o) {
                                  o.addComponent<TerrainElementFactory>()->pathInResources = "Tiny";
                                }};
    streamer->UniqueFactory = {"UniqueFactory", [](Object& o) {
                                 o.addComponent<AbstractElementFactory>()->pathInResources = "TinyProps";
                               }};
    world->setActive(true);
    if (withTraveller) {
      traveller = Object::create("Traveller");
      traveller->addComponent<MoveForward>();
    }
    app.step();  // the streamer's start lays the first pieces, the mover finds it
  }
  TerrainElementFactory& terrain() const { return *streamer->terrainElementFactory; }
  AbstractElementFactory& unique() const { return *streamer->uniqueElementFactory; }
  std::vector<std::string> inUse() const {
    std::vector<std::string> out;
    for (const auto& h : terrain().terrainsList) out.push_back(h ? h->obj().name() : "-");
    return out;
  }
};

using Names = std::vector<std::string>;

TEST(Streamer, NameListsSplitAtCommasLineBreaksAndSpacesKeepingEmptyNames) {
  struct Case {
    const char* list;
    Names names;
  } cases[] = {
      {"A,B", {"A", "B"}},
      {"A, B", {"A", "", "B"}},
      {"A\nB C", {"A", "B", "C"}},
      {"A,,B,", {"A", "", "B", ""}},
      {"", {""}},
  };
  for (const Case& c : cases) EXPECT_EQ(AbstractElementFactory::SplitNames(c.list), c.names) << c.list;
}

TEST(Streamer, LaysTheRoadInOrderEndToEndFromTheOrigin) {
  Road road("A,B");
  EXPECT_EQ(road.inUse(), (Names{"A", "B", "A", "B"}));
  float z = 5;
  for (const auto& h : road.terrain().terrainsList) {
    EXPECT_EQ(h->obj().position(), Vec3(0, 0, z)) << "centred at half its size, end to end";
    z += 10;
  }
  // Each piece's markers got their props, the skipped container's "Tree" too; the ghost none.
  auto* first = dynamic_cast<SingleTerrainTag*>(road.terrain().terrainsList.front().get());
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(first->GetAllElements().size(), 3u);
  EXPECT_EQ(first->GetAllElements()[0]->obj().name(), "Tree");
  EXPECT_EQ(first->GetAllElements()[0]->obj().position(), Vec3(-3, 0, 3));
  EXPECT_EQ(first->GetAllElements()[1]->obj().name(), "Rock");
  EXPECT_EQ(first->GetAllElements()[2]->obj().position(), Vec3(4, 0, 8)) << "a marker below a skipped one";
  EXPECT_EQ(made()["Tree"], 8);
  EXPECT_EQ(made()["Rock"], 4);
  EXPECT_EQ(road.logs.count("Object Not Found - Ghost"), 4u);
  EXPECT_EQ(road.logs.count("Object Not Found - Rock IgnoreContainer"), 0u);
  EXPECT_EQ(road.terrain().GetCurrentTerrainForZ(), first);
  EXPECT_EQ(road.streamer->GetCurTerrainEnd(), Vec3(0, 0, 10));
}

TEST(Streamer, ALongRunKeepsThePiecesAndReusesThem) {
  Road road("A,B");
  const int frames = 60 * 30;  // 600 units: 60 pieces passed
  int most = 0;
  Names laid;
  for (int i = 0; i < frames; ++i) {
    road.app.step();
    const int n = int(road.terrain().terrainsList.size());
    most = std::max(most, n);
    ASSERT_GE(n, 4) << i;
    ASSERT_LE(n, 5) << i;
    // Always road ahead of the traveller.
    ASSERT_GT(road.terrain().GetLastAddedObject()->obj().position().z + 5, road.traveller->position().z) << i;
  }
  EXPECT_EQ(most, 5) << "one more only until the oldest is cleared";
  road.app.steps(10);
  EXPECT_EQ(road.terrain().terrainsList.size(), 4u);
  // The road still alternates, and nothing new was made once the pools were full.
  Names names = road.inUse();
  for (size_t i = 1; i < names.size(); ++i) EXPECT_NE(names[i], names[i - 1]);
  EXPECT_LE(made()["A"], 3);
  EXPECT_LE(made()["B"], 3);
  EXPECT_LE(made()["Tree"], 14);
  // The pieces in use are still end to end.
  for (size_t i = 1; i < road.terrain().terrainsList.size(); ++i)
    EXPECT_NEAR(road.terrain().terrainsList[i]->obj().position().z - road.terrain().terrainsList[i - 1]->obj().position().z,
                10, 1e-3);
}

TEST(Streamer, AnEmptyNameLaysNothingAndLosesNoPiece) {
  Road road("A, B");
  EXPECT_EQ(road.inUse(), (Names{"A", "B", "A"})) << "the empty name between them lays nothing";
  EXPECT_TRUE(road.logs.contains("NUUUUUUUUUUUUUL factory=TerrainFactory(Clone)name= "));
  for (int i = 0; i < 60 * 20; ++i) {
    road.app.step();
    ASSERT_GE(road.terrain().terrainsList.size(), 3u) << i;
    // The road keeps up: the newest end at most one piece behind the traveller (these pieces
    // are shorter than the mover's 20 units of lag).
    ASSERT_GE(road.terrain().GetLastAddedObject()->obj().position().z + 5, road.traveller->position().z - 10) << i;
  }
  EXPECT_GT(road.traveller->position().z, 390);
}

TEST(Streamer, PoolsReuseByNameFirstInPoolOrder) {
  Road road("A", false);
  AbstractElementFactory& props = road.unique();
  const int trees = made()["Tree"];
  // Two trees back in the pool: the first one in pool order comes out, no template is used.
  Object* t1 = props.GetNewObjectWithName("Tree");
  Object* t2 = props.GetNewObjectWithName("Tree");
  EXPECT_EQ(made()["Tree"], trees + 2);
  props.DeleteCurrent(t2->getComponent<AbstractTag>());
  props.DeleteCurrent(t1->getComponent<AbstractTag>());
  t2->setPosition(Vec3(1, 2, 3));
  EXPECT_EQ(props.GetNewObjectWithName("Tree"), t2);
  EXPECT_EQ(t2->position(), AbstractElementFactory::kParkPosition) << "parked when reused";
  EXPECT_EQ(props.GetNewObjectWithName("Tree"), t1);
  EXPECT_EQ(made()["Tree"], trees + 2);
  EXPECT_EQ(props.GetNewObjectWithName("Nothing"), nullptr);
  EXPECT_TRUE(road.logs.contains("NUUUUUUUUUUUUUL factory=UniqueFactory(Clone)name= Nothing"));
  // A factory with no names, no pool and nothing in use has nothing to make.
  Object* bare = Object::create("Bare");
  auto* empty = bare->addComponent<AbstractElementFactory>();
  road.app.step();
  EXPECT_EQ(empty->GetNewObject(), nullptr);
  // With names it makes one of them; with none but objects in use, another of those.
  empty->pathInResources = "TinyProps";
  empty->preloadNames = "Rock";
  EXPECT_EQ(empty->GetNewObject()->name(), "Rock");
  empty->preloadNames.clear();
  empty->terrain1.clear();
  EXPECT_EQ(empty->GetNewObject()->name(), "Rock");
  EXPECT_EQ(empty->terrainsList.size(), 2u);
  empty->PreloadPullObjects();
  EXPECT_EQ(empty->terrainsListToDel.size(), 0u) << "no names: nothing preloaded";
  empty->ReStart();
  EXPECT_EQ(empty->terrainsList.size(), 0u);
  EXPECT_EQ(empty->terrainsListToDel.size(), 2u);
  for (const auto& h : empty->terrainsListToDel) EXPECT_EQ(h->obj().position(), AbstractElementFactory::kParkPosition);
}

TEST(Streamer, ARestartStopsAClearingHalfWay) {
  Road road("A,B", false);
  TerrainElementFactory& terrain = road.terrain();
  auto* oldest = dynamic_cast<SingleTerrainTag*>(terrain.GetLastObject());
  ASSERT_NE(oldest, nullptr);
  std::vector<engine::Handle<AbstractTag>> elements = oldest->GetAllElements();
  ASSERT_EQ(elements.size(), 3u);
  const Vec3 where = elements[0]->obj().position();
  terrain.DeleteOneFirstTerrain();
  EXPECT_TRUE(oldest->GetAllElements().empty()) << "the piece gave its list to the clearing";
  road.app.step();  // the piece goes to the pool
  road.app.step();  // the first element goes back
  EXPECT_EQ(terrain.terrainsList.size(), 3u);
  const size_t propsInUse = road.unique().terrainsList.size();
  terrain.ReStart();
  road.app.steps(5);
  EXPECT_EQ(road.unique().terrainsList.size(), propsInUse) << "the other elements stay where they are";
  EXPECT_NE(elements[2]->obj().position(), AbstractElementFactory::kParkPosition);
  EXPECT_EQ(elements[0]->obj().position(), where);
  EXPECT_TRUE(terrain.terrainsList.empty());
  EXPECT_EQ(terrain.currentTerrain.get(), nullptr);
  EXPECT_EQ(terrain.versionForRoutine, 1);
  for (const auto& h : terrain.terrainsListToDel) {
    EXPECT_EQ(h->obj().position(), AbstractElementFactory::kParkPosition);
    EXPECT_TRUE(dynamic_cast<SingleTerrainTag*>(h.get())->GetAllElements().empty());
  }
}

TEST(Streamer, TheTravellerWaitsWithoutAPieceAndTheStreamerMoves) {
  {
    Road road("", true);
    EXPECT_TRUE(road.inUse().empty());
    road.app.stepFor(1);
    EXPECT_EQ(road.traveller->position(), Vec3(0, 0, 0));
    EXPECT_NEAR(road.world->position().z, 20, 0.5f) << "the streamer's own object travels on its z";
  }
  // With pieces it goes 20 units a second.
  Road moving("A");
  moving.app.stepFor(1);
  EXPECT_NEAR(moving.traveller->position().z, 20, 0.5f);
}

}  // namespace
