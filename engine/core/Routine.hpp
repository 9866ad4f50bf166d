#pragma once
// Timed routines: resumable functions (C++20 coroutines) started on a component.
//
//   engine::Routine Blink() {
//     while (true) {
//       co_await engine::waitSeconds(0.5f);      // game time: frozen while the time scale is 0
//       toggle();
//     }
//   }
//   ...  startRoutine(Blink());
//
// Starting runs the first step at once, up to its first wait. A routine stops when its owner's
// object is deactivated or the owner destroyed (a step that is running finishes first), and on
// stopRoutine; disabling the component alone does not stop it. Awaiting another Routine runs it
// nested (its first step at once) and resumes when it ends.
//
// Waits:
//   nextFrame()            after the per-frame calls of the next frame
//   waitSeconds(s)         game time; never completes while the time scale is 0
//   waitRealSeconds(s)     real time; keeps running while paused
//   endOfFrame()           after drawing and the GUI of this frame
//   nextPhysicsStep()      after the next physics step's simulation
//   waitUntil(f) / waitWhile(f)   condition tested once per frame
//   waitFor(RoutineHandle) another running routine to end
#include <coroutine>
#include <cstdint>
#include <utility>

#include "engine/core/FramePool.hpp"
#include "engine/core/Handle.hpp"

namespace engine {

class Component;
class RoutineScheduler;

class Routine {
 public:
  struct promise_type;
  using Coro = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Coro h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type : Referenceable {
    Routine get_return_object() { return Routine(Coro::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
    // Frames come from the recycling pool: a warm routine start allocates nothing.
    static void* operator new(std::size_t bytes) { return FramePool::allocate(bytes); }
    static void operator delete(void* frame, std::size_t bytes) noexcept { FramePool::release(frame, bytes); }

    Component* owner = nullptr;
    promise_type* root = this;              // the top-level routine this one runs inside
    std::coroutine_handle<> continuation;   // the routine awaiting this one, when nested
    int executing = 0;                      // root only: resumptions in progress
    bool done = false;                      // root only: reached its end
    bool stopRequested = false;             // root only: stop once the running step ends
  };

  Routine() = default;
  explicit Routine(Coro h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  ~Routine() {
    if (h_) h_.destroy();
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;

  explicit operator bool() const { return bool(h_); }
  promise_type& promise() const { return h_.promise(); }
  Coro coro() const { return h_; }

  // Awaiting a routine runs it nested inside the awaiting one.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  std::coroutine_handle<> await_suspend(Coro parent) noexcept;
  void await_resume() const noexcept {}

 private:
  Coro h_;
};

// A started routine: empty once it has ended or was stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Routine::promise_type* p) : p_(p) {}
  bool running() const { return bool(p_) && !p_->done && !p_->stopRequested; }
  Routine::promise_type* get() const { return p_.get(); }
  explicit operator bool() const { return running(); }

 private:
  Handle<Routine::promise_type> p_;
};

namespace detail {
enum class WaitKind { NextFrame, GameTime, RealTime, EndOfFrame, PhysicsStep, Condition };
void scheduleWait(Routine::promise_type& p, WaitKind kind, double seconds);
void scheduleCondition(Routine::promise_type& p, bool (*test)(const void*), const void* self);
}  // namespace detail

struct WaitAwaiter {
  detail::WaitKind kind;
  double seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Coro h) const { detail::scheduleWait(h.promise(), kind, seconds); }
  void await_resume() const noexcept {}
};

inline WaitAwaiter nextFrame() { return {detail::WaitKind::NextFrame}; }
inline WaitAwaiter waitSeconds(double s) { return {detail::WaitKind::GameTime, s}; }
inline WaitAwaiter waitRealSeconds(double s) { return {detail::WaitKind::RealTime, s}; }
inline WaitAwaiter endOfFrame() { return {detail::WaitKind::EndOfFrame}; }
inline WaitAwaiter nextPhysicsStep() { return {detail::WaitKind::PhysicsStep}; }

// Condition waits keep their predicate in the awaiting routine's frame: no allocation.
// Capture by reference or plain values only: GCC 12 can destroy owning captures (shared_ptr,
// strings) of a co_await temporary twice. Keep such objects in a local of the routine instead.
template <class F, bool Until>
struct ConditionAwaiter {
  F f;
  static bool test(const void* self) {
    const auto* me = static_cast<const ConditionAwaiter*>(self);
    return Until ? bool(me->f()) : !bool(me->f());
  }
  bool await_ready() const noexcept { return false; }  // tested from the next frame on
  void await_suspend(Routine::Coro h) const { detail::scheduleCondition(h.promise(), &test, this); }
  void await_resume() const noexcept {}
};

template <class F>
ConditionAwaiter<F, true> waitUntil(F f) {
  return {std::move(f)};
}
template <class F>
ConditionAwaiter<F, false> waitWhile(F f) {
  return {std::move(f)};
}
inline auto waitFor(RoutineHandle h) {
  return waitWhile([h] { return h.running(); });
}

}  // namespace engine
