#include "engine/physics/ContactTracker.hpp"

#include <algorithm>
#include <cstdint>

#include "engine/core/Object.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/ContactListener.hpp"
#include "engine/physics/Geometry.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace engine {

ContactTracker::ContactTracker() {
  // Room for a busy scene from the start, so that the first crowded steps need not grow it.
  for (auto* v : {&pairs_, &found_, &next_, &ended_}) v->reserve(256);
  calls_.reserve(64);
}

// The object of the body a collider belongs to, when that is not the collider's own object.
Object* ContactTracker::bodyObjectOf(const Collider* c) {
  const Rigidbody* rb = c->body_;
  return rb && rb->object() != c->object() ? rb->object() : nullptr;
}

void ContactTracker::found(Collider* a, Collider* b, PairKind kind, const PairContact& contact) {
  Pair p;
  p.kind = kind;
  p.contact = contact;
  if (a->id_ > b->id_) {
    std::swap(a, b);
    p.contact.normal = -p.contact.normal;
    p.contact.relativeVelocity = -p.contact.relativeVelocity;
  }
  p.a = a;
  p.b = b;
  p.key = (std::uint64_t(a->id_) << 32) | std::uint64_t(b->id_);
  found_.push_back(p);
}

void ContactTracker::compact() {
  std::erase_if(pairs_, [](const Pair& p) { return p.removed; });
}

void ContactTracker::dispatch(float contactOffset) {
  contactOffset_ = contactOffset;
  compact();
  std::sort(found_.begin(), found_.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
  next_.clear();
  ended_.clear();
  size_t i = 0, j = 0;
  while (i < pairs_.size() || j < found_.size()) {
    if (j > 0 && j < found_.size() && found_[j].key == found_[j - 1].key) {
      ++j;  // found twice: keep the first
      continue;
    }
    if (j >= found_.size() || (i < pairs_.size() && pairs_[i].key < found_[j].key)) {
      ended_.push_back(pairs_[i++]);
    } else if (i >= pairs_.size() || found_[j].key < pairs_[i].key) {
      Pair p = found_[j++];
      p.fresh = true;
      next_.push_back(p);
    } else {
      Pair p = found_[j++];
      const Pair& old = pairs_[i++];
      if (old.kind == p.kind) {
        p.enteredA = old.enteredA;
        p.enteredB = old.enteredB;
        p.bodyObject[0] = old.bodyObject[0];
        p.bodyObject[1] = old.bodyObject[1];
        p.fresh = false;
      } else {
        ended_.push_back(old);  // switched between trigger and solid: a new contact
        p.fresh = true;
      }
      next_.push_back(p);
    }
  }
  pairs_.swap(next_);
  next_.clear();
  found_.clear();

  // Exits first, so that a body moving from one trigger into the next leaves before it enters.
  for (size_t k = 0; k < ended_.size(); ++k) exit(ended_[k]);
  // Pairs that begin this step get their Enter only; the others their Stay.
  const size_t count = pairs_.size();
  for (size_t k = 0; k < count; ++k)
    if (pairs_[k].fresh && !pairs_[k].removed) enter(pairs_[k]);
  for (size_t k = 0; k < count; ++k) {
    Pair& p = pairs_[k];
    if (p.fresh) {
      p.fresh = false;
      continue;
    }
    if (!p.removed) stay(p);
  }
  ended_.clear();
}

void ContactTracker::enter(Pair& p) {
  p.enteredA = true;
  p.bodyObject[0] = bodyObjectOf(p.a);
  deliver(p, true, Call::Enter, kBoth);
  if (p.removed) return;
  p.enteredB = true;
  p.bodyObject[1] = bodyObjectOf(p.b);
  deliver(p, false, Call::Enter, kBoth);
}

void ContactTracker::stay(Pair& p) {
  for (int side = 0; side < 2; ++side) {
    if (p.removed) return;
    if (!(side == 0 ? p.enteredA : p.enteredB)) continue;
    const bool sideA = side == 0;
    Object* now = bodyObjectOf(sideA ? p.a : p.b);
    if (p.bodyObject[side].get() == now) {
      deliver(p, sideA, Call::Stay, kBoth);
      continue;
    }
    // The collider has gone over to another body (or lost its body) while it kept touching:
    // the old body's object leaves the contact and the new one enters it.
    if (p.bodyObject[side]) deliver(p, sideA, Call::Exit, kBodyObject);
    if (p.removed) return;
    p.bodyObject[side] = now;
    if (now) deliver(p, sideA, Call::Enter, kBodyObject);
    if (p.removed) return;
    deliver(p, sideA, Call::Stay, kOwnObject);
  }
}

void ContactTracker::exit(Pair& p) {
  // Marked first: a handler that switches off either collider finds nothing more to end,
  // apart from the other side's Exit if that is still owed, which it then makes itself.
  p.removed = true;
  if (p.enteredA) {
    p.enteredA = false;
    deliver(p, true, Call::Exit, kBoth);
  }
  if (p.enteredB) {
    p.enteredB = false;
    deliver(p, false, Call::Exit, kBoth);
  }
}

void ContactTracker::removeCollider(Collider* c, bool quiet) {
  auto scan = [&](std::vector<Pair>& list) {
    for (size_t i = 0; i < list.size(); ++i) {
      Pair& p = list[i];
      if (p.a != c && p.b != c) continue;
      if (p.removed && !p.enteredA && !p.enteredB) continue;
      if (quiet) {
        p.removed = true;
        p.enteredA = p.enteredB = false;
        continue;
      }
      exit(p);
    }
  };
  scan(pairs_);
  scan(ended_);
}

void ContactTracker::clear() {
  pairs_.clear();
  found_.clear();
  next_.clear();
  ended_.clear();
}

size_t ContactTracker::pairCount() const {
  return size_t(std::count_if(pairs_.begin(), pairs_.end(), [](const Pair& p) { return !p.removed; }));
}

void ContactTracker::makeContact(Pair& p) const {
  geom::Manifold m;
  p.contact.count = 0;
  if (!geom::collide(p.a->shape_, p.b->shape_, contactOffset_, &m)) return;
  p.contact.normal = m.normal;
  p.contact.count = std::min(m.count, 4);
  for (int i = 0; i < p.contact.count; ++i) {
    p.contact.points[i] = m.points[i];
    p.contact.separations[i] = m.separations[i];
  }
}

void ContactTracker::collect(Object* receiver) {
  if (!receiver) return;
  for (const auto& c : receiver->components()) {
    if (c->dead()) continue;
    if (auto* listener = dynamic_cast<ContactListener*>(c.get())) calls_.push_back({Handle<Component>(c.get()), listener});
  }
}

void ContactTracker::deliver(Pair& p, bool sideA, Call call, std::uint8_t receivers) {
  Collider* self = sideA ? p.a : p.b;
  Collider* other = sideA ? p.b : p.a;
  const Handle<Collider> selfHandle(self), otherHandle(other);
  const std::int8_t side = sideA ? 0 : 1;

  // Who is called, listed before the first call.
  const size_t first = calls_.size();
  std::uint8_t whole = receivers;
  // An Exit owed to a side whose Enter is still being delivered reaches the receivers of that
  // Enter only as far as it got.
  const bool partial = call == Call::Exit && p.entering == side;
  if (partial) whole &= std::uint8_t(~p.enteringTo);
  if (whole & kOwnObject) collect(self->object());
  if (whole & kBodyObject) collect(p.bodyObject[side].get());
  if (partial)
    for (std::uint32_t k = p.enterFirst; k < p.enterFirst + p.enterReached; ++k) {
      const Listener reached = calls_[k];
      calls_.push_back(reached);
    }
  const size_t end = calls_.size();

  const bool tracking = call == Call::Enter;
  const std::int8_t outerEntering = p.entering;
  const std::uint8_t outerTo = p.enteringTo;
  const std::uint32_t outerFirst = p.enterFirst, outerReached = p.enterReached;
  if (tracking) {
    p.entering = side;
    p.enteringTo = receivers;
    p.enterFirst = std::uint32_t(first);
    p.enterReached = 0;
  }

  Collision collision;
  bool built = false;
  auto build = [&] {
    built = true;
    if (p.kind != PairKind::Collision) return;
    if (call != Call::Exit && p.contact.count < 0) makeContact(p);
    const float sign = sideA ? 1.0f : -1.0f;
    collision.collider = other;
    collision.thisCollider = self;
    collision.relativeVelocity = p.contact.relativeVelocity * sign;
    collision.contactCount = call == Call::Exit ? 0 : std::max(p.contact.count, 0);
    for (int i = 0; i < collision.contactCount; ++i) {
      ContactPoint& cp = collision.contacts[size_t(i)];
      cp.point = p.contact.points[i];
      cp.normal = p.contact.normal * sign;
      cp.separation = p.contact.separations[i];
      cp.thisCollider = self;
      cp.otherCollider = other;
    }
  };

  for (size_t k = first; k < end; ++k) {
    if (!selfHandle || !otherHandle) break;
    if (call != Call::Exit && p.removed) break;
    const Listener entry = calls_[k];  // a copy: calls made from the handler add to the list
    if (!entry.component) continue;     // removed by an earlier handler
    if (!built) build();
    if (tracking) p.enterReached = std::uint32_t(k - first + 1);
    ContactListener* listener = entry.listener;
    if (p.kind == PairKind::Trigger) {
      switch (call) {
        case Call::Enter: listener->onTriggerEnter(*other); break;
        case Call::Stay: listener->onTriggerStay(*other); break;
        case Call::Exit: listener->onTriggerExit(*other); break;
      }
    } else {
      switch (call) {
        case Call::Enter: listener->onCollisionEnter(collision); break;
        case Call::Stay: listener->onCollisionStay(collision); break;
        case Call::Exit: listener->onCollisionExit(collision); break;
      }
    }
  }

  if (tracking) {
    p.entering = outerEntering;
    p.enteringTo = outerTo;
    p.enterFirst = outerFirst;
    p.enterReached = outerReached;
  }
  calls_.resize(first);
}

}  // namespace engine
