#pragma once
// Scene objects: a name, a tag, a layer, an active flag, a place in the hierarchy with its
// transform, and an ordered list of components. Objects are owned by the world of the current
// app; hold them through Handle<Object> across frames.
//
// Index: creation and templates; components; hierarchy and look-up; transform; messages;
// destroy and keep-across-loads.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Message.hpp"

namespace engine {

class World;

// A "prefab": a builder that fills a fresh root object (components, children, settings).
struct Template {
  std::string name;
  std::function<void(Object&)> build;
  explicit operator bool() const { return bool(build); }
};

class Object : public Referenceable {
 public:
  // Makes an object in the current app's active scene (or under `parent`), active, at the origin.
  static Object* create(std::string name, Object* parent = nullptr);
  ~Object() override;

  const std::string& name() const { return name_; }
  void setName(std::string name);
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer & 31; }
  int instanceId() const { return instanceId_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void setActive(bool active);

  // ---- components ----
  // Adds a component, woken and enabled during the call when this object is active. Null when
  // its wake or enable destroyed it (or this object) at once.
  template <class T, class... Args>
  T* addComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    raw->callbacks_ = callbackMask<T>();
    return attach(std::move(c)) ? raw : nullptr;
  }
  template <class T>
  T* getComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // Self first, then the children depth-first; inactive objects only when asked.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    visit(includeInactive, [&](const Object& o) {
      if (!found) found = o.getComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    visit(includeInactive, [&](const Object& o) {
      for (const auto& c : o.components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
      return true;
    });
    return out;
  }
  // Self first, then each parent up to the root.
  template <class T>
  T* getComponentInParent() const {
    for (const Object* o = this; o; o = o->parent_)
      if (T* t = o->getComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // ---- hierarchy and look-up ----
  Object* parent() const { return parent_; }
  void setParent(Object* parent, bool worldPositionStays = true);
  const std::vector<Object*>& children() const { return children_; }
  size_t childCount() const { return children_.size(); }
  Object* child(size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
  // A child by name, or a path "a/b/c" below this object; finds inactive children too.
  Object* findChild(std::string_view nameOrPath) const;
  Object* root();
  int siblingIndex() const;
  void setSiblingIndex(int index);
  void setAsFirstSibling() { setSiblingIndex(0); }
  void setAsLastSibling() { setSiblingIndex(int(parent_ ? parent_->children_.size() : 0)); }
  bool isChildOf(const Object* ancestor) const;

  // ---- transform ----
  // World values are kept from one change to the next: a change of local values or of the
  // parent marks the object and everything below it, and the first read after it computes
  // them again.
  const Vec3& localPosition() const { return localPosition_; }
  void setLocalPosition(const Vec3& p) {
    if (p == localPosition_) return;
    localPosition_ = p;
    moved();
  }
  const Quat& localRotation() const { return localRotation_; }
  void setLocalRotation(const Quat& q) { turnTo(glm::normalize(q)); }
  Vec3 localEulerAngles() const { return toEulerDegrees(localRotation_); }
  void setLocalEulerAngles(const Vec3& degrees) { turnTo(eulerDegrees(degrees)); }
  const Vec3& localScale() const { return localScale_; }
  void setLocalScale(const Vec3& s) {
    if (s == localScale_) return;
    localScale_ = s;
    moved();
  }

  Vec3 position() const { return Vec3(localToWorld()[3]); }
  void setPosition(const Vec3& p);
  Quat rotation() const { return worldValues().rotation; }
  void setRotation(const Quat& q);
  Vec3 eulerAngles() const { return toEulerDegrees(rotation()); }
  void setEulerAngles(const Vec3& degrees) { setRotation(eulerDegrees(degrees)); }
  Vec3 lossyScale() const { return worldValues().scale; }
  const Mat4& localToWorld() const { return worldValues().matrix; }
  Mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
  Vec3 transformPoint(const Vec3& p) const;
  Vec3 inverseTransformPoint(const Vec3& p) const;
  Vec3 transformDirection(const Vec3& d) const;
  Vec3 inverseTransformDirection(const Vec3& d) const;
  Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
  Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
  Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
  void translate(const Vec3& delta, bool selfSpace = false);
  void rotate(const Vec3& eulerDegrees, bool selfSpace = true);
  void lookAt(const Vec3& target, const Vec3& worldUp = Vec3(0, 1, 0));

  // ---- messages ----
  // Calls the handler named `method` on every component, enabled or not; an inactive object
  // receives nothing. A miss is logged only when a receiver is required.
  bool sendMessage(std::string_view method, MessageArg arg = {}, bool requireReceiver = false);
  // The same to this object and every active object below it.
  bool broadcastMessage(std::string_view method, MessageArg arg = {}, bool requireReceiver = false);

  // ---- scene membership ----
  int sceneId() const;           // the scene its root belongs to (-1: kept across loads)
  bool destroyQueued() const { return destroyQueued_; }

 private:
  friend class World;
  friend class Component;
  friend class SceneManager;
  Object() = default;

  template <class T>
  static constexpr std::uint8_t callbackMask() {
    std::uint8_t m = 0;
    if constexpr (!std::is_same_v<decltype(&T::update), decltype(&Component::update)>) m |= 1;
    if constexpr (!std::is_same_v<decltype(&T::lateUpdate), decltype(&Component::lateUpdate)>) m |= 2;
    if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), decltype(&Component::fixedUpdate)>) m |= 4;
    if constexpr (!std::is_same_v<decltype(&T::onGUI), decltype(&Component::onGUI)>) m |= 8;
    if constexpr (!std::is_same_v<decltype(&T::onBecameVisible), decltype(&Component::onBecameVisible)> ||
                  !std::is_same_v<decltype(&T::onBecameInvisible), decltype(&Component::onBecameInvisible)>)
      m |= Component::kVisibilityCallbacks;
    return m;
  }
  bool attach(std::unique_ptr<Component> c);  // false when the component is gone already
  // The world values as of the last change (computed again first when marked).
  struct WorldTransform {
    Mat4 matrix{1};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1, 1, 1};
    bool stale = true;
  };
  const WorldTransform& worldValues() const {
    if (cached_.stale) computeWorld();
    return cached_;
  }
  void computeWorld() const;
  void turnTo(const Quat& q) {
    if (q == localRotation_) return;
    localRotation_ = q;
    moved();
  }
  // Below a marked object everything is marked already, so marking stops there.
  void moved() {
    if (!cached_.stale) markMoved();
  }
  void markMoved();
  // Visits this object and its descendants (pre-order) while `f` returns true.
  template <class F>
  bool visit(bool includeInactive, F&& f) const {
    if (!includeInactive && !activeInHierarchy()) return true;
    if (!f(*this)) return false;
    for (const Object* c : children_)
      if (!c->visit(includeInactive, f)) return false;
    return true;
  }

  World* world_ = nullptr;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  int instanceId_ = 0;
  int sceneId_ = 0;
  bool activeSelf_ = true;
  bool destroyQueued_ = false;
  bool pendingWake_ = false;   // made during a scene build or instantiate: woken at its end
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};
  mutable WorldTransform cached_;
  size_t worldIndex_ = 0;
  // The other live objects of the same name, in creation order (kept by World for find).
  Object* prevNamed_ = nullptr;
  Object* nextNamed_ = nullptr;
};

template <class T>
T* Component::getComponent() const {
  return object_ ? object_->getComponent<T>() : nullptr;
}

// ---- free functions on the current app's world ----

// Makes a copy of a template named after it with the suffix "(Clone)", woken and enabled
// during the call when active. Null when its wake destroyed the copy at once.
Object* instantiate(const Template& tpl, const Vec3& position = {}, const Quat& rotation = Quat(1, 0, 0, 0),
                    Object* parent = nullptr);
Object* instantiate(const Template& tpl, Object* parent);
inline constexpr std::string_view kCloneSuffix = "(Clone)";

// Destroys at the end of the current frame (or after `delay` seconds of game time). From the
// call on, the components of what is destroyed get no start and no more per-frame calls; their
// onDisable and onDestroy come at the end of the frame.
void destroy(Object* object, double delay = 0.0);
void destroy(Component* component);
// Destroys at once, for the few places that need it; safe from inside any callback, awake and
// onEnable included.
void destroyImmediate(Object* object);
void destroyImmediate(Component* component);

// Active objects by name or path ("a/b"; "/a/b" starts at a root), in every loaded scene and
// in the kept set. Returns null when none.
Object* find(std::string_view nameOrPath);
// The same, including inactive objects.
Object* findIncludingInactive(std::string_view nameOrPath);
Object* findWithTag(std::string_view tag);
std::vector<Object*> findAllWithTag(std::string_view tag);

// Every live component of type T on active objects (or on all objects).
template <class T>
std::vector<T*> findObjectsOfType(bool includeInactive = false);
template <class T>
T* findObjectOfType(bool includeInactive = false);

// Keeps a root object (a child asks for its root) across scene loads.
void dontDestroyOnLoad(Object* object);

}  // namespace engine

#include "engine/core/World.hpp"
