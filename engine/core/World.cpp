/*
 * Owns the objects and drives their components through wake, enable, start, per-frame calls,
 * disable and destroy. Game callbacks may create, disable or destroy things at nearly every step,
 * so walks work on snapshots of handles and check them again after a call. Components that are
 * live sit in one call list per callback kind. Destroys are normally queued and carried out by
 * flushDestroys; removed entries leave null holes, which are closed only when no walk is in
 * progress.
 */
#include "engine/core/World.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/core/RoutineScheduler.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/ScratchStack.hpp"

namespace engine {

World::World(App& app) : app_(app) {}
// Runs the full teardown while the members still exist, because the callbacks use them.
// endComponent also calls the app's routine scheduler, which therefore has to outlive the world.
World::~World() { destroyAll(); }

Object* World::createObject(std::string name, Object* parent) {
  auto owned = std::unique_ptr<Object>(new Object());
  Object* o = owned.get();
  o->world_ = this;
  o->name_ = std::move(name);
  o->instanceId_ = nextInstanceId();
  o->worldIndex_ = objects_.size();
  o->sceneId_ = app_.scenes().activeScene().id;
  objects_.push_back(std::move(owned));
  ++liveObjects_;
  indexName(o);
  if (parent) {
    o->parent_ = parent;
    parent->children_.push_back(o);
  }
  // During a build the object is only queued; activateTree skips it until endBuild clears the
  // flag.
  if (buildDepth_ > 0) {
    o->pendingWake_ = true;
    buildQueue_.emplace_back(o);
  }
  return o;
}

// ---- names ----

void World::indexName(Object* o) {
  // The chain ascends by instance id, also after a rename: giving object 5 a name held by 3 and 9
  // walks back past 9 and links it between them.
  NameChain& chain = names_[o->name_];
  // Usually the newest of its name: walk back from the end to its place in creation order.
  Object* before = chain.last;
  while (before && before->instanceId_ > o->instanceId_) before = before->prevNamed_;
  Object* after = before ? before->nextNamed_ : chain.first;
  o->prevNamed_ = before;
  o->nextNamed_ = after;
  (before ? before->nextNamed_ : chain.first) = o;
  (after ? after->prevNamed_ : chain.last) = o;
}

void World::unindexName(Object* o) {
  const auto it = names_.find(o->name_);
  if (it == names_.end()) return;
  NameChain& chain = it->second;
  (o->prevNamed_ ? o->prevNamed_->nextNamed_ : chain.first) = o->nextNamed_;
  (o->nextNamed_ ? o->nextNamed_->prevNamed_ : chain.last) = o->prevNamed_;
  o->prevNamed_ = o->nextNamed_ = nullptr;
  if (!chain.first) names_.erase(it);
}

void World::rename(Object* o, std::string name) {
  if (name == o->name_) return;
  // The chain is looked up by the current name, so the object has to be unlinked before the name
  // changes.
  unindexName(o);
  o->name_ = std::move(name);
  indexName(o);
}

void World::beginBuild() { ++buildDepth_; }

void World::endBuild() {
  // Only the outermost build wakes objects; nested ones leave theirs in the queue.
  if (--buildDepth_ > 0) return;
  std::vector<Handle<Object>> queue = std::move(buildQueue_);
  buildQueue_.clear();
  // All flags are cleared before the first wake, so an awake that activates another object of this
  // build is not turned away by activateTree.
  for (auto& h : queue)
    if (Object* o = h.get()) o->pendingWake_ = false;
  for (auto& h : queue)
    if (Object* o = h.get(); o && o->activeInHierarchy()) wakeComponentsOf(o);
}

// ---- lifecycle transitions ----

// The wake and enable calls may destroy the component or its object at once (a copy of a kept
// service that finds the first one): every step reads through a handle taken before the call.
void World::wakeComponent(Component* c) {
  if (c->dead() || !c->object_->activeInHierarchy()) return;
  if (!c->woken_) {
    const Handle<Component> self(c);
    // Set before the call, so an awake that leads back here does not run a second time.
    c->woken_ = true;
    c->awake();
    if (!self) return;
  }
  // Everything is tested again because awake may have disabled the component, deactivated its
  // object or already enabled it.
  if (c->enabled_ && !c->live_ && c->object_->activeInHierarchy()) enableComponent(c);
}

bool World::wakeComponentsOf(Object* o) {
  const Handle<Object> self(o);
  // A snapshot, since an awake may add or remove components of this object. The result tells the
  // caller whether the object survived.
  ScratchStack<Handle<Component>>::Snapshot comps(ScratchStack<Handle<Component>>::shared());
  for (const auto& c : o->components_) comps.push_back(c.get());
  for (size_t i = 0; i < comps.size(); ++i) {
    if (!self) return false;
    if (Component* c = comps[i].get()) wakeComponent(c);
  }
  return bool(self);
}

void World::enableComponent(Component* c) {
  if (c->live_ || c->dead()) return;
  const Handle<Component> self(c);
  // Set before onEnable, so a nested enable returns at once and a nested disable is noticed below.
  c->live_ = true;
  c->onEnable();
  if (!self || !c->live_) return;  // destroyed, or disabled itself, while enabling
  for (int k = 0; k < 4; ++k)
    if (c->callbacks_ & (1 << k)) lists_[k].add(c, k);
  if (!c->started_) pendingStarts_.emplace_back(c);
}

void World::disableComponent(Component* c) {
  if (!c->live_) return;
  // Cleared and unlisted before onDisable, so a nested disable does nothing and the component gets
  // no more per-frame calls.
  c->live_ = false;
  for (int k = 0; k < 4; ++k) lists_[k].remove(c, k);
  c->onDisable();
}

void World::activateTree(Object* o) {
  if (o->pendingWake_ || o->dead() || !o->activeInHierarchy()) return;
  const Handle<Object> self(o);
  if (!wakeComponentsOf(o)) return;
  ScratchStack<Handle<Object>>::Snapshot kids(ScratchStack<Handle<Object>>::shared());
  for (Object* k : o->children_) kids.push_back(k);
  for (size_t i = 0; i < kids.size(); ++i) {
    if (!self) return;  // a child's wake destroyed this object at once
    // Skips children that an earlier callback destroyed, switched off or moved to another parent.
    if (Object* k = kids[i].get(); k && k->activeSelf_ && k->parent_ == o) activateTree(k);
  }
}

void World::deactivateTree(Object* o) {
  const Handle<Object> self(o);
  {
    ScratchStack<Handle<Component>>::Snapshot comps(ScratchStack<Handle<Component>>::shared());
    for (const auto& c : o->components_) comps.push_back(c.get());
    for (size_t i = 0; i < comps.size(); ++i) {
      if (!self) return;
      if (Component* c = comps[i].get()) disableComponent(c);
      // The handle is read again because onDisable may have destroyed the component. Routines stop
      // here even for components that were not live.
      if (Component* c = comps[i].get()) c->stopAllRoutines();
    }
  }
  ScratchStack<Handle<Object>>::Snapshot kids(ScratchStack<Handle<Object>>::shared());
  for (Object* k : o->children_) kids.push_back(k);
  for (size_t i = 0; i < kids.size(); ++i) {
    if (!self) return;
    if (Object* k = kids[i].get(); k && k->activeSelf_ && k->parent_ == o) deactivateTree(k);
  }
}

// ---- per-frame calls ----

void World::CallList::add(Component* c, int kind) {
  if (c->listSlot_[kind] >= 0) return;
  c->listSlot_[kind] = int(items.size());
  items.push_back(c);
}

void World::CallList::remove(Component* c, int kind) {
  const int slot = c->listSlot_[kind];
  if (slot < 0) return;
  // Leaves a hole instead of shifting the items, so a walk in progress keeps its positions.
  items[size_t(slot)] = nullptr;
  c->listSlot_[kind] = -1;
  ++holes;
  compact(kind);
}

void World::CallList::compact(int kind) {
  if (walking > 0 || holes == 0) return;
  // Keep order; only worth a pass when a fair share of the list is holes.
  if (holes * 4 < items.size() && holes < 64) return;
  size_t w = 0;
  for (size_t r = 0; r < items.size(); ++r) {
    if (Component* c = items[r]) {
      c->listSlot_[kind] = int(w);
      items[w++] = c;
    }
  }
  items.resize(w);
  holes = 0;
}

void World::call(CallKind kind) {
  forEachListed(kind, [kind](Component& c) {
    switch (kind) {
      case CallKind::Update: c.update(); break;
      case CallKind::LateUpdate: c.lateUpdate(); break;
      case CallKind::FixedUpdate: c.fixedUpdate(); break;
      case CallKind::Gui: c.onGUI(); break;
    }
  });
}

void World::runPendingStarts() {
  // Starts may enable further components: those start in the same pass.
  while (!pendingStarts_.empty()) {
    // The swap lets start queue further components without touching the vector being walked, and
    // both buffers keep their capacity.
    startsBuffer_.swap(pendingStarts_);
    for (auto& h : startsBuffer_) {
      Component* c = h.get();
      // A component disabled before its start is dropped here; enableComponent queues it again
      // later, as started_ is still false.
      if (!c || c->started_ || !c->live_ || doomed(*c)) continue;
      c->started_ = true;
      c->start();
    }
    startsBuffer_.clear();
  }
}

// ---- destroys ----

void World::queueDestroy(Object* o, double delay) {
  if (o->dead()) return;
  // The due time is game time, so the countdown stands still while the time scale is 0. The object
  // does not count as doomed until it falls due.
  if (delay > 0) {
    timedDestroys_.push_back({Handle<Object>(o), app_.time().time + delay});
    return;
  }
  if (o->destroyQueued_) return;
  o->destroyQueued_ = true;
  destroyObjects_.emplace_back(o);
}

void World::queueDestroy(Component* c) {
  if (c->dead() || c->destroyQueued_) return;
  c->destroyQueued_ = true;
  destroyComponents_.emplace_back(c);
}

bool World::doomed(const Component& c) const {
  if (destroyComponents_.empty() && destroyObjects_.empty()) return false;
  if (c.destroyQueued_) return true;
  // A queued ancestor dooms the component too, as destroying an object takes its whole tree.
  for (const Object* o = c.object_; o; o = o->parent_)
    if (o->destroyQueued_) return true;
  return false;
}

void World::endComponent(Component* c) {
  c->stopAllRoutines();
  app_.routines().cancelInvoke(c, {});
  // onDestroy is paired with awake: a component that was never woken gets neither. Handles are
  // invalidated after it, so they still resolve during the call.
  if (c->woken_) c->onDestroy();
  c->invalidateHandles();
}

void World::destroyNow(Component* c) {
  if (c->dead()) return;
  Object* o = c->object_;
  const Handle<Component> self(c);
  disableComponent(c);
  if (!self) return;  // its onDisable destroyed it at once
  endComponent(c);
  auto& list = o->components_;
  // Searched for only now, because the callbacks above may have changed the list.
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
  if (it != list.end()) {
    // Moved out first, so the list no longer holds the component when its destructor runs.
    std::unique_ptr<Component> dying = std::move(*it);
    list.erase(it);
  }
}

void World::destroyTree(Object* o) {
  // Children end before their parent's components. Indexes and a fresh size each round allow the
  // lists to grow during onDestroy.
  for (size_t i = 0; i < o->children_.size(); ++i) destroyTree(o->children_[i]);
  for (size_t i = 0; i < o->components_.size(); ++i) {
    Component* c = o->components_[i].get();
    if (!c->dead()) endComponent(c);
  }
  o->invalidateHandles();
}

void World::destroyNow(Object* o) {
  if (o->dead()) return;
  // The active part of the tree is disabled before the first onDestroy runs. An object still
  // waiting for its wake has nothing to disable.
  if (o->activeInHierarchy() && !o->pendingWake_) {
    const Handle<Object> self(o);
    o->activeSelf_ = false;  // reads as inactive from onDisable on
    deactivateTree(o);
    if (!self) return;  // an onDisable destroyed it at once
  }
  destroyTree(o);
  if (o->parent_) {
    auto& sib = o->parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), o), sib.end());
    o->parent_ = nullptr;
  }
  // Free the memory of the whole tree.
  std::vector<Object*> tree{o};
  // Parents come before children here; the whole tree is gathered before anything is freed, since
  // the child lists live in the objects.
  for (size_t i = 0; i < tree.size(); ++i)
    for (Object* k : tree[i]->children_) tree.push_back(k);
  for (Object* dead : tree) {
    unindexName(dead);
    const size_t index = dead->worldIndex_;
    objects_[index].reset();
    --liveObjects_;
    ++deadObjects_;
  }
  compactObjects();
}

void World::compactObjects() {
  if (walkingObjects_ > 0 || deadObjects_ == 0) return;
  size_t w = 0;
  for (size_t r = 0; r < objects_.size(); ++r) {
    if (objects_[r]) {
      // Written before the move, which empties slot r whenever r and w differ.
      objects_[r]->worldIndex_ = w;
      objects_[w++] = std::move(objects_[r]);
    }
  }
  objects_.resize(w);
  deadObjects_ = 0;
}

void World::flushDestroys() {
  if (!timedDestroys_.empty()) {
    const double now = app_.time().time;
    // An object queued at time 10 with a delay of 0.5 is taken by the first flush at 10.5 or
    // later. Entries whose object is already gone are dropped below.
    for (auto& t : timedDestroys_)
      if (Object* o = t.object.get(); o && t.due <= now) queueDestroy(o, 0);
    std::erase_if(timedDestroys_, [&](const TimedDestroy& t) { return !t.object || t.due <= now; });
  }
  // onDestroy handlers may destroy more: keep going until nothing is queued. The object list
  // is compacted once at the end, not after every object.
  ++walkingObjects_;
  while (!destroyComponents_.empty() || !destroyObjects_.empty()) {
    // The queue is moved out, so handlers append to an empty one that the next round picks up.
    auto comps = std::move(destroyComponents_);
    destroyComponents_.clear();
    for (auto& h : comps)
      if (Component* c = h.get()) destroyNow(c);
    auto objs = std::move(destroyObjects_);
    destroyObjects_.clear();
    for (auto& h : objs)
      if (Object* o = h.get()) destroyNow(o);
  }
  --walkingObjects_;
  compactObjects();
}

void World::destroyObjectsOutside(int keptSceneId) {
  // Handles, because destroying one root may destroy another that is still in the list.
  std::vector<Handle<Object>> roots;
  forEachObject([&](Object& o) {
    if (!o.parent_ && o.sceneId_ != keptSceneId) roots.emplace_back(&o);
  });
  ++walkingObjects_;  // one compaction at the end, not one per root
  for (auto& h : roots)
    if (Object* o = h.get()) destroyNow(o);
  --walkingObjects_;
  compactObjects();
}

void World::destroyAll() {
  std::vector<Handle<Object>> roots;
  for (auto& p : objects_)
    if (p && !p->parent_) roots.emplace_back(p.get());
  ++walkingObjects_;  // the list is dropped whole below
  for (auto& h : roots)
    if (Object* o = h.get()) destroyNow(o);
  --walkingObjects_;
  objects_.clear();
  names_.clear();
  liveObjects_ = deadObjects_ = 0;
}

// ---- application notifications ----

namespace {
template <class F>
void forEachWokenComponent(World& w, F&& f) {
  // Targets are gathered before the first call, so handlers may create or destroy objects. Woken
  // components count even when disabled, but those on inactive objects are left out.
  std::vector<Handle<Component>> targets;
  w.forEachObject([&](Object& o) {
    if (!o.activeInHierarchy()) return;
    for (const auto& c : o.components())
      if (c->woken()) targets.emplace_back(c.get());
  });
  for (auto& h : targets)
    if (Component* c = h.get()) f(*c);
}
}  // namespace

void World::applicationPause(bool paused) {
  forEachWokenComponent(*this, [&](Component& c) { c.onApplicationPause(paused); });
}
void World::applicationFocus(bool focused) {
  forEachWokenComponent(*this, [&](Component& c) { c.onApplicationFocus(focused); });
}
void World::applicationQuit() {
  forEachWokenComponent(*this, [&](Component& c) { c.onApplicationQuit(); });
}

}  // namespace engine
