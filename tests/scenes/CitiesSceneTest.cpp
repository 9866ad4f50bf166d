// The run scene's content in every city: the level tables, endless runs of the three cities
// and the mixed city, a generated level of each city played to the house, and the last level.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiServices.hpp"
#include "menus/GiftBackClick.hpp"
#include "menus/UIGameOverWin.hpp"
#include "menus/WheelGIfts.hpp"
#include "runner/BlockList.hpp"
#include "runner/DependenceScript.hpp"
#include "runner/DontPoolThis.hpp"
#include "runner/GUIScript.hpp"
#include "runner/LevelManager.hpp"
#include "runner/MyCharacter.hpp"
#include "runner/SwitchGroup.hpp"
#include "scenes/BuildList.hpp"
#include "scenes/game/GameParts.hpp"

using engine::Object;
using engine::Vec3;

namespace {

// Boots the game headless straight into the run scene for a chosen mode, city, level and seed,
// then checks the level and block tables or plays a run. Mode, city and level travel through the
// prefs, so the constructor writes them before it loads the scene and steps once. From there the
// tests read the singletons LevelManager, BlockList and MyCharacter, so a CityRun has to be built
// first and outlive the pointers taken from them. Runs that must get far call untouchable() before
// they step on.
struct CityRun {
  engine::testing::HeadlessApp h;
  CityRun(bool endless, int city, int level = 0, std::uint64_t seed = 7) : h(options(seed)) {
    engine::installUiServices(h.app());
    scenes::registerBuildList(h.app().scenes());
    engine::prefs().setInt("IsInfinity", endless ? 1 : 0);
    engine::prefs().setInt("CityID", city);
    // The level goes under the plain key and both suffixed ones, so the run starts at the same
    // number whichever of them it reads for its city.
    for (const char* key : {"CurrentLevelNo", "CurrentLevelNo-C", "CurrentLevelNo-I"}) engine::prefs().setInt(key, level);
    h.app().scenes().loadScene("Game");
    h.step();
  }
  static engine::testing::HeadlessOptions options(std::uint64_t seed) {
    engine::testing::HeadlessOptions o;
    o.seed = seed;
    o.frameTime = 0.02;
    return o;
  }
  MyCharacter* runner() const { return MyCharacter::Instance.get(); }
  // Nothing stops the cat: its forward sweep sees nothing and it passes through obstacles.
  void untouchable() {
    // Both switches are needed: the empty mask blinds the runner's own sweep, while the ignored
    // layer pair stops the physics contacts. Only this pair is switched off, so other layers can
    // still meet the runner.
    runner()->ObsticalCollistionLayer = 0;
    engine::Physics::ignoreLayerCollision(runner()->obj().layer(), scenes::game::kObstacleLayer);
  }
};

// Whether a copy of `tpl` has an object tagged `tag` (itself or below).
bool hasTag(const engine::Template& tpl, const char* tag) {
  // A live copy is searched and destroyed at once, not left for a later frame, so no stray block
  // stays in the scene for the checks that follow.
  Object* copy = engine::instantiate(tpl);
  bool found = false;
  std::vector<Object*> todo{copy};
  while (!todo.empty()) {
    Object* o = todo.back();
    todo.pop_back();
    found |= o->compareTag(tag);
    for (Object* c : o->children()) todo.push_back(c);
  }
  engine::destroyImmediate(copy);
  return found;
}

TEST(Cities, LevelTablesHoldSixtyGrowingLevelsPerCity) {
  CityRun r(false, 0);
  const LevelManager& lm = *LevelManager::Instance;
  ASSERT_EQ(lm._LevelManager.size(), size_t(scenes::game::kLevelCount));
  ASSERT_EQ(scenes::game::kLevelCount, 60);
  const clsLevelManager* before = nullptr;
  for (const clsLevelManager& level : lm._LevelManager) {
    SCOPED_TRACE(level.LevelNo);
    EXPECT_EQ(level.LevelNo, int(&level - lm._LevelManager.data()));
    ASSERT_EQ(level.BlockLevelWithCity.size(), 2u);
    for (const clsBlockLevelsWithCity& variant : level.BlockLevelWithCity) {
      // The position in the vector gives the expected number, shifted by one: index 0 is city 1
      // and index 1 is city 2. City 0 has no entry here.
      EXPECT_EQ(variant.CityID, int(&variant - level.BlockLevelWithCity.data()) + 1);
      EXPECT_EQ(variant.blocks.size(), level.LevelBlocks.size());
      EXPECT_LE(level.NumberOfBlocksToSpawn, int(variant.blocks.size()));
      EXPECT_TRUE(variant.StartBlock);
      EXPECT_TRUE(variant.EndBlock);
    }
    EXPECT_LE(level.NumberOfBlocksToSpawn, int(level.LevelBlocks.size()));
    EXPECT_GE(level.NumberOfBlocksToSpawn, 5);
    // The first level has nothing to compare with. After it the speed must rise at every level,
    // while lengths, obstacle share and item count may stay equal but not drop.
    if (before) {
      EXPECT_GE(level.LevelBlocks.size(), before->LevelBlocks.size());
      EXPECT_GE(level.NumberOfBlocksToSpawn, before->NumberOfBlocksToSpawn);
      EXPECT_GT(level.Speed, before->Speed);
      EXPECT_GE(level.ObsticlsSpawnPercentage, before->ObsticlsSpawnPercentage);
      EXPECT_GE(level.ItemManager.size(), before->ItemManager.size());
    }
    EXPECT_LE(level.ObsticlsSpawnPercentage, 100);
    before = &level;
  }
  // Start and end blocks: the end block of every city has the win line across the road.
  const clsLevelManager& last = lm._LevelManager.back();
  EXPECT_TRUE(hasTag(last.EndBlock, "WinTrigger"));
  for (const auto& variant : last.BlockLevelWithCity) {
    EXPECT_TRUE(hasTag(variant.EndBlock, "WinTrigger")) << variant.CityID;
    EXPECT_NE(variant.StartBlock.name, last.StartBlock.name) << "each city starts on its own block";
  }
  EXPECT_EQ(last.LevelBlocks.size(), 39u);
  EXPECT_NEAR(last.Speed, 20, 1e-3);
  // A tunnel entry in a level is always followed by its exit.
  for (const clsLevelManager& level : lm._LevelManager)
    for (size_t i = 0; i + 1 < level.LevelBlocks.size(); ++i)
      if (level.LevelBlocks[i].name == "Tunnel In") {
        EXPECT_EQ(level.LevelBlocks[i + 1].name, "Tunnel Out") << level.LevelNo;
      }
}

TEST(Cities, EveryCityHasItsEndlessBlocksTunnelParkAndStart) {
  CityRun r(true, 0);
  const LevelManager& lm = *LevelManager::Instance;
  const BlockList& list = *BlockList::Instance;
  for (int city = 0; city < scenes::game::kCityCount; ++city) {
    SCOPED_TRACE(city);
    int blocks = 0, tunnels = 0, unpooled = 0, switches = 0;
    for (const clsBlockProperties& entry : list.Blocks) {
      if (entry.CityID != city) continue;
      ++blocks;
      Object* copy = engine::instantiate(entry.Block);
      auto* dep = copy->getComponent<DependenceScript>();
      // A tunnel entry is known by its tag and a non-empty Dependence list, whose front is the
      // exit block. The exit is counted through its entry, so five entries with one tunnel among
      // them make six blocks.
      if (dep && !dep->Dependence.empty() && hasTag(entry.Block, "Tunnel")) {
        ++tunnels;
        ++blocks;  // its exit, which only ever follows it
        EXPECT_TRUE(hasTag(dep->Dependence.front(), "TunnelExt"));
        Object* exit = engine::instantiate(dep->Dependence.front());
        switches += exit->getComponent<SwitchGroup>() != nullptr;
        engine::destroyImmediate(exit);
      }
      unpooled += copy->getComponent<DontPoolThis>() != nullptr;
      switches += copy->getComponent<SwitchGroup>() != nullptr;
      engine::destroyImmediate(copy);
    }
    EXPECT_GE(blocks, 6);
    EXPECT_EQ(tunnels, 1);
    EXPECT_EQ(unpooled, 1);
    EXPECT_GE(switches, 1);
  }
  // The first speed stage starts the China and Italy cities on their own start blocks.
  const auto& first = lm._InfinitySettings.front();
  ASSERT_EQ(first.BlockLevelWithCity.size(), 2u);
  EXPECT_EQ(first.BlockLevelWithCity[0].CityID, 1);
  EXPECT_EQ(first.BlockLevelWithCity[1].CityID, 2);
  // Power-ups grow commoner stage by stage; the last stage holds.
  int percent = 0;
  // Stage 0 is left out. Only the last item of a stage is compared: percent starts at 0, so stage
  // 1 must already be above zero and each later stage above the one before.
  for (size_t i = 1; i < lm._InfinityItemsSettings.size(); ++i) {
    const auto& items = lm._InfinityItemsSettings[i].Items;
    EXPECT_GT(items.back().SpawnPercentage, percent);
    percent = items.back().SpawnPercentage;
  }
  EXPECT_GE(lm._InfinityItemsSettings.back().Score, 1000000);
}

// Two minutes of an endless run: the blocks stay chained, back point on front point.
void runTwoMinutes(int city, std::set<int>* citiesSeen) {
  CityRun r(true, city);
  r.untouchable();
  // A frame is 0.02 s, so 50 make a second and 6000 make the two minutes. More than 1000 metres in
  // that time needs an average above 8.3 a second.
  const int frames = 50 * 120;
  for (int f = 0; f < frames; ++f) {
    r.h.step();
    // Noted before the skip below, so the city is caught on every frame although the chain is
    // measured on one frame in ten.
    if (citiesSeen) citiesSeen->insert(LevelManager::Instance->CityID);
    if (f % 10) continue;
    const auto& blocks = LevelManager::BlocksInScene;
    for (size_t i = 1; i < blocks.size(); ++i) {
      if (!blocks[i] || !blocks[i - 1]) continue;
      const Vec3 bp = blocks[i]->findChild("BP")->position(), fp = blocks[i - 1]->findChild("FP")->position();
      // A failed ASSERT leaves only this function, which must return void for it; a caller's loop
      // still goes on to the next city.
      ASSERT_LT(glm::length(bp - fp), 1e-3f) << "frame " << f << ": " << blocks[i - 1]->name() << " -> " << blocks[i]->name();
    }
  }
  EXPECT_FALSE(r.runner()->isGameOver);
  EXPECT_GT(MyCharacter::MetersRun, 1000);
}

TEST(Cities, EndlessRunsOfTwoMinutesInEachCity) {
  for (int city = 0; city < scenes::game::kCityCount; ++city) {
    SCOPED_TRACE(city);
    runTwoMinutes(city, nullptr);
  }
}

TEST(Cities, TheMixedCityVisitsAllThreeCities) {
  std::set<int> seen;
  runTwoMinutes(-1, &seen);
  // The chosen city is -1, but CityID must hold a real city after each step: the sets have to be
  // equal, so a single -1 seen would fail the test just as a missing city would.
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

TEST(Cities, AGeneratedLevelOfEachCityRunsHome) {
  for (int city = 0; city < scenes::game::kCityCount; ++city) {
    SCOPED_TRACE(city);
    // Levels count from 0, so 24 is the twenty-fifth.
    CityRun r(false, city, 24);
    r.untouchable();
    MyCharacter* mc = r.runner();
    EXPECT_EQ(LevelManager::Instance->CurrentLevelNo, 24);
    ASSERT_TRUE(r.h.stepUntil([&] { return mc->GiftRoot->activeSelf() || mc->WheelRoot->activeSelf(); }, 9000))
        << MyCharacter::MetersRun;
    EXPECT_TRUE(mc->isLevelWin);
  }
}

TEST(Cities, TheLastLevelOfACityShowsItsWarmMessage) {
  CityRun r(false, 1, 59);
  r.untouchable();
  MyCharacter* mc = r.runner();
  Object* won = mc->GS->GameWin.get();
  auto* screen = won->getComponent<UIGameOverWin>();
  ASSERT_TRUE(r.h.stepUntil([&] { return mc->GiftRoot->activeSelf() || mc->WheelRoot->activeSelf(); }, 12000))
      << MyCharacter::MetersRun;
  // The gift may not come up at all, and after it either the wheel or the won screen can follow,
  // so each step looks at what is active before it presses anything. Passing true lets the lookup
  // reach inactive objects too.
  if (mc->GiftRoot->activeSelf()) mc->GiftRoot->getComponentInChildren<GiftBackClick>(true)->BackClick();
  ASSERT_TRUE(r.h.stepUntil([&] { return won->activeSelf() || mc->WheelRoot->activeSelf(); }, 1000));
  if (!won->activeSelf()) mc->WheelRoot->getComponentInChildren<WheelGIfts>(true)->Next();
  ASSERT_TRUE(r.h.stepUntil([&] { return won->activeSelf(); }, 1000));
  EXPECT_TRUE(screen->winMessage->activeSelf());
  EXPECT_TRUE(screen->CommingSoonButton->activeSelf());
  EXPECT_TRUE(screen->LastLvelBackGround->activeSelf());
  // With no level after this one, the next button has to be hidden while the coming-soon button
  // shows.
  EXPECT_FALSE(screen->nextLevel->activeSelf());
  const auto* text = screen->winMessage->getComponent<engine::Text>();
  ASSERT_NE(text, nullptr);
  EXPECT_NE(text->text.find("Every street of this city is yours!"), std::string::npos);
}

}  // namespace
