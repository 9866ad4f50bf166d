#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "launch/QuorzelLevelLogs.hpp"
#include "runner/DependenceScript.hpp"
#include "runner/DontPoolThis.hpp"
#include "runner/SwitchGroup.hpp"
#include "tests/runner/TrackFixture.hpp"

using engine::Object;
using engine::Vec3;
using track::block;
using track::blockNames;
using track::Street;

namespace {

bool endsWithClone(const std::string& name) { return name.size() > 7 && name.ends_with("(Clone)"); }

// The city's blocks A, B, C, one block of the China city and a start block.
void threeBlocks(Street& s) {
  s.list->Blocks = {{0, 0, block("A")}, {0, 0, block("B")}, {0, 0, block("C")}, {0, 1, block("China")}};
  clsLevelManager first = track::stage(1000, 5);
  first.StartBlock = block("Start");
  s.lm->_InfinitySettings = {first};
  s.lm->_InfinityItemsSettings = {{1000, {}}};
}

TEST(LevelManager, EndlessStartUpAlternatesARandomBlockWithEntryZero) {
  Street s(true, 0, threeBlocks);
  const auto names = blockNames();
  ASSERT_EQ(names.size(), 6u);
  EXPECT_TRUE(endsWithClone(names[0])) << names[0];  // the start block never matches a template
  // random (never entry 0), entry 0, random, entry 0, random
  for (size_t i = 1; i < names.size(); ++i) {
    if (i % 2 == 1)
      EXPECT_TRUE(names[i] == "B" || names[i] == "C") << i << " " << names[i];
    else
      EXPECT_EQ(names[i], "A") << i;
  }
  // The start block and the next three are on, the last two wait switched off.
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(LevelManager::BlocksInScene[i]->activeSelf(), i <= 3) << i;
  // Each block's back point lies on the front point of the one before.
  for (size_t i = 1; i < 6; ++i)
    EXPECT_FLOAT_EQ(LevelManager::BlocksInScene[i]->findChild("BP")->position().z,
                    LevelManager::BlocksInScene[i - 1]->findChild("FP")->position().z);
  EXPECT_EQ(s.lm->NumberOfBlocksSpawned, 5);
  EXPECT_EQ(s.lm->SpawnBlockCount, 5);
  EXPECT_TRUE(s.lm->isLoadCar);

  // The rhythm goes on block after block.
  for (int i = 0; i < 10; ++i) {
    const bool lastWasZero = blockNames().back() == "A";
    s.advance();
    const std::string next = blockNames().back();
    if (lastWasZero)
      EXPECT_NE(next, "A") << i;
    else
      EXPECT_EQ(next, "A") << i;
    EXPECT_NE(next, "China");
  }
}

TEST(LevelManager, DependenceListsChooseTheFollowerAndLeaveTheRhythm) {
  // A block D followed only by E: with the list the street goes D, E, then entry 0 because
  // the last pick of the city's list (D) was not 0. With an empty list D is followed as any.
  struct Case {
    bool withList;
    std::vector<std::string> expected;
  } cases[] = {
      {true, {"D", "E", "A", "D", "E", "A", "D", "E"}},
      {false, {"D", "A", "D", "A", "D", "A", "D", "A"}},
  };
  for (const Case& c : cases) {
    Street s(true, 0, [&](Street& st) {
      engine::Template e = block("E");
      st.list->Blocks = {{0, 0, block("A")},
                         {0, 0, block("D", [e, with = c.withList](Object& o) {
                            auto* dep = o.addComponent<DependenceScript>();
                            if (with) dep->Dependence = {e};
                          })}};
      clsLevelManager first = track::stage(1000, 5);
      first.StartBlock = block("Start");
      st.lm->_InfinitySettings = {first};
    });
    auto names = blockNames();
    names.erase(names.begin());
    EXPECT_EQ(names, std::vector<std::string>(c.expected.begin(), c.expected.begin() + 5)) << "with list: " << c.withList;
    for (int i = 0; i < 3; ++i) s.advance();
    names = blockNames();
    EXPECT_EQ(names, std::vector<std::string>(c.expected.begin() + 2, c.expected.begin() + 8)) << "with list: " << c.withList;
  }
}

TEST(LevelManager, TheEndlessStepComesOnlyStrictlyBeyondThirty) {
  Street s(true, 0, threeBlocks);
  const std::string oldest = blockNames()[0];
  s.advance(30);
  EXPECT_EQ(blockNames()[0], oldest);
  EXPECT_EQ(s.lm->NumberOfBlocksSpawned, 5);
  s.advance(30.01f);
  EXPECT_NE(blockNames()[0], oldest);
  EXPECT_EQ(s.lm->NumberOfBlocksSpawned, 6);
  EXPECT_EQ(blockNames().size(), 6u);
  // The block that reached index 2 came on; the new last one waits switched off.
  EXPECT_TRUE(LevelManager::BlocksInScene[2]->activeSelf());
  EXPECT_FALSE(LevelManager::BlocksInScene[5]->activeSelf());
}

TEST(LevelManager, OriginShiftStrictlyBeyondTheRestValueAndBeforeTheReturn) {
  Street s(true, 0, threeBlocks);
  s.runner->obj().setPosition(Vec3(1, 1, 5000));
  MyCharacter::MetersRun = 4990;
  s.app.step();  // 4950 past the oldest front point, at the rest value: a step, no shift
  EXPECT_FLOAT_EQ(s.runner->obj().position().z, 5000);
  EXPECT_EQ(s.lm->NumberOfBlocksSpawned, 6);

  s.runner->obj().setPosition(Vec3(1, 1, 5000.5f));
  engine::Handle<Object> oldest = s.first();
  const float firstZ = s.first()->position().z;
  const Vec3 dogBefore = s.dog->position();
  const Vec3 cameraBefore = s.camera->position();
  s.app.step();
  const float shift = -firstZ;
  EXPECT_NEAR(s.runner->obj().position().z, 5000.5f + shift, 1e-3);
  EXPECT_NEAR(s.dog->position().z, dogBefore.z + shift, 1e-3);
  EXPECT_NEAR(s.camera->position().z, cameraBefore.z + shift, 1e-3);
  EXPECT_FLOAT_EQ(s.runner->obj().position().x, 1);
  // The oldest block was moved to z 0 with the others before it went back to the pool.
  ASSERT_TRUE(oldest);
  EXPECT_FLOAT_EQ(oldest->position().z, 0);
  EXPECT_EQ(s.runner->obj().parent(), nullptr);
  EXPECT_EQ(s.dog->parent(), nullptr);
  EXPECT_EQ(s.camera->parent(), s.cameraRig);
  EXPECT_EQ(s.runner->PreviosPos, s.runner->obj().position());
  EXPECT_FLOAT_EQ(MyCharacter::MetersRun, 4990);
  for (size_t i = 1; i < LevelManager::BlocksInScene.size(); ++i)
    EXPECT_FLOAT_EQ(LevelManager::BlocksInScene[i]->findChild("BP")->position().z,
                    LevelManager::BlocksInScene[i - 1]->findChild("FP")->position().z);
}

TEST(LevelManager, SpeedAndItemStagesAdvanceAndHoldOnTheirLast) {
  Street s(true, 0, [](Street& st) {
    threeBlocks(st);
    clsLevelManager first = track::stage(100, 5);
    first.StartBlock = block("Start");
    st.lm->_InfinitySettings = {first, track::stage(200, 7), track::stage(50, 9)};
    st.lm->_InfinityItemsSettings = {{100, {}}, {150, {}}};
    st.lm->SpeedSettings(2);
  });
  EXPECT_FLOAT_EQ(s.runner->CurrentSpeed, 10);
  EXPECT_EQ(s.lm->nextLevelChangePoint, 100);
  EXPECT_EQ(s.lm->nextItemSettingsChange, 100);
  struct Step {
    float meters;
    int stage, next, item, nextItem;
    float speed;
  } steps[] = {
      {100, 0, 100, 0, 100, 10},     // equal: no change
      {100.5f, 1, 300, 1, 250, 14},  // next point = the stage's meters + whole meters run
      {251, 1, 300, 1, 401, 14},     // the item stage holds on its last entry
      {301.7f, 2, 351, 1, 401, 18},
      {400, 2, 450, 1, 401, 18},     // past the last speed stage the stage holds
  };
  for (const Step& st : steps) {
    MyCharacter::MetersRun = st.meters;
    s.advance();
    EXPECT_EQ(s.lm->CurrentLevelNo, st.stage) << st.meters;
    EXPECT_EQ(s.lm->nextLevelChangePoint, st.next) << st.meters;
    EXPECT_EQ(s.lm->itmeSettingsIndex, st.item) << st.meters;
    EXPECT_EQ(s.lm->nextItemSettingsChange, st.nextItem) << st.meters;
    EXPECT_FLOAT_EQ(s.runner->CurrentSpeed, st.speed) << st.meters;
    EXPECT_EQ(s.lm->CurrentLevel, &s.lm->_InfinitySettings[size_t(st.stage)]);
    EXPECT_EQ(s.lm->CurrentItemsSettings, &s.lm->_InfinityItemsSettings[size_t(st.item)]);
  }
}

TEST(LevelManager, ALongEndlessRunMakesNoBlockCopyAfterStartUp) {
  // Blocks without spawn points go back to the pool in the step that leaves them behind.
  Street s(true, 0, [](Street& st) {
    st.list->Blocks = {{0, 0, block("A")}, {0, 0, block("B")}, {0, 0, block("C")}};
    clsLevelManager first = track::stage(100000, 5);
    first.StartBlock = block("Start");
    st.lm->_InfinitySettings = {first};
  });
  const std::map<std::string, int> afterStart = track::made();
  EXPECT_EQ(afterStart.at("A"), 3);  // the pool's copies
  for (int i = 0; i < 200; ++i) {
    MyCharacter::MetersRun += 50;
    s.advance();
  }
  for (const char* name : {"A", "B", "C", "Start"}) EXPECT_EQ(track::made()[name], afterStart.at(name)) << name;
  EXPECT_EQ(s.lm->NumberOfBlocksSpawned, 205);
  // The street was moved back towards the origin on the way.
  EXPECT_LT(std::abs(s.runner->obj().position().z), 5000 + 100);
}

TEST(LevelManager, ABlockKeptOutOfThePoolIsDestroyedAFrameLater) {
  Street s(true, 0, [](Street& st) {
    st.list->Blocks = {{0, 0, block("A", [](Object& o) { o.addComponent<DontPoolThis>(); })}, {0, 0, block("B")}};
    clsLevelManager first = track::stage(1000, 5);
    first.StartBlock = block("Start");
    st.lm->_InfinitySettings = {first};
  });
  s.advance();  // the start block leaves the street
  engine::Handle<Object> a = s.first();
  ASSERT_EQ(a->name(), "B");
  s.advance();  // B goes back to the pool
  a = s.first();
  ASSERT_EQ(a->name(), "A");
  const size_t pooled = s.pools->Pool.size();
  s.advance();
  EXPECT_TRUE(a);  // still there during the frame of the step
  s.app.step();
  EXPECT_FALSE(a);
  EXPECT_EQ(s.pools->Pool.size(), pooled);
}

TEST(LevelManager, MixedCityRerollsOnSwitchGroupBlocks) {
  Street s(true, -1, [](Street& st) {
    for (int city = 0; city < 3; ++city) {
      const std::string n = std::to_string(city);
      st.list->Blocks.push_back({0, city, block("A" + n)});
      st.list->Blocks.push_back({0, city, block("S" + n, [](Object& o) { o.addComponent<SwitchGroup>(); })});
    }
    clsLevelManager first = track::stage(1000, 5);
    first.StartBlock = block("Start0");
    for (int city = 1; city < 3; ++city) {
      clsBlockLevelsWithCity v;
      v.CityID = city;
      v.StartBlock = block("Start" + std::to_string(city));
      first.BlockLevelWithCity.push_back(v);
    }
    st.lm->_InfinitySettings = {first};
  });
  EXPECT_TRUE(s.lm->isMultiCity);
  // Entry 1 of each city carries the switch and is every random pick: after it the city
  // changes, after entry 0 it stays.
  auto names = blockNames();
  for (size_t i = 1; i + 1 < names.size(); ++i) {
    if (names[i][0] == 'S')
      EXPECT_NE(names[i + 1].back(), names[i].back()) << i;
    else
      EXPECT_EQ(names[i + 1].back(), names[i].back()) << i;
    EXPECT_EQ(names[i][0], i % 2 == 1 ? 'S' : 'A') << i;
  }
  EXPECT_EQ(names[0].substr(0, 5), "Start");
}

// ---------------------------------------------------------------------------- level mode

void oneLevel(Street& s, int levelNo, int variantCity, int blocksToSpawn) {
  clsLevelManager level;
  level.LevelNo = levelNo;
  level.Speed = 6;
  level.NumberOfBlocksToSpawn = blocksToSpawn;
  const std::string n = std::to_string(levelNo);
  level.StartBlock = block("S" + n);
  level.EndBlock = block("E" + n);
  level.LevelBlocks = {block("L" + n + "a"), block("L" + n + "b"), block("L" + n + "c")};
  clsBlockLevelsWithCity v;
  v.CityID = variantCity;
  v.StartBlock = block("VS" + n);
  v.EndBlock = block("VE" + n);
  v.blocks = {block("V" + n + "a"), block("V" + n + "b")};
  level.BlockLevelWithCity = {v};
  s.lm->_LevelManager.push_back(level);
}

std::vector<std::string> preloadNames(const LevelManager& lm) {
  std::vector<std::string> out;
  for (const auto& h : lm.PreLoadLevels) out.push_back(h ? h->name() : "<gone>");
  return out;
}

TEST(LevelManager, LevelBlocksComeFromTheCityVariantOrTheLevelsOwnList) {
  struct Case {
    int city;
    const char* storedKey;
    int testIndex;
    int expectedLevel;
    std::vector<std::string> preload;
    std::string start;
  } cases[] = {
      {0, "CurrentLevelNo", -1, 1, {"L1a", "L1b", "L1c", "E1"}, "S1(Clone)"},
      {1, "CurrentLevelNo-C", -1, 1, {"V1a", "V1b", "VE1"}, "VS1(Clone)"},
      {2, "CurrentLevelNo-I", -1, 1, {"L1a", "L1b", "L1c", "E1"}, "S1(Clone)"},  // no variant for Italy
      {-1, "CurrentLevelNo-M", -1, 1, {"V1a", "V1b", "VE1"}, "VS1(Clone)"},
      {0, "CurrentLevelNo", 0, 0, {"L0a", "L0b", "L0c", "E0"}, "S0(Clone)"},  // the test index wins
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.storedKey + std::string(" test index ") + std::to_string(c.testIndex));
    Street s(false, c.city, [&](Street& st) {
      engine::prefs().setInt(c.storedKey, 1);
      st.lm->_TestIndex = c.testIndex;
      const int variantCity = c.city == 0 || c.city == 2 ? 1 : c.city;  // none for cities 0 and 2
      oneLevel(st, 0, variantCity, 2);
      oneLevel(st, 1, variantCity, 2);
    });
    s.app.steps(5);
    EXPECT_EQ(s.lm->CurrentLevelNo, c.expectedLevel);
    EXPECT_EQ(s.lm->CurrentLevel, &s.lm->_LevelManager[size_t(c.expectedLevel)]);
    EXPECT_EQ(s.lm->CityID, c.city);  // no re-roll in level mode
    EXPECT_FALSE(s.lm->isMultiCity);
    EXPECT_FLOAT_EQ(s.runner->CurrentSpeed, 6);
    EXPECT_EQ(preloadNames(*s.lm), c.preload);
    EXPECT_EQ(blockNames()[0], c.start);
    EXPECT_EQ(s.pools->Pool.size(), c.preload.size());
    EXPECT_FALSE(s.lm->isLoadCar);  // no obstacle point has set it
  }
}

TEST(LevelManager, LevelPlacesOneBlockPerFrameThenTheEndBlockOnce) {
  Street s(false, 0, [](Street& st) { oneLevel(st, 0, 1, 2); }, false);
  // The pre-load places one block per frame.
  size_t placed = 0;
  for (int frame = 0; frame < 8; ++frame) {
    s.app.step();
    EXPECT_LE(blockNames().size(), placed + 1 + (frame == 0 ? 1 : 0)) << frame;
    placed = blockNames().size();
  }
  EXPECT_EQ(blockNames(), (std::vector<std::string>{"S0(Clone)", "L0a", "L0b"}));
  EXPECT_FALSE(s.lm->isLoadFinish);
  EXPECT_EQ(s.lm->NumberOfBlocksSpawned, 2);
  EXPECT_EQ(s.lm->SpawnBlockCount, 4);

  s.advance(15);  // equal: no step
  EXPECT_EQ(blockNames().size(), 3u);
  s.advance(15.01f);
  EXPECT_EQ(blockNames(), (std::vector<std::string>{"L0a", "L0b", "L0c"}));
  EXPECT_FALSE(s.lm->StopSpawningBlocks);
  s.advance(16);
  EXPECT_EQ(blockNames(), (std::vector<std::string>{"L0b", "L0c", "E0"}));
  EXPECT_TRUE(s.lm->StopSpawningBlocks);
  s.advance(16);
  EXPECT_EQ(blockNames(), (std::vector<std::string>{"L0b", "L0c", "E0"}));
  EXPECT_EQ(track::made()["E0"], 1);
  for (const auto& h : LevelManager::BlocksInScene) EXPECT_TRUE(h->activeSelf());
}

TEST(LevelManager, LevelObstaclePointEndsWithOneObstacle) {
  Street s(false, 0, [](Street& st) {
    clsLevelManager level;
    level.NumberOfBlocksToSpawn = 1;
    level.ObsticlsSpawnPercentage = 0;
    level.StartBlock = block("S");
    level.EndBlock = block("E");
    level.LevelBlocks = {block("L", [](Object& o) {
      auto* p = Object::create("Point", &o)->addComponent<GroupPoint>();
      p->Obsticals = {track::counted("Cone")};
      p->SpawnObjectAllways = true;
    })};
    st.lm->_LevelManager = {level};
  });
  Object* point = LevelManager::BlocksInScene[1]->findChild("Point");
  ASSERT_NE(point, nullptr);
  EXPECT_EQ(point->childCount(), 2u);  // one from the pre-load, one when it came on
  EXPECT_TRUE(s.lm->isLoadCar);
  s.app.stepFor(0.15);
  EXPECT_EQ(point->childCount(), 1u);
  EXPECT_EQ(point->child(0)->name(), "Cone");
}

TEST(LevelManager, FallbacksForDataThatDoesNotFit) {
  engine::LogCapture logs;
  {
    // A stored level past the list plays the nearest lower level; more blocks to place at the
    // start than the level has are cut to the list; no road looks keep the road as it is.
    Street s(false, 0, [](Street& st) {
      engine::prefs().setInt("CurrentLevelNo", 60);
      st.lm->debugOn = true;
      oneLevel(st, 0, 1, 8);
      oneLevel(st, 2, 1, 8);
      oneLevel(st, 70, 1, 8);
    });
    s.app.steps(6);
    EXPECT_EQ(s.lm->CurrentLevel, &s.lm->_LevelManager[1]);
    EXPECT_EQ(s.lm->CurrentLevelNo, 2);
    EXPECT_EQ(blockNames(), (std::vector<std::string>{"S2(Clone)", "L2a", "L2b", "L2c"}));
    EXPECT_FALSE(s.lm->isLoadFinish);
    EXPECT_EQ(s.lm->intBackGrounds, 0);
    s.advance(16);
    EXPECT_EQ(blockNames().back(), "E2");
    EXPECT_TRUE(s.lm->StopSpawningBlocks);
  }
  {
    // Below every record: the first one.
    Street s(false, 0, [](Street& st) {
      engine::prefs().setInt("CurrentLevelNo", 1);
      oneLevel(st, 5, 1, 1);
      oneLevel(st, 3, 1, 1);
    });
    EXPECT_EQ(s.lm->CurrentLevel, &s.lm->_LevelManager[0]);
  }
  {
    // One block in the city: it follows itself; no block at all in the new city: the empty block.
    Street s(true, 0, [](Street& st) {
      st.lm->debugOn = true;
      st.list->Blocks = {{0, 0, block("Only")}};
      st.list->EmptyBlock = block("Empty");
      clsLevelManager first = track::stage(1000, 5);
      first.StartBlock = block("Start");
      st.lm->_InfinitySettings = {first};
    });
    auto names = blockNames();
    for (size_t i = 1; i < names.size(); ++i) EXPECT_EQ(names[i], "Only");
    s.lm->CityID = 2;
    s.advance();
    EXPECT_EQ(blockNames().back(), "Empty");
  }
  {
    // Nothing to build with: no street and no crash.
    Street s(true, 0, [](Street&) {});
    s.app.steps(3);
    EXPECT_TRUE(LevelManager::BlocksInScene.empty());
  }
  EXPECT_EQ(logs.count("LevelManager: no level 60, playing level 2"), 1u);
  EXPECT_EQ(logs.count("fewer blocks than it places"), 1u);
  EXPECT_EQ(logs.count("it follows itself"), 1u);
  EXPECT_EQ(logs.count("placing the empty block"), 1u);
}

TEST(LevelManager, LoadCharacterShowsTheSelectedCharactersEffect) {
  Object* effect = nullptr;
  Street s(true, 0, [&](Street& st) {
    threeBlocks(st);
    st.lm->log = QuorzelLevelLogs::defaultTemplate();
    engine::prefs().setInt("SelectedCharater", 2);
    effect = Object::create("Sparkles");
    effect->setActive(false);
    clsCharacterSelection a, b;
    a.ID = 1;
    a.Effect = Object::create("Other");
    a.Effect->setActive(false);
    b.ID = 2;
    b.Effect = effect;
    st.lm->CharacterSelection = {a, b};
  });
  EXPECT_TRUE(effect->activeSelf());
  EXPECT_FALSE(s.lm->CharacterSelection[0].Effect->activeSelf());
  EXPECT_NE(engine::find("LevelLog"), nullptr);
}

}  // namespace
