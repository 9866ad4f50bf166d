#pragma once
// Small value types of the physics layer: query results, contacts, controller hits, force
// modes, constraint and collision flags, layer masks and surface materials.
#include <array>
#include <cstdint>
#include <limits>

#include "engine/core/Math.hpp"

namespace engine {

class Collider;
class Rigidbody;
class CharacterController;
class Object;

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Layer masks: bit n selects layer n. Casts that are not given a mask skip layer 2
// ("Ignore Raycast").
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr int kAllLayers = ~0;
inline constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);

// Whether a query reports trigger colliders. UseGlobal follows
// PhysicsWorld::queriesHitTriggers() (true unless changed).
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// How Rigidbody::addForce and addTorque read their vector.
//   Force:          mass-dependent, spread over the next physics step (N)
//   Acceleration:   mass-independent, spread over the next physics step (m/s^2)
//   Impulse:        mass-dependent, applied to the velocity at once (N*s)
//   VelocityChange: mass-independent, applied to the velocity at once (m/s)
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Degrees of freedom a rigid body keeps still, about and along the world axes.
enum class RigidbodyConstraints : std::uint32_t {
  None = 0,
  FreezePositionX = 1 << 1,
  FreezePositionY = 1 << 2,
  FreezePositionZ = 1 << 3,
  FreezeRotationX = 1 << 4,
  FreezeRotationY = 1 << 5,
  FreezeRotationZ = 1 << 6,
  FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
  FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
  FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return RigidbodyConstraints(std::uint32_t(a) | std::uint32_t(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
  return RigidbodyConstraints(std::uint32_t(a) & std::uint32_t(b));
}
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
  return RigidbodyConstraints(~std::uint32_t(a) & std::uint32_t(RigidbodyConstraints::FreezeAll));
}
constexpr bool any(RigidbodyConstraints c) { return std::uint32_t(c) != 0; }

// What a character controller's move touched (bit flags).
enum class CollisionFlags : std::uint32_t { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
  return CollisionFlags(std::uint32_t(a) | std::uint32_t(b));
}
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
  return CollisionFlags(std::uint32_t(a) & std::uint32_t(b));
}
constexpr CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) { return a = a | b; }
constexpr bool any(CollisionFlags f) { return std::uint32_t(f) != 0; }

// Surface of a collider. Two touching surfaces use the mean friction and the larger
// bounciness.
struct PhysicsMaterial {
  float friction = 0.6f;    // Coulomb coefficient, 0 = ice
  float bounciness = 0.0f;  // 0 = no bounce, 1 = keeps its speed
};

// The nearest (or each) collider a ray or sphere cast met.
struct RaycastHit {
  Vec3 point{0};         // where the ray (or the swept sphere) touched the surface
  Vec3 normal{0, 1, 0};  // surface normal there, pointing out of the collider
  float distance = 0;    // along the cast from its origin
  Collider* collider = nullptr;
  // On box colliders: the position across the face that was hit, each of u, v from 0 to 1
  // (see BoxCollider for the face layout); on mesh colliders hit by a ray: the mesh's texture
  // coordinate there (see MeshCollider); (0, 0) on other shapes.
  Vec2 textureCoord{0};

  Rigidbody* rigidbody() const;
  Object* object() const;
};

// One point of a solid contact, seen from the object receiving the call.
struct ContactPoint {
  Vec3 point{0};
  Vec3 normal{0, 1, 0};  // points from the other collider towards this one
  float separation = 0;  // negative while the two overlap
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

// A solid contact as the receiving object sees it (the "other" side is the collider it
// touched). Exits carry no contact points.
struct Collision {
  Collider* collider = nullptr;    // the other collider
  Collider* thisCollider = nullptr;
  Vec3 relativeVelocity{0};        // this side's velocity minus the other's, at first touch
  std::array<ContactPoint, 4> contacts{};
  int contactCount = 0;

  Rigidbody* rigidbody() const;    // the other side's body, or null
  Object* object() const;          // the other side's object
  const ContactPoint& contact(int i) const { return contacts[std::size_t(i)]; }
};

// A solid collider that a character controller's move ran into.
struct ControllerColliderHit {
  CharacterController* controller = nullptr;
  Collider* collider = nullptr;
  Vec3 point{0};
  Vec3 normal{0, 1, 0};       // surface normal at the point, pointing towards the controller
  Vec3 moveDirection{0};      // direction of the part of the move that met it (unit or zero)
  float moveLength = 0;       // how far that part went before it met it

  Rigidbody* rigidbody() const;
  Object* object() const;
};

}  // namespace engine
