/*
 * Moves instances between two stores: a map of spawned ones keyed by address, and a list of free
 * ones per template. Spawning pops a free list or instantiates, then records the instance before
 * activating it; despawning takes the record out before deactivating. That order matters because
 * switching an instance on or off can run callbacks that call back into the pool. Both stores hold
 * handles, so objects destroyed elsewhere read as empty and are swept before a spawn or prefill.
 */
#include "engine/anim/SpawnPool.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"

namespace engine {

SpawnPool::SpawnPool(std::string name) : name_(std::move(name)) {}

Object* SpawnPool::root() {
  if (!root_ || root_->destroyQueued()) {
    Object* r = Object::create("Pool " + name_);
    r->setActive(false);  // free instances sleep here: inactive, never woken until spawned
    root_ = r;
  }
  return root_.get();
}

std::vector<Handle<Object>>& SpawnPool::freeList(const std::string& templateName) { return free_[templateName]; }

void SpawnPool::forgetDead() {
  std::erase_if(spawned_, [](const auto& kv) { return !kv.second.object; });
  for (auto& [tplName, list] : free_)
    std::erase_if(list, [](const Handle<Object>& h) { return !h || h->destroyQueued(); });
}

void SpawnPool::track(Object* instance, const std::string& templateName) {
  // Inserting would leave an existing key's entry untouched, so the new instance would stay
  // recorded under a dead handle; hence the overwrite.
  if (auto it = spawned_.find(instance); it != spawned_.end()) {  // a dead one's old address
    it->second = Spawned{instance, templateName, nextOrder_++};
    return;
  }
  if (spareEntries_.empty()) {
    spawned_.emplace(instance, Spawned{instance, templateName, nextOrder_++});
    return;
  }
  auto entry = std::move(spareEntries_.back());
  spareEntries_.pop_back();
  // A map key can be changed only while its node is outside the map. The insert below cannot
  // collide, since the lookup above found no such key.
  entry.key() = instance;
  entry.mapped().object = instance;
  entry.mapped().templateName = templateName;
  entry.mapped().order = nextOrder_++;
  spawned_.insert(std::move(entry));
}

Object* SpawnPool::spawn(const Template& tpl, const Vec3& position, const Quat& rotation, Object* parent) {
  forgetDead();
  auto& list = freeList(tpl.name);
  Object* o = nullptr;
  while (!list.empty() && !o) {  // newest first: it was used last
    Object* candidate = list.back().get();
    list.pop_back();
    if (candidate && !candidate->destroyQueued()) o = candidate;
  }
  Handle<Object> h;
  if (o) {
    h = o;
    o->setParent(parent, false);
    o->setPosition(position);
    o->setRotation(rotation);
    // Counted as spawned before it wakes up, so its onEnable may already return it.
    track(o, tpl.name);
    o->setActive(true);
  } else {
    o = instantiate(tpl, position, rotation, parent);
    if (!o) return nullptr;
    h = o;
    track(o, tpl.name);
    o->setActive(true);  // a template may build its root switched off
  }
  return h.get();
}

bool SpawnPool::despawn(Object* instance) {
  if (!instance) return false;
  auto it = spawned_.find(instance);
  // A dead instance's entry lingers until the next sweep, so finding the address is not enough:
  // the handle must still lead to this object.
  if (it == spawned_.end() || it->second.object.get() != instance) {
    logWarning("Pool '" + name_ + "': '" + instance->name() + "' is not a spawned instance; not returned");
    return false;
  }
  // Taken out before onDisable runs, so a nested despawn of the same instance finds no record and
  // cannot file it as free twice.
  auto entry = spawned_.extract(it);
  Handle<Object> h(instance);
  instance->setActive(false);  // onDisable may destroy it or even spawn more
  if (h && !h->destroyQueued()) {
    instance->setParent(root(), false);
    freeList(entry.mapped().templateName).push_back(h);
  }
  spareEntries_.push_back(std::move(entry));
  return true;
}

void SpawnPool::despawnAll() {
  // A snapshot, because despawn and the callbacks it triggers change the map. Each handle is
  // checked again before use.
  std::vector<std::pair<std::uint64_t, Handle<Object>>> live;
  for (const auto& [id, s] : spawned_)
    if (s.object) live.emplace_back(s.order, s.object);
  std::sort(live.begin(), live.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [order, h] : live)
    if (Object* o = h.get(); o && isSpawned(o)) despawn(o);
}

bool SpawnPool::isSpawned(const Object* instance) const {
  if (!instance) return false;
  auto it = spawned_.find(instance);
  return it != spawned_.end() && it->second.object.get() == instance;
}

std::uint64_t SpawnPool::spawnSerial(const Object* instance) const {
  if (!isSpawned(instance)) return 0;
  // The first order is 0, so adding one keeps 0 free to mean "not spawned".
  return spawned_.find(instance)->second.order + 1;
}

void SpawnPool::prefill(const Template& tpl, int count) {
  forgetDead();
  // Spawned copies count too: with count 5, two free and one spawned, two more are made.
  int have = int(freeList(tpl.name).size());
  for (const auto& [id, s] : spawned_)
    if (s.templateName == tpl.name) ++have;
  for (; have < count; ++have) {
    Object* o = instantiate(tpl, root());
    if (!o) return;
    o->setActive(false);
    freeList(tpl.name).emplace_back(o);
  }
}

size_t SpawnPool::spawnedCount() const {
  return size_t(std::count_if(spawned_.begin(), spawned_.end(), [](const auto& kv) { return bool(kv.second.object); }));
}

size_t SpawnPool::freeCount(std::string_view templateName) const {
  auto it = free_.find(std::string(templateName));
  if (it == free_.end()) return 0;
  return size_t(std::count_if(it->second.begin(), it->second.end(),
                              [](const Handle<Object>& h) { return h && !h->destroyQueued(); }));
}

}  // namespace engine
