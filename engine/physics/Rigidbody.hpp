#pragma once
// A rigid body: moves its object's transform under gravity, forces and contacts with solid
// colliders. Its shape is the colliders on its object and on children that have no body of
// their own. It takes part while enabled on an active object.
//
// When things happen (all in the physics step, 0.02 s of game time; never the wall clock):
//   - addForce/addTorque in Force or Acceleration mode, and addExplosionForce in those modes,
//     act over the next physics step; Impulse and VelocityChange change the velocity at once.
//   - Each physics step integrates the velocities (gravity, forces, drag, the angular speed
//     limit, the constraints), resolves contacts, moves the body and writes its object's
//     world position and rotation.
//   - Moving the object's transform directly places the body there at the next step.
// Kinematic bodies are moved only by their transform (or movePosition/moveRotation); they
// push dynamic bodies and take part in trigger contacts.
// A body whose motion stays tiny for half a second sleeps until something wakes it (a force,
// a velocity change, a contact from a moving body, or losing what it rests on).
#include <algorithm>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/physics/PhysicsTypes.hpp"

namespace engine {

class PhysicsWorld;

class Rigidbody : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void setMass(float mass);
  // Sets the mass from the volume of the body's colliders (mass = density x volume).
  void setDensity(float density);

  float drag() const { return drag_; }
  void setDrag(float drag) { drag_ = std::max(0.0f, drag); }
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float drag) { angularDrag_ = std::max(0.0f, drag); }
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool use) { useGravity_ = use; }
  bool isKinematic() const { return isKinematic_; }
  void setIsKinematic(bool kinematic);

  RigidbodyConstraints constraints() const { return constraints_; }
  void setConstraints(RigidbodyConstraints c);
  bool freezeRotation() const { return (constraints_ & RigidbodyConstraints::FreezeRotation) == RigidbodyConstraints::FreezeRotation; }
  void setFreezeRotation(bool freeze);

  // World-space velocity (m/s) and angular velocity (radians per second about world axes).
  Vec3 velocity() const { return velocity_; }
  void setVelocity(const Vec3& v);
  Vec3 angularVelocity() const { return angularVelocity_; }
  // Kept within maxAngularVelocity.
  void setAngularVelocity(const Vec3& w);
  float maxAngularVelocity() const { return maxAngularVelocity_; }
  void setMaxAngularVelocity(float w);
  // The velocity of the body at a world point (its spin included).
  Vec3 pointVelocity(const Vec3& worldPoint) const;

  // Centre of mass in the object's frame (by default the middle of its colliders).
  Vec3 centerOfMass() const;
  void setCenterOfMass(const Vec3& local);
  void resetCenterOfMass();
  Vec3 worldCenterOfMass() const;

  Vec3 position() const;
  void setPosition(const Vec3& p);
  Quat rotation() const;
  void setRotation(const Quat& q);
  // For kinematic bodies: moves to the target during the next physics step (pushing dynamic
  // bodies on the way). A dynamic body is simply placed there.
  void movePosition(const Vec3& p);
  void moveRotation(const Quat& q);

  void addForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  void addRelativeForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  void addTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
  void addRelativeTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
  void addForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode = ForceMode::Force);
  // A push away from an explosion at `center`: along the line from the centre, lowered by
  // `upwardsModifier`, to the body's centre of mass; `force` at the centre falling off
  // linearly to 0 at `radius` (measured from the centre to the nearest surface of the body's
  // colliders, or to its centre of mass when it has none) and nothing beyond it. Radius 0
  // gives the full force at any distance.
  void addExplosionForce(float force, const Vec3& center, float radius, float upwardsModifier = 0.0f,
                         ForceMode mode = ForceMode::Force);

  bool isSleeping() const { return sleeping_; }
  void sleep();
  void wakeUp();
  // Mass-normalised kinetic energy under which the body falls asleep.
  float sleepThreshold() const { return sleepThreshold_; }
  void setSleepThreshold(float t) { sleepThreshold_ = std::max(0.0f, t); }

  // The colliders that make up the body (registered ones only).
  const std::vector<Collider*>& colliders() const { return colliders_; }

  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsWorld;
  friend class Collider;

  void updateMassProperties();
  Vec3 solverInvInertia(const Vec3& v) const;  // world inverse inertia applied to v

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  Vec3 velocity_{0};
  Vec3 angularVelocity_{0};
  float maxAngularVelocity_ = 7.0f;
  float sleepThreshold_ = 0.005f;
  bool sleeping_ = false;
  int calmSteps_ = 0;

  Vec3 force_{0};       // accumulated until the next step (N)
  Vec3 torque_{0};
  Vec3 accel_{0};       // mass-independent parts (m/s^2)
  Vec3 angAccel_{0};

  bool customCom_ = false;
  Vec3 localCom_{0};
  Vec3 invInertiaLocal_{1};  // diagonal, in the object's frame
  bool massDirty_ = true;

  bool hasMoveTarget_ = false;
  Vec3 movePosition_{0};
  bool hasMoveRotation_ = false;
  Quat moveRotation_{1, 0, 0, 0};

  // Kept by the physics world while registered.
  PhysicsWorld* world_ = nullptr;
  int index_ = -1;
  std::vector<Collider*> colliders_;
  Vec3 lastPosition_{0};     // world position it wrote (or read) last step
  Quat lastRotation_{1, 0, 0, 0};
  Vec3 kinematicVelocity_{0};
  Vec3 preSolveVelocity_{0};
  Vec3 pseudoV_{0};
  Vec3 pseudoW_{0};
  glm::mat3 invInertiaWorld_{0};
  Vec3 comWorld_{0};
  Quat rotWorld_{1, 0, 0, 0};
};

}  // namespace engine
