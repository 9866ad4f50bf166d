/*
 * Lays road pieces end to end and sets objects at the markers on them. AddNextTerrain starts the
 * routine AddObjects, which gets a piece from AddTerrain, places it at the end of the newest one
 * and passes it to addDynamicByMarkers. The flag handed along sets the pace: 0 does the whole step
 * at once, another value spreads it over frames. init must make the factories and split the names
 * before the first step. TryAddTerrrain learns through laid_ whether its step placed a piece.
 */
#include "runner/WorldFactoryForward.hpp"

#include "engine/core/Time.hpp"

void WorldFactoryForward::start() { init(); }

void WorldFactoryForward::update() { obj().translate(engine::Vec3(0, 0, 20 * engine::Time::deltaTime()), true); }

void WorldFactoryForward::init() {
  if (terrainFactory)
    if (engine::Object* o = engine::instantiate(terrainFactory)) terrainElementFactory = o->getComponent<TerrainElementFactory>();
  if (UniqueFactory)
    if (engine::Object* o = engine::instantiate(UniqueFactory)) uniqueElementFactory = o->getComponent<AbstractElementFactory>();
  Parse();
  // With 3 this lays 4 pieces. Flag 0 finishes each step before the next one looks for the end of
  // the newest piece.
  for (int i = 0; i < numberOfTerrains + 1; ++i) AddNextTerrain(0);
}

void WorldFactoryForward::Parse() {
  if (roadParsed) return;
  roadTerrainsNames = AbstractElementFactory::SplitNames(RoadTerrains);
  roadParsed = true;
}

void WorldFactoryForward::AddNextTerrain(int FlagRoutine) { startRoutine(AddObjects(FlagRoutine)); }

engine::Object* WorldFactoryForward::AddTerrain() {
  TerrainElementFactory* terrain = terrainElementFactory.get();
  if (!terrain || roadTerrainsNames.empty()) return nullptr;
  if (currentRoadPos >= int(roadTerrainsNames.size())) currentRoadPos = 0;
  engine::Object* piece = terrain->GetNewObjectWithName(roadTerrainsNames[size_t(currentRoadPos)]);
  // Moves on even when no piece was made, so a name that fails is passed over at the next step
  // instead of being tried again at once.
  ++currentRoadPos;
  return piece;
}

void WorldFactoryForward::TryAddTerrrain() {
  TerrainElementFactory* terrain = terrainElementFactory.get();
  if (!terrain) return;
  terrain->SetNextCurrentTerrainNext();
  // Cleared first: a piece left over from an earlier step would pass for a new one below and cost
  // the road its oldest piece.
  laid_ = nullptr;
  AddNextTerrain(1);  // places the piece at once
  // The oldest piece goes only once a new one lies: a road name that cannot be made keeps
  // every piece, so the road never runs out.
  if (laid_) terrain->DeleteOneFirstTerrain();
}

void WorldFactoryForward::DeleteOneFirstTerrain() {
  if (TerrainElementFactory* terrain = terrainElementFactory.get()) terrain->DeleteOneFirstTerrain();
}

engine::Vec3 WorldFactoryForward::GetCurTerrainEnd() {
  TerrainElementFactory* terrain = terrainElementFactory.get();
  SingleTerrainTag* piece = terrain ? terrain->GetCurrentTerrainForZ() : nullptr;
  if (!piece) return engine::Vec3(0);
  engine::Object* end = piece->obj().findChild("EndOfTerrain");
  return end ? end->position() : piece->obj().position();
}

engine::Routine WorldFactoryForward::AddObjects(int FlagRoutine) {
  TerrainElementFactory* terrain = terrainElementFactory.get();
  if (!terrain) co_return;
  engine::Vec3 end(0);
  // Read before AddTerrain makes the new piece, so the end is that of the road already lying. With
  // no piece yet, the road starts at the origin.
  if (AbstractTag* newest = terrain->GetLastAddedObject()) {
    engine::Object* mark = newest->obj().findChild("EndOfTerrain");
    end = mark ? mark->position() : newest->obj().position();
  }
  engine::Object* piece = AddTerrain();
  if (!piece) co_return;  // nothing laid for this step
  laid_ = piece;
  engine::Handle<SingleTerrainTag> tag = piece->getComponent<SingleTerrainTag>();
  const float size = tag ? tag->sizeOfPlane : 0.0f;
  // Half the length is added because the position is the piece's middle: an end at z 100 and a
  // size of 40 give z 120. Without a tag the size counts as 0.
  piece->setPosition(engine::Vec3(end.x, end.y, end.z + size * 0.5f));
  engine::Handle<engine::Object> pieceHandle = piece;
  if (FlagRoutine) co_await engine::nextFrame();
  if (pieceHandle) startRoutine(addDynamicByMarkers(pieceHandle, tag, FlagRoutine));
  if (FlagRoutine) co_await engine::nextFrame();
}

namespace {
// The object and everything below it, itself first (inactive ones too).
void listTree(engine::Object& root, std::vector<engine::Handle<engine::Object>>& out) {
  out.push_back(&root);
  for (engine::Object* c : root.children()) listTree(*c, out);
}
}  // namespace

engine::Routine WorldFactoryForward::addDynamicByMarkers(engine::Handle<engine::Object> piece,
                                                         engine::Handle<SingleTerrainTag> tag, int FlagRoutine) {
  if (!piece) co_return;
  std::unique_ptr<Scratch> all = takeScratch();
  std::unique_ptr<Scratch> containers = takeScratch();
  listTree(*piece, *all);
  for (size_t i = 0; i < all->size(); ++i) {
    if (engine::Object* o = (*all)[i].get(); o && o->name() == "UniqueObjectPool") containers->push_back(o);
    // Waits after entries 0, 50, 100 and so on. Objects may go meanwhile, which is why the lists
    // hold handles and each is checked again.
    if (FlagRoutine && i % 50 == 0) co_await engine::nextFrame();
  }
  for (size_t c = 0; c < containers->size(); ++c) {
    engine::Object* container = (*containers)[c].get();
    if (!container) continue;
    all->clear();
    listTree(*container, *all);
    // Entry 0 is the container itself, not a marker.
    for (size_t i = 1; i < all->size(); ++i) {
      engine::Object* marker = (*all)[i].get();
      if (!marker || marker->name().find("IgnoreContainer") != std::string::npos) continue;
      addOneUniqueAtMarker(*marker, tag.get());
      if (FlagRoutine && i % 2 == 0) co_await engine::nextFrame();
    }
  }
  giveBack(std::move(all));
  giveBack(std::move(containers));
  if (FlagRoutine) co_await engine::nextFrame();
}

void WorldFactoryForward::addOneUniqueAtMarker(engine::Object& marker, SingleTerrainTag* tag) {
  AbstractElementFactory* unique = uniqueElementFactory.get();
  engine::Object* o = unique ? unique->GetNewObjectWithName(marker.name()) : nullptr;
  if (!o) {
    log("Object Not Found - " + marker.name());
    return;
  }
  o->setPosition(marker.position());
  o->setRotation(marker.rotation());
  if (tag)
    if (auto* element = o->getComponent<AbstractTag>()) tag->PushToAllElements(element);
}

// Each routine holds two lists of its own across its waits, so routines that overlap never share
// one.
std::unique_ptr<WorldFactoryForward::Scratch> WorldFactoryForward::takeScratch() {
  if (spare_.empty()) return std::make_unique<Scratch>();
  std::unique_ptr<Scratch> list = std::move(spare_.back());
  spare_.pop_back();
  return list;
}

void WorldFactoryForward::giveBack(std::unique_ptr<Scratch> list) {
  list->clear();
  spare_.push_back(std::move(list));
}
