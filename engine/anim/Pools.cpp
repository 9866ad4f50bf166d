/*
 * Maps names to pools and forwards each call to the pool found. Spawning and prefilling create a
 * missing pool; returning and querying only look it up, so a mistyped name there leaves no empty
 * pool behind.
 */
#include "engine/anim/Pools.hpp"

#include "engine/core/Log.hpp"

namespace engine {

Pools::Pools(App&) {}
Pools::~Pools() = default;

Pools& Pools::current() { return App::current().service<Pools>(); }

SpawnPool& Pools::pool(std::string_view name) {
  auto it = pools_.find(std::string(name));
  if (it != pools_.end()) return *it->second;
  auto made = std::make_unique<SpawnPool>(std::string(name));
  // Taken before the pointer is moved into the map; the pool itself stays put on the heap, so the
  // reference outlives later rehashing.
  SpawnPool& ref = *made;
  pools_.emplace(std::string(name), std::move(made));
  return ref;
}

SpawnPool* Pools::findPool(std::string_view name) const {
  auto it = pools_.find(std::string(name));
  return it == pools_.end() ? nullptr : it->second.get();
}

Object* Pools::spawn(std::string_view pool, const Template& tpl, const Vec3& position, const Quat& rotation,
                     Object* parent) {
  // The parameter hides the method of the same name, hence the explicit this.
  return this->pool(pool).spawn(tpl, position, rotation, parent);
}

bool Pools::despawn(std::string_view pool, Object* instance) {
  SpawnPool* p = findPool(pool);
  if (!p) {
    logWarning("Pool '" + std::string(pool) + "' does not exist; nothing returned");
    return false;
  }
  return p->despawn(instance);
}

bool Pools::isSpawned(std::string_view pool, const Object* instance) const {
  const SpawnPool* p = findPool(pool);
  return p && p->isSpawned(instance);
}

std::uint64_t Pools::spawnSerial(std::string_view pool, const Object* instance) const {
  const SpawnPool* p = findPool(pool);
  // An unknown pool answers 0 and is not logged, unlike in despawn.
  return p ? p->spawnSerial(instance) : 0;
}

void Pools::prefill(std::string_view pool, const Template& tpl, int count) { this->pool(pool).prefill(tpl, count); }

}  // namespace engine
