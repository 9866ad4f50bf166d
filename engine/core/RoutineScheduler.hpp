#pragma once
// Keeps the waiting routines of an app and resumes them at their points of the frame step.
// Timed waits sit in heaps ordered by due time, so a waiting routine costs nothing until it is
// due; nothing here allocates once the containers have grown to the app's needs.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"

namespace engine {

class App;

class RoutineScheduler {
 public:
  explicit RoutineScheduler(App& app) : app_(app) {}

  void add(Routine::promise_type& p, detail::WaitKind kind, double seconds);
  void addCondition(Routine::promise_type& p, bool (*test)(const void*), const void* self);

  // Runs a routine's next step; afterwards ends the root routine when it finished or was
  // stopped during the step.
  void resume(Routine::promise_type& p);
  // Takes a running routine whose owner is being destroyed inside the routine's own step: the
  // frame stays alive until that step returns, then it ends.
  void adoptRunning(Routine routine);

  // Frame step points.
  void runPhysicsStepWaits();
  void runFrameWaits();  // next frame, game time, real time, conditions, delayed calls
  void runEndOfFrame();

  // Delayed calls by method name.
  void addInvoke(Component* c, std::string method, double delay, double rate);
  void cancelInvoke(const Component* c, std::string_view method);
  bool isInvoking(const Component* c, std::string_view method) const;

  size_t waitingCount() const;
  // Entries held, those of stopped routines and cancelled calls included (not yet dropped).
  size_t queuedCount() const;

 private:
  struct Entry {
    Routine::promise_type* p;
    std::uint32_t slot;
    std::uint32_t gen;
    std::int64_t frame;  // frame in which the wait began
    double due;
    bool (*test)(const void*) = nullptr;
    const void* self = nullptr;
    bool alive() const { return HandleTable::generation(slot) == gen; }
  };
  struct Later {
    bool operator()(const Entry& a, const Entry& b) const { return a.due > b.due; }
  };
  struct Invoke {
    Handle<Component> target;
    std::string method;
    double due;
    double rate;  // < 0: once
    bool cancelled = false;
  };
  static constexpr size_t kMinStalePass = 64;
  Entry makeEntry(Routine::promise_type& p, double due) const;
  // Drops the waits of ended routines once `queue` has doubled since the last pass, so queues
  // that only run when a wait is due (timed waits, physics steps while paused) stay as long as
  // their live waits however often routines are stopped and started again.
  static void dropStale(std::vector<Entry>& queue, size_t& limit, bool heap);
  // Resumes the waits of `list` that were there before the call; with `laterFrameOnly`, those
  // begun in this frame stay for the next one.
  void runList(std::vector<Entry>& list, std::vector<Entry>& buffer, bool laterFrameOnly);
  void runHeap(std::vector<Entry>& heap, double now);
  void runInvokes();

  App& app_;
  std::vector<Entry> nextFrame_, nextFrameBuf_;
  std::vector<Entry> endOfFrame_, endOfFrameBuf_;
  std::vector<Entry> physics_, physicsBuf_;
  std::vector<Entry> conditions_, conditionsBuf_;
  std::vector<Entry> gameTime_, realTime_;
  size_t physicsLimit_ = kMinStalePass, gameTimeLimit_ = kMinStalePass, realTimeLimit_ = kMinStalePass;
  std::vector<Entry> due_;
  std::vector<Invoke> invokes_;
  std::vector<Routine> orphans_;  // running routines whose owner is gone
  int invokeWalk_ = 0;
};

}  // namespace engine
