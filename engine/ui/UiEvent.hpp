#pragma once
// What a UI control calls when it is used (a button's onClick, a toggle's onValueChanged): the
// listeners bound in the scene ("persistent": a method of a component, with the event's value
// or a fixed argument, or a message by method name to an object), then the listeners added at
// run time, each in the order added.
//
//   button->onClick.bind(menu, &MainMenu::LoadInfinityMode);          // a method
//   button->onClick.bind(rating, &RateItAutomatic::deactivateRating, std::string("exit"));
//   button->onClick.bindMessage(find("Quit Menu"), "CloseDialog");     // a message
//   toggle->onValueChanged.bindDynamic(mode, &GameMode::setSound);    // gets the bool
//   button->onClick.addListener([&] { ... }, this);
//
// A persistent listener whose component or object is gone is skipped; one on a disabled
// component is still called (as a scene binding would be). Each persistent listener can be
// switched off and on again by its index. Invoking walks copies, so a listener may add or
// remove listeners.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Message.hpp"
#include "engine/core/Object.hpp"

namespace engine {

template <class... Args>
class UiEvent {
 public:
  // ---- persistent listeners (the scene's bindings) ----
  template <class T, class R>
  void bind(T* target, R (T::*method)()) {
    addPersistent(target, [method](Component* c, Args...) { (static_cast<T*>(c)->*method)(); });
  }
  // A method taking one argument, called with the fixed `value`.
  template <class T, class R, class A, class V>
  void bind(T* target, R (T::*method)(A), V value) {
    addPersistent(target, [method, v = std::decay_t<A>(std::move(value))](Component* c, Args...) {
      (static_cast<T*>(c)->*method)(v);
    });
  }
  // A method that takes the event's own value(s).
  template <class T, class R, class... A>
  void bindDynamic(T* target, R (T::*method)(A...)) {
    addPersistent(target, [method](Component* c, Args... args) { (static_cast<T*>(c)->*method)(args...); });
  }
  // A message by method name to `target`, with a fixed argument.
  void bindMessage(Object* target, std::string method, MessageArg arg = {}) {
    Persistent p;
    p.object = target;
    p.message = std::move(method);
    p.arg = std::move(arg);
    persistent_.push_back(std::move(p));
  }
  int persistentListenerCount() const { return int(persistent_.size()); }
  void setPersistentListenerState(int index, bool on) {
    if (index >= 0 && index < int(persistent_.size())) persistent_[size_t(index)].on = on;
  }
  bool persistentListenerState(int index) const {
    return index >= 0 && index < int(persistent_.size()) && persistent_[size_t(index)].on;
  }

  // ---- run-time listeners ----
  void addListener(std::function<void(Args...)> fn, const void* owner = nullptr) {
    runtime_.push_back({owner, std::move(fn)});
  }
  void removeListener(const void* owner) {
    std::erase_if(runtime_, [&](const Runtime& r) { return r.owner == owner; });
  }
  void removeAllListeners() { runtime_.clear(); }

  void invoke(Args... args) const {
    // Both lists are copied first: a listener may destroy the control that owns this event.
    const std::vector<Persistent> persistent = persistent_;
    const std::vector<Runtime> runtime = runtime_;
    for (const Persistent& p : persistent) {
      if (!p.on) continue;
      if (p.call) {
        if (Component* c = p.component.get()) p.call(c, args...);
      } else if (Object* o = p.object.get()) {
        o->sendMessage(p.message, p.arg, true);
      }
    }
    for (const Runtime& r : runtime) r.fn(args...);
  }

 private:
  struct Persistent {
    Handle<Component> component;
    std::function<void(Component*, Args...)> call;
    Handle<Object> object;
    std::string message;
    MessageArg arg;
    bool on = true;
  };
  struct Runtime {
    const void* owner;
    std::function<void(Args...)> fn;
  };
  void addPersistent(Component* target, std::function<void(Component*, Args...)> call) {
    Persistent p;
    p.component = target;
    p.call = std::move(call);
    persistent_.push_back(std::move(p));
  }
  std::vector<Persistent> persistent_;
  std::vector<Runtime> runtime_;
};

}  // namespace engine
