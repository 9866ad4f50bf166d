/*
 * Hands out terrain objects by recycling parked ones and instantiating a template when the pool
 * cannot serve. An object travels between two lists: GetNewObject and GetNewObjectWithName append
 * it to terrainsList, while DeleteCurrent, DeleteOneFirstTerrain and ReStart move it to
 * terrainsListToDel. New objects come from make, which attaches the tag that leads back to this
 * factory. Both lists hold handles that may be empty, so entries are checked or dropped before
 * they are dereferenced.
 */
#include "runner/AbstractElementFactory.hpp"

#include <algorithm>

#include "engine/core/TemplateLibrary.hpp"
#include "engine/platform/Random.hpp"
#include "runner/AbstractTag.hpp"

namespace {
engine::Random& rng() { return engine::app().service<engine::RandomService>().random(); }
// Keeps the order of the remaining entries, which matters for terrainsList, where the front is the
// oldest.
void dropEmpty(std::vector<engine::Handle<AbstractTag>>& list) {
  std::erase_if(list, [](const engine::Handle<AbstractTag>& h) { return !h; });
}
}  // namespace

std::vector<std::string> AbstractElementFactory::SplitNames(std::string_view list) {
  std::vector<std::string> out;
  size_t from = 0;
  // Runs one step past the last character so that the end closes the final piece: "a,,b" gives
  // "a", "" and "b", and an empty list gives one empty name.
  for (size_t i = 0; i <= list.size(); ++i)
    if (i == list.size() || list[i] == ',' || list[i] == '\n' || list[i] == ' ') {
      out.emplace_back(list.substr(from, i - from));
      from = i + 1;
    }
  return out;
}

void AbstractElementFactory::start() {
  if (!preloadNames.empty()) splitIfNeeded();
}

// Splits once only, so a later change to preloadNames is not picked up while namesSplit is set.
// Without preloadNames, terrain1 keeps whatever was put into it directly.
void AbstractElementFactory::splitIfNeeded() {
  if (namesSplit || preloadNames.empty()) return;
  terrain1 = SplitNames(preloadNames);
  namesSplit = true;
}

const engine::Template* AbstractElementFactory::templateNamed(std::string_view name) const {
  std::string path;
  path.reserve(pathInResources.size() + 1 + name.size());
  path.append(pathInResources).append("/").append(name);
  return engine::TemplateLibrary::get().find(path);
}

// Enters the object in neither list; that is left to the caller. The tag keeps the address of tpl,
// so the template has to outlive the object for GetNewObject to make another from it.
AbstractTag* AbstractElementFactory::make(const engine::Template& tpl, const std::string& name) {
  engine::Object* o = engine::instantiate(tpl);
  if (!o) return nullptr;
  o->setName(name);
  AbstractTag* tag = addTagToObject(*o);
  if (tag) tag->madeFrom = &tpl;
  return tag;
}

void AbstractElementFactory::park(AbstractTag& tag, bool resetRotation) {
  tag.obj().setPosition(kParkPosition);
  if (resetRotation) tag.obj().setRotation(engine::Quat(1, 0, 0, 0));
}

// Returns the first live entry, which is the oldest object in use; GetLastAddedObject searches
// from the other end.
AbstractTag* AbstractElementFactory::GetLastObject() const {
  for (const auto& h : terrainsList)
    if (h) return h.get();
  return nullptr;
}

AbstractTag* AbstractElementFactory::GetLastAddedObject() const {
  for (auto it = terrainsList.rbegin(); it != terrainsList.rend(); ++it)
    if (*it) return it->get();
  return nullptr;
}

// Moves the oldest live object to the free pool but leaves its position and parent as they are.
void AbstractElementFactory::DeleteOneFirstTerrain() {
  dropEmpty(terrainsList);
  if (terrainsList.empty()) return;
  terrainsListToDel.push_back(terrainsList.front());
  terrainsList.erase(terrainsList.begin());
}

// Also accepts a tag that is not in terrainsList and then just pools it. The object is detached
// but not moved to the park position here.
void AbstractElementFactory::DeleteCurrent(AbstractTag* tag) {
  if (!tag) return;
  auto it = std::find_if(terrainsList.begin(), terrainsList.end(), [&](const auto& h) { return h.get() == tag; });
  if (it != terrainsList.end()) terrainsList.erase(it);
  terrainsListToDel.push_back(tag);
  tag->obj().setParent(nullptr);
}

// Empty handles go first because park dereferences each entry. The tags' own ReStart is not called
// here; it runs when an object is handed out again.
void AbstractElementFactory::ReStart() {
  dropEmpty(terrainsListToDel);
  dropEmpty(terrainsList);
  for (auto& h : terrainsListToDel) park(*h, false);
  for (auto& h : terrainsList) {
    park(*h, false);
    terrainsListToDel.push_back(h);
  }
  terrainsList.clear();
}

void AbstractElementFactory::PutToFirstState(AbstractTag& tag) {
  park(tag, true);
  tag.ReStart();
}

// Instantiates only when the free pool has no live object. The result is last in terrainsList and
// still at the park position, so the caller has to place it; null means that nothing could be
// made.
engine::Object* AbstractElementFactory::GetNewObject() {
  dropEmpty(terrainsListToDel);
  if (!terrainsListToDel.empty()) {
    // The draw serves directly as an index, so it relies on range excluding its upper bound: 3
    // parked objects must give 0, 1 or 2.
    const size_t i = size_t(rng().range(0, int(terrainsListToDel.size())));
    AbstractTag* tag = terrainsListToDel[i].get();
    terrainsListToDel.erase(terrainsListToDel.begin() + long(i));
    PutToFirstState(*tag);
    terrainsList.push_back(tag);
    return tag->object();
  }
  splitIfNeeded();
  AbstractTag* made = nullptr;
  if (terrain1.empty()) {
    // No names: another of an object in use, under its name.
    dropEmpty(terrainsList);
    if (terrainsList.empty()) return nullptr;  // nothing to pick
    AbstractTag* model = terrainsList[size_t(rng().range(0, int(terrainsList.size())))].get();
    // Made from the recorded template, not from the live model, so changes the model went through
    // in use are not carried over.
    if (model->madeFrom) made = make(*model->madeFrom, model->obj().name());
  } else {
    const std::string& name = terrain1[size_t(rng().range(0, int(terrain1.size())))];
    if (const engine::Template* tpl = templateNamed(name)) made = make(*tpl, name);
  }
  if (!made) return nullptr;
  PutToFirstState(*made);
  terrainsList.push_back(made);
  return made->object();
}

// Reuse depends on the object still bearing the name that make gave it. A template is looked up
// only when no parked object matches.
engine::Object* AbstractElementFactory::GetNewObjectWithName(const std::string& name) {
  AbstractTag* found = nullptr;
  for (auto it = terrainsListToDel.begin(); it != terrainsListToDel.end(); ++it)
    if (*it && (*it)->obj().name() == name) {
      found = it->get();
      // The tag is read before the erase, which invalidates the iterator, so the loop has to end
      // in this branch.
      terrainsListToDel.erase(it);
      PutToFirstState(*found);
      break;
    }
  if (!found)
    if (const engine::Template* tpl = templateNamed(name)) {
      found = make(*tpl, name);
      if (found) PutToFirstState(*found);
    }
  if (!found) {
    log("NUUUUUUUUUUUUUL factory=" + obj().name() + "name= " + name);
    return nullptr;
  }
  terrainsList.push_back(found);
  return found->object();
}

// Destroys the objects in use as well as the parked ones.
void AbstractElementFactory::DestroyPullObjects() {
  for (auto* list : {&terrainsList, &terrainsListToDel}) {
    for (auto& h : *list)
      if (h) engine::destroy(h->object());
    list->clear();
  }
}

// Parks one object per entry of terrain1, so a name listed twice gets two copies, and a second
// call adds a whole further set.
void AbstractElementFactory::PreloadPullObjects() {
  splitIfNeeded();
  for (const std::string& name : terrain1) {
    const engine::Template* tpl = templateNamed(name);
    if (!tpl) continue;
    if (AbstractTag* tag = make(*tpl, name)) {
      tag->obj().setPosition(kParkPosition);
      terrainsListToDel.push_back(tag);
    }
  }
}

// Names outside terrain1 are ignored, which is why the list has to be split first.
void AbstractElementFactory::AddExtraObjectInPullWithName(const std::string& name) {
  splitIfNeeded();
  if (std::find(terrain1.begin(), terrain1.end(), name) == terrain1.end()) return;
  if (const engine::Template* tpl = templateNamed(name))
    if (AbstractTag* tag = make(*tpl, name)) terrainsListToDel.push_back(tag);
}

// Reuses a tag the object already carries and adds one only if there is none; either way the tag
// then points to this factory.
AbstractTag* AbstractElementFactory::addTagToObject(engine::Object& object) {
  AbstractTag* tag = object.getComponent<AbstractTag>();
  if (!tag) tag = object.addComponent<AbstractTag>();
  if (tag) tag->addFactory(this);
  return tag;
}
