/*
 * Forwards static calls to the physics world that is current at the moment of the call, and keeps
 * no state of its own. Since the world is looked up anew on each call, a caller holds no reference
 * that could go stale. Arguments pass through unchanged, but the default masks and trigger modes
 * written here are the ones a caller gets by leaving them out.
 */
#pragma once
// The current app's physics world in the static shape game code calls it:
//   RaycastHit hit;
//   if (Physics::raycast(from, Vec3(0, -1, 0), &hit)) ...
// Each call forwards to PhysicsWorld::current(); see PhysicsWorld for the rules.
#include <vector>

#include "engine/physics/PhysicsWorld.hpp"

namespace engine {

struct Physics {
  static Vec3 gravity() { return PhysicsWorld::current().gravity(); }
  static void setGravity(const Vec3& g) { PhysicsWorld::current().setGravity(g); }
  // Passing false makes the pair collide again.
  static void ignoreLayerCollision(int a, int b, bool ignore = true) {
    PhysicsWorld::current().ignoreLayerCollision(a, b, ignore);
  }
  // Re-reads the transforms of the registered colliders at once, without running a step.
  static void syncTransforms() { PhysicsWorld::current().syncTransforms(); }

  // The direction may have any length but zero; distances come back in world units. On a miss the
  // function returns false and leaves *hit untouched.
  static bool raycast(const Vec3& origin, const Vec3& direction, RaycastHit* hit = nullptr,
                      float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal) {
    return PhysicsWorld::current().raycast(origin, direction, hit, maxDistance, layerMask, q);
  }
  static bool raycast(const Ray& ray, RaycastHit* hit = nullptr, float maxDistance = kInfinity,
                      int layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal) {
    return PhysicsWorld::current().raycast(ray, hit, maxDistance, layerMask, q);
  }
  // Hits come back nearest first, one per collider.
  static std::vector<RaycastHit> raycastAll(const Vec3& origin, const Vec3& direction, float maxDistance = kInfinity,
                                            int layerMask = kDefaultRaycastLayers,
                                            QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal) {
    return PhysicsWorld::current().raycastAll(origin, direction, maxDistance, layerMask, q);
  }
  // A negative radius returns false.
  static bool sphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit* hit = nullptr,
                         float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                         QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal) {
    return PhysicsWorld::current().sphereCast(origin, radius, direction, hit, maxDistance, layerMask, q);
  }
  // The default mask includes layer 2, which the casts and checkSphere leave out. With the
  // defaults, a collider on that layer can therefore be listed here while checkSphere returns
  // false at the same place.
  static std::vector<Collider*> overlapSphere(const Vec3& center, float radius, int layerMask = kAllLayers,
                                              QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal) {
    return PhysicsWorld::current().overlapSphere(center, radius, layerMask, q);
  }
  static bool checkSphere(const Vec3& center, float radius, int layerMask = kDefaultRaycastLayers,
                          QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal) {
    return PhysicsWorld::current().checkSphere(center, radius, layerMask, q);
  }
};

}  // namespace engine
