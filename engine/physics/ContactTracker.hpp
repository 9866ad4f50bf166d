#pragma once
// Keeps the touching pairs of colliders from one physics step to the next and turns their
// changes into Enter, Stay and Exit calls, each exactly once per side:
//   - the world reports every pair it finds touching this step (found), then dispatch()
//     compares them with last step's: new pairs get Enter, kept pairs Stay, lost pairs Exit
//     (Exits first, then Enters, then Stays, each in a fixed order);
//   - a collider that leaves the world (disabled, deactivated, destroyed) has its pairs ended
//     at once by removeCollider(), which makes the Exit calls of the sides that had an Enter.
// Handlers may enable, disable, move or destroy anything: pairs are only marked while calls
// are made and compacted before the next step, and a side is never called about a collider
// that has gone.
#include <cstdint>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"

namespace engine {

class Collider;
class Component;
class ContactListener;
class Object;

enum class PairKind : std::uint8_t { Trigger, Collision };

// The solid contact of a pair, from the side of collider `a` (the one with the lower id).
// The points are worked out only when a listener is about to receive them (count -1 until then).
struct PairContact {
  Vec3 normal{0, 1, 0};  // from b towards a
  int count = -1;
  Vec3 points[4];
  float separations[4] = {0, 0, 0, 0};
  Vec3 relativeVelocity{0};  // a's velocity minus b's
};

class ContactTracker {
 public:
  ContactTracker();
  void beginStep() { found_.clear(); }
  void found(Collider* a, Collider* b, PairKind kind, const PairContact& contact);
  // `contactOffset`: how close solid colliders count as touching when their points are made.
  void dispatch(float contactOffset);
  // Ends every pair of `c` now. With `quiet` no calls are made (teardown).
  void removeCollider(Collider* c, bool quiet = false);
  void clear();

  size_t pairCount() const;
  // Calls f(Collider& other) for each solid pair partner of `c`.
  template <class F>
  void forEachSolidPartner(const Collider* c, F&& f) const {
    for (const Pair& p : pairs_)
      if (!p.removed && p.kind == PairKind::Collision && (p.a == c || p.b == c)) f(p.a == c ? *p.b : *p.a);
  }

 private:
  struct Pair {
    std::uint64_t key = 0;
    Collider* a = nullptr;
    Collider* b = nullptr;
    PairKind kind = PairKind::Trigger;
    bool fresh = false;     // found this step for the first time: Enter pending
    bool removed = false;   // ended; compacted away before the next step
    bool enteredA = false;  // a has had its Enter (and is owed an Exit)
    bool enteredB = false;
    // Per side: the object of the rigid body that heard the Enter besides the collider's own
    // object (none when the body sits on that object), so that the Exit reaches it even when
    // the collider has since moved to another body or lost it.
    Handle<Object> bodyObject[2];
    // While a side's Enter is being delivered: to which receivers, and how far it got in the
    // list of listeners it called (calls_[enterFirst, enterFirst + enterReached)), so that an
    // Exit arising meanwhile reaches exactly the listeners that had the Enter.
    std::int8_t entering = -1;  // 0: side a, 1: side b
    std::uint8_t enteringTo = 0;
    std::uint32_t enterFirst = 0;
    std::uint32_t enterReached = 0;
    PairContact contact;
  };
  enum class Call { Enter, Stay, Exit };
  // Receivers of one side: the collider's own object and its body's object.
  static constexpr std::uint8_t kOwnObject = 1, kBodyObject = 2, kBoth = 3;
  // One listener to call, taken before any call is made, so that listeners that come or go
  // (destroyed at once by a handler) neither shift the others nor are called after.
  struct Listener {
    Handle<Component> component;
    ContactListener* listener = nullptr;
  };

  void compact();
  void enter(Pair& p);
  void stay(Pair& p);
  void exit(Pair& p);
  // Calls every listener of `receivers` on the side about the other collider; stops early
  // when either collider goes away. An Exit made while that side's Enter is under way goes
  // only to the listeners the Enter has reached.
  void deliver(Pair& p, bool sideA, Call call, std::uint8_t receivers);
  void collect(Object* receiver);
  static Object* bodyObjectOf(const Collider* c);

  void makeContact(Pair& p) const;

  float contactOffset_ = 0.01f;
  std::vector<Pair> pairs_;  // sorted by key
  std::vector<Pair> found_;
  std::vector<Pair> next_;
  std::vector<Pair> ended_;
  std::vector<Listener> calls_;  // the listeners of the deliveries under way, innermost last
};

}  // namespace engine
