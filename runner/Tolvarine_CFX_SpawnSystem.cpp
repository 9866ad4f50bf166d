/*
 * Keeps the copies of each template in instantiatedObjects and the next position in poolCursors,
 * both under the same id. addObjectToPool creates the two entries and unload removes them
 * together. getNext walks a list in a circle; copies stay listed while they play, so nobody has to
 * give one back. The static calls forward to the pool in instance, and without one they do nothing
 * or return null or false.
 */
#include "runner/Tolvarine_CFX_SpawnSystem.hpp"

#include <string>

#include "engine/core/TemplateLibrary.hpp"
#include "runner/Tolvarine_CFX_AutoDestructShuriken.hpp"

namespace {
int idOf(const engine::Template* tpl) { return engine::TemplateLibrary::get().idOf(tpl); }
std::string nameOf(const engine::Template* tpl) { return tpl ? tpl->name : std::string("<none>"); }
}  // namespace

void Tolvarine_CFX_SpawnSystem::awake() {
  if (instance && instance.get() != this)
    log.warning("CFX_SpawnSystem: There should only be one instance of CFX_SpawnSystem per Scene!");
  instance = this;
}

void Tolvarine_CFX_SpawnSystem::start() {
  allObjectsLoaded = false;
  for (size_t i = 0; i < objectsToPreload.size(); ++i) {
    int count = 0;
    if (i < objectsToPreloadTimes.size()) {
      count = objectsToPreloadTimes[i];
    } else {
      // A count the scene forgot makes no copies rather than reading past the list.
      log.warning("CFX_SpawnSystem: no count for " + nameOf(objectsToPreload[i]) + ", none preloaded");
    }
    if (objectsToPreload[i]) addObjectToPool(*objectsToPreload[i], idOf(objectsToPreload[i]), count);
  }
  allObjectsLoaded = true;
}

void Tolvarine_CFX_SpawnSystem::onDestroy() {
  // Another pool may have taken over instance already, and the end of this one must not clear it.
  if (instance.get() == this) instance = nullptr;
}

void Tolvarine_CFX_SpawnSystem::addObjectToPool(const engine::Template& tpl, int id, int count) {
  if (id == 0) return;  // not a library template: it has no key
  auto& copies = instantiatedObjects[id];
  // An existing cursor is left alone, so adding copies to a pool in use does not restart its turn.
  poolCursors.try_emplace(id, 0);
  for (int i = 0; i < count; ++i) {
    engine::Object* copy = engine::instantiate(tpl);
    if (!copy) continue;
    copy->setActive(false);
    // A finisher that destroyed its copy would leave an empty handle in the pool, so each is set
    // to switch the copy off instead.
    for (auto* finisher : copy->getComponentsInChildren<Tolvarine_CFX_AutoDestructShuriken>(true))
      finisher->OnlyDeactivate = true;
    copies.push_back(copy);
  }
}

void Tolvarine_CFX_SpawnSystem::PreloadObject(const engine::Template* tpl, int poolSize) {
  if (Tolvarine_CFX_SpawnSystem* pool = instance.get(); pool && tpl) pool->addObjectToPool(*tpl, idOf(tpl), poolSize);
}

engine::Object* Tolvarine_CFX_SpawnSystem::GetNextObject(const engine::Template* tpl, bool activateObject) {
  Tolvarine_CFX_SpawnSystem* pool = instance.get();
  return pool ? pool->getNext(tpl, activateObject) : nullptr;
}

void Tolvarine_CFX_SpawnSystem::UnloadObjects(const engine::Template* tpl) {
  if (Tolvarine_CFX_SpawnSystem* pool = instance.get()) pool->unload(tpl);
}

bool Tolvarine_CFX_SpawnSystem::AllObjectsLoaded() {
  Tolvarine_CFX_SpawnSystem* pool = instance.get();
  return pool && pool->allObjectsLoaded;
}

engine::Object* Tolvarine_CFX_SpawnSystem::getNext(const engine::Template* tpl, bool activateObject) {
  const int id = idOf(tpl);
  auto it = instantiatedObjects.find(id);
  if (id == 0 || it == instantiatedObjects.end()) {
    engine::logError("[CFX_SpawnSystem.GetNextPoolObject()] Object hasn't been preloaded: " + nameOf(tpl) +
                " (ID:" + std::to_string(id) + ")");
    return nullptr;
  }
  auto& copies = it->second;
  // A template preloaded with a count of 0 has a list without copies, so the caller gets null and
  // no error is logged.
  if (copies.empty()) return nullptr;
  int& cursor = poolCursors[id];
  if (cursor >= int(copies.size())) cursor = 0;
  engine::Object* copy = copies[size_t(cursor)].get();
  // With three copies the cursor runs 0, 1, 2, 0. A copy that is still playing is handed out again
  // when its turn comes, and a destroyed one uses up its turn and gives null.
  if (++cursor >= int(copies.size())) cursor = 0;
  if (copy && activateObject) copy->setActive(true);
  return copy;
}

void Tolvarine_CFX_SpawnSystem::unload(const engine::Template* tpl) {
  const int id = idOf(tpl);
  auto it = instantiatedObjects.find(id);
  if (id == 0 || it == instantiatedObjects.end()) {
    log.warning("[CFX_SpawnSystem.removeObjectsFromPool()] There aren't any preloaded object for: " + nameOf(tpl) +
                " (ID:" + std::to_string(id) + ")");
    return;
  }
  auto& copies = it->second;
  // Copies that are still playing go too, since the pool does not track which are in use.
  while (!copies.empty()) {
    if (engine::Object* copy = copies.back().get()) engine::destroy(copy);
    copies.pop_back();
  }
  instantiatedObjects.erase(it);
  poolCursors.erase(id);
}
