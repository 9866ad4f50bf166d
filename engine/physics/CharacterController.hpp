#pragma once
// A character controller: an upright capsule moved by the game through move(), sliding along
// solid colliders instead of passing through them. It is itself a solid collider (other
// bodies, casts and triggers meet it) and counts as a body for trigger contacts: triggers it
// overlaps report at the next physics step's contact pass (so a move made in fixedUpdate
// reports in the same step).
//
// The capsule stands along the world's up axis whatever the object's rotation: `height` in
// all (caps included), `radius`, around `center` (in the object's frame). The height scales
// with the object's lossy y scale, the radius with the larger of x and z.
//
// move(delta), in three parts, each a sweep that stops at the first solid it meets and
// slides the rest of its motion along that surface (up to 4 times):
//   1. up: the upward part of delta, plus `stepOffset` when the controller was grounded and
//      moves sideways (so it can step onto anything up to that height);
//   2. sideways: the horizontal part; surfaces steeper than `slopeLimit` act as walls,
//      gentler ones are climbed;
//   3. down: the downward part of delta and what step 1 added, with a short probe below so
//      that standing on the ground keeps the controller grounded (none when delta goes up).
// A lifted attempt that lands on something higher than `stepOffset` or too steep, or that met
// a wall sideways, is tried again without the lift, and the one that got further is kept
// (so a crouched controller still passes under a low bar).
// The capsule keeps `skinWidth` away from what it touches. A controller that starts a move
// inside a solid (moved there by its transform, or something moved into it) is first pushed
// out; that counts as touching it.
// Flags: Below for what it stands on (met moving down, or a walkable surface met sideways),
// Above for a ceiling, Sides for the rest. onControllerColliderHit (see ContactListener) is
// called on the controller's object once per solid collider touched, before move returns.
#include <algorithm>
#include <vector>

#include "engine/physics/Collider.hpp"

namespace engine {

class CharacterController : public Collider {
 public:
  CharacterController();

  float height() const { return height_; }
  void setHeight(float h);
  float radius() const { return radius_; }
  void setRadius(float r);
  float stepOffset() const { return stepOffset_; }
  void setStepOffset(float d) { stepOffset_ = std::max(0.0f, d); }
  float skinWidth() const { return skinWidth_; }
  void setSkinWidth(float d) { skinWidth_ = std::max(0.0001f, d); }
  // Steepest climbable slope, degrees from the horizontal.
  float slopeLimit() const { return slopeLimit_; }
  void setSlopeLimit(float degrees) { slopeLimit_ = std::clamp(degrees, 0.0f, 90.0f); }
  // Moves shorter than this are not made (0: every move is made).
  float minMoveDistance() const { return minMoveDistance_; }
  void setMinMoveDistance(float d) { minMoveDistance_ = std::max(0.0f, d); }
  bool enableOverlapRecovery() const { return overlapRecovery_; }
  void setEnableOverlapRecovery(bool on) { overlapRecovery_ = on; }

  // Moves by `delta` (world units), sliding along solids; updates the object's position.
  CollisionFlags move(const Vec3& delta);
  // Moves at `speed` (units per second, y ignored) for the current step or frame, under the
  // world's gravity; returns whether it is grounded.
  bool simpleMove(const Vec3& speed);

  bool isGrounded() const { return grounded_; }
  CollisionFlags collisionFlags() const { return flags_; }
  // The speed of the last move: the distance actually moved over the step or frame time.
  Vec3 velocity() const { return velocity_; }

 protected:
  geom::Shape buildShape(const Mat4& m, const Quat& r, const Vec3& s) const override;

 private:
  enum class Pass { Up, Side, Down, Recover };
  struct PendingHit {
    Handle<Collider> collider;
    ControllerColliderHit hit;
  };
  struct SlideResult {
    bool hit = false;
    bool wall = false;  // stopped by something it cannot climb
    Vec3 point{0};      // the last touch, relative to the move's start
    Vec3 normal{0, 1, 0};
    int candidate = -1;
  };
  struct Attempt {
    Vec3 p{0};
    CollisionFlags flags = CollisionFlags::None;
    bool blocked = false;     // the sideways part met a wall
    bool landingOk = true;    // it came down on something it may stand on
  };
  // The up, sideways and down parts from `start`, lifted by `lift` on the way.
  Attempt attempt(const Vec3& start, CollisionFlags flags, const Vec3& delta, float lift, float probe);
  // One sweep-and-slide part of a move; `p` is the capsule centre relative to the start.
  SlideResult slide(Vec3& p, const Vec3& motion, Pass pass, float probe, CollisionFlags& flags);
  void recover(Vec3& p, CollisionFlags& flags);
  void noteHit(int candidate, const Vec3& point, const Vec3& normal, const Vec3& dir, float length, Pass pass,
               bool wall, CollisionFlags& flags);
  void deliverHits();

  float height_ = 2.0f;
  float radius_ = 0.5f;
  float stepOffset_ = 0.3f;
  float skinWidth_ = 0.08f;
  float slopeLimit_ = 45.0f;
  float minMoveDistance_ = 0.0f;
  bool overlapRecovery_ = true;

  bool grounded_ = false;
  CollisionFlags flags_ = CollisionFlags::None;
  Vec3 velocity_{0};
  float fallSpeed_ = 0;  // simpleMove's gravity

  // Per move, reused.
  Vec3 origin_{0};
  float capRadius_ = 0;
  float capHalfSegment_ = 0;
  std::vector<Collider*> candidates_;
  std::vector<geom::Shape> shapes_;
  float feetStart_ = 0;
  std::vector<PendingHit> hits_;
  std::vector<PendingHit> otherHits_;
  std::vector<PendingHit> delivering_;
  std::vector<Handle<Component>> listeners_;
  int moveDepth_ = 0;
};

}  // namespace engine
