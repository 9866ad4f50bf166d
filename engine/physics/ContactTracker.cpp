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
  p.entering = 0;
  deliver(p, true, Call::Enter);
  p.entering = -1;
  if (p.removed) return;
  p.enteredB = true;
  p.entering = 1;
  deliver(p, false, Call::Enter);
  p.entering = -1;
}

void ContactTracker::stay(Pair& p) {
  if (p.enteredA) deliver(p, true, Call::Stay);
  if (p.removed) return;
  if (p.enteredB) deliver(p, false, Call::Stay);
}

void ContactTracker::exit(Pair& p) {
  // Marked first: a handler that switches off either collider finds nothing more to end,
  // apart from the other side's Exit if that is still owed, which it then makes itself.
  p.removed = true;
  if (p.enteredA) {
    p.enteredA = false;
    deliver(p, true, Call::Exit);
  }
  if (p.enteredB) {
    p.enteredB = false;
    deliver(p, false, Call::Exit);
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

void ContactTracker::deliver(Pair& p, bool sideA, Call call) {
  Collider* self = sideA ? p.a : p.b;
  Collider* other = sideA ? p.b : p.a;
  const Handle<Collider> selfHandle(self), otherHandle(other);
  Object* receivers[2] = {self->object(), nullptr};
  if (Rigidbody* rb = self->body_; rb && rb->object() != self->object()) receivers[1] = rb->object();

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

  // An Exit owed to a side whose Enter is still being delivered stops where the Enter got to.
  const std::int8_t side = sideA ? 0 : 1;
  const bool partial = call == Call::Exit && p.entering == side;
  const int lastReceiver = partial ? p.enterReceiver : 1;
  const size_t lastComponent = partial ? p.enterComponent : SIZE_MAX;
  for (int r = 0; r <= lastReceiver; ++r) {
    Object* receiver = receivers[r];
    if (!receiver) continue;
    const Handle<Object> receiverHandle(receiver);
    for (size_t i = 0;; ++i) {
      if (!selfHandle || !otherHandle || !receiverHandle) return;
      if (call != Call::Exit && p.removed) return;
      if (r == lastReceiver && i > lastComponent) return;
      const auto& components = receiver->components();
      if (i >= components.size()) break;
      Component* c = components[i].get();
      if (c->dead()) continue;
      auto* listener = dynamic_cast<ContactListener*>(c);
      if (!listener) continue;
      if (!built) build();
      if (call == Call::Enter) {
        p.enterReceiver = std::uint8_t(r);
        p.enterComponent = std::uint32_t(i);
      }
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
  }
}

}  // namespace engine
