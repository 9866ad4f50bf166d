/*
 * Holds a body's motion state and the rules for changing it between physics steps. Force and
 * Acceleration calls gather in accumulators, while impulses and velocity setters act on the
 * velocities directly; nothing here integrates them. Changes to mass or constraints only raise
 * massDirty_, and the centre of mass and inverse inertia are rebuilt from the colliders when next
 * needed. Enabling registers the body with PhysicsWorld, and world_ is null without registration,
 * so it is tested before use.
 */
#include "engine/physics/Rigidbody.hpp"

#include <cmath>

#include "engine/core/App.hpp"
#include "engine/core/Object.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsWorld.hpp"

namespace engine {

namespace {
// Comparing squares skips the root for short vectors and keeps a zero vector away from the
// division. With max 2, (3, 4, 0) has squared length 25 > 4, so it is scaled by 0.4 to (1.2, 1.6,
// 0).
Vec3 clampLength(const Vec3& v, float max) {
  const float len2 = glm::dot(v, v);
  return len2 > max * max ? v * (max / std::sqrt(len2)) : v;
}

// The body each collider below `o` belongs to, without asking the world: the nearest body on
// the collider's object or its parents.
Rigidbody* nearestBody(const Object* o) {
  for (; o; o = o->parent())
    for (const auto& c : o->components())
      if (auto* rb = dynamic_cast<Rigidbody*>(c.get()); rb && !rb->dead()) return rb;
  return nullptr;
}
}  // namespace

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
  if (world_) world_->removeBody(this, true);
}

void Rigidbody::onEnable() { App::current().service<PhysicsWorld>().addBody(this); }

void Rigidbody::onDisable() {
  if (world_) world_->removeBody(this, false);
}

void Rigidbody::setMass(float mass) {
  // The floor keeps later divisions by mass_ and by the inertia finite, even for zero or negative
  // input.
  mass_ = std::max(1e-7f, mass);
  massDirty_ = true;
}

void Rigidbody::setDensity(float density) {
  if (!object()) return;
  float total = 0;
  // Colliders under a nested body are left out, since nearestBody stops at that one. Density 2
  // with own volumes 1 and 3 gives mass 8; a total of 0 leaves the mass as it was.
  for (Collider* c : obj().getComponentsInChildren<Collider>(true))
    if (nearestBody(c->object()) == this) total += geom::volume(c->worldShape());
  if (total > 0) setMass(density * total);
}

void Rigidbody::setIsKinematic(bool kinematic) {
  // Setting the same value again must not wake the body or clear kinematicVelocity_.
  if (isKinematic_ == kinematic) return;
  isKinematic_ = kinematic;
  kinematicVelocity_ = Vec3(0);
  wakeUp();
}

void Rigidbody::setConstraints(RigidbodyConstraints c) {
  constraints_ = c & RigidbodyConstraints::FreezeAll;
  massDirty_ = true;
}

void Rigidbody::setFreezeRotation(bool freeze) {
  setConstraints(freeze ? constraints_ | RigidbodyConstraints::FreezeRotation
                        : constraints_ & ~RigidbodyConstraints::FreezeRotation);
}

void Rigidbody::setVelocity(const Vec3& v) {
  velocity_ = v;
  wakeUp();
}

void Rigidbody::setAngularVelocity(const Vec3& w) {
  angularVelocity_ = clampLength(w, maxAngularVelocity_);
  wakeUp();
}

void Rigidbody::setMaxAngularVelocity(float w) {
  maxAngularVelocity_ = std::max(0.0f, w);
  angularVelocity_ = clampLength(angularVelocity_, maxAngularVelocity_);
}

Vec3 Rigidbody::pointVelocity(const Vec3& worldPoint) const {
  return velocity_ + glm::cross(angularVelocity_, worldPoint - worldCenterOfMass());
}

Vec3 Rigidbody::centerOfMass() const {
  if (massDirty_ && world_) const_cast<Rigidbody*>(this)->updateMassProperties();
  // localCom_ already includes the object's scale, so it is divided out here: 1 along an axis
  // scaled by 2 reads back as 0.5. An axis with almost no scale is returned undivided.
  const Vec3 s = object() ? obj().lossyScale() : Vec3(1);
  auto inv = [](float v, float k) { return std::abs(k) > 1e-9f ? v / k : v; };
  return Vec3(inv(localCom_.x, s.x), inv(localCom_.y, s.y), inv(localCom_.z, s.z));
}

void Rigidbody::setCenterOfMass(const Vec3& local) {
  customCom_ = true;
  localCom_ = local * (object() ? obj().lossyScale() : Vec3(1));
  massDirty_ = true;
}

void Rigidbody::resetCenterOfMass() {
  customCom_ = false;
  massDirty_ = true;
}

Vec3 Rigidbody::worldCenterOfMass() const {
  if (!object()) return Vec3(0);
  if (massDirty_ && world_) const_cast<Rigidbody*>(this)->updateMassProperties();
  return obj().position() + obj().rotation() * localCom_;
}

Vec3 Rigidbody::position() const { return object() ? obj().position() : Vec3(0); }
Quat Rigidbody::rotation() const { return object() ? obj().rotation() : Quat(1, 0, 0, 0); }

void Rigidbody::setPosition(const Vec3& p) {
  if (!object()) return;
  obj().setPosition(p);
  if (world_) world_->bodyMoved(this);
  wakeUp();
}

void Rigidbody::setRotation(const Quat& q) {
  if (!object()) return;
  obj().setRotation(q);
  if (world_) world_->bodyMoved(this);
  wakeUp();
}

void Rigidbody::movePosition(const Vec3& p) {
  if (!isKinematic_ || !world_) return setPosition(p);
  hasMoveTarget_ = true;
  movePosition_ = p;
}

void Rigidbody::moveRotation(const Quat& q) {
  if (!isKinematic_ || !world_) return setRotation(q);
  hasMoveRotation_ = true;
  moveRotation_ = glm::normalize(q);
}

void Rigidbody::addForce(const Vec3& f, ForceMode mode) {
  if (isKinematic_) return;
  switch (mode) {
    case ForceMode::Force: force_ += f; break;
    case ForceMode::Acceleration: accel_ += f; break;
    case ForceMode::Impulse: velocity_ += f / mass_; break;
    case ForceMode::VelocityChange: velocity_ += f; break;
  }
  wakeUp();
}

void Rigidbody::addRelativeForce(const Vec3& f, ForceMode mode) { addForce(rotation() * f, mode); }

void Rigidbody::addTorque(const Vec3& t, ForceMode mode) {
  if (isKinematic_) return;
  switch (mode) {
    case ForceMode::Force: torque_ += t; break;
    case ForceMode::Acceleration: angAccel_ += t; break;
    case ForceMode::Impulse: angularVelocity_ = clampLength(angularVelocity_ + solverInvInertia(t), maxAngularVelocity_); break;
    case ForceMode::VelocityChange: angularVelocity_ = clampLength(angularVelocity_ + t, maxAngularVelocity_); break;
  }
  wakeUp();
}

void Rigidbody::addRelativeTorque(const Vec3& t, ForceMode mode) { addTorque(rotation() * t, mode); }

void Rigidbody::addForceAtPosition(const Vec3& f, const Vec3& worldPoint, ForceMode mode) {
  addForce(f, mode);
  // The lever arm starts at the centre of mass, so a force through that point adds no spin.
  addTorque(glm::cross(worldPoint - worldCenterOfMass(), f), mode);
}

void Rigidbody::addExplosionForce(float force, const Vec3& center, float radius, float upwardsModifier,
                                  ForceMode mode) {
  const Vec3 com = worldCenterOfMass();
  // How far the blast has to reach: to the nearest surface of the body's colliders (0 from
  // inside), so that whatever an overlap sphere of the same radius finds is pushed.
  float distance = glm::length(com - center);
  if (!colliders_.empty()) {
    distance = kInfinity;
    for (const Collider* c : colliders_) distance = std::min(distance, glm::length(c->closestPoint(center) - center));
  }
  if (radius > 0 && distance > radius) return;
  // Force 100, radius 10 and distance 4 give 100 * 0.6 = 60. A radius of 0 skips both the cutoff
  // and this division.
  const float falloff = radius > 0 ? 1.0f - distance / radius : 1.0f;
  Vec3 dir = com - (center - Vec3(0, upwardsModifier, 0));
  const float len = glm::length(dir);
  // With the lowered centre on the centre of mass there is no direction to normalise, so the push
  // goes straight up.
  dir = len > 1e-6f ? dir / len : Vec3(0, 1, 0);
  addForce(dir * (force * falloff), mode);
}

void Rigidbody::sleep() {
  sleeping_ = true;
  velocity_ = angularVelocity_ = Vec3(0);
  calmSteps_ = 0;
}

void Rigidbody::wakeUp() {
  sleeping_ = false;
  calmSteps_ = 0;
}

// The inertia is that of a solid box around the body's colliders, in the body's own frame.
void Rigidbody::updateMassProperties() {
  massDirty_ = false;
  if (!object()) return;
  const Vec3 pos = obj().position();
  const Quat rot = obj().rotation();
  const Quat inv = glm::conjugate(rot);
  geom::Aabb box = geom::Aabb::empty();
  for (Collider* c : colliders_) {
    geom::Shape local = c->shape_;  // in the body's own frame
    // Colliders keep world-space shapes, so position and rotation are undone while scale stays in
    // the sizes. The conjugate serves as the inverse because the rotation is a unit quaternion.
    local.center = inv * (local.center - pos);
    local.rotation = inv * local.rotation;
    local.axes = glm::mat3_cast(local.rotation);
    local.axis = inv * local.axis;
    box.include(geom::bounds(local));
  }
  Vec3 size(1);
  if (box.valid()) {
    size = box.size();
    if (!customCom_) localCom_ = box.center();
  } else if (!customCom_) {
    localCom_ = Vec3(0);
  }
  const float k = mass_ / 12.0f;
  // For mass 12 and size (1, 2, 3), k is 1 and the inertia is (13, 10, 5).
  Vec3 inertia(k * (size.y * size.y + size.z * size.z), k * (size.x * size.x + size.z * size.z),
               k * (size.x * size.x + size.y * size.y));
  // A line-thin or point-like box would give zero inertia on some axis, and the reciprocal below
  // would be infinite.
  inertia = glm::max(inertia, Vec3(mass_ * 1e-4f));
  invInertiaLocal_ = 1.0f / inertia;
}

Vec3 Rigidbody::solverInvInertia(const Vec3& v) const {
  if (massDirty_) const_cast<Rigidbody*>(this)->updateMassProperties();
  const Quat rot = object() ? obj().rotation() : Quat(1, 0, 0, 0);
  // The inverse inertia is diagonal only in the body's frame, so v is turned into that frame,
  // scaled and turned back. The constraints are world axes, hence the zeroing comes after.
  Vec3 w = rot * (invInertiaLocal_ * (glm::conjugate(rot) * v));
  if (any(constraints_ & RigidbodyConstraints::FreezeRotationX)) w.x = 0;
  if (any(constraints_ & RigidbodyConstraints::FreezeRotationY)) w.y = 0;
  if (any(constraints_ & RigidbodyConstraints::FreezeRotationZ)) w.z = 0;
  return w;
}

}  // namespace engine
