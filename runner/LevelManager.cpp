/*
 * Builds the street and keeps it moving under the runner. start() picks the level or endless
 * stage, then lays the first blocks, each joined by its back point to the front point of the one
 * before. update() watches how far the runner is past the oldest block and then drops it and adds
 * another: endless runs recycle blocks through the pool, level runs use up a row made in advance.
 * BlocksInScene, ordered from oldest to newest, is the shared state behind all of this.
 */
#include "runner/LevelManager.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Time.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/platform/Random.hpp"
#include "launch/QuorzelLevelLogs.hpp"
#include "runner/DependenceScript.hpp"
#include "runner/DontPoolThis.hpp"
#include "runner/GroupItemPoint.hpp"
#include "runner/GroupPoint.hpp"
#include "runner/SwitchGroup.hpp"

using engine::Handle;
using engine::Object;
using engine::Vec3;

namespace {
constexpr float kEndlessStepDistance = 30;  // past the oldest front point
constexpr float kLevelStepDistance = 15;

engine::Random& rng() { return engine::app().service<engine::RandomService>().random(); }

Object* frontPoint(Object* block) { return block ? block->findChild("FP") : nullptr; }

// Each listed city keeps its own progress; any other number, 0 included, uses the plain key.
// Changing a key loses the progress stored under it.
std::string levelKey(int city) {
  switch (city) {
    case 1: return "CurrentLevelNo-C";
    case 2: return "CurrentLevelNo-I";
    case -1: return "CurrentLevelNo-M";
    default: return "CurrentLevelNo";
  }
}
}  // namespace

// The engine's range leaves out its upper bound, hence the + 1: randomInt(0, 2) gives 0, 1 or 2.
int LevelManager::randomInt(int min, int maxInclusive) { return rng().range(min, maxInclusive + 1); }

void LevelManager::LogFallbackOnce(const std::string& what) {
  // Messages are compared by their full text, so the same fallback with another number is reported
  // again. A message counts as reported even while debugOn is off.
  if (std::find(fallbacksLogged_.begin(), fallbacksLogged_.end(), what) != fallbacksLogged_.end()) return;
  fallbacksLogged_.push_back(what);
  log_.enabled = debugOn;
  log_(what);
}

// ============================================================================ start-up

void LevelManager::start() {
  engine::Prefs& prefs = engine::prefs();
  CityID = prefs.getInt("CityID", 0);
  _InfinityMode = prefs.getInt("IsInfinity", 0) == 1;
  // In an endless run, city -1 means a mix of cities, and a real one from 0 to 2 is drawn to begin
  // with. In a level run -1 stays and selects its own progress key.
  if (_InfinityMode && CityID == -1) {
    isMultiCity = true;
    CityID = randomInt(0, 2);
  }
  // An empty list of looks keeps index 0, which changes no road.
  intBackGrounds = BlockMaterials.empty() ? 0 : rng().range(0, int(BlockMaterials.size()));
  nextBackGroundImageChange = randomInt(5, 9);

  // Both lists are shared between runs and must be emptied before the first block is made.
  // Instance must also be set by then, because spawn points place nothing without it.
  BlocksInScene.clear();
  GroupItemPoint::SpawnedItems.clear();
  Instance = this;

  if (!_InfinityMode) {
    // A _TestIndex other than -1 overrides the stored progress.
    CurrentLevelNo = _TestIndex != -1 ? _TestIndex : prefs.getInt(levelKey(CityID), 0);
    CurrentLevel = nullptr;
    for (const clsLevelManager& level : _LevelManager)
      if (level.LevelNo == CurrentLevelNo) {
        CurrentLevel = &level;
        break;
      }
    if (!CurrentLevel && !_LevelManager.empty()) {
      // After the last level the store may hold a number past the list: play the nearest
      // lower level, else the first one.
      const clsLevelManager* best = nullptr;
      // With levels 1 to 30 and a stored 31, this finds 30. If no level is lower than the stored
      // number, the first of the list is played.
      for (const clsLevelManager& level : _LevelManager)
        if (level.LevelNo < CurrentLevelNo && (!best || level.LevelNo > best->LevelNo)) best = &level;
      CurrentLevel = best ? best : &_LevelManager.front();
      LogFallbackOnce("no level " + std::to_string(CurrentLevelNo) + ", playing level " +
                      std::to_string(CurrentLevel->LevelNo));
      CurrentLevelNo = CurrentLevel->LevelNo;  // the level end reports and unlocks what was played
    }
  } else {
    CurrentLevelNo = 0;
    CurrentLevel = _InfinitySettings.empty() ? nullptr : &_InfinitySettings.front();
    // For an endless stage LevelNo is a distance, the metres until the next stage, and
    // CurrentLevelNo is the index of the stage.
    if (CurrentLevel) nextLevelChangePoint = CurrentLevel->LevelNo;
    CurrentItemsSettings = _InfinityItemsSettings.empty() ? nullptr : &_InfinityItemsSettings.front();
    if (CurrentItemsSettings) nextItemSettingsChange = CurrentItemsSettings->Score;
    RobotSpawnAt = randomInt(300, 9999);
    PotionSpawnAt = randomInt(300, 9999);
    GiftBoxSpawnAt = randomInt(300, 9999);
    // Starts at 10000 because GroupItemPoint considers the second gift box only beyond 10000 m.
    GiftBoxSpawnAt2 = randomInt(10000, 19999);
    isLoadCar = true;
  }
  if (!CurrentLevel) LogFallbackOnce("no level or speed stage set: no street");

  if (MyCharacter* mc = Mc.get(); mc && CurrentLevel) mc->CurrentSpeed = CurrentLevel->Speed * alteredSpeedSetting;
  LoadCharacter();

  QuorzelLevelLogs::findOrCreate(log);

  // Both ways of laying the street read CurrentLevel without checking it.
  if (!CurrentLevel) return;
  if (_InfinityMode)
    placeStartUpBlocks();
  else
    startRoutine(LoadStartUpBlocksLevel());
}

void LevelManager::LoadCharacter() {
  const int selected = engine::prefs().getInt("SelectedCharater", 0);
  for (const clsCharacterSelection& c : CharacterSelection)
    if (c.ID == selected) {
      if (Object* effect = c.Effect.get()) effect->setActive(true);
      return;
    }
}

const clsBlockLevelsWithCity* LevelManager::cityVariant() const {
  if (!CurrentLevel) return nullptr;
  for (const clsBlockLevelsWithCity& v : CurrentLevel->BlockLevelWithCity)
    if (v.CityID == CityID) return &v;
  // Null tells the caller to fall back to the level's own blocks.
  return nullptr;
}

Object* LevelManager::makeNamedCopy(const engine::Template& tpl) {
  Object* copy = engine::instantiate(tpl);
  // The pool is searched by template name, so a copy has to carry exactly that name to be found
  // again.
  if (copy) copy->setName(tpl.name);
  return copy;
}

void LevelManager::placeStartUpBlocks() {
  const clsBlockLevelsWithCity* variant = CityID == 0 ? nullptr : cityVariant();
  if (CityID != 0 && !variant) LogFallbackOnce("no start block for city " + std::to_string(CityID) + ", using the level's own");
  const engine::Template& startTpl = variant ? variant->StartBlock : CurrentLevel->StartBlock;
  // The start block keeps the copy name, so it never goes back into the pool as a match.
  if (Object* start = engine::instantiate(startTpl, Vec3(0, 0, 0))) BlocksInScene.push_back(start);

  for (int i = 0; i < NumberOfBlockInScene; ++i) {
    Object* block = chooseBlock();
    if (!block) break;
    // The comparison includes NumberOfActive itself: with 3, blocks 0 to 3 come on in addition to
    // the start block, and the rest wait switched off.
    if (i <= NumberOfActive) {
      for (GroupPoint* p : block->getComponentsInChildren<GroupPoint>()) p->isFirstTime = true;
      for (GroupItemPoint* p : block->getComponentsInChildren<GroupItemPoint>()) p->isFirstTime = true;
      block->setActive(true);
    } else {
      block->setActive(false);
    }
    // Comes after the choice, so a switch block still belongs to the old city and the blocks
    // chosen after it to the new one.
    applyCityRule(*block);
    chain(*block);
    ++NumberOfBlocksSpawned;
    ++SpawnBlockCount;
  }
}

// ============================================================================ chaining

void LevelManager::PlaceBackPointAt(Object& block, const Vec3& at) {
  Object* back = block.findChild("BP");
  if (!back) return;
  // Shifts the whole block by the gap between its back point and the target. With the block at z
  // 0, its back point at -10 and the target at 50, the block moves to 60 and the back point lands
  // on 50.
  block.setPosition(block.position() + (at - back->position()));
}

void LevelManager::chain(Object& block) {
  // Empty handles go first so that back() is a live block. The new block is added after it is
  // placed, or it would be lined up with itself.
  dropEmptyBlocks();
  if (!BlocksInScene.empty())
    if (Object* fp = frontPoint(BlocksInScene.back().get())) PlaceBackPointAt(block, fp->position());
  BlocksInScene.push_back(&block);
}

void LevelManager::dropEmptyBlocks() {
  // A destroyed block leaves an empty handle behind. Callers run this before they use front(),
  // back() or an index without a check.
  std::erase_if(BlocksInScene, [](const Handle<Object>& h) { return !h; });
}

Object* LevelManager::chooseBlock() {
  const engine::Template* tpl = nullptr;
  dropEmptyBlocks();
  if (!BlocksInScene.empty()) {
    // A block can dictate its successor: if the newest one lists dependences, one of those is
    // taken and the city's list is not consulted.
    if (auto* dep = BlocksInScene.back()->getComponent<DependenceScript>(); dep && !dep->Dependence.empty())
      tpl = &dep->Dependence[rng().range(0, int(dep->Dependence.size()))];
  }
  if (!tpl) {
    std::vector<const clsBlockProperties*> candidates;
    if (::BlockList* list = _BlockList.get())
      for (const clsBlockProperties& b : list->Blocks)
        if (b.CityID == CityID) candidates.push_back(&b);
    if (candidates.empty()) {
      LogFallbackOnce("no block for city " + std::to_string(CityID) + ", placing the empty block");
      ::BlockList* list = _BlockList.get();
      if (!list || !list->EmptyBlock) return nullptr;
      tpl = &list->EmptyBlock;
    } else {
      int index = 0;
      // Candidate 0 alternates with a random other one: after index 0 the loop draws until it gets
      // another, and after any other the index stays 0, as in 0, 2, 0, 3. A single candidate must
      // skip the loop, which could never end for it.
      if (candidates.size() == 1) {
        LogFallbackOnce("one block for city " + std::to_string(CityID) + ", it follows itself");
      } else if (PrevRandomNo == 0) {
        while (index == 0) index = rng().range(0, int(candidates.size()));
      }
      PrevRandomNo = index;
      tpl = &candidates[size_t(index)]->Block;
    }
  }
  // A used block of the same name is preferred, and a new copy is made only when the pool has
  // none.
  if (OBjectPooling* pool = _ObjectPooling.get())
    if (Object* pooled = pool->TakeBlock(tpl->name)) return pooled;
  return makeNamedCopy(*tpl);
}

void LevelManager::applyCityRule(Object& block) {
  if (!isMultiCity || !block.getComponent<SwitchGroup>()) return;
  // Draws until the city differs, so city 1 leads to 0 or 2.
  int next = CityID;
  while (next == CityID) next = randomInt(0, 2);
  CityID = next;
}

// ============================================================================ per frame

void LevelManager::update() {
  // isLoadFinish is true while LoadStartUpBlocksLevel is still placing blocks, which keeps steps
  // from mixing with its waits.
  if (isLoadFinish || StopSpawningBlocks) return;
  MyCharacter* mc = Mc.get();
  dropEmptyBlocks();
  if (!mc || BlocksInScene.empty()) return;
  Object* fp = frontPoint(BlocksInScene.front().get());
  if (!fp) return;
  // The street runs along +z, so this is how far the runner is past the end of the oldest block.
  // It stays negative while the runner is still on that block.
  const float d = mc->obj().position().z - fp->position().z;

  if (_InfinityMode) {
    if (d <= kEndlessStepDistance) return;
    const int whole = int(std::floor(MyCharacter::MetersRun));
    if (MyCharacter::MetersRun > nextLevelChangePoint && !_InfinitySettings.empty()) {
      if (CurrentLevelNo + 1 < int(_InfinitySettings.size()))
        ++CurrentLevelNo;
      else
        LogFallbackOnce("past the last speed stage: the stage holds");
      CurrentLevel = &_InfinitySettings[size_t(CurrentLevelNo)];
      // The new stage's length is counted from here: at 1203.4 m a stage with LevelNo 500 lasts
      // until 1703. When the last stage holds, the point still moves on.
      nextLevelChangePoint = CurrentLevel->LevelNo + whole;
      mc->CurrentSpeed = CurrentLevel->Speed * alteredSpeedSetting;
    }
    if (MyCharacter::MetersRun > nextItemSettingsChange && !_InfinityItemsSettings.empty()) {
      // Stops at the last entry, so the final item table stays in use.
      itmeSettingsIndex = std::min(itmeSettingsIndex + 1, int(_InfinityItemsSettings.size()) - 1);
      CurrentItemsSettings = &_InfinityItemsSettings[size_t(itmeSettingsIndex)];
      nextItemSettingsChange = CurrentItemsSettings->Score + whole;
    }
    // Comes after the stage changes, so the points it wakes work with the new speed stage and item
    // table.
    ChangeBlock();
    return;
  }

  if (d <= kLevelStepDistance) return;
  const std::vector<engine::Template>* list = LevelBlockTemplates();
  const int n = list ? int(list->size()) : 0;
  ChangeBlockForLevel();
  // With 10 level blocks of which 4 were placed at the start, six steps bring the count to 10 and
  // the seventh, which places the end block, makes it 11.
  if (NumberOfBlocksSpawned > n) StopSpawningBlocks = true;  // that step placed the end block
  changeRoadLook();
}

void LevelManager::ChangeBlock() {
  MyCharacter* mc = Mc.get();
  // The shift has to come before the oldest block leaves the list, because ResetPos uses that
  // block as its anchor.
  if (mc && float(NextRestValue) < std::abs(mc->obj().position().z)) ResetPos();
  dropEmptyBlocks();
  if (BlocksInScene.empty()) return;
  Handle<Object> oldest = BlocksInScene.front();
  BlocksInScene.erase(BlocksInScene.begin());
  startRoutine(AddToPool(oldest));

  if (Object* block = chooseBlock()) {
    // The block is switched off while it is put in place and waits until the street has moved up
    // to it. Its spawn points then place their objects when it comes on.
    block->setActive(false);
    applyCityRule(*block);
    chain(*block);
  }
  // After each step the block at this index comes on. With NumberOfActive 3, indices 0 to 3 are
  // active and the later ones stay dark.
  if (size_t(NumberOfActive) < BlocksInScene.size())
    if (Object* next = BlocksInScene[size_t(NumberOfActive)].get()) next->setActive(true);
  ++NumberOfBlocksSpawned;
}

void LevelManager::ChangeBlockForLevel() {
  dropEmptyBlocks();
  if (!BlocksInScene.empty()) {
    // Level blocks are destroyed, not pooled, since each one was made for a single place in the
    // row.
    engine::destroy(BlocksInScene.front().get());
    BlocksInScene.erase(BlocksInScene.begin());
  }
  placeNextPreloaded();
  if (size_t(NumberOfActive) < BlocksInScene.size())
    if (Object* b = BlocksInScene[size_t(NumberOfActive)].get()) b->setActive(true);
  ++NumberOfBlocksSpawned;
}

void LevelManager::placeNextPreloaded() {
  // Once the end block is out there is nothing left to place, and the call does nothing.
  if (size_t(LevelBlockIndex) >= PreLoadLevels.size()) return;
  Handle<Object> next = PreLoadLevels[size_t(LevelBlockIndex)];
  // The index moves on even if the prepared block has since been destroyed, which keeps it in step
  // with the count of placed blocks.
  ++LevelBlockIndex;
  if (Object* block = next.get()) {
    block->setActive(true);
    chain(*block);
  }
}

void LevelManager::changeRoadLook() {
  ++SpawnBlockCount;
  if (SpawnBlockCount != nextBackGroundImageChange) return;
  if (!BlockMaterials.empty()) intBackGrounds = rng().range(0, int(BlockMaterials.size()));
  nextBackGroundImageChange = randomInt(SpawnBlockCount + 5, SpawnBlockCount + 9);
}

// ============================================================================ origin shift

void LevelManager::ResetPos() {
  MyCharacter* mc = Mc.get();
  dropEmptyBlocks();
  if (!mc || BlocksInScene.empty()) return;
  Object& runner = mc->obj();
  Object* first = BlocksInScene.front().get();
  Object* dog = mc->SubObject.get();
  Object* camera = mc->MainCamera.get();
  // The parents are remembered because all three objects are hung elsewhere for the move and must
  // return to where they were.
  Object* runnerParent = runner.parent();
  Object* dogParent = dog ? dog->parent() : nullptr;
  Object* cameraParent = camera ? camera->parent() : nullptr;

  // Runner, dog and camera ride on the first block, so moving it carries them along and their
  // places relative to the street don't change.
  runner.setParent(first, true);
  if (dog) dog->setParent(&runner, true);
  if (camera) camera->setParent(&runner, true);

  Vec3 p = first->position();
  // With the block at z 900 and the runner at 930, the block ends at 0 and the runner at 30. Only
  // z changes.
  p.z = 0;
  first->setPosition(p);
  // Goes from the oldest to the newest, because each block is lined up with the front point of one
  // that has already moved.
  for (size_t i = 1; i < BlocksInScene.size(); ++i)
    if (Object* fp = frontPoint(BlocksInScene[i - 1].get())) PlaceBackPointAt(*BlocksInScene[i], fp->position());

  runner.setParent(runnerParent, true);
  if (dog) dog->setParent(dogParent, true);
  if (camera) camera->setParent(cameraParent, true);
  // Left at its old value, PreviosPos would differ from the runner's position by the whole shift.
  mc->PreviosPos = runner.position();
}

// ============================================================================ routines

engine::Routine LevelManager::AddToPool(Handle<Object> block) {
  if (!block) co_return;
  if (block->getComponent<DontPoolThis>()) {
    // A block marked this way is destroyed a frame later and never reaches the pool.
    co_await engine::nextFrame();
    engine::destroy(block.get());
    co_return;
  }
  // The points are kept as handles because they may be destroyed during the waits below; plain
  // pointers would then be left dangling.
  std::vector<Handle<GroupPoint>> points;
  for (GroupPoint* p : block->getComponentsInChildren<GroupPoint>()) points.emplace_back(p);
  std::vector<Handle<GroupItemPoint>> items;
  for (GroupItemPoint* p : block->getComponentsInChildren<GroupItemPoint>()) items.emplace_back(p);
  // One spawn point cleared per frame.
  for (const Handle<GroupPoint>& p : points) {
    if (!p) continue;
    p->RemoveAllSubObject();
    co_await engine::nextFrame();
  }
  for (const Handle<GroupItemPoint>& p : items) {
    if (!p) continue;
    p->RemoveAllSubObject();
    co_await engine::nextFrame();
  }
  // The block itself may also have gone during those waits.
  if (!block) co_return;
  // The block is emptied and switched off before it joins the pool, so it can't be handed out
  // again while it is still being cleared.
  block->setActive(false);
  if (OBjectPooling* pool = _ObjectPooling.get()) pool->Pool.push_back(block);
}

const std::vector<engine::Template>* LevelManager::LevelBlockTemplates() const {
  if (!CurrentLevel) return nullptr;
  // Has to pick the same list as LoadStartUpBlocksLevel, because update() compares its size with
  // the number of blocks placed.
  if (const clsBlockLevelsWithCity* v = cityVariant()) return &v->blocks;
  return &CurrentLevel->LevelBlocks;
}

engine::Routine LevelManager::LoadStartUpBlocksLevel() {
  // Holds update() back until the last line of this routine.
  isLoadFinish = true;
  const clsBlockLevelsWithCity* variant = cityVariant();
  if (!variant && !CurrentLevel->BlockLevelWithCity.empty() && CityID != 0)
    LogFallbackOnce("no blocks of city " + std::to_string(CityID) + " in this level, using the level's own");
  const std::vector<engine::Template>& list = variant ? variant->blocks : CurrentLevel->LevelBlocks;
  OBjectPooling* pool = _ObjectPooling.get();
  auto preMake = [&](const engine::Template& tpl) {
    // Made like any copy: it wakes and its points place once, then it waits switched off.
    Object* copy = makeNamedCopy(tpl);
    if (!copy) return;
    copy->setActive(false);
    // The order of this list is the order of the street, as placeNextPreloaded walks it by index.
    PreLoadLevels.push_back(copy);
    if (pool) pool->Pool.push_back(copy);
    ++SpawnBlockCount;
  };
  for (const engine::Template& tpl : list) preMake(tpl);
  // Comes last, so the end block directly follows the level's own blocks.
  preMake(variant ? variant->EndBlock : CurrentLevel->EndBlock);

  const engine::Template& startTpl = variant ? variant->StartBlock : CurrentLevel->StartBlock;
  // The start block is not counted in NumberOfBlocksSpawned, which counts from the first level
  // block.
  if (Object* start = engine::instantiate(startTpl, Vec3(0, 0, 0))) BlocksInScene.push_back(start);

  int count = CurrentLevel->NumberOfBlocksToSpawn;
  // The list does not include the end block, so the limit keeps the start-up from placing it: a
  // request for 12 out of 10 places 10, and the end block is left to update().
  if (count > int(list.size())) {
    LogFallbackOnce("the level has fewer blocks than it places at the start");
    count = int(list.size());
  }
  for (int i = 0; i < count; ++i) {
    placeNextPreloaded();
    ++NumberOfBlocksSpawned;
    // Waits about a frame of game time between blocks, so they don't all wake at once.
    co_await engine::waitSeconds(engine::Time::deltaTime());
  }
  isLoadFinish = false;
}
