#pragma once
// The streamer's factory of terrain pieces: besides the pools it knows the piece the traveller
// is on, and it clears the oldest piece over a few frames (the piece first, then its unique
// objects one per frame). A restart ends every clearing that is still running.
#include <memory>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"
#include "runner/AbstractElementFactory.hpp"
#include "runner/SingleTerrainTag.hpp"

class TerrainElementFactory : public AbstractElementFactory {
 public:
  engine::Handle<SingleTerrainTag> currentTerrain;
  int versionForRoutine = 0;

  void ReStart() override;
  void PutToFirstState(AbstractTag& tag) override;
  // Starts the clearing routine ClearTerrainFactory.
  void DeleteOneFirstTerrain() override;

  SingleTerrainTag* GetCurrentTerrainForZ();
  void SetNextCurrentTerrain(SingleTerrainTag* tag) { currentTerrain = tag; }
  // The second-oldest piece in use becomes current (with fewer than two, nothing changes).
  void SetNextCurrentTerrainNext();
  float GetCurTerrainCenter();

 private:
  engine::Routine ClearTerrainFactory();
  // Emptied element lists, kept for the next clearing so a long run stops allocating.
  std::vector<std::unique_ptr<SingleTerrainTag::ElementList>> spareLists_;
};
