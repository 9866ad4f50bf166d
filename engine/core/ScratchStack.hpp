#pragma once
// Snapshot lists that share one growing buffer, for the engine's walks that call out (the
// children of an object being switched on or off, its components, a message's receivers).
// Each snapshot is a range on top of the buffer, dropped when it goes out of scope, so the
// nested walks a call-out starts stack their snapshots above it. Once the buffer has grown to
// the deepest walk seen, taking a snapshot allocates nothing, however many items it holds.
// Main thread only, like the walks that use it.
#include <cstddef>
#include <vector>

namespace engine {

template <class T>
class ScratchStack {
 public:
  // Fill a snapshot completely before a call-out opens the next one above it.
  class Snapshot {
   public:
    explicit Snapshot(ScratchStack& stack) : items_(stack.items_), base_(stack.items_.size()) {}
    ~Snapshot() { items_.resize(base_); }
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;
    void push_back(const T& value) { items_.push_back(value); }
    std::size_t size() const { return items_.size() - base_; }
    // By index: a nested snapshot may move the buffer.
    const T& operator[](std::size_t i) const { return items_[base_ + i]; }

   private:
    std::vector<T>& items_;
    std::size_t base_;
  };

  static ScratchStack& shared() {
    static ScratchStack stack;
    return stack;
  }

 private:
  std::vector<T> items_;
};

}  // namespace engine
