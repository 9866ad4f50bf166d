/*
 * Steps coroutines through their waits and makes delayed method calls. Each suspended routine is
 * queued as an entry by kind of wait: plain lists for frames, physics steps and conditions, heaps
 * ordered by due time for timed waits. The run functions take entries out and hand the live ones
 * that are due to resume(), whose step may queue the next wait. Nested routines share the root of
 * the outermost one, and that root is released only when no step of it is executing. Entries of
 * ended routines may stay queued, so alive() is checked before an entry is resumed.
 */
#include "engine/core/Routine.hpp"

#include <algorithm>
#include <exception>

#include "engine/core/App.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/RoutineScheduler.hpp"

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Coro h) noexcept {
  promise_type& p = h.promise();
  // Returning the parent's handle lets it continue without deepening the call stack. Only an
  // outermost routine reaches the next line, and resume() reads its done flag to release it.
  if (p.continuation) return p.continuation;  // a nested routine hands back to its parent
  p.done = true;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  try {
    // Rethrowing makes the current exception available to the handlers below. It goes no further:
    // the routine then reaches its final suspend, so a waiting parent carries on as after a normal
    // end.
    throw;
  } catch (const std::exception& e) {
    logError(std::string("routine ended by an exception: ") + e.what());
  } catch (...) {
    logError("routine ended by an unknown exception");
  }
}

std::coroutine_handle<> Routine::await_suspend(Coro parent) noexcept {
  promise_type& child = h_.promise();
  promise_type& p = parent.promise();
  child.owner = p.owner;
  // The root is passed down rather than the direct parent, so at any depth resume() finds the
  // counters and flags of the outermost routine.
  child.root = p.root;
  child.continuation = parent;
  return h_;  // the nested routine's first step runs at once
}

namespace detail {
void scheduleWait(Routine::promise_type& p, WaitKind kind, double seconds) {
  App::current().routines().add(p, kind, seconds);
}
void scheduleCondition(Routine::promise_type& p, bool (*test)(const void*), const void* self) {
  App::current().routines().addCondition(p, test, self);
}
}  // namespace detail

// ---------------------------------------------------------------------------------------------

RoutineScheduler::Entry RoutineScheduler::makeEntry(Routine::promise_type& p, double due) const {
  // The slot and generation identify the routine for alive(). The frame number lets the run
  // functions tell a wait begun in this frame from an older one.
  return Entry{&p, p.handleSlot(), p.handleGeneration(), app_.time().frameCount, due};
}

void RoutineScheduler::add(Routine::promise_type& p, detail::WaitKind kind, double seconds) {
  using detail::WaitKind;
  const TimeState& t = app_.time();
  switch (kind) {
    case WaitKind::NextFrame: nextFrame_.push_back(makeEntry(p, 0)); break;
    case WaitKind::EndOfFrame: endOfFrame_.push_back(makeEntry(p, 0)); break;
    case WaitKind::PhysicsStep:
      physics_.push_back(makeEntry(p, 0));
      dropStale(physics_, physicsLimit_, false);
      break;
    case WaitKind::GameTime:
      gameTime_.push_back(makeEntry(p, t.time + seconds));
      std::push_heap(gameTime_.begin(), gameTime_.end(), Later{});
      dropStale(gameTime_, gameTimeLimit_, true);
      break;
    case WaitKind::RealTime:
      realTime_.push_back(makeEntry(p, t.realtimeSinceStartup + seconds));
      std::push_heap(realTime_.begin(), realTime_.end(), Later{});
      dropStale(realTime_, realTimeLimit_, true);
      break;
    // Conditions need a test to store, so they arrive through addCondition() instead.
    case WaitKind::Condition: break;
  }
}

void RoutineScheduler::addCondition(Routine::promise_type& p, bool (*test)(const void*), const void* self) {
  Entry e = makeEntry(p, 0);
  e.test = test;
  e.self = self;
  conditions_.push_back(e);
}

void RoutineScheduler::dropStale(std::vector<Entry>& queue, size_t& limit, bool heap) {
  if (queue.size() < limit) return;
  std::erase_if(queue, [](const Entry& e) { return !e.alive(); });
  // Erasing from the middle breaks the heap order, so it is rebuilt.
  if (heap) std::make_heap(queue.begin(), queue.end(), Later{});
  // The next sweep comes when the queue reaches twice what survived: with 100 left, at 200
  // entries, unless kMinStalePass is larger. This spreads the cost of sweeping over many
  // additions.
  limit = std::max(kMinStalePass, 2 * queue.size());
}

void RoutineScheduler::resume(Routine::promise_type& p) {
  // The root stays alive while it executes (nothing ends a running frame), but its owner may
  // be destroyed during the step: read the owner only afterwards.
  Routine::promise_type* root = p.root;
  ++root->executing;
  Routine::Coro::from_promise(p).resume();
  --root->executing;
  // An inner step of the same root must not free a frame that an outer one is still running, so
  // only the last to return releases it.
  if (root->executing > 0 || !(root->done || root->stopRequested)) return;
  if (Component* owner = root->owner) {
    owner->releaseRoutine(root);
    return;
  }
  auto it = std::find_if(orphans_.begin(), orphans_.end(), [&](const Routine& r) { return &r.promise() == root; });
  if (it == orphans_.end()) return;
  Routine dying = std::move(*it);  // destroyed after the list is consistent again
  orphans_.erase(it);
}

void RoutineScheduler::adoptRunning(Routine routine) {
  Routine::promise_type& p = routine.promise();
  p.owner = nullptr;
  // With no owner and a stop requested, resume() finds the routine in orphans_ and destroys it as
  // soon as its current step suspends.
  p.stopRequested = true;
  orphans_.push_back(std::move(routine));
}

void RoutineScheduler::runList(std::vector<Entry>& list, std::vector<Entry>& buffer, bool laterFrameOnly) {
  // Waits added while this list runs belong to the next round.
  buffer.swap(list);
  const std::int64_t frame = app_.time().frameCount;
  for (const Entry& e : buffer) {
    if (!e.alive()) continue;
    // For next-frame waits, an entry stamped with frame 10 goes back into the list during frame 10
    // and is resumed in frame 11.
    if (laterFrameOnly && e.frame >= frame) {
      list.push_back(e);
      continue;
    }
    resume(*e.p);
  }
  buffer.clear();
}

void RoutineScheduler::runHeap(std::vector<Entry>& heap, double now) {
  const std::int64_t frame = app_.time().frameCount;
  due_.clear();
  // All due entries leave the heap before any routine is resumed, so a wait added by one of those
  // steps can't complete in the same pass. Entries of this frame are put back only after the loop,
  // which would otherwise pop them again without end.
  while (!heap.empty() && heap.front().due <= now) {
    std::pop_heap(heap.begin(), heap.end(), Later{});
    due_.push_back(heap.back());
    heap.pop_back();
  }
  // A wait that began in this very frame completes in a later one.
  for (const Entry& e : due_) {
    if (e.alive() && e.frame >= frame) {
      heap.push_back(e);
      std::push_heap(heap.begin(), heap.end(), Later{});
    }
  }
  for (size_t i = 0; i < due_.size(); ++i) {
    Entry e = due_[i];
    // Checked again because an earlier step in this loop may have ended this routine.
    if (e.alive() && e.frame < frame) resume(*e.p);
  }
  due_.clear();
}

void RoutineScheduler::runPhysicsStepWaits() { runList(physics_, physicsBuf_, false); }

void RoutineScheduler::runFrameWaits() {
  runList(nextFrame_, nextFrameBuf_, true);
  const TimeState& t = app_.time();
  // Game-time waits stand still at scale 0 or while the app is covered. Real-time waits below run
  // regardless.
  if (t.timeScale > 0.0f && !app_.covered()) runHeap(gameTime_, t.time);
  runHeap(realTime_, t.realtimeSinceStartup);

  conditionsBuf_.swap(conditions_);
  const std::int64_t frame = t.frameCount;
  for (const Entry& e : conditionsBuf_) {
    if (!e.alive()) continue;
    // A condition is first tested in the frame after its wait began, then once per pass until it
    // holds.
    if (e.frame < frame && e.test(e.self))
      resume(*e.p);
    else
      conditions_.push_back(e);
  }
  conditionsBuf_.clear();
  runInvokes();
}

// A wait begun earlier in this frame (in start, update, lateUpdate or a routine) ends now.
void RoutineScheduler::runEndOfFrame() { runList(endOfFrame_, endOfFrameBuf_, false); }

size_t RoutineScheduler::waitingCount() const {
  auto live = [](const std::vector<Entry>& v) {
    return size_t(std::count_if(v.begin(), v.end(), [](const Entry& e) { return e.alive(); }));
  };
  return live(nextFrame_) + live(endOfFrame_) + live(physics_) + live(conditions_) + live(gameTime_) +
         live(realTime_);
}

size_t RoutineScheduler::queuedCount() const {
  return nextFrame_.size() + endOfFrame_.size() + physics_.size() + conditions_.size() + gameTime_.size() +
         realTime_.size() + invokes_.size();
}

// ---- delayed calls ----

void RoutineScheduler::addInvoke(Component* c, std::string method, double delay, double rate) {
  invokes_.push_back(Invoke{Handle<Component>(c), std::move(method), app_.time().time + delay, rate});
}

void RoutineScheduler::cancelInvoke(const Component* c, std::string_view method) {
  // Calls are only marked here, because a handler may cancel while runInvokes() is walking the
  // vector by index. They are erased at the end of that pass. An empty method name matches all
  // calls of the component.
  for (Invoke& i : invokes_)
    if (i.target.get() == c && (method.empty() || i.method == method)) i.cancelled = true;
}

bool RoutineScheduler::isInvoking(const Component* c, std::string_view method) const {
  return std::any_of(invokes_.begin(), invokes_.end(), [&](const Invoke& i) {
    return !i.cancelled && i.target.get() == c && (method.empty() || i.method == method);
  });
}

void RoutineScheduler::runInvokes() {
  const TimeState& t = app_.time();
  if (invokes_.empty()) return;
  // Game time stands still at scale 0: nothing is due, but cancelled calls still go.
  for (size_t i = 0, n = t.timeScale > 0.0f && !app_.covered() ? invokes_.size() : 0; i < n; ++i) {
    // The count n was fixed before the loop, so calls added by handlers wait for the next pass.
    if (invokes_[i].cancelled || invokes_[i].due > t.time) continue;
    Component* c = invokes_[i].target.get();
    if (!c) {
      invokes_[i].cancelled = true;
      continue;
    }
    // The entry is updated before the call, so a handler can cancel its own repetition. A negative
    // rate means a single call. Otherwise the due time advances from the previous due time, not
    // from now: due at 1.0 with rate 0.5 and run at 1.2, it is next due at 1.5. The minimum step
    // keeps a rate of 0 moving forward.
    if (invokes_[i].rate < 0)
      invokes_[i].cancelled = true;
    else
      invokes_[i].due += std::max(invokes_[i].rate, 1e-4);
    std::string method = invokes_[i].method;  // the call may add invokes (and move the vector)
    c->onMessage(Message{method, {}});
  }
  std::erase_if(invokes_, [](const Invoke& i) { return i.cancelled; });
}

}  // namespace engine
