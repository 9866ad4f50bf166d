#include "engine/core/Component.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/RoutineScheduler.hpp"
#include "engine/core/ScratchStack.hpp"
#include "engine/core/World.hpp"

namespace engine {

Component::~Component() {
  // Only a routine whose running step destroyed this behaviour is still here (every other one
  // was stopped on the way): its frame must outlive the step, so the scheduler ends it.
  for (Routine& r : routines_)
    if (r.promise().executing > 0 && App::exists()) App::current().routines().adoptRunning(std::move(r));
}

const std::string& Component::name() const {
  static const std::string none;
  return object_ ? object_->name() : none;
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!object_ || !woken_ || !object_->activeInHierarchy()) return;
  if (enabled)
    object_->world_->enableComponent(this);
  else
    object_->world_->disableComponent(this);
}

void notifyComponents(Object& object, void (Component::*call)()) {
  if (object.dead() || object.destroyQueued() || !object.activeInHierarchy()) return;
  const Handle<Object> self(&object);
  ScratchStack<Handle<Component>>::Snapshot targets(ScratchStack<Handle<Component>>::shared());
  for (const auto& c : object.components()) targets.push_back(c.get());
  for (size_t i = 0; i < targets.size(); ++i) {
    const Handle<Component>& h = targets[i];
    // An earlier callee may have destroyed or deactivated the object, or queued it or a component
    // for destroying: what is inactive or on its way out hears nothing more.
    const Object* o = self.get();
    if (!o || o->destroyQueued() || !o->activeInHierarchy()) return;
    Component* c = h.get();
    if (!c || !c->woken() || c->destroyQueued_) continue;
    (c->*call)();
  }
}

bool Component::isActiveAndEnabled() const { return enabled_ && object_ && object_->activeInHierarchy(); }

RoutineHandle Component::startRoutine(Routine routine) {
  if (!routine) return {};
  if (!object_ || !object_->activeInHierarchy()) {
    logWarning("Coroutine couldn't be started because the game object '" + name() + "' is inactive!");
    return {};
  }
  Routine::promise_type& p = routine.promise();
  p.owner = this;
  p.root = &p;
  routines_.push_back(std::move(routine));
  RoutineHandle handle(&p);
  App::current().routines().resume(p);
  return handle;
}

void Component::releaseRoutine(Routine::promise_type* root) {
  auto it = std::find_if(routines_.begin(), routines_.end(), [&](const Routine& r) { return &r.promise() == root; });
  if (it == routines_.end()) return;
  Routine dying = std::move(*it);  // destroyed after the list is consistent again
  routines_.erase(it);
}

void Component::stopRoutine(const RoutineHandle& handle) {
  Routine::promise_type* p = handle.get();
  if (!p) return;
  Routine::promise_type* root = p->root;
  if (root->owner != this) return;
  if (root->executing > 0)
    root->stopRequested = true;  // the running step finishes first
  else
    releaseRoutine(root);
}

void Component::stopAllRoutines() {
  if (routines_.empty()) return;
  // The list is emptied before any frame ends (ending one may reach back here). Both lists
  // keep their storage, so a behaviour switched off and on again allocates nothing.
  std::vector<Routine> stopping = std::move(spareRoutines_);
  for (Routine& r : routines_) stopping.push_back(std::move(r));
  routines_.clear();
  for (Routine& r : stopping) {
    if (r.promise().executing > 0) {
      r.promise().stopRequested = true;
      routines_.push_back(std::move(r));
    }
  }
  stopping.clear();  // ends the frames of the stopped routines
  if (spareRoutines_.capacity() < stopping.capacity()) spareRoutines_ = std::move(stopping);
}

size_t Component::runningRoutineCount() const {
  return size_t(std::count_if(routines_.begin(), routines_.end(), [](const Routine& r) {
    return !r.promise().done && !r.promise().stopRequested;
  }));
}

void Component::invoke(std::string method, double delay) {
  App::current().routines().addInvoke(this, std::move(method), delay, -1.0);
}
void Component::invokeRepeating(std::string method, double delay, double rate) {
  App::current().routines().addInvoke(this, std::move(method), delay, rate);
}
void Component::cancelInvoke(std::string_view method) { App::current().routines().cancelInvoke(this, method); }
bool Component::isInvoking(std::string_view method) const {
  return App::current().routines().isInvoking(this, method);
}

}  // namespace engine
