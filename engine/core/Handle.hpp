#pragma once
// Weak handles to objects and components. A handle to something destroyed reads as empty,
// which is how "when it exists" is written. Handles are plain values (no allocation): a slot
// in a process-wide table and the generation it had when the handle was made.
#include <cstdint>
#include <vector>

namespace engine {

class HandleTable {
 public:
  static std::uint32_t acquire();          // a fresh slot (its generation is current)
  static void release(std::uint32_t slot); // every handle to the slot reads empty from now on
  static std::uint32_t generation(std::uint32_t slot) { return gens()[slot]; }

 private:
  static std::vector<std::uint32_t>& gens();
  static std::vector<std::uint32_t>& freeList();
};

// Base of everything a handle can point at. Non-copyable; the slot lives as long as it does.
class Referenceable {
 public:
  Referenceable() : slot_(HandleTable::acquire()), gen_(HandleTable::generation(slot_)) {}
  virtual ~Referenceable() {
    if (!dead_) HandleTable::release(slot_);
  }
  Referenceable(const Referenceable&) = delete;
  Referenceable& operator=(const Referenceable&) = delete;

  std::uint32_t handleSlot() const { return slot_; }
  std::uint32_t handleGeneration() const { return gen_; }
  // Makes every handle empty now (used when destruction takes effect, before the memory goes).
  void invalidateHandles() {
    if (!dead_) HandleTable::release(slot_);
    dead_ = true;
  }
  bool dead() const { return dead_; }

 private:
  std::uint32_t slot_;
  std::uint32_t gen_;
  bool dead_ = false;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* p) {  // NOLINT: implicit on purpose, like assigning an object reference
    if (p && !p->dead()) {
      ptr_ = p;
      slot_ = p->handleSlot();
      gen_ = p->handleGeneration();
    }
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.get())) {}

  T* get() const { return ptr_ && HandleTable::generation(slot_) == gen_ ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Handle& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void reset() { ptr_ = nullptr; }

 private:
  T* ptr_ = nullptr;
  std::uint32_t slot_ = 0;
  std::uint32_t gen_ = 0;
};

}  // namespace engine
