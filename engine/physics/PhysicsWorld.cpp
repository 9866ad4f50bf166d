/*
 * Steps rigid bodies through time and answers ray, sphere and box queries over the same set of
 * colliders. Each registered collider caches its pose, its world shape and a broad-phase proxy,
 * and syncCollider refreshes them when the transform has changed. A step reads the transforms,
 * builds contacts, solves for velocities, writes the transforms back and then reports touching
 * pairs to the tracker. Queries take candidates from the broad phase and test them exactly.
 * Colliders and bodies sit in dense arrays with swap removal, so their stored indices must be kept
 * in step with those arrays.
 */
#include "engine/physics/PhysicsWorld.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace engine {

namespace {
constexpr float kSlop = 0.005f;              // overlap left alone so resting contacts persist
constexpr float kBaumgarte = 0.2f;           // share of the overlap removed per step
constexpr float kMaxDepenetration = 10.0f;   // m/s
constexpr int kPositionIterations = 4;
constexpr int kStepsToSleep = 25;            // half a second of calm

// Compares squared lengths, so a vector that is short enough, zero included, returns before the
// root and the division.
Vec3 clampLength(const Vec3& v, float max) {
  const float len2 = glm::dot(v, v);
  return len2 > max * max ? v * (max / std::sqrt(len2)) : v;
}

}  // namespace

// ============================================================================ settings

PhysicsWorld::PhysicsWorld(App& app) : app_(app) {
  // Bit b of row a is set while layers a and b collide; at the start all pairs do.
  for (auto& row : layerMatrix_) row = ~0u;
  actives_.reserve(256);
  candidates_.reserve(256);
  contacts_.reserve(256);
  points_.reserve(1024);
}

PhysicsWorld::~PhysicsWorld() {
  // The world deletes neither colliders nor bodies, so it cuts their links to itself. An index of
  // -1 marks them as unregistered.
  for (Collider* c : colliders_) {
    c->world_ = nullptr;
    c->index_ = -1;
    c->body_ = nullptr;
    c->controller_ = nullptr;
    c->bodySlot_ = -1;
    c->proxy_.inserted = false;
  }
  for (Rigidbody* b : bodies_) {
    b->world_ = nullptr;
    b->index_ = -1;
    b->colliders_.clear();
  }
}

PhysicsWorld& PhysicsWorld::current() { return App::current().service<PhysicsWorld>(); }

void PhysicsWorld::ignoreLayerCollision(int a, int b, bool ignore) {
  // Layer numbers wrap at 32, so 34 acts as 2. Both rows are edited to keep the matrix symmetric:
  // ignoring 3 and 5 clears bit 5 of row 3 and bit 3 of row 5, and the order of the arguments does
  // not matter.
  a &= 31;
  b &= 31;
  if (ignore) {
    layerMatrix_[a] &= ~(1u << b);
    layerMatrix_[b] &= ~(1u << a);
  } else {
    layerMatrix_[a] |= 1u << b;
    layerMatrix_[b] |= 1u << a;
  }
}

bool PhysicsWorld::getIgnoreLayerCollision(int a, int b) const { return !layersCollide(a, b); }

void PhysicsWorld::setCellSize(float size) {
  // The negated test turns away NaN as well as zero and negative sizes.
  if (!(size > 0) || size == broad_.cellSize()) return;
  broad_.setCellSize(size);
  // The proxies were filed by the old cell size, so they all go in again. Their cached shapes are
  // used; transforms are not read here.
  for (Collider* c : colliders_) broad_.insert(c->proxy_, geom::bounds(c->shape_));
}

// ============================================================================ registration

void PhysicsWorld::addCollider(Collider* c) {
  // Joining twice, or without an object, does nothing.
  if (c->index_ >= 0 || !c->object()) return;
  c->world_ = this;
  // Must be set before resolveActor runs, which accepts a controller only when its index is 0 or
  // more; that is how a joining controller finds itself.
  c->index_ = int(colliders_.size());
  colliders_.push_back(c);
  c->id_ = nextColliderId_++;  // a fresh id each time it joins, so old pairs never match it
  c->body_ = nullptr;
  c->controller_ = nullptr;
  c->bodySlot_ = -1;
  Mat4 m;
  Quat r;
  Vec3 s;
  std::size_t chain;
  Collider::poseOf(c->obj(), m, r, s, chain);
  // Stored now so that the next syncCollider does not take the collider for one that has changed
  // parents.
  c->chain_ = chain;
  c->pose_ = m;
  c->shape_ = c->buildShape(m, r, s);
  c->shapeDirty_ = false;
  const geom::Aabb box = geom::bounds(c->shape_);
  broad_.insert(c->proxy_, box);
  content_.include(box);
  resolveActor(c);
  // Colliders below a new controller may have joined before it and been resolved without it, so
  // they are resolved again.
  if (dynamic_cast<CharacterController*>(c)) resolveSubtree(c->obj());
}

// Takes a collider out in a strict order: wake what rests on it, leave the arrays, detach from the
// body, and only then let the tracker end its contacts. The Exit calls come last because they may
// destroy the collider or add it again, and the arrays must be consistent by then. A quiet removal
// skips the tree walk for controllers.
void PhysicsWorld::removeCollider(Collider* c, bool quiet) {
  if (c->index_ < 0 || c->world_ != this) return;
  // Bodies resting on it must notice that it is gone.
  tracker_.forEachSolidPartner(c, [](Collider& other) {
    if (other.body_) other.body_->wakeUp();
  });
  broad_.remove(c->proxy_);
  const size_t i = size_t(c->index_);
  // The last entry fills the gap: removing index 1 of 4 moves entry 3 to 1. When c is itself the
  // last entry it is copied onto itself, which is why its own index is set to -1 only afterwards.
  colliders_[i] = colliders_.back();
  colliders_[i]->index_ = int(i);
  colliders_.pop_back();
  c->index_ = -1;
  // Remembered because attachTo clears c->body_, and the Exit calls below still need it.
  Rigidbody* body = c->body_;
  attachTo(c, nullptr);
  CharacterController* asController = quiet ? nullptr : dynamic_cast<CharacterController*>(c);
  if (asController) {
    resolveSubtree(c->obj());  // the colliders below it no longer move with it
  } else if (quiet) {
    // Without a tree walk, a plain scan makes sure that no registered collider keeps pointing at
    // the controller that leaves.
    for (Collider* o : colliders_)
      if (o->controller_ == c) o->controller_ = nullptr;
  }
  // Its contacts end now. It is out of the world (queries no longer see it) but still names
  // its body, so that the Exit reaches the same objects as the Enter did.
  c->body_ = body;
  const Handle<Collider> alive(c);
  tracker_.removeCollider(c, quiet);
  if (!quiet && !alive) return;  // destroyed outright by one of the Exit calls
  if (c->index_ >= 0) return;    // enabled again by one of them: it joined anew
  c->body_ = nullptr;
  c->bodySlot_ = -1;
  c->world_ = nullptr;
  c->controller_ = nullptr;
}

void PhysicsWorld::colliderChanged(Collider* c) {
  if (c->index_ < 0) return;
  syncCollider(c);
  // The body's mass data is not recomputed here; the flag makes the next readBodies do it once,
  // however many colliders have changed.
  if (c->body_) c->body_->massDirty_ = true;
}

void PhysicsWorld::addBody(Rigidbody* b) {
  if (b->world_ == this || !b->object()) return;
  b->world_ = this;
  b->index_ = int(bodies_.size());
  bodies_.push_back(b);
  // The body starts awake with its calm count at zero and the current pose as its last one, so the
  // first readBodies does not see a move and derives no velocity from it.
  b->massDirty_ = true;
  b->sleeping_ = false;
  b->calmSteps_ = 0;
  b->lastPosition_ = b->obj().position();
  b->lastRotation_ = b->obj().rotation();
  b->kinematicVelocity_ = Vec3(0);
  // Runs after world_ is set, since resolveActor only accepts bodies that belong to this world.
  resolveSubtree(b->obj());
}

void PhysicsWorld::removeBody(Rigidbody* b, bool quiet) {
  if (b->world_ != this) return;
  const size_t i = size_t(b->index_);
  bodies_[i] = bodies_.back();
  bodies_[i]->index_ = int(i);
  bodies_.pop_back();
  // Cleared before the colliders are resolved again, so that resolveActor passes over this body
  // and can settle on one further up the tree.
  b->world_ = nullptr;
  b->index_ = -1;
  // A copy is walked because attachTo removes entries from b->colliders_ as it goes. The copy
  // lives in a member, so its storage is used again next time.
  subtree_.assign(b->colliders_.begin(), b->colliders_.end());
  for (Collider* c : subtree_) attachTo(c, nullptr);
  if (!quiet)
    for (Collider* c : subtree_) resolveActor(c);
  b->colliders_.clear();
}

void PhysicsWorld::bodyMoved(Rigidbody* b) {
  // By index: a collider found under another parent may leave the list while it is synced.
  for (size_t i = 0; i < b->colliders_.size(); ++i) syncCollider(b->colliders_[i]);
}

void PhysicsWorld::controllerMoved(Collider* c) {
  if (c->index_ >= 0) syncCollider(c);
}

void PhysicsWorld::resolveActor(Collider* c) {
  Rigidbody* body = nullptr;
  CharacterController* controller = nullptr;
  // Climbs from the collider's own object towards the root and stops at the first object that has
  // a registered body or controller. A controller on the parent therefore wins over a body on the
  // grandparent.
  for (const Object* o = c->object(); o && !body && !controller; o = o->parent()) {
    for (const auto& comp : o->components()) {
      if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->world_ == this) {
        // On one and the same object a body beats a controller, whichever comes first in the
        // component list.
        body = rb;
        break;
      }
      if (auto* cc = dynamic_cast<CharacterController*>(comp.get()); cc && !controller && cc->index_ >= 0)
        controller = cc;
    }
  }
  attachTo(c, body);
  // At most one of body_ and controller_ is set, and other code relies on it when it tests body_
  // first.
  c->controller_ = body ? nullptr : controller;
}

// Walks the tree itself rather than collecting its colliders: a body switched on in play
// (a car of a pool) allocates nothing here.
void PhysicsWorld::resolveSubtree(Object& root) {
  // Unregistered colliders are left alone, as they are resolved when they join. Each collider
  // looks upward from its own object, so those under a nested body stay with that body.
  for (const auto& component : root.components())
    if (auto* c = dynamic_cast<Collider*>(component.get()); c && c->index_ >= 0 && c->world_ == this) resolveActor(c);
  for (Object* child : root.children()) resolveSubtree(*child);
}

void PhysicsWorld::attachTo(Collider* c, Rigidbody* body) {
  // Keeps the link two-way: while c is attached, body->colliders_[c->bodySlot_] is c. Both the old
  // and the new body get their mass data marked for recomputing.
  if (c->body_ == body) return;
  if (Rigidbody* old = c->body_) {
    auto& list = old->colliders_;
    const size_t slot = size_t(c->bodySlot_);
    // A slot of -1 turns into a huge size_t and fails this test, so a collider that names a body
    // without standing in its list removes nothing.
    if (slot < list.size() && list[slot] == c) {
      list[slot] = list.back();
      list[slot]->bodySlot_ = int(slot);
      list.pop_back();
    }
    old->massDirty_ = true;
  }
  c->body_ = body;
  c->bodySlot_ = -1;
  if (body) {
    c->bodySlot_ = int(body->colliders_.size());
    body->colliders_.push_back(c);
    body->massDirty_ = true;
  }
}

// ============================================================================ sync

bool PhysicsWorld::syncCollider(Collider* c) {
  Mat4 m;
  Quat r;
  Vec3 s;
  std::size_t chain;
  Collider::poseOf(c->obj(), m, r, s, chain);
  // Tested before the pose, because a change of parent can leave the world matrix as it was while
  // the owning body changes.
  if (chain != c->chain_) {
    c->chain_ = chain;  // moved to another parent: it may belong to another body now
    resolveActor(c);
  }
  // The usual way out for things at rest: an identical matrix and a clean shape cost no rebuild
  // and no broad-phase update. The result is true only when the shape was rebuilt.
  if (!c->shapeDirty_ && m == c->pose_) return false;
  c->pose_ = m;
  c->shapeDirty_ = false;
  c->shape_ = c->buildShape(m, r, s);
  const geom::Aabb box = geom::bounds(c->shape_);
  broad_.update(c->proxy_, box);
  content_.include(box);
  return true;
}

void PhysicsWorld::syncAll() {
  // Started afresh so the bounds can shrink again; between full syncs, single updates only ever
  // enlarge them.
  content_ = geom::Aabb::empty();
  actives_.clear();
  for (Collider* c : colliders_) {
    syncCollider(c);
    // syncCollider returns early for colliders that did not move, so their boxes have to be added
    // here.
    content_.include(c->proxy_.box);
    // Only colliders with a body or controller start pair searches; two static ones are never
    // tested against each other.
    if (c->body_ || c->controller_) actives_.push_back(c);
  }
}

void PhysicsWorld::syncTransforms() { syncAll(); }

// ============================================================================ step

void PhysicsWorld::onPhysicsStep(float dt) {
  // Later stages divide by dt, so zero, negative and NaN steps are turned away here.
  if (!(dt > 0)) return;
  syncAll();
  readBodies(dt);
  wakeTouched(dt);
  // Gravity and forces go in before the contacts are built, because the search margin and the
  // bounce speed are taken from the updated velocities.
  integrateVelocities(dt);
  buildContacts(dt);
  solve(dt);
  integratePositions(dt);
  updateSleep();
  // Pairs are searched after the bodies have moved, so events describe the poses the step ends
  // with. The dispatch comes last: its calls may add or remove colliders, and none of the loops
  // above is running by then.
  findPairs();
  tracker_.dispatch(contactOffset_);
}

namespace {
// Clears the frozen world axes of a linear and an angular velocity. The solver calls it again
// after each contact, since an impulse can bring back speed along an axis that was cleared before.
void maskFrozen(Rigidbody& b, Vec3& v, Vec3& w) {
  const RigidbodyConstraints c = b.constraints();
  if (!any(c)) return;
  if (any(c & RigidbodyConstraints::FreezePositionX)) v.x = 0;
  if (any(c & RigidbodyConstraints::FreezePositionY)) v.y = 0;
  if (any(c & RigidbodyConstraints::FreezePositionZ)) v.z = 0;
  if (any(c & RigidbodyConstraints::FreezeRotationX)) w.x = 0;
  if (any(c & RigidbodyConstraints::FreezeRotationY)) w.y = 0;
  if (any(c & RigidbodyConstraints::FreezeRotationZ)) w.z = 0;
}
}  // namespace

void PhysicsWorld::readBodies(float dt) {
  for (Rigidbody* b : bodies_) {
    // Done before localCom_ and invInertiaLocal_ are read below.
    if (b->massDirty_) b->updateMassProperties();
    Object& o = b->obj();
    const Vec3 pos = o.position();
    const Quat rot = o.rotation();
    // integratePositions stores the pose it wrote, so a difference here means that something
    // outside the solver moved the object.
    const bool moved = pos != b->lastPosition_ || rot != b->lastRotation_;
    if (b->isKinematic_) {
      // A pending move target decides the velocity; otherwise it is the distance covered since the
      // last step. Moving 0.1 in a step of 0.02 gives 5 per second. Only linear motion is derived,
      // so a turning kinematic body passes no spin on.
      b->kinematicVelocity_ = b->hasMoveTarget_ ? (b->movePosition_ - pos) / dt
                              : moved          ? (pos - b->lastPosition_) / dt
                                               : Vec3(0);
    } else if (moved) {
      b->wakeUp();  // placed by the game
    }
    b->rotWorld_ = rot;
    b->comWorld_ = pos + rot * b->localCom_;
    const glm::mat3 r = glm::mat3_cast(rot);
    glm::mat3 diag(0);
    diag[0][0] = b->invInertiaLocal_.x;
    diag[1][1] = b->invInertiaLocal_.y;
    diag[2][2] = b->invInertiaLocal_.z;
    // Turns the diagonal local inverse inertia into world axes as R * D * transpose(R).
    glm::mat3 inv = r * diag * glm::transpose(r);
    const RigidbodyConstraints c = b->constraints_;
    const RigidbodyConstraints axes[3] = {RigidbodyConstraints::FreezeRotationX, RigidbodyConstraints::FreezeRotationY,
                                          RigidbodyConstraints::FreezeRotationZ};
    // Clears the row and the column of a frozen axis. Freezing X leaves only the Y and Z block, so
    // a torque about Y can no longer produce spin about X.
    for (int k = 0; k < 3; ++k)
      if (any(c & axes[k]))
        for (int j = 0; j < 3; ++j) inv[k][j] = inv[j][k] = 0;
    b->invInertiaWorld_ = b->isKinematic_ ? glm::mat3(0) : inv;
    b->lastPosition_ = pos;
    b->lastRotation_ = rot;
    // Overlap correction lasts for one step; a leftover would push the body again.
    b->pseudoV_ = b->pseudoW_ = Vec3(0);
  }
}

// Kinematic bodies and controllers that move wake the sleeping bodies in their way.
void PhysicsWorld::wakeTouched(float dt) {
  for (Collider* c : actives_) {
    if (c->isTrigger_) continue;
    Vec3 v;
    if (c->body_) {
      // Dynamic bodies are skipped here, as they wake sleepers in buildContacts.
      if (!c->body_->isKinematic_) continue;
      v = c->body_->kinematicVelocity_;
    } else {
      // actives_ holds only colliders with a body or a controller, so without a body the
      // controller is set.
      v = c->controller_->velocity();
    }
    const float speed = glm::length(v);
    if (speed < 1e-4f) continue;
    // The distance it can cover in this step plus the contact offset: speed 5 at dt 0.02 reaches
    // 0.1 beyond the offset.
    const float margin = speed * dt + contactOffset_;
    broad_.query(c->proxy_.box.expanded(margin), [&](BroadPhaseProxy& p) {
      Collider* o = p.owner;
      Rigidbody* b = o->body_;
      if (!b || b->isKinematic_ || !b->sleeping_ || o->isTrigger_ || !layersCollide(c->layer(), o->layer())) return;
      if (geom::overlaps(c->shape_, o->shape_, margin)) b->wakeUp();
    });
  }
}

void PhysicsWorld::integrateVelocities(float dt) {
  for (Rigidbody* b : bodies_) {
    if (b->isKinematic_ || b->sleeping_) {
      // Forces gathered while asleep or kinematic are dropped, so they do not burst out once the
      // body moves freely.
      b->force_ = b->torque_ = b->accel_ = b->angAccel_ = Vec3(0);
      b->preSolveVelocity_ = b->isKinematic_ ? b->kinematicVelocity_ : Vec3(0);
      continue;
    }
    // Kept from before gravity and the solver act. colliderVelocity reads it, so a reported touch
    // speed is not the one the contact has already stopped.
    b->preSolveVelocity_ = b->velocity_;
    Vec3 a = b->accel_ + b->force_ / b->mass_;
    if (b->useGravity_) a += gravity_;
    Vec3 v = b->velocity_ + a * dt;
    Vec3 w = b->angularVelocity_ + (b->invInertiaWorld_ * b->torque_ + b->angAccel_) * dt;
    // Drag 2 at dt 0.02 keeps 0.96 of the speed. The floor at zero matters when drag times dt
    // exceeds 1, where the factor would otherwise turn the motion round.
    v *= std::max(0.0f, 1.0f - b->drag_ * dt);
    w *= std::max(0.0f, 1.0f - b->angularDrag_ * dt);
    w = clampLength(w, b->maxAngularVelocity_);
    maskFrozen(*b, v, w);
    b->velocity_ = v;
    b->angularVelocity_ = w;
    // Gathered forces act for one step only.
    b->force_ = b->torque_ = b->accel_ = b->angAccel_ = Vec3(0);
  }
}

Vec3 PhysicsWorld::colliderVelocity(const Collider* c, const Vec3& point) const {
  // A dynamic body adds its spin about the centre of mass, so the result depends on the point;
  // kinematic bodies and controllers give one velocity for all points, and static colliders give
  // zero.
  if (Rigidbody* b = c->body_) {
    if (b->isKinematic_) return b->kinematicVelocity_;
    return b->preSolveVelocity_ + glm::cross(b->angularVelocity_, point - b->comWorld_);
  }
  if (c->controller_) return c->controller_->velocity();
  return Vec3(0);
}

// ============================================================================ rigid-body solver

void PhysicsWorld::buildContacts(float dt) {
  contacts_.clear();
  points_.clear();
  for (Rigidbody* a : bodies_) {
    // Contacts start from awake dynamic bodies. Static, kinematic and sleeping ones take part only
    // as the other side.
    if (a->isKinematic_ || a->sleeping_) continue;
    const float speed = glm::length(a->velocity_);
    const float spin = glm::length(a->angularVelocity_);
    for (Collider* ca : a->colliders_) {
      if (ca->isTrigger_) continue;
      const geom::Aabb own = ca->proxy_.box;
      const float extent = 0.5f * glm::length(own.size());
      // Covers the farthest that a part of the collider could travel in this step. With speed 10,
      // spin 4 and extent 0.5 that is 12 * 0.02 = 0.24 on top of the offset, so a fast body meets
      // a wall before it has passed through it.
      const float margin = contactOffset_ + (speed + spin * extent) * dt;
      candidates_.clear();
      broad_.query(own.expanded(margin), [&](BroadPhaseProxy& p) { candidates_.push_back(p.owner); });
      for (Collider* cb : candidates_) {
        if (cb == ca || cb->isTrigger_) continue;
        Rigidbody* b = cb->body_;
        if (b == a || cb->object() == ca->object()) continue;
        if (!layersCollide(ca->layer(), cb->layer())) continue;
        bool bDynamic = b && !b->isKinematic_;
        // Two awake dynamic bodies find each other twice, and the one with the lower index makes
        // the contact. A sleeping body is not visited by the outer loop, so its pairs must not be
        // skipped here.
        if (bDynamic && !b->sleeping_ && b->index_ < a->index_) continue;  // made from b's side
        geom::Manifold m;
        if (!geom::collide(ca->shape_, cb->shape_, margin, &m) || m.count == 0) continue;
        if (bDynamic && b->sleeping_) {
          // A body that is itself settling rests on a sleeping one as on the ground, so that
          // piles fall asleep; anything livelier wakes it.
          if (a->calmSteps_ == 0)
            b->wakeUp();
          else
            bDynamic = false;
        }

        SolverContact sc;
        sc.a = a;
        sc.b = bDynamic ? b : nullptr;
        // For a side that cannot be pushed, one velocity sampled at the first point serves the
        // whole contact.
        sc.bVelocity = bDynamic ? Vec3(0) : colliderVelocity(cb, m.points[0]);
        // The normal points from b towards a, so a positive impulse drives the two apart.
        sc.dir[0] = m.normal;
        // The helper axis is switched when the normal lies close to X, where the cross product
        // would shrink towards zero. Normal (0, 1, 0) gives the tangents (0, 0, -1) and (-1, 0,
        // 0).
        sc.dir[1] = std::abs(m.normal.x) < 0.9f ? glm::normalize(glm::cross(m.normal, Vec3(1, 0, 0)))
                                                : glm::normalize(glm::cross(m.normal, Vec3(0, 1, 0)));
        sc.dir[2] = glm::cross(m.normal, sc.dir[1]);
        sc.friction = 0.5f * (ca->material_.friction + cb->material_.friction);
        sc.restitution = std::max(ca->material_.bounciness, cb->material_.bounciness);
        // Points of all contacts share one flat array and are referred to by index, because a
        // pointer would not survive its growth.
        sc.first = int(points_.size());
        sc.count = m.count;
        const float invMa = 1.0f / a->mass_;
        const float invMb = sc.b ? 1.0f / sc.b->mass_ : 0.0f;
        for (int k = 0; k < m.count; ++k) {
          SolverPoint sp;
          const Vec3 rA = m.points[k] - a->comWorld_;
          const Vec3 rB = sc.b ? m.points[k] - sc.b->comWorld_ : Vec3(0);
          sp.separation = m.separations[k];
          for (int d = 0; d < 3; ++d) {
            sp.crossA[d] = glm::cross(rA, sc.dir[d]);
            sp.spinA[d] = a->invInertiaWorld_ * sp.crossA[d];
            // How much the speed along this direction changes per unit of impulse; its inverse is
            // the effective mass. A central hit on a body of mass 2 gives 0.5 and so mass 2;
            // against a second dynamic body of mass 2 the sum is 1 and the mass is 1.
            float k2 = invMa + glm::dot(sp.crossA[d], sp.spinA[d]);
            if (sc.b) {
              sp.crossB[d] = glm::cross(rB, sc.dir[d]);
              sp.spinB[d] = sc.b->invInertiaWorld_ * sp.crossB[d];
              k2 += invMb + glm::dot(sp.crossB[d], sp.spinB[d]);
            } else {
              sp.crossB[d] = sp.spinB[d] = Vec3(0);
            }
            sp.mass[d] = k2 > 0 ? 1.0f / k2 : 0.0f;
          }
          const Vec3 va = a->velocity_ + glm::cross(a->angularVelocity_, rA);
          const Vec3 vb = sc.b ? sc.b->velocity_ + glm::cross(sc.b->angularVelocity_, rB) : sc.bVelocity;
          const float approach = glm::dot(va - vb, sc.dir[0]);
          // Worked out before solving, which takes the approach speed away. An approach of -4 with
          // restitution 0.5 asks for a speed of 2 afterwards, provided 4 exceeds the threshold.
          // Slower touches get no bounce, so resting bodies come to rest.
          sp.bounce = approach < -bounceThreshold_ && sc.restitution > 0 ? -sc.restitution * approach : 0.0f;
          points_.push_back(sp);
        }
        contacts_.push_back(sc);
      }
    }
  }
}

namespace {
// Relative speed of the two bodies at a point along one of its directions, and an impulse
// along it (added to A, taken from B).
struct PointAxis {
  // Holds references into one contact and one solver point, so it is made on the spot and not
  // kept.
  const Vec3& dir;
  const Vec3& crossA;
  const Vec3& crossB;
  const Vec3& spinA;
  const Vec3& spinB;
  float speed(const Vec3& va, const Vec3& wa, const Vec3* vb, const Vec3* wb, const Vec3& other) const {
    // dot(w, cross(r, dir)) equals dot(cross(w, r), dir), so the stored cross product gives the
    // spin's share without computing the velocity of the point.
    float s = glm::dot(va, dir) + glm::dot(wa, crossA);
    if (vb) s -= glm::dot(*vb, dir) + glm::dot(*wb, crossB);
    else s -= glm::dot(other, dir);
    return s;
  }
  void push(float lambda, float invMa, float invMb, Vec3& va, Vec3& wa, Vec3* vb, Vec3* wb) const {
    va += dir * (lambda * invMa);
    wa += spinA * lambda;
    if (vb) {
      *vb -= dir * (lambda * invMb);
      *wb -= spinB * lambda;
    }
  }
};
}  // namespace

void PhysicsWorld::solve(float dt) {
  if (contacts_.empty()) return;
  const Vec3 still(0);
  // Solves the contacts one after another and repeats, because an impulse at one contact disturbs
  // the others on the same body. Velocities are updated in place, so a contact sees what the ones
  // before it did.
  for (int iter = 0; iter < solverIterations_; ++iter) {
    for (SolverContact& sc : contacts_) {
      Rigidbody& a = *sc.a;
      Rigidbody* b = sc.b;
      const float invMa = 1.0f / a.mass_, invMb = b ? 1.0f / b->mass_ : 0.0f;
      Vec3* vb = b ? &b->velocity_ : nullptr;
      Vec3* wb = b ? &b->angularVelocity_ : nullptr;
      for (int k = sc.first; k < sc.first + sc.count; ++k) {
        SolverPoint& sp = points_[size_t(k)];
        // Normal: no approach, except what closes a gap within this step (speculative).
        const PointAxis n{sc.dir[0], sp.crossA[0], sp.crossB[0], sp.spinA[0], sp.spinB[0]};
        const float vn = n.speed(a.velocity_, a.angularVelocity_, vb, wb, sc.bVelocity);
        // A gap of 0.01 at dt 0.02 allows a closing speed of 0.5, just enough to arrive. Touching
        // or overlapping points allow none.
        const float target = sp.separation > 0 ? -sp.separation / dt : 0.0f;
        // The running total is kept at zero or above, not the single change. With 3 gathered and a
        // change of -5 the total becomes 0 and -3 is applied, so a later pass can take back too
        // much push but the contact never pulls.
        const float total = std::max(sp.impulse[0] + sp.mass[0] * (target - vn), 0.0f);
        n.push(total - sp.impulse[0], invMa, invMb, a.velocity_, a.angularVelocity_, vb, wb);
        sp.impulse[0] = total;
        // Friction, within the cone of the normal impulse.
        const float limit = sc.friction * sp.impulse[0];
        // Also entered when the normal impulse has dropped to zero but friction from an earlier
        // pass remains, so that it is drawn back to zero.
        if (limit > 0 || sp.impulse[1] != 0 || sp.impulse[2] != 0) {
          for (int t = 1; t < 3; ++t) {
            const PointAxis ax{sc.dir[t], sp.crossA[t], sp.crossB[t], sp.spinA[t], sp.spinB[t]};
            const float vt = ax.speed(a.velocity_, a.angularVelocity_, vb, wb, sc.bVelocity);
            // Friction 0.6 under a normal impulse of 10 limits each tangent to the range -6 to 6,
            // again as a running total.
            const float tt = std::clamp(sp.impulse[t] - sp.mass[t] * vt, -limit, limit);
            ax.push(tt - sp.impulse[t], invMa, invMb, a.velocity_, a.angularVelocity_, vb, wb);
            sp.impulse[t] = tt;
          }
        }
      }
      maskFrozen(a, a.velocity_, a.angularVelocity_);
      if (b) maskFrozen(*b, b->velocity_, b->angularVelocity_);
    }
  }
  // Restitution: contacts that were struck fast enough give the approach speed back.
  for (SolverContact& sc : contacts_) {
    Rigidbody& a = *sc.a;
    Rigidbody* b = sc.b;
    const float invMa = 1.0f / a.mass_, invMb = b ? 1.0f / b->mass_ : 0.0f;
    Vec3* vb = b ? &b->velocity_ : nullptr;
    Vec3* wb = b ? &b->angularVelocity_ : nullptr;
    for (int k = sc.first; k < sc.first + sc.count; ++k) {
      SolverPoint& sp = points_[size_t(k)];
      // A speculative point that never had to push has no impulse and therefore does not bounce.
      if (sp.bounce <= 0 || sp.impulse[0] <= 0) continue;
      const PointAxis n{sc.dir[0], sp.crossA[0], sp.crossB[0], sp.spinA[0], sp.spinB[0]};
      const float vn = n.speed(a.velocity_, a.angularVelocity_, vb, wb, sc.bVelocity);
      const float total = std::max(sp.impulse[0] + sp.mass[0] * (sp.bounce - vn), 0.0f);
      n.push(total - sp.impulse[0], invMa, invMb, a.velocity_, a.angularVelocity_, vb, wb);
      sp.impulse[0] = total;
    }
    maskFrozen(a, a.velocity_, a.angularVelocity_);
    if (b) maskFrozen(*b, b->velocity_, b->angularVelocity_);
  }
  // Overlap: pushed apart by pseudo velocities that move the bodies but leave no speed.
  for (int iter = 0; iter < kPositionIterations; ++iter) {
    for (SolverContact& sc : contacts_) {
      Rigidbody& a = *sc.a;
      Rigidbody* b = sc.b;
      const float invMa = 1.0f / a.mass_, invMb = b ? 1.0f / b->mass_ : 0.0f;
      Vec3* vb = b ? &b->pseudoV_ : nullptr;
      Vec3* wb = b ? &b->pseudoW_ : nullptr;
      for (int k = sc.first; k < sc.first + sc.count; ++k) {
        SolverPoint& sp = points_[size_t(k)];
        // The allowance stays in place, so a resting pair still overlaps slightly and is found
        // again in the next step.
        const float overlap = -sp.separation - kSlop;
        // A point that already holds a pseudo impulse is visited even without overlap, so the
        // impulse can be reduced again.
        if (overlap <= 0 && sp.pseudoImpulse <= 0) continue;
        // A separation of -0.025 leaves 0.02 to correct; a fifth of that over dt 0.02 is a speed
        // of 0.2. The cap keeps deep overlaps from flinging bodies apart.
        const float target = std::min(kBaumgarte * std::max(overlap, 0.0f) / dt, kMaxDepenetration);
        const PointAxis n{sc.dir[0], sp.crossA[0], sp.crossB[0], sp.spinA[0], sp.spinB[0]};
        // The other side counts as still here, because its real motion was dealt with in the
        // velocity pass.
        const float vn = n.speed(a.pseudoV_, a.pseudoW_, vb, wb, still);
        const float total = std::max(sp.pseudoImpulse + sp.mass[0] * (target - vn), 0.0f);
        n.push(total - sp.pseudoImpulse, invMa, invMb, a.pseudoV_, a.pseudoW_, vb, wb);
        sp.pseudoImpulse = total;
      }
      maskFrozen(a, a.pseudoV_, a.pseudoW_);
      if (b) maskFrozen(*b, b->pseudoV_, b->pseudoW_);
    }
  }
}

void PhysicsWorld::integratePositions(float dt) {
  for (Rigidbody* b : bodies_) {
    Object& o = b->obj();
    if (b->isKinematic_) {
      if (!b->hasMoveTarget_ && !b->hasMoveRotation_) continue;
      if (b->hasMoveTarget_) o.setPosition(b->movePosition_);
      if (b->hasMoveRotation_) o.setRotation(b->moveRotation_);
      // A target is used once. The new pose becomes the last one below, so without another target
      // or move the next step reads zero velocity.
      b->hasMoveTarget_ = b->hasMoveRotation_ = false;
    } else {
      if (b->sleeping_) continue;
      const Vec3 v = b->velocity_ + b->pseudoV_;
      const Vec3 w = b->angularVelocity_ + b->pseudoW_;
      if (glm::dot(v, v) == 0 && glm::dot(w, w) == 0) continue;
      // The centre of mass moves and the body turns about it; the object's position is worked back
      // from the centre afterwards.
      const Vec3 com = b->comWorld_ + v * dt;
      Quat q = b->rotWorld_;
      // One first-order step of the rotation, which lengthens the quaternion a little, hence the
      // normalising.
      q = glm::normalize(q + Quat(0, w.x, w.y, w.z) * q * (0.5f * dt));
      o.setRotation(q);
      // Uses the rotation as the object reports it, so it must be set first.
      o.setPosition(com - o.rotation() * b->localCom_);
    }
    // Read back from the object rather than taken from the results above. Any rounding in the
    // setters would otherwise look like a move by the game in readBodies and keep the body awake.
    b->lastPosition_ = o.position();
    b->lastRotation_ = o.rotation();
    b->rotWorld_ = b->lastRotation_;
    b->comWorld_ = b->lastPosition_ + b->rotWorld_ * b->localCom_;
    // Brings the colliders' shapes and proxies up to the new pose, which findPairs reads later in
    // this step.
    bodyMoved(b);
  }
}

void PhysicsWorld::updateSleep() {
  for (Rigidbody* b : bodies_) {
    if (b->isKinematic_ || b->sleeping_) continue;
    // Mass plays no part: a plain speed of 0.1 counts as 0.005 for heavy and light bodies alike.
    const float energy = 0.5f * (glm::dot(b->velocity_, b->velocity_) + glm::dot(b->angularVelocity_, b->angularVelocity_));
    if (energy < b->sleepThreshold_) {
      if (++b->calmSteps_ >= kStepsToSleep) b->sleep();
    } else {
      // The calm steps must follow one another; a single livelier one starts the count again.
      b->calmSteps_ = 0;
    }
  }
}

// ============================================================================ contact pairs

bool PhysicsWorld::pairAllowed(const Collider* a, const Collider* b) const {
  if (a->object() == b->object()) return false;
  // Body and controller pointers are compared as plain addresses. Two static colliders both give
  // null, so null has to be ruled out before equality means the same actor.
  const void* actorA = a->body_ ? static_cast<const void*>(a->body_) : static_cast<const void*>(a->controller_);
  const void* actorB = b->body_ ? static_cast<const void*>(b->body_) : static_cast<const void*>(b->controller_);
  if (actorA && actorA == actorB) return false;  // parts of one body or one controller
  return layersCollide(a->layer(), b->layer());
}

void PhysicsWorld::findPairs() {
  tracker_.beginStep();
  for (Collider* c : actives_) {
    // The list was filled when the step began, so a collider that has left since then is skipped.
    if (c->index_ < 0) continue;
    candidates_.clear();
    broad_.query(c->proxy_.box.expanded(contactOffset_), [&](BroadPhaseProxy& p) { candidates_.push_back(p.owner); });
    for (Collider* o : candidates_) {
      if (o == c) continue;
      // When both sides have a body or controller, the lower index reports the pair. A static
      // partner starts no search of its own, so its pairs are kept here.
      if ((o->body_ || o->controller_) && o->index_ < c->index_) continue;  // found from o's side
      if (!pairAllowed(c, o)) continue;
      if (c->isTrigger_ || o->isTrigger_) {
        // Triggers need a real overlap, while the solids below already count within
        // contactOffset_, which keeps a resting pair from flickering between touching and apart.
        if (geom::overlaps(c->shape_, o->shape_, 0)) tracker_.found(c, o, PairKind::Trigger, PairContact{});
        continue;
      }
      // Solids report when one side is a rigid body, kinematic ones too: a runner and the
      // traffic both move by their transforms and still have to see each other.
      if (!c->body_ && !o->body_) continue;
      if (!geom::overlaps(c->shape_, o->shape_, contactOffset_)) continue;
      PairContact pc;  // its points are made when a listener asks for them
      // Velocity of c minus that of o, sampled at the shapes' centres since no contact points
      // exist yet.
      pc.relativeVelocity = colliderVelocity(c, c->shape_.center) - colliderVelocity(o, o->shape_.center);
      tracker_.found(c, o, PairKind::Collision, pc);
    }
  }
}

// ============================================================================ queries

void PhysicsWorld::sortHits(std::vector<RaycastHit>& hits) {
  std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    // Equal distances fall back to the id, which is handed out in joining order, so the result
    // does not depend on the order of the broad phase.
    return a.distance != b.distance ? a.distance < b.distance : a.collider->id_ < b.collider->id_;
  });
}

void PhysicsWorld::sortById(std::vector<Collider*>& colliders) {
  std::sort(colliders.begin(), colliders.end(), [](const Collider* a, const Collider* b) { return a->id_ < b->id_; });
}

bool PhysicsWorld::acceptForQuery(const Collider* c, int layerMask, QueryTriggerInteraction q) const {
  // Shifted as unsigned so that layer 31, the sign bit of the mask, reads like the others.
  if (!((std::uint32_t(layerMask) >> (c->layer() & 31)) & 1u)) return false;
  if (c->isTrigger_) {
    const bool hit = q == QueryTriggerInteraction::Collide || (q == QueryTriggerInteraction::UseGlobal && queriesHitTriggers_);
    if (!hit) return false;
  }
  return true;
}

float PhysicsWorld::castLength(const Vec3& origin, const Vec3& dir, float maxDistance, float inflate) const {
  // Where the cast leaves the populated world (or -1 when it never enters it).
  if (!content_.valid()) return -1;
  // The small extra keeps a world that is flat along one axis from having a region of no
  // thickness.
  const geom::Aabb region = content_.expanded(inflate + 1e-3f);
  float t0 = 0, t1 = maxDistance;
  for (int i = 0; i < 3; ++i) {
    // Parallel to this pair of planes: the cast stays between them for its whole length or never
    // gets there, and a division would blow up.
    if (std::abs(dir[i]) < 1e-12f) {
      if (origin[i] < region.min[i] || origin[i] > region.max[i]) return -1;
      continue;
    }
    // From 0 along +X, a region from 2 to 6 gives an entry at 2 and an exit at 6. The direction
    // has unit length, so at least one axis bounds the cast and an infinite maxDistance becomes
    // finite.
    float a = (region.min[i] - origin[i]) / dir[i], b = (region.max[i] - origin[i]) / dir[i];
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    if (t0 > t1) return -1;
  }
  return t1;
}

template <class F>
void PhysicsWorld::walkCast(const Vec3& origin, const Vec3& dir, float length, float inflate, F&& visit) {
  // The cast in pieces one cell long, nearest first; `visit` returns the distance under which
  // it needs no more candidates (a hit found), or infinity.
  const float end = castLength(origin, dir, length, inflate);
  if (end < 0) return;
  // A new stamp marks the colliders of this cast without clearing the old marks. When the counter
  // wraps to zero they are reset, since an old mark could equal a new stamp.
  if (++castStamp_ == 0) {
    for (Collider* c : colliders_) c->castStamp_ = 0;
    castStamp_ = 1;
  }
  const std::uint32_t stamp = castStamp_;
  const float chunk = broad_.cellSize();
  float nearest = kInfinity;
  // With cells of 10 and an end at 25 the pieces are 0 to 10, 10 to 20 and 20 to 25.
  for (float s = 0; s <= end; s += chunk) {
    const float e = std::min(s + chunk, end);
    const Vec3 p0 = origin + dir * s, p1 = origin + dir * e;
    const geom::Aabb box{glm::min(p0, p1) - Vec3(inflate), glm::max(p0, p1) + Vec3(inflate)};
    broad_.query(box, [&](BroadPhaseProxy& p) {
      Collider* c = p.owner;
      // A large collider lies in the boxes of several pieces but is visited once, over the full
      // length of the cast.
      if (c->castStamp_ == stamp) return;
      c->castStamp_ = stamp;
      nearest = std::min(nearest, visit(c));
    });
    // Colliders not seen so far can only be met beyond this piece, so a hit at or before its end
    // is final.
    if (nearest <= e || e >= end) break;
  }
}

bool PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction, RaycastHit* hit, float maxDistance, int layerMask,
                           QueryTriggerInteraction q) {
  syncIfAuto();
  const float len = glm::length(direction);
  // The negated tests also turn away NaN.
  if (!(len > 1e-12f) || !(maxDistance >= 0)) return false;
  const Vec3 dir = direction / len;
  float best = maxDistance;
  bool found = false;
  RaycastHit result;
  walkCast(origin, dir, maxDistance, 0.0f, [&](Collider* c) {
    if (!acceptForQuery(c, layerMask, q)) return found ? best : kInfinity;
    RaycastHit r;
    // The best distance so far serves as the limit for the next collider, so farther ones drop out
    // early. The first hit is accepted even exactly at maxDistance; later ones must be strictly
    // nearer.
    if (c->rayHit(c->shape_, c->pose_, origin, dir, best, &r) && (!found || r.distance < best)) {
      best = r.distance;
      found = true;
      result = r;
    }
    return found ? best : kInfinity;
  });
  if (!found) return false;
  if (hit) *hit = result;
  return true;
}

void PhysicsWorld::rayHits(const Vec3& origin, const Vec3& direction, float maxDistance, int layerMask,
                           QueryTriggerInteraction q, std::vector<RaycastHit>& out) {
  // Emptied before the checks, so unusable input yields no hits rather than those of an earlier
  // call.
  out.clear();
  syncIfAuto();
  const float len = glm::length(direction);
  if (!(len > 1e-12f) || !(maxDistance >= 0)) return;
  const Vec3 dir = direction / len;
  walkCast(origin, dir, maxDistance, 0.0f, [&](Collider* c) {
    RaycastHit r;
    if (acceptForQuery(c, layerMask, q) && c->rayHit(c->shape_, c->pose_, origin, dir, maxDistance, &r))
      out.push_back(r);
    // Infinity tells walkCast never to stop early, so the whole length is searched.
    return kInfinity;
  });
  sortHits(out);
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                 int layerMask, QueryTriggerInteraction q) {
  std::vector<RaycastHit> out;
  rayHits(origin, direction, maxDistance, layerMask, q, out);
  return out;
}

int PhysicsWorld::raycastNonAlloc(const Vec3& origin, const Vec3& direction, std::vector<RaycastHit>& results,
                                  float maxDistance, int layerMask, QueryTriggerInteraction q) {
  // The vector grows if it must; a caller who passes the same one again reuses its capacity.
  rayHits(origin, direction, maxDistance, layerMask, q, results);
  return int(results.size());
}

namespace {
constexpr float kCastTolerance = 1e-4f;
}

bool PhysicsWorld::sphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit* hit,
                              float maxDistance, int layerMask, QueryTriggerInteraction q) {
  syncIfAuto();
  const float len = glm::length(direction);
  if (!(len > 1e-12f) || !(maxDistance >= 0) || !(radius >= 0)) return false;
  const Vec3 dir = direction / len;
  float best = maxDistance;
  Collider* found = nullptr;
  geom::SweepResult result;
  walkCast(origin, dir, maxDistance, radius, [&](Collider* c) {
    if (!acceptForQuery(c, layerMask, q)) return found ? best : kInfinity;
    geom::SweepResult r;
    // The shape is shifted so that the sweep starts at zero, which keeps precision far from the
    // world's origin; the hit point is shifted back afterwards.
    if (geom::sweep(c->shape_.translated(-origin), Vec3(0), Vec3(0), radius, dir, best, kCastTolerance,
                    geom::StartTouch::Ignore, &r) &&
        (!found || r.distance < best)) {
      best = r.distance;
      found = c;
      result = r;
    }
    return found ? best : kInfinity;
  });
  if (!found) return false;
  // The full hit record is built once, for the nearest collider only.
  if (hit) *hit = found->hitAt(found->shape_, result.distance, result.normal, origin + result.point);
  return true;
}

void PhysicsWorld::sphereHits(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                              int layerMask, QueryTriggerInteraction q, std::vector<RaycastHit>& out) {
  out.clear();
  syncIfAuto();
  const float len = glm::length(direction);
  if (!(len > 1e-12f) || !(maxDistance >= 0) || !(radius >= 0)) return;
  const Vec3 dir = direction / len;
  walkCast(origin, dir, maxDistance, radius, [&](Collider* c) {
    geom::SweepResult r;
    if (acceptForQuery(c, layerMask, q) &&
        geom::sweep(c->shape_.translated(-origin), Vec3(0), Vec3(0), radius, dir, maxDistance, kCastTolerance,
                    geom::StartTouch::Ignore, &r))
      out.push_back(c->hitAt(c->shape_, r.distance, r.normal, origin + r.point));
    return kInfinity;
  });
  sortHits(out);
}

std::vector<RaycastHit> PhysicsWorld::sphereCastAll(const Vec3& origin, float radius, const Vec3& direction,
                                                    float maxDistance, int layerMask, QueryTriggerInteraction q) {
  std::vector<RaycastHit> out;
  sphereHits(origin, radius, direction, maxDistance, layerMask, q, out);
  return out;
}

int PhysicsWorld::overlapSphereNonAlloc(const Vec3& center, float radius, std::vector<Collider*>& results,
                                        int layerMask, QueryTriggerInteraction q) {
  results.clear();
  syncIfAuto();
  if (!(radius >= 0)) return 0;
  broad_.query(geom::Aabb{center - Vec3(radius), center + Vec3(radius)}, [&](BroadPhaseProxy& p) {
    Collider* c = p.owner;
    // The box query is only a coarse filter. The distance is negative inside a shape, so a
    // collider that encloses the centre counts too.
    if (acceptForQuery(c, layerMask, q) && geom::signedDistance(c->shape_, center) <= radius) results.push_back(c);
  });
  sortById(results);
  return int(results.size());
}

std::vector<Collider*> PhysicsWorld::overlapSphere(const Vec3& center, float radius, int layerMask,
                                                   QueryTriggerInteraction q) {
  std::vector<Collider*> out;
  overlapSphereNonAlloc(center, radius, out, layerMask, q);
  return out;
}

bool PhysicsWorld::checkSphere(const Vec3& center, float radius, int layerMask, QueryTriggerInteraction q) {
  syncIfAuto();
  if (!(radius >= 0)) return false;
  bool found = false;
  broad_.query(geom::Aabb{center - Vec3(radius), center + Vec3(radius)}, [&](BroadPhaseProxy& p) {
    // Once something is found, the remaining candidates fail on the first test and cost next to
    // nothing.
    if (!found && acceptForQuery(p.owner, layerMask, q) && geom::signedDistance(p.owner->shape_, center) <= radius)
      found = true;
  });
  return found;
}

std::vector<Collider*> PhysicsWorld::overlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& rotation,
                                                int layerMask, QueryTriggerInteraction q) {
  syncIfAuto();
  std::vector<Collider*> out;
  geom::Shape box;
  box.type = geom::ShapeType::Box;
  box.center = center;
  box.setRotation(rotation);
  // Negative half extents are read as positive.
  box.halfExtents = glm::abs(halfExtents);
  broad_.query(geom::bounds(box), [&](BroadPhaseProxy& p) {
    Collider* c = p.owner;
    if (acceptForQuery(c, layerMask, q) && geom::overlaps(box, c->shape_, 1e-6f)) out.push_back(c);
  });
  sortById(out);
  return out;
}

// ============================================================================ controller support

void PhysicsWorld::gatherSolids(const geom::Aabb& box, const Collider* controller, std::vector<Collider*>& out) {
  out.clear();
  const int layer = controller->layer();
  broad_.query(box, [&](BroadPhaseProxy& p) {
    Collider* c = p.owner;
    if (c == controller || c->isTrigger_) return;
    // A collider below the controller that has a body of its own is not carried along and stays an
    // obstacle.
    if (!c->body_ && c->controller_ == controller) return;  // moves with the controller
    if (c->object() == controller->object()) return;
    if (!layersCollide(layer, c->layer())) return;
    out.push_back(c);
  });
  // The sync below waits until the query has finished, because syncCollider updates the broad
  // phase that the query walks. Candidates are therefore chosen by their cached boxes.
  sortById(out);
  // What the controller is about to run into is placed where its transform is now.
  for (Collider* c : out) syncCollider(c);
}

}  // namespace engine
