/*
 * Spreads the removal of a terrain piece over several frames. ClearTerrainFactory takes the
 * piece's elements, moves the piece from terrainsList to terrainsListToDel, and then releases the
 * elements one by one. ReStart raises versionForRoutine, and a routine that finds its own copy out
 * of date after a wait ends before it touches the lists again.
 */
#include "runner/TerrainElementFactory.hpp"

#include <algorithm>

void TerrainElementFactory::ReStart() {
  ++versionForRoutine;
  AbstractElementFactory::ReStart();
  currentTerrain = nullptr;
  for (auto& h : terrainsListToDel)
    if (auto* piece = dynamic_cast<SingleTerrainTag*>(h.get())) piece->RemakeAllElementsList();
}

void TerrainElementFactory::PutToFirstState(AbstractTag& tag) { park(tag, true); }

void TerrainElementFactory::DeleteOneFirstTerrain() { startRoutine(ClearTerrainFactory()); }

SingleTerrainTag* TerrainElementFactory::GetCurrentTerrainForZ() {
  // Filled on demand, so after a restart the first call picks the piece anew.
  if (!currentTerrain) currentTerrain = dynamic_cast<SingleTerrainTag*>(GetLastObject());
  return currentTerrain.get();
}

void TerrainElementFactory::SetNextCurrentTerrainNext() {
  int seen = 0;
  // Empty handles are not counted: with an empty one, A and B in the list, B becomes current.
  for (const auto& h : terrainsList)
    if (h && ++seen == 2) {
      currentTerrain = dynamic_cast<SingleTerrainTag*>(h.get());
      return;
    }
}

float TerrainElementFactory::GetCurTerrainCenter() {
  SingleTerrainTag* piece = GetCurrentTerrainForZ();
  return piece ? piece->obj().position().y : 0.0f;
}

engine::Routine TerrainElementFactory::ClearTerrainFactory() {
  const int version = versionForRoutine;
  AbstractTag* oldestTag = GetLastObject();
  if (!oldestTag) {
    co_await engine::nextFrame();
    co_return;
  }
  engine::Handle<AbstractTag> oldest = oldestTag;
  // The piece's elements move to the routine; the piece gets an empty list.
  std::unique_ptr<SingleTerrainTag::ElementList> taken;
  if (spareLists_.empty()) {
    taken = std::make_unique<SingleTerrainTag::ElementList>();
  } else {
    taken = std::move(spareLists_.back());
    spareLists_.pop_back();
  }
  // The swap comes before the first wait, so elements the piece receives later land in its new
  // list and are not deleted here.
  if (auto* piece = dynamic_cast<SingleTerrainTag*>(oldestTag)) taken->swap(piece->AllElements);
  co_await engine::nextFrame();
  if (version != versionForRoutine) co_return;

  // Looked up by handle after the wait, because the list may have changed in the meantime.
  auto it = std::find_if(terrainsList.begin(), terrainsList.end(), [&](const auto& h) { return h == oldest; });
  if (it != terrainsList.end()) terrainsList.erase(it);
  if (oldest) terrainsListToDel.push_back(oldest);
  co_await engine::nextFrame();
  if (version != versionForRoutine) co_return;

  for (size_t i = 0; i < taken->size(); ++i) {
    if (AbstractTag* element = (*taken)[i].get()) element->DeleteFromUsed();
    co_await engine::nextFrame();
    if (version != versionForRoutine) co_return;
  }
  taken->clear();
  spareLists_.push_back(std::move(taken));
  co_await engine::nextFrame();
}
