#pragma once
// One named pool of reusable template copies (see Pools.hpp for the service that holds them).
//
// - spawn: takes a free instance of the template (told apart by the template's name) or, when
//   none is free, makes a new one with instantiate; places it at the position and rotation,
//   under `parent` (none: a root of the active scene) and activates it, so its onEnable runs
//   again on every reuse (awake and start only once in its life).
// - despawn: deactivates a spawned instance (its onDisable runs, its routines stop) and moves it
//   under the pool's root object, an inactive object of the active scene, ready for reuse.
// - prefill: makes copies under the root ahead of time; they wake only when first spawned.
// - Instances destroyed by anyone else, or with their scene, are simply forgotten; when the
//   root itself went with a scene load, the next use makes a new one.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"

namespace engine {

class SpawnPool {
 public:
  explicit SpawnPool(std::string name);
  SpawnPool(const SpawnPool&) = delete;
  SpawnPool& operator=(const SpawnPool&) = delete;

  const std::string& name() const { return name_; }

  // An active instance of `tpl` at the given place; null only when the template makes nothing.
  Object* spawn(const Template& tpl, const Vec3& position, const Quat& rotation = Quat(1, 0, 0, 0),
                Object* parent = nullptr);
  // Returns a spawned instance; false (and a warning) when `instance` is not one of this pool's
  // live spawned instances, which are then left alone.
  bool despawn(Object* instance);
  // Every live spawned instance back to the pool, oldest first.
  void despawnAll();
  // True while `instance` is alive and spawned from this pool (false once despawned).
  bool isSpawned(const Object* instance) const;
  // A number new at every spawn of `instance` (never 0), 0 while it is not spawned: tells one
  // spawn of a reused copy from the next.
  std::uint64_t spawnSerial(const Object* instance) const;

  // Makes free copies of `tpl` until it has at least `count` instances, spawned or free.
  void prefill(const Template& tpl, int count);

  size_t spawnedCount() const;
  size_t freeCount(std::string_view templateName) const;
  // The inactive object the free instances wait under (made on first use).
  Object* root();

 private:
  struct Spawned {
    Handle<Object> object;
    std::string templateName;
    std::uint64_t order;  // spawn order, for despawnAll
  };
  std::vector<Handle<Object>>& freeList(const std::string& templateName);
  void forgetDead();
  void track(Object* instance, const std::string& templateName);

  std::string name_;
  Handle<Object> root_;
  std::unordered_map<std::string, std::vector<Handle<Object>>> free_;  // by template name
  // By address, so that asking about an object that is already gone never touches it.
  std::unordered_map<const Object*, Spawned> spawned_;
  // Entries of returned instances, kept for the next spawn: taking and returning go on all
  // game long and then allocate nothing.
  std::vector<std::unordered_map<const Object*, Spawned>::node_type> spareEntries_;
  std::uint64_t nextOrder_ = 0;
};

}  // namespace engine
