#pragma once
// The objects of an app and the per-frame call lists. Structural changes (destroys) are
// deferred to fixed points of the frame step and applied by walking lists that tolerate
// additions and removals during a walk.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/core/Object.hpp"

namespace engine {

enum class CallKind : int { Update = 0, LateUpdate = 1, FixedUpdate = 2, Gui = 3 };

class World {
 public:
  explicit World(App& app);
  ~World();

  App& app() { return app_; }

  Object* createObject(std::string name, Object* parent);

  // Objects made between beginBuild() and the matching endBuild() (a scene build or an
  // instantiate) are woken and enabled together at the end, in creation order.
  void beginBuild();
  void endBuild();
  bool building() const { return buildDepth_ > 0; }

  // Per-frame calls for the components listed under `kind` (skipping those not yet started,
  // and those whose destroy is queued).
  void call(CallKind kind);
  // Visits the components listed under `kind` (the GUI pass uses it), with the same skips.
  template <class F>
  void forEachListed(CallKind kind, F&& f) {
    auto& list = lists_[int(kind)];
    ++list.walking;
    for (size_t i = 0, n = list.items.size(); i < n; ++i)
      if (Component* c = list.items[i]; c && c->started_ && !doomed(*c)) f(*c);
    --list.walking;
    list.compact(int(kind));
  }
  void runPendingStarts();

  void queueDestroy(Object* o, double delay);
  void queueDestroy(Component* c);
  void destroyNow(Object* o);
  void destroyNow(Component* c);
  void flushDestroys();          // end of frame
  // Whether `c`, its object or a parent of it waits to be destroyed at the end of this frame:
  // such a component gets no start and no more per-frame calls.
  bool doomed(const Component& c) const;
  void destroyAll();             // app shutdown
  // Every root object (with its tree) whose scene is not `keptSceneId`: what a plain load removes.
  void destroyObjectsOutside(int keptSceneId);

  // Walks every live object in creation order (objects made during the walk are not visited).
  template <class F>
  void forEachObject(F&& f) {
    ++walkingObjects_;
    for (size_t i = 0, n = objects_.size(); i < n; ++i)
      if (Object* o = objects_[i].get(); o && !o->dead()) f(*o);
    --walkingObjects_;
    compactObjects();
  }
  size_t objectCount() const { return liveObjects_; }
  // The first live object named `name` (in creation order) that `accept` takes, or null.
  template <class F>
  Object* firstNamed(std::string_view name, F&& accept) const {
    const auto it = names_.find(name);
    if (it == names_.end()) return nullptr;
    for (Object* o = it->second.first; o; o = o->nextNamed_)
      if (!o->dead() && accept(*o)) return o;
    return nullptr;
  }
  // The first live object (in creation order) that `accept` takes, or null.
  template <class F>
  Object* firstObject(F&& accept) const {
    for (const auto& p : objects_)
      if (Object* o = p.get(); o && !o->dead() && accept(*o)) return o;
    return nullptr;
  }
  void rename(Object* o, std::string name);  // Object::setName

  // Lifecycle transitions (used by Object and Component).
  void activateTree(Object* o);       // o just became active in the hierarchy
  void deactivateTree(Object* o);     // o is about to stop being active in the hierarchy
  void wakeComponent(Component* c);   // awake + onEnable when its object is active
  void enableComponent(Component* c);
  void disableComponent(Component* c);
  // Wakes the components `o` has now, in order; false when one of them destroyed `o` at once.
  bool wakeComponentsOf(Object* o);

  int nextInstanceId() { return ++instanceCounter_; }
  void applicationPause(bool paused);
  void applicationFocus(bool focused);
  void applicationQuit();

 private:
  struct CallList {
    std::vector<Component*> items;
    int walking = 0;
    size_t holes = 0;
    void add(Component* c, int kind);
    void remove(Component* c, int kind);
    void compact(int kind);
  };
  struct TimedDestroy {
    Handle<Object> object;
    double due;
  };
  void compactObjects();
  // Objects of one name, oldest first, linked through the objects.
  struct NameChain {
    Object* first = nullptr;
    Object* last = nullptr;
  };
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  void indexName(Object* o);
  void unindexName(Object* o);
  void destroyTree(Object* o);
  // The last steps of a destroyed component: its routines and delayed calls stop, it gets
  // onDestroy (when it woke) and its handles read as gone. The caller frees it.
  void endComponent(Component* c);

  App& app_;
  std::vector<std::unique_ptr<Object>> objects_;
  size_t liveObjects_ = 0;
  size_t deadObjects_ = 0;
  int walkingObjects_ = 0;
  std::unordered_map<std::string, NameChain, NameHash, std::equal_to<>> names_;
  CallList lists_[4];
  std::vector<Handle<Component>> pendingStarts_;
  std::vector<Handle<Component>> startsBuffer_;
  std::vector<Handle<Object>> destroyObjects_;
  std::vector<Handle<Component>> destroyComponents_;
  std::vector<TimedDestroy> timedDestroys_;
  std::vector<Handle<Object>> buildQueue_;
  int buildDepth_ = 0;
  int instanceCounter_ = 0;
};

}  // namespace engine

template <class T>
std::vector<T*> engine::findObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  App::current().world().forEachObject([&](Object& o) {
    if (!includeInactive && !o.activeInHierarchy()) return;
    for (const auto& c : o.components())
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  });
  return out;
}

template <class T>
T* engine::findObjectOfType(bool includeInactive) {
  T* found = nullptr;
  App::current().world().firstObject([&](const Object& o) {
    if (!includeInactive && !o.activeInHierarchy()) return false;
    return (found = o.getComponent<T>()) != nullptr;
  });
  return found;
}
