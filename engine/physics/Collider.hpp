#pragma once
// Base of every collider: a shape placed by its object's world transform (position, rotation
// and lossy scale), solid or a trigger, on its object's layer. A collider takes part in
// physics while it is enabled and its object active: it joins the app's PhysicsWorld in
// onEnable and leaves it in onDisable (deactivation and destruction included), which ends
// its contacts at once (see ContactListener).
//
// Every setting can change at run time; a change of shape takes effect at once for queries.
// Moving the object's transform takes effect at the next physics step (or at
// PhysicsWorld::syncTransforms).
#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/physics/BroadPhase.hpp"
#include "engine/physics/Geometry.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/core/Bounds.hpp"

namespace engine {

class PhysicsWorld;
class ContactTracker;

class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  // A trigger reports contacts but blocks nothing.
  bool isTrigger() const { return isTrigger_; }
  void setIsTrigger(bool trigger);

  // Centre of the shape in the object's own frame.
  const Vec3& center() const { return center_; }
  void setCenter(const Vec3& center);

  const PhysicsMaterial& material() const { return material_; }
  void setMaterial(const PhysicsMaterial& material) { material_ = material; }

  // The object's layer (0-31).
  int layer() const;
  // The rigid body that moves this collider (on its object or a parent), or null.
  Rigidbody* attachedRigidbody() const;
  // The character controller this collider moves with (itself, or one on a parent), or null.
  CharacterController* attachedController() const;
  // True while it takes part in physics (enabled on an active object).
  bool registered() const { return world_ != nullptr; }

  // World-space bounds of the shape as the physics world last placed it (as it stands now
  // when the collider is not registered), in the form renderers report theirs.
  Bounds bounds() const;
  // The shape placed by the transform as it stands now.
  geom::Shape worldShape() const;
  // The point of the collider nearest to `point` (the point itself when inside).
  Vec3 closestPoint(const Vec3& point) const;
  // A ray against this collider alone (triggers included).
  bool raycast(const Vec3& origin, const Vec3& direction, RaycastHit* hit, float maxDistance = kInfinity) const;

  // Joins and leaves the physics world; subclasses that override these call them.
  void onEnable() override;
  void onDisable() override;

 protected:
  // The shape in the world from the object's world matrix `m`, rotation `r` and lossy scale `s`.
  virtual geom::Shape buildShape(const Mat4& m, const Quat& r, const Vec3& s) const = 0;
  // A ray from `origin` along unit `dir`, up to `maxDistance`, against this collider placed as
  // `shape` by the world matrix `pose`; fills `out` (when given) on a hit. The default casts
  // against the shape; a ray that starts inside it does not hit it.
  virtual bool rayHit(const geom::Shape& shape, const Mat4& pose, const Vec3& origin, const Vec3& dir,
                      float maxDistance, RaycastHit* out) const;
  // Texture coordinate of a ray hit on the shape (boxes only).
  virtual Vec2 textureCoordAt(const geom::Shape& /*shape*/, const Vec3& /*point*/, const Vec3& /*normal*/) const {
    return Vec2(0);
  }
  // Subclasses call this whenever a setting that changes the shape changes.
  void shapeChanged();
  // A character controller is always solid.
  bool alwaysSolid_ = false;

  // The object's world matrix, rotation and lossy scale in one walk up its parents, and a
  // key of the parent chain (it changes when the object is moved to another parent).
  static void poseOf(const Object& o, Mat4& m, Quat& r, Vec3& s, std::size_t& chain);

 private:
  friend class PhysicsWorld;
  friend class ContactTracker;
  friend class Rigidbody;
  friend class CharacterController;

  // A query's hit on this collider placed as `shape`, at `point` on its surface.
  RaycastHit hitAt(const geom::Shape& shape, float distance, const Vec3& normal, const Vec3& point) const;

  bool isTrigger_ = false;
  Vec3 center_{0};
  PhysicsMaterial material_;

  // Kept by the physics world while registered.
  PhysicsWorld* world_ = nullptr;
  int index_ = -1;
  std::uint32_t id_ = 0;
  geom::Shape shape_;
  Mat4 pose_{0};
  std::size_t chain_ = 0;
  std::uint32_t moves_ = 0;  // the object's move count at the last sync
  bool shapeDirty_ = true;
  Rigidbody* body_ = nullptr;
  CharacterController* controller_ = nullptr;
  int bodySlot_ = -1;
  std::uint32_t castStamp_ = 0;
  BroadPhaseProxy proxy_;
};

}  // namespace engine
