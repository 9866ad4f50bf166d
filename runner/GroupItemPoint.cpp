/*
 * Chooses and places at most one pickup when the point is enabled. Special pickups are tried
 * first, gift box, then potion, then robot, and a placed one ends the attempt; otherwise a row of
 * the item table is drawn. The special flags live in LevelManager and the item records in
 * SpawnedItems, so all points of a run share the same limits.
 */
#include "runner/GroupItemPoint.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/platform/Random.hpp"
#include "runner/LevelManager.hpp"
#include "runner/MyCharacter.hpp"
#include "runner/OBjectPooling.hpp"

using engine::Object;

namespace {
engine::Random& rng() { return engine::app().service<engine::RandomService>().random(); }
int wholeMeters() { return int(std::floor(MyCharacter::MetersRun)); }
}  // namespace

void GroupItemPoint::RemoveAllSubObject() {
  for (Object* c : obj().children()) engine::destroy(c);
}

void GroupItemPoint::onEnable() {
  LevelManager* lm = LevelManager::Instance.get();
  if (!lm) return;
  if (lm->_InfinityMode) {
    RemoveAllSubObject();
    startRoutine(EndlessPlacement());
  } else {
    LevelPlacement();
  }
}

// Returns false for an unset template, which lets the caller go on to the next choice. The flag is
// raised before the object is taken, so other points stop offering this pickup.
bool GroupItemPoint::placeSpecial(LevelManager& lm, const engine::Template& tpl, bool& placedFlag, const char* what) {
  if (!tpl) {
    lm.LogFallbackOnce(std::string("no ") + what + " pickup set: skipped");
    return false;
  }
  placedFlag = true;
  OBjectPooling::TakeObject(tpl, obj(), false);
  return true;
}

void GroupItemPoint::LevelPlacement() {
  LevelManager* lm = LevelManager::Instance.get();
  // A level block is enabled when it is made and again when it joins the street; isLoaded makes
  // the second time do nothing.
  if (!lm || isLoaded) return;
  isLoaded = true;
  // The roll is 0 to 99, so below 10 is a 10 percent chance, rolled by each point until one
  // succeeds.
  if (!lm->isGiftBoxSpawned && rng().range(0, 100) < 10 && placeSpecial(*lm, lm->GiftBox, lm->isGiftBoxSpawned, "gift box"))
    return;
  if (!lm->isPotionSpawned && rng().range(0, 100) < 5 && lm->Potion) {
    placeSpecial(*lm, lm->Potion, lm->isPotionSpawned, "potion");
    return;
  }
  if (!lm->isRobotSpawned && rng().range(0, 100) < 10 && placeSpecial(*lm, lm->Robot, lm->isRobotSpawned, "robot"))
    return;
  if (lm->CurrentLevel) PlaceFromTable(lm->CurrentLevel->ItemManager, true);
}

engine::Routine GroupItemPoint::EndlessPlacement() {
  co_await engine::waitSeconds(0.2);
  // The manager is looked up again because it may have gone during the wait.
  LevelManager* lm = LevelManager::Instance.get();
  if (!lm) co_return;
  const int m = wholeMeters();
  if (!lm->isGiftBoxSpawned && m > lm->GiftBoxSpawnAt && placeSpecial(*lm, lm->GiftBox, lm->isGiftBoxSpawned, "gift box"))
    co_return;
  MyCharacter* mc = MyCharacter::Instance.get();
  if (m > 10000 && mc && mc->GiftCount == 0 && m > lm->GiftBoxSpawnAt2 && !lm->isGiftBoxSpawned2 &&
      placeSpecial(*lm, lm->GiftBox, lm->isGiftBoxSpawned2, "gift box"))
    co_return;
  if (!lm->isPotionSpawned && m > lm->PotionSpawnAt && lm->Potion) {
    placeSpecial(*lm, lm->Potion, lm->isPotionSpawned, "potion");
    co_return;
  }
  if (!lm->isRobotSpawned && m > lm->RobotSpawnAt && placeSpecial(*lm, lm->Robot, lm->isRobotSpawned, "robot"))
    co_return;
  if (!lm->CurrentItemsSettings) co_return;
  std::vector<clsItemsManagement> rows = lm->CurrentItemsSettings->Items;
  // Sorts a copy with the likeliest row first, because PlaceFromTable favours row 0. Rows of equal
  // percentage keep their table order.
  std::stable_sort(rows.begin(), rows.end(), [](const clsItemsManagement& a, const clsItemsManagement& b) {
    return a.SpawnPercentage > b.SpawnPercentage;
  });
  PlaceFromTable(rows, false);
}

void GroupItemPoint::PlaceFromTable(const std::vector<clsItemsManagement>& rows, bool levelMode) {
  const int n = int(rows.size());
  if (n == 0) return;
  engine::Random& random = rng();
  std::vector<int> remaining(static_cast<size_t>(n));
  std::iota(remaining.begin(), remaining.end(), 0);
  const clsItemsManagement* row = nullptr;
  for (int t = 0; t < n && !row; ++t) {
    const int pos = random.range(0, int(remaining.size()));
    const int index = remaining[size_t(pos)];
    remaining.erase(remaining.begin() + pos);
    // Half of the tries take row 0 whatever index was drawn. The drawn index is used up all the
    // same, so there are at most n tries.
    const clsItemsManagement& candidate = rows[size_t(random.range(0, 100) < 50 ? 0 : index)];
    const int c = random.range(0, 100);
    // With a percentage of 30, c from 0 to 30 passes and 31 to 99 fails. The runner must also be
    // strictly beyond StartAt.
    if (candidate.SpawnPercentage < c || float(candidate.StartAt) >= MyCharacter::MetersRun) continue;
    row = &candidate;
  }
  if (!row) return;

  auto record = std::find_if(SpawnedItems.begin(), SpawnedItems.end(),
                             [&](const clsSpawnedItems& s) { return s.ItemType == row->ItemType; });
  // The first item of a kind has no record yet, so neither limit applies to it.
  if (record == SpawnedItems.end()) {
    SpawnedItems.push_back({1, wholeMeters(), row->ItemType});
  } else {
    const float d = MyCharacter::MetersRun - float(record->LastSpawnPoint);
    // A limit of -1 is switched off. With MinDistance 50 and the last item at 100 m, 150 m is
    // still refused and anything beyond it is accepted.
    const bool distanceOk = row->MinDistance == -1 || float(row->MinDistance) < d;
    const bool countOk = row->Max == -1 || record->SpawnTimes < row->Max;
    const bool allowed = levelMode ? distanceOk && countOk
                                   : (row->Max == -1 && distanceOk) || (record->SpawnTimes < row->Max && row->MinDistance == -1);
    if (!allowed) return;
    ++record->SpawnTimes;
    record->LastSpawnPoint = wholeMeters();
  }
  if (row->Item) OBjectPooling::TakeObject(row->Item, obj(), false);
}
