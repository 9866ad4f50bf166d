/*
 * Works out where a collider's shape stands in the world and answers queries against that one
 * collider. While world_ is set, queries use the shape and pose stored at registration or later
 * updates; otherwise they rebuild both from the parent chain through poseOf() and the subclass's
 * buildShape(). Enabling and disabling hand the collider to and from the PhysicsWorld.
 */
#include "engine/physics/Collider.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Object.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace engine {

namespace {
// Scaling the rotation's columns gives translation * rotation * scale without multiplying three
// matrices.
Mat4 localMatrix(const Object& o) {
  const glm::mat3 r = glm::mat3_cast(o.localRotation());
  const Vec3& s = o.localScale();
  Mat4 m(1);
  m[0] = Vec4(r[0] * s.x, 0);
  m[1] = Vec4(r[1] * s.y, 0);
  m[2] = Vec4(r[2] * s.z, 0);
  m[3] = Vec4(o.localPosition(), 1);
  return m;
}
}  // namespace

Collider::Collider() { proxy_.owner = this; }

// The subclass part is already destroyed here, so nothing reached from this call may rely on its
// buildShape().
Collider::~Collider() {
  if (world_) world_->removeCollider(this, true);
}

void Collider::poseOf(const Object& o, Mat4& m, Quat& r, Vec3& s, std::size_t& chain) {
  m = localMatrix(o);
  r = o.localRotation();
  s = o.localScale();
  chain = reinterpret_cast<std::size_t>(&o);
  for (const Object* p = o.parent(); p; p = p->parent()) {
    m = localMatrix(*p) * m;
    r = p->localRotation() * r;
    // Scales multiply per axis, whatever the rotations between: parent (2, 1, 1) and child (1, 3,
    // 1) give (2, 3, 1). Under a rotated child with uneven parent scale, m holds a skew that s
    // can't express.
    s = p->localScale() * s;
    // Mixes in each ancestor's address in order, so the key depends on the sequence of parents as
    // well as on which they are.
    chain = chain * 1000003u ^ reinterpret_cast<std::size_t>(p);
  }
}

void Collider::setIsTrigger(bool trigger) {
  // A request to become a trigger is quietly turned into solid, without an error.
  if (alwaysSolid_) trigger = false;
  isTrigger_ = trigger;
}

void Collider::setCenter(const Vec3& center) {
  center_ = center;
  shapeChanged();
}

void Collider::shapeChanged() {
  shapeDirty_ = true;
  if (world_) world_->colliderChanged(this);
}

int Collider::layer() const { return object() ? obj().layer() : 0; }

Rigidbody* Collider::attachedRigidbody() const {
  // A registered collider answers from the stored body. Otherwise the nearest live one wins,
  // starting at the collider's own object.
  if (world_) return body_;
  for (const Object* o = object(); o; o = o->parent())
    for (const auto& c : o->components())
      if (auto* rb = dynamic_cast<Rigidbody*>(c.get()); rb && !rb->dead()) return rb;
  return nullptr;
}

CharacterController* Collider::attachedController() const {
  // For a registered collider a rigid body takes precedence: with one attached, the answer is null
  // even if a controller is stored.
  if (world_) return body_ ? nullptr : controller_;
  for (const Object* o = object(); o; o = o->parent())
    for (const auto& c : o->components())
      if (auto* cc = dynamic_cast<CharacterController*>(c.get()); cc && !cc->dead()) return cc;
  return nullptr;
}

geom::Shape Collider::worldShape() const {
  if (!object()) return {};
  Mat4 m;
  Quat r;
  Vec3 s;
  std::size_t chain;
  poseOf(obj(), m, r, s, chain);
  return buildShape(m, r, s);
}

Bounds Collider::bounds() const {
  const geom::Aabb box = geom::bounds(world_ ? shape_ : worldShape());
  return Bounds::fromMinMax(box.min, box.max);
}

Vec3 Collider::closestPoint(const Vec3& point) const {
  return geom::closestPoint(world_ ? shape_ : worldShape(), point);
}

bool Collider::raycast(const Vec3& origin, const Vec3& direction, RaycastHit* hit, float maxDistance) const {
  const float len = glm::length(direction);
  // Written as a negated test so that a NaN length is refused too.
  if (!(len > 1e-12f)) return false;
  // Unit length makes maxDistance a world distance: direction (0, 0, 5) with limit 10 reaches 10
  // units, not 50.
  const Vec3 dir = direction / len;
  if (world_) return rayHit(shape_, pose_, origin, dir, maxDistance, hit);
  if (!object()) return false;
  Mat4 m;
  Quat r;
  Vec3 s;
  std::size_t chain;
  poseOf(obj(), m, r, s, chain);
  return rayHit(buildShape(m, r, s), m, origin, dir, maxDistance, hit);
}

bool Collider::rayHit(const geom::Shape& shape, const Mat4& /*pose*/, const Vec3& origin, const Vec3& dir,
                      float maxDistance, RaycastHit* out) const {
  geom::RayResult r;
  // Relative to the origin, for precision far from the world's origin.
  if (!geom::raycast(shape.translated(-origin), Vec3(0), dir, maxDistance, &r)) return false;
  // Shifting the shape doesn't change distance or normal, so only the point has to be rebuilt from
  // the real origin.
  if (out) *out = hitAt(shape, r.distance, r.normal, origin + dir * r.distance);
  return true;
}

RaycastHit Collider::hitAt(const geom::Shape& shape, float distance, const Vec3& normal, const Vec3& point) const {
  RaycastHit h;
  h.collider = const_cast<Collider*>(this);
  h.distance = distance;
  h.normal = normal;
  h.point = point;
  h.textureCoord = textureCoordAt(shape, point, normal);
  return h;
}

void Collider::onEnable() { App::current().service<PhysicsWorld>().addCollider(this); }

void Collider::onDisable() {
  if (world_) world_->removeCollider(this, false);
}

// ---- the value types' accessors ----

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Object* RaycastHit::object() const { return collider ? collider->object() : nullptr; }
Rigidbody* Collision::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Object* Collision::object() const { return collider ? collider->object() : nullptr; }
Rigidbody* ControllerColliderHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Object* ControllerColliderHit::object() const { return collider ? collider->object() : nullptr; }

}  // namespace engine
