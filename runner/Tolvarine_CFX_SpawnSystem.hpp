#pragma once
// The scene's pool of effect copies: at start it makes the given number of switched-off
// copies of each effect template, and hands them out in turn. Templates come from the
// template library; a template's key is its library id (templates outside the library get no
// pool). Finished copies switch themselves off (Tolvarine_CFX_AutoDestructShuriken with
// OnlyDeactivate), so the same copies play again and again.
//
//   awake()  becomes `instance` (a second pool in the scene is warned about)
//   start()  preloads every template of objectsToPreload
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"

class Tolvarine_CFX_SpawnSystem : public engine::Component {
 public:
  static inline engine::Handle<Tolvarine_CFX_SpawnSystem> instance;

  std::vector<const engine::Template*> objectsToPreload;
  std::vector<int> objectsToPreloadTimes;
  bool hideObjectsInHierarchy = false;  // kept for the scene; there is no hierarchy view
  bool allObjectsLoaded = false;
  std::map<int, std::vector<engine::Handle<engine::Object>>> instantiatedObjects;
  std::map<int, int> poolCursors;
  engine::Logger log{"", true};  // the pool's three reports are always written

  void awake() override;
  void start() override;
  void onDestroy() override;

  // On `instance`; nothing without one.
  static void PreloadObject(const engine::Template* tpl, int poolSize);
  static engine::Object* GetNextObject(const engine::Template* tpl, bool activateObject = true);
  static void UnloadObjects(const engine::Template* tpl);
  static bool AllObjectsLoaded();

 private:
  void addObjectToPool(const engine::Template& tpl, int id, int count);
  engine::Object* getNext(const engine::Template* tpl, bool activateObject);
  void unload(const engine::Template* tpl);
};
