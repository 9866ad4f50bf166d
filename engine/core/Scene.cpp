/*
 * Keeps the list of loadable scenes and swaps the active one. Load requests only record what is
 * wanted; processLoads then carries out a plain load or advances the oldest asynchronous one, and
 * both end in activate. That destroys the old scene's objects, gives the new scene an id, runs its
 * builder and raises the events. Kept objects survive because their root carries kKeptSceneId,
 * which no load hands out, as ids count up from 1.
 */
#include "engine/core/Scene.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"

namespace engine {

namespace {
constexpr int kKeptSceneId = -1;
// Frames an asynchronous load takes to reach 0.9, by priority (background loads go slower).
int framesToLoad(LoadPriority p) {
  switch (p) {
    case LoadPriority::Low: return 4;
    case LoadPriority::BelowNormal: return 3;
    case LoadPriority::Normal: return 2;
    case LoadPriority::High: return 1;
  }
  return 2;
}
}  // namespace

SceneManager::SceneManager(App& app) : app_(app) {}

void SceneManager::registerScene(std::string name, int buildIndex, Builder build) {
  for (auto& e : registered_)
    if (e.name == name || e.buildIndex == buildIndex) {
      logWarning("scene '" + name + "' registered twice; the later one wins");
      // Overwrites the element in place, so a pending load that points to it stays valid and
      // builds the later version.
      e = Entry{std::move(name), buildIndex, std::move(build)};
      return;
    }
  registered_.push_back(Entry{std::move(name), buildIndex, std::move(build)});
}

const SceneManager::Entry* SceneManager::entry(std::string_view name) const {
  for (const auto& e : registered_)
    if (e.name == name) return &e;
  return nullptr;
}
const SceneManager::Entry* SceneManager::entry(int buildIndex) const {
  for (const auto& e : registered_)
    if (e.buildIndex == buildIndex) return &e;
  return nullptr;
}
bool SceneManager::hasScene(std::string_view name) const { return entry(name) != nullptr; }
bool SceneManager::hasScene(int buildIndex) const { return entry(buildIndex) != nullptr; }
std::string SceneManager::sceneName(int buildIndex) const {
  const Entry* e = entry(buildIndex);
  return e ? e->name : std::string();
}

void SceneManager::loadScene(std::string_view name) {
  if (const Entry* e = entry(name))
    pendingPlain_ = e;
  else
    logError("Scene '" + std::string(name) + "' couldn't be loaded because it is not in the build list");
}
void SceneManager::loadScene(int buildIndex) {
  if (const Entry* e = entry(buildIndex))
    pendingPlain_ = e;
  else
    logError("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded: not in the build list");
}

std::shared_ptr<AsyncLoad> SceneManager::loadSceneAsync(std::string_view name) {
  const Entry* e = entry(name);
  if (!e) {
    logError("Scene '" + std::string(name) + "' couldn't be loaded because it is not in the build list");
    return nullptr;
  }
  auto op = std::make_shared<AsyncLoad>();
  op->name_ = e->name;
  async_.emplace_back(e, op);
  return op;
}
std::shared_ptr<AsyncLoad> SceneManager::loadSceneAsync(int buildIndex) {
  const Entry* e = entry(buildIndex);
  if (!e) {
    logError("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded: not in the build list");
    return nullptr;
  }
  return loadSceneAsync(e->name);
}

bool SceneManager::loading() const { return pendingPlain_ != nullptr || !async_.empty(); }

// Marks the root, since a load checks the scene id of root objects only: keeping a child keeps its
// whole tree.
void SceneManager::dontDestroyOnLoad(Object* object) { object->root()->sceneId_ = kKeptSceneId; }

void SceneManager::moveObjectToActiveScene(Object* object) {
  if (object->parent()) {
    logWarning("only root objects can move between scenes: '" + object->name() + "'");
    return;
  }
  object->sceneId_ = active_.id;
}

void SceneManager::activate(const Entry& e) {
  World& world = app_.world();
  // A copy, because active_ is overwritten below and activeSceneChanged still needs the old value.
  const SceneInfo previous = active_;
  // Only one scene is loaded at a time: everything not kept goes, also what was made before
  // the first scene.
  world.destroyObjectsOutside(kKeptSceneId);
  // Set between the destroys and the build: onDestroy handlers still see the old scene, while
  // createObject stamps new objects with the new id. Reloading the same scene also yields a fresh
  // id.
  active_ = SceneInfo{e.name, e.buildIndex, ++nextId_};
  app_.time().sceneLoadTime = app_.time().time;
  world.beginBuild();
  if (e.build) e.build();
  world.endBuild();
  sceneLoaded.raise(active_);
  activeSceneChanged.raise(previous, active_);
}

void SceneManager::loadNow(std::string_view name) {
  if (const Entry* e = entry(name)) activate(*e);
  else logError("Scene '" + std::string(name) + "' couldn't be loaded because it is not in the build list");
}

void SceneManager::processLoads() {
  if (const Entry* e = pendingPlain_) {
    // Cleared before activating, so a loadScene called while this scene builds is kept for the
    // next call.
    pendingPlain_ = nullptr;
    activate(*e);
    return;
  }
  // Asynchronous loads complete one at a time, in the order they were asked for.
  if (async_.empty()) return;
  auto [e, op] = async_.front();
  if (op->progress_ < 0.9f) {
    op->framesLoading_++;
    // With Normal priority progress reads 0.45 after the first call and 0.9 after the second; Low
    // takes four calls. Activation can follow in the same call that reaches 0.9.
    op->progress_ = std::min(0.9f, 0.9f * float(op->framesLoading_) / float(framesToLoad(op->priority)));
  }
  if (op->progress_ >= 0.9f && op->allowSceneActivation) {
    // op is a copy of the shared pointer, so it outlives the pop even if the caller dropped
    // theirs.
    async_.pop_front();
    activate(*e);
    op->progress_ = 1.0f;
    op->done_ = true;
  }
}

}  // namespace engine
