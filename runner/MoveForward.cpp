/*
 * Movement and terrain growth both depend on the handle start() resolves; until then update()
 * returns early.
 */
#include "runner/MoveForward.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "runner/WorldFactoryForward.hpp"

void MoveForward::start() {
  if (!worldFactoryScript)
    if (engine::Object* world = engine::find("/WorldFactory")) worldFactoryScript = world->getComponent<WorldFactoryForward>();
}

void MoveForward::update() {
  WorldFactoryForward* world = worldFactoryScript.get();
  TerrainElementFactory* terrain = world ? world->terrainElementFactory.get() : nullptr;
  if (!terrain || !terrain->GetCurrentTerrainForZ()) return;
  obj().translate(engine::Vec3(0, 0, 20 * engine::Time::deltaTime()));
  // With the current end at z 100, a piece is requested once the position exceeds 120; exactly 120
  // is not enough.
  if (obj().position().z > world->GetCurTerrainEnd().z + 20) world->TryAddTerrrain();
}
