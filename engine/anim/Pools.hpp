#pragma once
// The object-pool service: named pools of reusable template copies (SpawnPool), made on first
// use and kept for the life of the app; each pool's free copies live under a root object of
// the active scene, so a scene load clears them with the scene.
//
//   Pools& pools = Pools::current();
//   Object* ring = pools.spawn("Rings", ringTemplate, point->position(), point->rotation());
//   ...
//   if (pools.isSpawned("Rings", ring)) pools.despawn("Rings", ring);
//
// The service has no per-frame work.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/anim/SpawnPool.hpp"
#include "engine/core/App.hpp"

namespace engine {

class Pools final : public Service {
 public:
  explicit Pools(App& app);
  ~Pools() override;

  // The current app's pool service.
  static Pools& current();

  // The pool of that name, made empty on first use.
  SpawnPool& pool(std::string_view name);
  // The pool of that name when it exists, else null.
  SpawnPool* findPool(std::string_view name) const;
  bool hasPool(std::string_view name) const { return findPool(name) != nullptr; }

  // Shorthands on the pool of that name (see SpawnPool).
  Object* spawn(std::string_view pool, const Template& tpl, const Vec3& position,
                const Quat& rotation = Quat(1, 0, 0, 0), Object* parent = nullptr);
  bool despawn(std::string_view pool, Object* instance);
  // False for an unknown pool.
  bool isSpawned(std::string_view pool, const Object* instance) const;
  void prefill(std::string_view pool, const Template& tpl, int count);
  // 0 for an unknown pool.
  std::uint64_t spawnSerial(std::string_view pool, const Object* instance) const;

 private:
  std::unordered_map<std::string, std::unique_ptr<SpawnPool>> pools_;
};

}  // namespace engine
