#pragma once
// The endless terrain streamer, on the top-level object "WorldFactory": it lays the pieces
// named by RoadTerrains end to end along z (in that order, round and round), fills each
// piece's "UniqueObjectPool" markers with unique objects, and lays a new piece whenever the
// traveller (MoveForward) has passed the current one, clearing the oldest.
//
//   start()   init: makes the two factories and lays numberOfTerrains + 1 pieces at once
//   update()  moves this object 20 units per second of game time along its own z axis
//
// While playing, the work of a new piece is spread over frames: one frame per 50 transforms
// scanned and one per two markers filled.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "runner/Abstract.hpp"
#include "runner/TerrainElementFactory.hpp"

class WorldFactoryForward : public Abstract {
 public:
  engine::Template terrainFactory;  // a template carrying a TerrainElementFactory
  engine::Template UniqueFactory;   // a template carrying an AbstractElementFactory
  std::string RoadTerrains;
  int numberOfTerrains = 3;
  std::vector<std::string> roadTerrainsNames;
  bool roadParsed = false;
  int currentRoadPos = 0;
  engine::Handle<TerrainElementFactory> terrainElementFactory;
  engine::Handle<AbstractElementFactory> uniqueElementFactory;
  engine::Logger log{"", true};

  void start() override;
  void update() override;

  void init();
  void Parse();
  void AddNextTerrain(int FlagRoutine);
  // The next road piece from the terrain factory, or none when it cannot be made.
  engine::Object* AddTerrain();
  void TryAddTerrrain();
  void DeleteOneFirstTerrain();
  engine::Vec3 GetCurTerrainEnd();

 private:
  using Scratch = std::vector<engine::Handle<engine::Object>>;
  engine::Routine AddObjects(int FlagRoutine);
  engine::Routine addDynamicByMarkers(engine::Handle<engine::Object> piece, engine::Handle<SingleTerrainTag> tag,
                                      int FlagRoutine);
  void addOneUniqueAtMarker(engine::Object& marker, SingleTerrainTag* tag);
  // Lists of the routines, kept between pieces so laying one allocates nothing once warm.
  std::unique_ptr<Scratch> takeScratch();
  void giveBack(std::unique_ptr<Scratch> list);

  std::vector<std::unique_ptr<Scratch>> spare_;
  engine::Handle<engine::Object> laid_;  // the piece the last AddObjects placed
};
