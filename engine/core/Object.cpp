/*
 * Implements the object tree: activation, parenting, cached world transforms, message delivery,
 * and the free functions that create, find and destroy objects. Objects link to each other by raw
 * pointers, while creation, renaming, wake-up and destruction go through the world. A changed
 * local transform marks the cached world values stale down the tree, and the next read recomputes
 * them through the parents. Component callbacks may destroy objects, so paths that call them and
 * continue hold handles and test those afterwards.
 */
#include "engine/core/Object.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/ScratchStack.hpp"
#include "engine/core/World.hpp"

namespace engine {

Object* Object::create(std::string name, Object* parent) {
  return App::current().world().createObject(std::move(name), parent);
}

Object::~Object() = default;

// The world keeps the linked list of objects sharing a name, which find relies on, so name_ must
// not be assigned directly.
void Object::setName(std::string name) { world_->rename(this, std::move(name)); }

bool Object::activeInHierarchy() const {
  for (const Object* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

void Object::setActive(bool active) {
  if (activeSelf_ == active) return;
  // The world is told only when the effective state changes. Switching on a child under an
  // inactive parent just stores the flag, and the child wakes with its parent later.
  const bool was = activeInHierarchy();
  if (was && !active) {
    // onDisable runs while the object still reads as active in its parents, inactive itself.
    activeSelf_ = false;
    world_->deactivateTree(this);
    return;
  }
  activeSelf_ = active;
  if (!was && activeInHierarchy()) world_->activateTree(this);
}

bool Object::attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  // The handle is taken before the wake-up, since raw may dangle afterwards. object_ is also set
  // first, because a component without it finds no siblings through getComponent.
  const Handle<Component> added(raw);
  raw->object_ = this;
  components_.push_back(std::move(c));
  if (!pendingWake_ && activeInHierarchy()) world_->wakeComponent(raw);
  return bool(added);  // its wake may have destroyed it (or this object) at once
}

void Object::setParent(Object* parent, bool worldPositionStays) {
  // Refusing this object and its own descendants keeps the tree free of cycles. Every upward walk
  // here, such as root() or sceneId(), would otherwise never end.
  if (parent == parent_ || parent == this || (parent && parent->isChildOf(this))) return;
  // Active state, scene and world pose all depend on the chain of parents, so they are read before
  // the links change.
  const bool wasActive = activeInHierarchy();
  const int formerScene = sceneId();
  const Vec3 wp = position();
  const Quat wr = rotation();
  const Vec3 ws = lossyScale();
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  parent_ = parent;
  if (parent_) {
    parent_->children_.push_back(this);
  } else {
    sceneId_ = formerScene;  // a new root stays in its scene (or in the kept set)
  }
  // The cached world values belong to the old parent. They are marked even when the local values
  // stay the same, in which case the setters below return early and mark nothing.
  moved();
  if (worldPositionStays) {
    setPosition(wp);
    setRotation(wr);
    const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1);
    // Each axis is divided by the parent's: world scale 6 under a parent of 2 gives local 3. Where
    // the parent's axis is 0, the world value is used as it is to avoid dividing by zero.
    setLocalScale(Vec3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y, ps.z != 0 ? ws.z / ps.z : ws.z));
  }
  const bool nowActive = activeInHierarchy();
  if (wasActive && !nowActive) {
    // Re-run the transition as it would have happened in place.
    world_->deactivateTree(this);
  } else if (!wasActive && nowActive) {
    world_->activateTree(this);
  }
}

bool Object::isChildOf(const Object* ancestor) const {
  for (const Object* o = parent_; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

Object* Object::findChild(std::string_view path) const {
  // Follows the first living child that matches each part and never goes back to try another: with
  // two children named "a", "a/b" is searched only below the first. An empty path never leaves
  // this object and gives null.
  const Object* at = this;
  while (!path.empty() && at) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Object* next = nullptr;
    for (const Object* c : at->children_)
      if (!c->dead() && c->name_ == part) {
        next = c;
        break;
      }
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return at == this ? nullptr : const_cast<Object*>(at);
}

Object* Object::root() {
  Object* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

int Object::siblingIndex() const {
  if (!parent_) return 0;
  auto& sib = parent_->children_;
  return int(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Object::setSiblingIndex(int index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  // The range is taken after this object has left the list. With three siblings two remain, so
  // setAsLastSibling's 3 becomes 2, the end.
  index = std::clamp(index, 0, int(sib.size()));
  sib.insert(sib.begin() + index, this);
}

// Only the root's sceneId_ counts. A child's own field may be out of date, which is why setParent
// writes it when it makes a root.
int Object::sceneId() const {
  const Object* o = this;
  while (o->parent_) o = o->parent_;
  return o->sceneId_;
}

// ---- transform ----

void Object::computeWorld() const {
  // Translation * rotation * scale, written out.
  Mat4 local = glm::mat4_cast(localRotation_);
  // Scaling the columns of the rotation matrix equals multiplying by the scale on the right, so
  // points are scaled first, then rotated, then moved.
  local[0] *= localScale_.x;
  local[1] *= localScale_.y;
  local[2] *= localScale_.z;
  local[3] = Vec4(localPosition_, 1);
  WorldTransform& w = cached_;
  if (parent_) {
    // Reading through worldValues() first refreshes a stale parent, and so on up to the nearest
    // ancestor that is current. An object therefore never becomes current below a stale one, which
    // moved() relies on to stop early.
    const WorldTransform& p = parent_->worldValues();
    w.matrix = p.matrix * local;
    w.rotation = p.rotation * localRotation_;
    // The scale is multiplied per axis without regard to rotation, so under a rotated child of an
    // unevenly scaled parent it only approximates what the matrix does.
    w.scale = p.scale * localScale_;
  } else {
    w.matrix = local;
    w.rotation = localRotation_;
    w.scale = localScale_;
  }
  w.stale = false;
}

void Object::markMoved() {
  // The flag goes up before the children are visited, and moved() skips those already stale, so
  // further moves before the next read don't walk the tree again.
  cached_.stale = true;
  for (Object* c : children_) c->moved();
}

// The world point is brought into the parent's space by its inverse matrix, which exists only when
// no axis of the parent's scale is 0.
void Object::setPosition(const Vec3& p) { setLocalPosition(parent_ ? parent_->inverseTransformPoint(p) : p); }
void Object::setRotation(const Quat& q) {
  // World rotation is parent * local, so local is inverse(parent) * world. Normalizing keeps
  // rounding errors from building up over repeated turns.
  turnTo(glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q));
}
Vec3 Object::transformPoint(const Vec3& p) const { return Vec3(localToWorld() * Vec4(p, 1)); }
Vec3 Object::inverseTransformPoint(const Vec3& p) const { return Vec3(worldToLocal() * Vec4(p, 1)); }
// Directions are only rotated. Position and scale don't enter, so the length is kept.
Vec3 Object::transformDirection(const Vec3& d) const { return rotation() * d; }
Vec3 Object::inverseTransformDirection(const Vec3& d) const { return glm::inverse(rotation()) * d; }

void Object::translate(const Vec3& delta, bool selfSpace) {
  setPosition(position() + (selfSpace ? rotation() * delta : delta));
}
void Object::rotate(const Vec3& degrees, bool selfSpace) {
  const Quat r = eulerDegrees(degrees);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  setRotation(selfSpace ? rotation() * r : r * rotation());
}
void Object::lookAt(const Vec3& target, const Vec3& worldUp) {
  const Vec3 dir = target - position();
  // A target at the object's own position gives no direction to normalize, so the rotation stays.
  if (glm::length(dir) < 1e-6f) return;
  setRotation(lookRotation(dir, worldUp));
}

// ---- messages ----

bool Object::sendMessage(std::string_view method, MessageArg arg, bool requireReceiver) {
  bool handled = false;
  if (activeInHierarchy() && !dead()) {
    const Message m{method, std::move(arg)};
    // Handlers may add or remove components: walk handles taken before the first call.
    ScratchStack<Handle<Component>>::Snapshot targets(ScratchStack<Handle<Component>>::shared());
    for (const auto& c : components_) targets.push_back(c.get());
    // The call stands before "|| handled" so that every component is reached even after one has
    // answered. A component destroyed by an earlier handler leaves an empty handle and is skipped.
    for (size_t i = 0; i < targets.size(); ++i)
      if (Component* c = targets[i].get()) handled = c->onMessage(m) || handled;
  }
  if (!handled && requireReceiver)
    logError("SendMessage " + std::string(method) + " has no receiver on '" + name_ + "'!");
  return handled;
}

bool Object::broadcastMessage(std::string_view method, MessageArg arg, bool requireReceiver) {
  // The targets are collected before the first call because handlers may change the tree.
  // sendMessage checks the active state again, so an object switched off meanwhile receives
  // nothing, and it is told not to require a receiver so that a miss is logged once, below.
  std::vector<Handle<Object>> targets;
  visit(false, [&](const Object& o) {
    targets.emplace_back(const_cast<Object*>(&o));
    return true;
  });
  bool handled = false;
  for (const auto& h : targets)
    if (Object* o = h.get()) handled = o->sendMessage(method, arg, false) || handled;
  if (!handled && requireReceiver)
    logError("BroadcastMessage " + std::string(method) + " has no receiver on '" + name_ + "'!");
  return handled;
}

// ---- free functions ----

namespace {
// A copy of the template under `parent`, built with its wake-up held to the end; `place` sets
// its pose before the template fills it in.
template <class Place>
Object* instantiateWith(const Template& tpl, Object* parent, Place&& place) {
  World& world = App::current().world();
  // Everything made until endBuild() waits for its wake-up, so components wake in a finished copy.
  // The two calls must stay paired.
  world.beginBuild();
  Object* o = world.createObject(tpl.name + std::string(kCloneSuffix), parent);
  const Handle<Object> copy(o);
  place(*o);
  if (tpl.build) tpl.build(*o);
  world.endBuild();
  return copy.get();  // empty when its wake destroyed it at once
}
}  // namespace

Object* instantiate(const Template& tpl, const Vec3& position, const Quat& rotation, Object* parent) {
  // The pose is in world space even under a parent, since these setters convert it. The other
  // overload leaves the pose as created, relative to the parent.
  return instantiateWith(tpl, parent, [&](Object& o) {
    o.setPosition(position);
    o.setRotation(rotation);
  });
}

Object* instantiate(const Template& tpl, Object* parent) {
  return instantiateWith(tpl, parent, [](Object&) {});
}

void destroy(Object* object, double delay) {
  if (object) App::current().world().queueDestroy(object, delay);
}
void destroy(Component* component) {
  if (component) App::current().world().queueDestroy(component);
}
void destroyImmediate(Object* object) {
  if (object) App::current().world().destroyNow(object);
}
void destroyImmediate(Component* component) {
  if (component) App::current().world().destroyNow(component);
}

namespace {
// Does `o` sit at the end of `path` ("a/b/c"; a leading "/" means the top is a root)?
bool matchesPath(const Object& o, std::string_view path) {
  const bool rooted = !path.empty() && path.front() == '/';
  if (rooted) path.remove_prefix(1);
  const Object* at = &o;
  // Parts are compared from the last to the first while climbing: for "a/b/c" the object must be
  // c, its parent b and the next one a.
  while (true) {
    const size_t slash = path.rfind('/');
    const std::string_view part = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (!at || at->name() != part) return false;
    // With a leading "/", the object matching the first part must have no parent.
    if (slash == std::string_view::npos) return !rooted || at->parent() == nullptr;
    path = path.substr(0, slash);
    at = at->parent();
  }
}

Object* findImpl(std::string_view path, bool includeInactive) {
  if (path.empty()) return nullptr;
  // Look the last part up by name, then check the parents of each candidate.
  const size_t slash = path.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  return App::current().world().firstNamed(name, [&](const Object& o) {
    return (includeInactive || o.activeInHierarchy()) && (slash == std::string_view::npos || matchesPath(o, path));
  });
}
}  // namespace

Object* find(std::string_view nameOrPath) { return findImpl(nameOrPath, false); }
Object* findIncludingInactive(std::string_view nameOrPath) { return findImpl(nameOrPath, true); }

Object* findWithTag(std::string_view tag) {
  Object* found = nullptr;
  App::current().world().forEachObject([&](Object& o) {
    // The walk can't stop early, so the first match is kept and later ones are passed over.
    if (!found && o.activeInHierarchy() && o.compareTag(tag)) found = &o;
  });
  return found;
}

std::vector<Object*> findAllWithTag(std::string_view tag) {
  std::vector<Object*> out;
  App::current().world().forEachObject([&](Object& o) {
    if (o.activeInHierarchy() && o.compareTag(tag)) out.push_back(&o);
  });
  return out;
}

void dontDestroyOnLoad(Object* object) {
  if (object) App::current().scenes().dontDestroyOnLoad(object);
}

}  // namespace engine
