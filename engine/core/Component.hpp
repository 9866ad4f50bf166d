#pragma once
// Components: the behaviour attached to objects. The engine calls, in this order:
//   awake()        once, when the object is first active (even if the component is disabled)
//   onEnable()     after awake, and whenever the component becomes enabled on an active object
//   start()        once, at the beginning of the frame after it was enabled, before its first
//                  per-frame call; only while enabled
//   fixedUpdate()  once per physics step (0.02 s of game time; none while the time scale is 0)
//   update()       once per frame; read Time::deltaTime() (scaled game time)
//   lateUpdate()   once per frame, after every update() and the routines
//   onGUI()        once per frame in the immediate-mode GUI pass
//   onDisable()    when disabled, its object deactivated, or destroyed
//   onDestroy()    once, when it or its object is destroyed (only if it had woken)
//   onApplicationPause(bool), onApplicationFocus(bool), onApplicationQuit()
//   onMouseDown/Up/UpAsButton(), onBecameVisible/Invisible()   see their block below
// The per-frame calls run only while the component is enabled and its object active. A class
// that does not override one of them is never called for it (no cost).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Message.hpp"
#include "engine/core/Routine.hpp"

namespace engine {

class Object;
class World;

class Component : public Referenceable {
 public:
  Component() = default;
  ~Component() override;

  Object* object() const { return object_; }
  Object& obj() const { return *object_; }
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void fixedUpdate() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onGUI() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onApplicationPause(bool /*paused*/) {}
  virtual void onApplicationFocus(bool /*focused*/) {}
  virtual void onApplicationQuit() {}

  // ---- told by the input and drawing steps ----
  // Like messages, these reach every woken component of an active object, enabled or not.
  // Pointer presses on the object's collider, seen through the main camera (the front-most
  // collider under the pointer takes the press), in the input step (1) of the frame:
  //   onMouseDown()        the pointer went down over the collider
  //   onMouseUp()          the pointer that went down over it went up, wherever it is now
  //   onMouseUpAsButton()  after onMouseUp, when it went up over the same collider (a click)
  virtual void onMouseDown() {}
  virtual void onMouseUp() {}
  virtual void onMouseUpAsButton() {}
  // A mesh renderer of the object, in the drawing step (9): some enabled camera sees its
  // bounds now and none did in the last frame (or since it was enabled), and the other way
  // round. Judged by the cameras' view volumes, so the same with or without a window.
  virtual void onBecameVisible() {}
  virtual void onBecameInvisible() {}
  // Messages sent by method name reach every component of an active object, enabled or not.
  // Return true when the name was handled (see Message::route).
  virtual bool onMessage(const Message& /*message*/) { return false; }

  // Routines run on this component: they end with its object's deactivation or destruction.
  // Starting one on an inactive object does nothing (and logs a warning).
  RoutineHandle startRoutine(Routine routine);
  void stopRoutine(const RoutineHandle& routine);
  void stopAllRoutines();
  size_t runningRoutineCount() const;

  // Delayed calls of a method by name on this component (through onMessage), in game time.
  void invoke(std::string method, double delay);
  void invokeRepeating(std::string method, double delay, double rate);
  void cancelInvoke(std::string_view method = {});  // empty: every delayed call of this component
  bool isInvoking(std::string_view method = {}) const;

  template <class T>
  T* getComponent() const;

  bool woken() const { return woken_; }
  bool started() const { return started_; }
  // Whether this component's class overrides onBecameVisible or onBecameInvisible.
  bool hearsVisibility() const { return callbacks_ & kVisibilityCallbacks; }
  static constexpr std::uint8_t kVisibilityCallbacks = 16;

 private:
  friend class Object;
  friend class World;
  friend class RoutineScheduler;
  friend struct Routine::FinalAwaiter;
  friend void notifyComponents(Object& object, void (Component::*call)());
  void releaseRoutine(Routine::promise_type* root);

  Object* object_ = nullptr;
  bool enabled_ = true;
  bool woken_ = false;
  bool started_ = false;
  bool live_ = false;         // onEnable called and not yet onDisable
  bool destroyQueued_ = false;
  std::uint8_t callbacks_ = 0xff;
  int listSlot_[4] = {-1, -1, -1, -1};
  std::vector<Routine> routines_;
  std::vector<Routine> spareRoutines_;  // stopAllRoutines' second buffer, always empty
};

using Behaviour = Component;

// Calls `call` on every woken component of `object` (enabled or not) while the object is
// active. Walks handles taken first, so a callee may add, remove or destroy anything.
void notifyComponents(Object& object, void (Component::*call)());

}  // namespace engine
