// The menu's backdrop: a street of the three cities streaming past the camera. The pieces are
// the cities' ground, 50 long and centred on their own position; their trees, lanterns,
// cypresses and columns stand at "UniqueObjectPool" markers and come from the props' pool.
#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/TemplateLibrary.hpp"
#include "runner/MoveForward.hpp"
#include "runner/SingleTerrainTag.hpp"
#include "runner/TerrainElementFactory.hpp"
#include "runner/WorldFactoryForward.hpp"
#include "scenes/game/GameParts.hpp"

namespace scenes::game {
namespace {

using engine::Object;
using engine::Template;
using engine::Vec3;

constexpr const char* kPieces = "MenuStreet";
constexpr const char* kProps = "MenuProps";

// A piece of `city`'s street with markers for `prop` along both pavements.
Template piece(const std::string& name, int city, int look, const char* prop) {
  return {name, [city, look, prop](Object& o) {
            o.addComponent<SingleTerrainTag>()->sizeOfPlane = kBlockLength;
            Object* ground = Object::create("Ground", &o);
            ground->setLocalPosition(Vec3(0, 0, -kBlockLength / 2));
            groundOf(*ground, look, city);
            Object::create("EndOfTerrain", &o)->setLocalPosition(Vec3(0, 0, kBlockLength / 2));
            Object* markers = Object::create("UniqueObjectPool", &o);
            for (float sign : {-1.0f, 1.0f})
              for (float z : {-17.0f, 0.0f, 17.0f})
                {
                  Object* m = Object::create(prop, markers);
                  m->setLocalPosition(Vec3(sign * 7.2f, 0, z));
                  if (sign < 0) m->setLocalEulerAngles(Vec3(0, 180, 0));  // facing the road
                }
          }};
}

void registerPieces() {
  auto& lib = engine::TemplateLibrary::get();
  lib.add(std::string(kPieces) + "/Sunny", piece("Sunny", 0, 0, "Tree"));
  lib.add(std::string(kPieces) + "/Sunny Market", piece("Sunny Market", 0, 2, "Lamp"));
  lib.add(std::string(kPieces) + "/Lantern Lane", piece("Lantern Lane", 1, 0, "Lantern"));
  lib.add(std::string(kPieces) + "/Pagoda Row", piece("Pagoda Row", 1, 2, "Lantern"));
  lib.add(std::string(kPieces) + "/Cypress Way", piece("Cypress Way", 2, 1, "Cypress"));
  lib.add(std::string(kPieces) + "/Piazza", piece("Piazza", 2, 0, "Column"));
  // Props stand on the pavement with their foot at the road's level.
  const auto prop = [](void (*make)(Object*, float, float)) {
    return [make](Object& o) { make(&o, 0, 0); };
  };
  lib.add(std::string(kProps) + "/Tree", {"Tree", prop(streetTree)});
  lib.add(std::string(kProps) + "/Lamp", {"Lamp", prop(streetLamp)});
  lib.add(std::string(kProps) + "/Lantern", {"Lantern", prop(cityLantern)});
  lib.add(std::string(kProps) + "/Cypress", {"Cypress", prop(cityCypress)});
  lib.add(std::string(kProps) + "/Column", {"Column", prop(cityColumn)});
}

}  // namespace

WorldFactoryForward* buildMenuBackdrop(Object& traveller) {
  registerPieces();
  Object* world = Object::create("WorldFactory");
  world->setActive(false);
  auto* streamer = world->addComponent<WorldFactoryForward>();
  streamer->RoadTerrains = "Sunny,Lantern Lane,Cypress Way,Sunny Market,Pagoda Row,Piazza";
  streamer->numberOfTerrains = 4;
  streamer->terrainFactory = {"TerrainFactory", [](Object& o) {
                                o.addComponent<TerrainElementFactory>()->pathInResources = kPieces;
                              }};
  streamer->UniqueFactory = {"UniqueFactory", [](Object& o) {
                               o.addComponent<AbstractElementFactory>()->pathInResources = kProps;
                             }};
  world->setActive(true);
  traveller.addComponent<MoveForward>();
  return streamer;
}

}  // namespace scenes::game
