#pragma once
// The physics world of an app (app.service<PhysicsWorld>()): the colliders, rigid bodies and
// character controllers that are enabled on active objects, the physics step and the queries.
//
// Physics step (onPhysicsStep, after every fixedUpdate of the step; 0.02 s of game time):
//   1. sync: every collider takes its object's world transform as it stands now; bodies read
//      theirs (a body moved by the game code is placed there);
//   2. rigid bodies: velocities (gravity, forces, drag), contacts with solid colliders solved
//      by impulses (restitution, friction), positions; their objects' transforms are written;
//   3. contacts: every collider of a body or a controller is tested against its neighbours;
//      trigger and collision Enter/Stay/Exit calls are made after all of the above (see
//      ContactListener).
// Character controllers move when the game calls CharacterController::move (usually from
// fixedUpdate); the solids they may run into are placed where their transforms stand at
// that moment, and the triggers they pass report at the next step's contact pass.
//
// What belongs together: a collider belongs to the nearest rigid body on its object or its
// parents, else to the nearest character controller there (the controller's own capsule
// included). Colliders of one object, one body or one controller never meet each other.
//
// Queries see the colliders as the last sync placed them, plus at once every collider that
// was enabled, changed its shape, or was moved by a controller or a rigid body call since.
// Call syncTransforms() (or set autoSyncTransforms) for transforms moved since the last step.
//
// Nothing in a step allocates once its containers have grown (collider and pair lists,
// contacts and the grid keep their storage).
//
// Index of PhysicsWorld.cpp: settings; registration; sync; step; rigid-body solver; contact
// pairs; queries; controller support.
#include <cstdint>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/core/Math.hpp"
#include "engine/physics/BroadPhase.hpp"
#include "engine/physics/ContactTracker.hpp"
#include "engine/physics/Geometry.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/core/Ray.hpp"

namespace engine {

class PhysicsWorld : public Service {
 public:
  explicit PhysicsWorld(App& app);
  ~PhysicsWorld() override;

  // The current app's physics world (made on first use).
  static PhysicsWorld& current();

  // ---- settings ----
  Vec3 gravity() const { return gravity_; }
  void setGravity(const Vec3& g) { gravity_ = g; }
  // Whether queries given QueryTriggerInteraction::UseGlobal report triggers (default true).
  bool queriesHitTriggers() const { return queriesHitTriggers_; }
  void setQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }
  // Colliders on layers a and b neither block nor report each other (queries are unaffected).
  void ignoreLayerCollision(int a, int b, bool ignore = true);
  bool getIgnoreLayerCollision(int a, int b) const;
  bool layersCollide(int a, int b) const { return (layerMatrix_[a & 31] >> (b & 31)) & 1u; }
  // Grid cell edge of the broad phase (default 4 units); a change rebuilds the grid.
  float cellSize() const { return broad_.cellSize(); }
  void setCellSize(float size);
  int solverIterations() const { return solverIterations_; }
  void setSolverIterations(int n) { solverIterations_ = std::max(1, n); }
  // Approach speed under which contacts do not bounce (m/s).
  float bounceThreshold() const { return bounceThreshold_; }
  void setBounceThreshold(float v) { bounceThreshold_ = std::max(0.0f, v); }
  // Solid colliders closer than this count as touching (collision events, resting contacts).
  float contactOffset() const { return contactOffset_; }
  void setContactOffset(float d) { contactOffset_ = std::max(0.0f, d); }
  bool autoSyncTransforms() const { return autoSync_; }
  void setAutoSyncTransforms(bool on) { autoSync_ = on; }
  // Places every collider where its object's transform puts it now.
  void syncTransforms();

  // ---- queries ----
  // Each takes a layer mask (colliders whose layer bit is clear are skipped) and whether
  // triggers count. Casts report nothing for colliders they start inside (use the overlap
  // queries for those). A direction need not be unit length; a zero one finds nothing.
  bool raycast(const Vec3& origin, const Vec3& direction, RaycastHit* hit = nullptr, float maxDistance = kInfinity,
               int layerMask = kDefaultRaycastLayers, QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  bool raycast(const Vec3& origin, const Vec3& direction, float maxDistance, int layerMask = kDefaultRaycastLayers,
               QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal) {
    return raycast(origin, direction, nullptr, maxDistance, layerMask, q);
  }
  // The same along a ray (as a camera casts through a screen point).
  bool raycast(const Ray& ray, RaycastHit* hit = nullptr, float maxDistance = kInfinity,
               int layerMask = kDefaultRaycastLayers, QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal) {
    return raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, q);
  }
  // Every hit along the ray, nearest first (one per collider).
  std::vector<RaycastHit> raycastAll(const Vec3& origin, const Vec3& direction, float maxDistance = kInfinity,
                                     int layerMask = kDefaultRaycastLayers,
                                     QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  // The same into `results` (cleared first); returns the count.
  int raycastNonAlloc(const Vec3& origin, const Vec3& direction, std::vector<RaycastHit>& results,
                      float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  // A sphere of `radius` swept from `origin`: the first collider it touches.
  bool sphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit* hit = nullptr,
                  float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                  QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  std::vector<RaycastHit> sphereCastAll(const Vec3& origin, float radius, const Vec3& direction,
                                        float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                                        QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  // Colliders touching or inside the sphere, in the order they were enabled.
  std::vector<Collider*> overlapSphere(const Vec3& center, float radius, int layerMask = kAllLayers,
                                       QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  int overlapSphereNonAlloc(const Vec3& center, float radius, std::vector<Collider*>& results,
                            int layerMask = kAllLayers, QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  bool checkSphere(const Vec3& center, float radius, int layerMask = kDefaultRaycastLayers,
                   QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  std::vector<Collider*> overlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& rotation = Quat(1, 0, 0, 0),
                                    int layerMask = kAllLayers,
                                    QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);

  // ---- figures ----
  size_t colliderCount() const { return colliders_.size(); }
  size_t bodyCount() const { return bodies_.size(); }
  size_t contactPairCount() const { return tracker_.pairCount(); }
  const BroadPhase& broadPhase() const { return broad_; }

  // Service: the physics step.
  void onPhysicsStep(float dt) override;

 private:
  friend class Collider;
  friend class Rigidbody;
  friend class CharacterController;

  // One contact point, along its normal (0) and two tangents (1, 2): the lever arms and the
  // spin one unit of impulse gives each body, worked out once per step.
  struct SolverPoint {
    Vec3 crossA[3], crossB[3];  // r x d
    Vec3 spinA[3], spinB[3];    // inverse inertia x (r x d)
    float mass[3] = {0, 0, 0};
    float impulse[3] = {0, 0, 0};
    float separation = 0;
    float bounce = 0;  // approach speed to give back (0: none)
    float pseudoImpulse = 0;
  };
  struct SolverContact {
    Rigidbody* a = nullptr;  // dynamic
    Rigidbody* b = nullptr;  // dynamic, or null for static, kinematic and controllers
    Vec3 bVelocity{0};       // of a non-dynamic b (kinematic bodies and controllers)
    Vec3 dir[3];             // the normal (from b to a) and two tangents
    float friction = 0.6f;
    float restitution = 0;
    int first = 0;
    int count = 0;
  };

  // registration (called by the components)
  void addCollider(Collider* c);
  void removeCollider(Collider* c, bool quiet);
  void colliderChanged(Collider* c);
  void addBody(Rigidbody* b);
  void removeBody(Rigidbody* b, bool quiet);
  void bodyMoved(Rigidbody* b);
  void controllerMoved(Collider* c);
  void resolveActor(Collider* c);
  void resolveSubtree(Object& root);
  void attachTo(Collider* c, Rigidbody* body);

  // sync
  bool syncCollider(Collider* c);
  void keepMoves(Collider* c);
  void syncAll();
  void syncIfAuto() {
    if (autoSync_) syncTransforms();
  }

  // step
  void readBodies(float dt);
  void wakeTouched(float dt);
  void integrateVelocities(float dt);
  void buildContacts(float dt);
  void solve(float dt);
  void integratePositions(float dt);
  void updateSleep();
  void findPairs();
  bool pairAllowed(const Collider* a, const Collider* b) const;
  Vec3 colliderVelocity(const Collider* c, const Vec3& point) const;

  // queries
  // Nearest first, ties in the order the colliders joined; and in that order alone.
  static void sortHits(std::vector<RaycastHit>& hits);
  static void sortById(std::vector<Collider*>& colliders);
  bool acceptForQuery(const Collider* c, int layerMask, QueryTriggerInteraction q) const;
  float castLength(const Vec3& origin, const Vec3& dir, float maxDistance, float inflate) const;
  template <class F>
  void walkCast(const Vec3& origin, const Vec3& dir, float length, float inflate, F&& visit);
  void rayHits(const Vec3& origin, const Vec3& direction, float maxDistance, int layerMask, QueryTriggerInteraction q,
               std::vector<RaycastHit>& out);
  void sphereHits(const Vec3& origin, float radius, const Vec3& direction, float maxDistance, int layerMask,
                  QueryTriggerInteraction q, std::vector<RaycastHit>& out);

  // controller support: solid colliders near `box` that the controller can run into.
  void gatherSolids(const geom::Aabb& box, const Collider* controller, std::vector<Collider*>& out);

  App& app_;
  Vec3 gravity_{0, -9.81f, 0};
  bool queriesHitTriggers_ = true;
  bool autoSync_ = false;
  int solverIterations_ = 10;
  float bounceThreshold_ = 1.0f;
  float contactOffset_ = 0.01f;
  std::uint32_t layerMatrix_[32];

  BroadPhase broad_;
  std::vector<Collider*> colliders_;
  std::vector<Rigidbody*> bodies_;
  std::vector<Collider*> actives_;   // colliders of a body or a controller, this step
  std::vector<Collider*> candidates_;
  std::vector<Collider*> subtree_;
  std::vector<SolverContact> contacts_;
  std::vector<SolverPoint> points_;
  ContactTracker tracker_;
  geom::Aabb content_ = geom::Aabb::empty();
  std::uint32_t nextColliderId_ = 1;
  std::uint32_t castStamp_ = 0;
};

}  // namespace engine
