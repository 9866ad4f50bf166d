#pragma once
// The streamer's pooled factory: objects made from the templates under `pathInResources`
// (looked up in the template library as pathInResources + "/" + name), kept in use (oldest
// first) or in the free pool, and reused by name before any template is loaded again. Pooled
// objects wait at the park position (-9999, -9999, -9999).
//
//   start()  splits preloadNames into terrain1 (at ',', line breaks and ' '; empty names kept)
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "runner/Abstract.hpp"

class AbstractTag;

class AbstractElementFactory : public Abstract {
 public:
  static inline const engine::Vec3 kParkPosition{-9999, -9999, -9999};
  // Splits a name list at every ',', line break and ' ', keeping the empty pieces.
  static std::vector<std::string> SplitNames(std::string_view list);

  std::string pathInResources;
  std::string preloadNames;
  std::vector<std::string> terrain1;
  bool namesSplit = false;
  std::vector<engine::Handle<AbstractTag>> terrainsList;       // in use, oldest first
  std::vector<engine::Handle<AbstractTag>> terrainsListToDel;  // the free pool
  engine::Logger log{"", true};

  void start() override;

  AbstractTag* GetLastObject() const;
  AbstractTag* GetLastAddedObject() const;
  void DeleteCurrent(AbstractTag* tag);
  void AddExtraObjectInPull() { GetNewObject(); }
  void AddExtraObjectInPullWithName(const std::string& name);

  virtual void ReStart();
  virtual void DeleteOneFirstTerrain();
  virtual void PutToFirstState(AbstractTag& tag);
  virtual engine::Object* GetNewObject();
  virtual void DestroyPullObjects();
  virtual void PreloadPullObjects();
  virtual engine::Object* GetNewObjectWithName(const std::string& name);
  virtual AbstractTag* addTagToObject(engine::Object& object);

 protected:
  void splitIfNeeded();
  const engine::Template* templateNamed(std::string_view name) const;
  // A new object from `tpl`, named `name`, tagged as this factory's.
  AbstractTag* make(const engine::Template& tpl, const std::string& name);
  static void park(AbstractTag& tag, bool resetRotation);
};
