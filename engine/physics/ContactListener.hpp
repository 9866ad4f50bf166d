#pragma once
// Contact calls for components. A component that wants them inherits ContactListener beside
// Component and overrides what it needs:
//
//   class Coin : public engine::Component, public engine::ContactListener {
//     void onTriggerEnter(engine::Collider& other) override { if (other.obj().compareTag("Player")) ... }
//   };
//
// Who is called: every component implementing this interface on the collider's own object
// and, when the collider belongs to a rigid body on another object (a parent), on that
// body's object too; disabled components are called as well (so a contact can switch a
// behaviour on). Objects that are inactive take part in no contact.
//
// When (all with the physics step's clock, never the wall clock):
//   onTriggerEnter/Stay/Exit   after the simulation of a physics step, for a trigger and any
//                              collider when one of the two belongs to a rigid body (kinematic
//                              too) or a character controller. Enter on the first step they
//                              overlap, Stay on each later step, Exit on the first step they
//                              no longer do.
//   onCollisionEnter/Stay/Exit the same for two solid colliders when one belongs to a rigid
//                              body, kinematic too (a kinematic runner meets a kinematic car
//                              and a static wall; a character controller alone gets only
//                              onControllerColliderHit from the solids it runs into).
//   onControllerColliderHit    during CharacterController::move, once per solid collider the
//                              move touched, on the moving controller's object, before move
//                              returns.
// Colliders of one object, of one body or of one controller never meet; nor do layers the
// world was told to ignore (PhysicsWorld::ignoreLayerCollision).
// A collider that is disabled, deactivated or destroyed ends its contacts at once: the Exit
// calls are made while it is being switched off (the collider is still valid during them; a
// destroy at the end of the frame ends them then). Each Enter is matched by exactly one Exit,
// on each side and for each component that had the Enter; a contact that ends because the
// rules stop applying (a body removed, a trigger made solid, layers ignored) ends at the next
// step. A collider that goes over to another body while it keeps touching (a body added on
// it, its parent's body removed, moved under another body) keeps its contacts: at the next
// step the old body's object gets its Exit and the new body's object an Enter. Solid contact
// points are worked out only when some listener receives them.
#include "engine/physics/PhysicsTypes.hpp"

namespace engine {

class ContactListener {
 public:
  virtual ~ContactListener() = default;

  virtual void onTriggerEnter(Collider& /*other*/) {}
  virtual void onTriggerStay(Collider& /*other*/) {}
  virtual void onTriggerExit(Collider& /*other*/) {}

  virtual void onCollisionEnter(const Collision& /*collision*/) {}
  virtual void onCollisionStay(const Collision& /*collision*/) {}
  virtual void onCollisionExit(const Collision& /*collision*/) {}

  virtual void onControllerColliderHit(const ControllerColliderHit& /*hit*/) {}
};

}  // namespace engine
