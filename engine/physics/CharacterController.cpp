/*
 * Moves an upright capsule by sweeping it through nearby solids and puts its object where the
 * sweeps end. move() copies the solids' shapes into a frame centred on the capsule's start, pushes
 * the capsule out of overlaps, then makes one or two attempts of up, sideways and down slides.
 * recover() and slide() read the lists that move() fills first, and report touches through
 * noteHit(), which finds the collider by the shape's index. Position, velocity and flags are
 * stored before deliverHits(), because a handler may move the controller again or destroy it.
 */
#include "engine/physics/CharacterController.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/ContactListener.hpp"
#include "engine/physics/PhysicsWorld.hpp"

namespace engine {

namespace {
constexpr float kTouch = 1e-4f;  // a sweep stops this close to what it meets
const Vec3 kUp(0, 1, 0);
}  // namespace

CharacterController::CharacterController() { alwaysSolid_ = true; }

void CharacterController::setHeight(float h) {
  height_ = std::max(0.0f, h);
  shapeChanged();
}

void CharacterController::setRadius(float r) {
  radius_ = std::max(0.0f, r);
  shapeChanged();
}

geom::Shape CharacterController::buildShape(const Mat4& m, const Quat& /*r*/, const Vec3& s) const {
  geom::Shape shape;
  shape.type = geom::ShapeType::Capsule;
  shape.center = Vec3(m * Vec4(center(), 1));
  const Vec3 a = glm::abs(s);
  shape.radius = radius_ * std::max(a.x, a.z);
  shape.axis = kUp;
  // Half the height less one cap: height 2 and radius 0.5 at scale 1 give 0.5. A height below
  // twice the radius gives 0, so the capsule becomes a sphere taller than the height asked for.
  shape.halfSegment = std::max(0.0f, height_ * a.y * 0.5f - shape.radius);
  return shape;
}

CollisionFlags CharacterController::move(const Vec3& delta) {
  if (!object()) return CollisionFlags::None;
  const float length = glm::length(delta);
  // A move that is too short leaves position, velocity and grounded state alone, and returns the
  // flags of the last move made.
  if (minMoveDistance_ > 0 && length < minMoveDistance_) return flags_;
  const float dt = Time::deltaTime();
  if (!world_) {
    // Not in the physics world (disabled or inactive): nothing to slide against.
    obj().setPosition(obj().position() + delta);
    velocity_ = dt > 0 ? delta / dt : Vec3(0);
    flags_ = CollisionFlags::None;
    grounded_ = false;
    return flags_;
  }

  Mat4 m;
  Quat r;
  Vec3 s;
  std::size_t chain;
  poseOf(obj(), m, r, s, chain);
  const geom::Shape capsule = buildShape(m, r, s);
  origin_ = capsule.center;
  capRadius_ = capsule.radius;
  capHalfSegment_ = capsule.halfSegment;
  // A move that goes up leaves the ground however little it rises: no probe then.
  const float probe = delta.y > 0 ? 0.0f : std::max(0.01f, skinWidth_ * 0.5f);

  // Everything the move could reach, placed relative to the start for precision.
  const float reach = length + stepOffset_ + skinWidth_ + probe + 0.05f;
  world_->gatherSolids(geom::bounds(capsule).expanded(reach), this, candidates_);
  shapes_.clear();
  // Must stay parallel to candidates_: a sweep reports only an index into shapes_, and noteHit()
  // looks up the collider with it.
  for (Collider* c : candidates_) shapes_.push_back(c->shape_.translated(-origin_));
  hits_.clear();

  CollisionFlags flags = CollisionFlags::None;
  Vec3 p(0);
  if (overlapRecovery_) recover(p, flags);
  // Taken after recovery, so a push out of the floor doesn't count towards the step height.
  // Default sizes with no push give -0.5 - 0.5 - 0.08 = -1.08.
  feetStart_ = p.y - capHalfSegment_ - capRadius_ - skinWidth_;

  const bool sideways = delta.x * delta.x + delta.z * delta.z > 1e-12f;
  // grounded_ still holds the previous move's result here, so a controller in the air gets no
  // step.
  const float lift = sideways && grounded_ ? stepOffset_ : 0.0f;
  const size_t hitsBefore = hits_.size();
  Attempt best = attempt(p, flags, delta, lift, probe);
  if (lift > 0 && (best.blocked || !best.landingOk)) {
    const Attempt lifted = best;
    otherHits_.assign(hits_.begin() + std::ptrdiff_t(hitsBefore), hits_.end());
    // Drops the lifted attempt's hits but keeps those from recovery, which both attempts share.
    // Otherwise handlers would hear of solids touched only on the path not taken.
    hits_.resize(hitsBefore);
    best = attempt(p, flags, delta, 0.0f, probe);
    // Squared horizontal distance from the start; height gained doesn't count. On a tie the
    // attempt without lift stays.
    auto progress = [&](const Attempt& a) { return a.p.x * a.p.x + a.p.z * a.p.z; };
    if (lifted.landingOk && progress(lifted) > progress(best) + 1e-8f) {
      best = lifted;
      hits_.resize(hitsBefore);
      hits_.insert(hits_.end(), otherHits_.begin(), otherHits_.end());
    }
  }
  p = best.p;
  flags = best.flags;

  obj().setPosition(obj().position() + p);
  velocity_ = dt > 0 ? p / dt : Vec3(0);
  flags_ = flags;
  grounded_ = any(flags & CollisionFlags::Below);
  world_->controllerMoved(this);
  deliverHits();
  // Returns the local copy, since a hit handler may have destroyed this controller.
  return flags;
}

bool CharacterController::simpleMove(const Vec3& speed) {
  const float dt = Time::deltaTime();
  const float g = world_ ? world_->gravity().y : -9.81f;
  // Fall speed restarts on the ground, yet one step of gravity is still added, so the move presses
  // down. With gravity -9.81 and dt 0.02 that is -0.1962 units per second, a drop of about 0.004.
  if (grounded_) fallSpeed_ = 0;
  fallSpeed_ += g * dt;
  const Handle<Component> self(this);
  move(Vec3(speed.x * dt, fallSpeed_ * dt, speed.z * dt));
  if (!self) return false;
  if (grounded_) fallSpeed_ = 0;
  return grounded_;
}

// Each push changes p at once, so the next shape is measured from the shifted capsule. Leaving one
// solid can press into another, hence the repeated passes, which end early once nothing overlaps.
void CharacterController::recover(Vec3& p, CollisionFlags& flags) {
  for (int iter = 0; iter < 4; ++iter) {
    bool pushed = false;
    for (size_t i = 0; i < shapes_.size(); ++i) {
      const Vec3 a = p - kUp * capHalfSegment_, b = p + kUp * capHalfSegment_;
      float u;
      Vec3 n;
      // Negative when overlapping: a segment distance of 0.3 with radius 0.5 gives -0.2, so the
      // capsule moves 0.2 along n. The skin isn't counted here.
      const float d = geom::segmentDistance(shapes_[i], a, b, &u, &n) - capRadius_;
      if (d >= -kTouch) continue;
      const Vec3 touch = a + (b - a) * u - n * (capRadius_ + d);
      p += n * (-d);
      noteHit(int(i), touch + origin_, n, n, 0, Pass::Recover, n.y < std::cos(glm::radians(slopeLimit_)), flags);
      pushed = true;
    }
    if (!pushed) break;
  }
}

// Takes start and flags by value, so move() can run it twice from the same state. Only hits_ is
// changed outside, and move() rolls that back.
CharacterController::Attempt CharacterController::attempt(const Vec3& start, CollisionFlags flags, const Vec3& delta,
                                                          float lift, float probe) {
  const float cosSlope = std::cos(glm::radians(slopeLimit_));
  Attempt a;
  Vec3 p = start;
  const Vec3 side(delta.x, 0, delta.z);
  const float upAmount = std::max(delta.y, 0.0f);
  const float downAmount = std::min(delta.y, 0.0f);
  if (upAmount + lift > 0) slide(p, kUp * (upAmount + lift), Pass::Up, 0, flags);
  const float climbed = p.y - start.y;
  // Compared with the requested rise alone, so a ceiling that only cuts the step lift short isn't
  // flagged.
  if (upAmount > 0 && climbed < upAmount - 1e-5f) flags |= CollisionFlags::Above;
  // Only the extra lift is taken back on the way down. Rising 0.1 with lift 0.3 and stopping at
  // 0.25 leaves 0.15 to descend, a net rise of 0.1.
  const float stepLift = std::max(0.0f, climbed - upAmount);
  if (side.x != 0 || side.z != 0) a.blocked = slide(p, side, Pass::Side, 0, flags).wall;
  const SlideResult land = slide(p, kUp * (downAmount - stepLift), Pass::Down, probe, flags);
  if (lift > 0 && land.hit) {
    // On a box, judge the face it stands on (a kerb's edge counts as the kerb's top).
    const geom::Shape& ground = shapes_[size_t(land.candidate)];
    const Vec3 face = ground.type == geom::ShapeType::Box ? geom::upmostFaceNormal(ground, land.point) : land.normal;
    a.landingOk = land.point.y - feetStart_ <= stepOffset_ + 1e-4f && face.y >= cosSlope;
  }
  a.p = p;
  a.flags = flags;
  return a;
}

CharacterController::SlideResult CharacterController::slide(Vec3& p, const Vec3& motion, Pass pass, float probe,
                                                            CollisionFlags& flags) {
  const float cosSlope = std::cos(glm::radians(slopeLimit_));
  SlideResult result;
  Vec3 remaining = motion;
  const float motionLength = glm::length(motion);
  // The down part may have no motion and only a probe; it then needs this downward direction to
  // sweep along.
  const Vec3 firstDir = motionLength > 1e-7f ? motion / motionLength : -kUp;
  for (int iter = 0; iter < 4; ++iter) {
    const float len = glm::length(remaining);
    const float extra = iter == 0 ? probe : 0.0f;
    if (len + extra < 1e-7f) break;
    const Vec3 dir = len > 1e-7f ? remaining / len : firstDir;
    const Vec3 a = p - kUp * capHalfSegment_, b = p + kUp * capHalfSegment_;
    float best = len + extra;
    int hit = -1;
    geom::SweepResult bestHit;
    for (size_t i = 0; i < shapes_.size(); ++i) {
      geom::SweepResult r;
      // The skin is part of the swept radius, which keeps the gap to the surface. Passing best as
      // the limit shortens the sweep as nearer hits turn up.
      if (geom::sweep(shapes_[i], a, b, capRadius_ + skinWidth_, dir, best, kTouch,
                      geom::StartTouch::HitWhenMovingIn, &r) &&
          (hit < 0 || r.distance < best)) {
        best = r.distance;
        hit = int(i);
        bestHit = r;
      }
    }
    if (hit < 0) {
      p += dir * len;
      break;
    }
    // The probe detects ground without pulling the capsule to it: with no motion and ground 0.03
    // below, travel is 0 but the hit still counts as Below.
    const float travel = std::min(best, len);
    p += dir * travel;
    const Vec3 n = bestHit.normal;
    // At the default 45 degrees the limit is about 0.707: a normal with y 0.8 is walkable, one
    // with y 0.6 is a wall.
    const bool wall = n.y < cosSlope;
    result.hit = true;
    result.wall = result.wall || (pass == Pass::Side && wall);
    result.point = bestHit.point;
    result.normal = n;
    result.candidate = hit;
    noteHit(hit, bestHit.point + origin_, n, dir, travel, pass, wall, flags);
    if (pass != Pass::Side) break;  // the vertical parts stop at what they meet

    remaining = dir * (len - travel);
    if (wall) {
      // Too steep to climb: slide along it without gaining height.
      Vec3 flat(n.x, 0, n.z);
      const float flatLen = glm::length(flat);
      if (flatLen < 1e-5f) break;
      flat /= flatLen;
      const float into = glm::dot(remaining, flat);
      if (into < 0) remaining -= flat * into;
      // An earlier walkable slope may have turned the motion upward; without this the capsule
      // would keep rising along the wall.
      remaining.y = std::min(remaining.y, 0.0f);
    } else {
      const float into = glm::dot(remaining, n);
      // Turns the motion along the slope: one unit in x against normal (-0.5, 0.866, 0) becomes
      // (0.75, 0.433, 0), so climbing costs horizontal distance.
      if (into < 0) remaining -= n * into;
    }
    if (glm::dot(remaining, firstDir) <= 1e-6f) break;  // turned back in a corner: stop
  }
  return result;
}

void CharacterController::noteHit(int candidate, const Vec3& point, const Vec3& normal, const Vec3& dir,
                                  float length, Pass pass, bool wall, CollisionFlags& flags) {
  const float cosSlope = std::cos(glm::radians(slopeLimit_));
  switch (pass) {
    case Pass::Up:
      break;  // a ceiling is flagged when it cuts the upward motion short
    case Pass::Down:
      // The slope limit plays no part here: coming down on a steep face still gives Below, and so
      // grounds the controller.
      flags |= normal.y > 1e-3f ? CollisionFlags::Below : CollisionFlags::Sides;
      break;
    case Pass::Side:
    case Pass::Recover:
      flags |= !wall ? CollisionFlags::Below : normal.y <= -cosSlope ? CollisionFlags::Above : CollisionFlags::Sides;
      break;
  }
  Collider* c = candidates_[size_t(candidate)];
  // Runs after the flags are set, so a repeated touch still adds its flag, while the first touch's
  // point and normal are kept.
  for (const PendingHit& h : hits_)
    if (h.collider.get() == c) return;  // one call per collider per move
  PendingHit h;
  h.collider = c;
  h.hit.controller = this;
  h.hit.collider = c;
  h.hit.point = point;
  h.hit.normal = normal;
  h.hit.moveDirection = dir;
  h.hit.moveLength = length;
  hits_.push_back(h);
}

void CharacterController::deliverHits() {
  if (hits_.empty()) return;
  const Handle<Component> self(this);
  Object* o = object();
  const Handle<Object> owner(o);
  // A move made from inside a hit call delivers its own hits from lists of its own.
  std::vector<PendingHit> nested;
  std::vector<Handle<Component>> nestedListeners;
  // The outer call is still looping over the member lists when a handler calls move(), so nested
  // calls must not reuse them.
  std::vector<PendingHit>& list = moveDepth_ > 0 ? nested : delivering_;
  std::vector<Handle<Component>>& listeners = moveDepth_ > 0 ? nestedListeners : listeners_;
  list.clear();
  // Leaves hits_ empty for a nested move to fill.
  list.swap(hits_);
  // The listeners as they are now: one that a handler removes at once is skipped, and the
  // others keep their turn.
  listeners.clear();
  for (const auto& comp : o->components())
    if (!comp->dead() && dynamic_cast<ContactListener*>(comp.get())) listeners.emplace_back(comp.get());
  ++moveDepth_;
  const size_t n = list.size();
  for (size_t k = 0; k < n; ++k) {
    if (!self || !owner) return;  // destroyed by a handler: touch nothing of ours
    PendingHit& ph = list[k];
    Collider* c = ph.collider.get();
    if (!c) continue;
    ph.hit.collider = c;
    for (size_t i = 0;; ++i) {
      if (!self || !owner || !ph.collider) break;  // checked first: the lists may be gone with us
      if (i >= listeners.size()) break;
      if (Component* comp = listeners[i].get()) dynamic_cast<ContactListener*>(comp)->onControllerColliderHit(ph.hit);
    }
  }
  // The depth is a member, so it can't be touched once the controller is gone.
  if (!self) return;
  --moveDepth_;
  list.clear();
}

}  // namespace engine
