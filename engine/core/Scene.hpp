#pragma once
// Scenes registered by name with a build index, each built by a function that creates its
// objects and sets their settings, the way a scene file would.
//
// A plain load replaces the current scene at the start of the next frame: every object not
// kept across loads is disabled and destroyed, then the new scene's objects are created, woken
// and enabled, and the active scene changes. An asynchronous load reports progress; with
// activation held back it stops at 0.9 until activation is allowed.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.hpp"

namespace engine {

class App;
class Object;

struct SceneInfo {
  std::string name;
  int buildIndex = -1;
  int id = 0;  // unique per load; 0 = no scene
  bool valid() const { return id != 0; }
  bool operator==(const SceneInfo& o) const { return id == o.id; }
};

enum class LoadPriority { Low, BelowNormal, Normal, High };

class AsyncLoad {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation = true;
  LoadPriority priority = LoadPriority::Normal;
  const std::string& sceneName() const { return name_; }

 private:
  friend class SceneManager;
  std::string name_;
  float progress_ = 0.0f;
  bool done_ = false;
  int framesLoading_ = 0;
};

class SceneManager {
 public:
  explicit SceneManager(App& app);

  using Builder = std::function<void()>;
  void registerScene(std::string name, int buildIndex, Builder build);
  bool hasScene(std::string_view name) const;
  bool hasScene(int buildIndex) const;
  int sceneCountInBuildSettings() const { return int(registered_.size()); }
  std::string sceneName(int buildIndex) const;

  // Plain loads: applied at the start of the next frame. Unknown scenes are logged and ignored.
  void loadScene(std::string_view name);
  void loadScene(int buildIndex);
  void reloadActiveScene() { loadScene(active_.buildIndex); }
  std::shared_ptr<AsyncLoad> loadSceneAsync(std::string_view name);
  std::shared_ptr<AsyncLoad> loadSceneAsync(int buildIndex);

  const SceneInfo& activeScene() const { return active_; }
  bool loading() const;

  // Raised after a load made the new scene active: (previous, new).
  Event<const SceneInfo&, const SceneInfo&> activeSceneChanged;
  Event<const SceneInfo&> sceneLoaded;

  void dontDestroyOnLoad(Object* object);
  // Moves a root object (from the kept set) into the active scene, so the next load removes it.
  void moveObjectToActiveScene(Object* object);

  // Frame step: completes a pending plain load, or advances the asynchronous ones.
  void processLoads();
  // Builds a scene at once (app start, tests).
  void loadNow(std::string_view name);

 private:
  struct Entry {
    std::string name;
    int buildIndex;
    Builder build;
  };
  const Entry* entry(std::string_view name) const;
  const Entry* entry(int buildIndex) const;
  void activate(const Entry& e);

  App& app_;
  std::deque<Entry> registered_;  // stable addresses: pending loads point into it
  SceneInfo active_;
  int nextId_ = 0;
  const Entry* pendingPlain_ = nullptr;
  std::deque<std::pair<const Entry*, std::shared_ptr<AsyncLoad>>> async_;
};

}  // namespace engine
