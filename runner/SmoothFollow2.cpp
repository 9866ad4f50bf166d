/*
 * Works out the rig's place from the target's own frame each frame and turns it toward the look-at
 * point. lateUpdate asks CheckForCollistion for the tunnel state, moves the object, and then turns
 * it, because the look direction is measured from the new position. MoveToCat sets
 * stopAllMOvement, which ends that work and leaves the object to the MoveTO routine.
 */
#include "runner/SmoothFollow2.hpp"

#include <algorithm>

#include "engine/core/Time.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/render/Camera.hpp"
#include "runner/MyCharacter.hpp"

using engine::Object;
using engine::Quat;
using engine::Vec3;

namespace {
constexpr float kFlightDistance = 5;  // further back while flying
constexpr float kTunnelAhead = 100;
constexpr float kTunnelExit = 10;
constexpr double kGlideDelay = 1;
constexpr float kGlideRate = 6;
}  // namespace

Vec3 SmoothFollow2::lookAtPoint() const { return target->position() + rotationOffSet; }

void SmoothFollow2::start() {
  Object& self = obj();
  if (self.name() == "Main Camera")
    if (Object* other = otherCamera.get()) other->setActive(true);
  if (engine::prefs().getInt("IsFirstPersonView", 0) == 0 && self.name() == "Camera FPS")
    if (engine::Camera* cam = getComponent<engine::Camera>()) cam->setEnabled(false);
  Instance = this;
  // Without a target the rig still becomes Instance but keeps the pose it had.
  if (!target) return;
  self.setPosition(target->transformPoint(Vec3(0, height, followBehind ? -distance : distance)));
  self.setRotation(engine::lookRotation(lookAtPoint() - self.position(), target->up()));
}

void SmoothFollow2::lateUpdate() {
  if (stopAllMOvement || !target) return;
  const MyCharacter* mc = Mc.get();
  const bool flying = mc && mc->isFlying;
  float d = distance;
  float h = height;
  if (CheckForCollistion()) h -= HeightDeduction;
  if (flying) d += kFlightDistance;
  const engine::CharacterController* ch = Ch.get();
  const bool grounded = ch && ch->isGrounded();
  const float z = followBehind ? -d : d;
  // Here wanted.y goes unused, since the height holds below; zeroing h keeps it from shifting x
  // and z when the target is tilted.
  if (!grounded && !flying) h = 0;
  const Vec3 wanted = target->transformPoint(Vec3(0, h, z));

  Object& self = obj();
  const float dt = engine::Time::deltaTime();
  Vec3 p = self.position();
  p.x = wanted.x;
  p.z = wanted.z;
  // Closes a share of the remaining gap: damping 5 in a 0.02 s frame covers 10 %. The cap at 1
  // keeps a long frame from overshooting.
  if (grounded || flying) p.y += (wanted.y - p.y) * std::min(dt * damping, 1.0f);  // in a jump y holds
  self.setPosition(p);

  const Quat look = engine::lookRotation(lookAtPoint() - p, target->up());
  if (smoothRotation) {
    self.setRotation(glm::slerp(self.rotation(), look, std::min(dt * rotationDamping, 1.0f)));
  } else {
    // Pitch and roll stay as they are.
    const Vec3 now = self.eulerAngles();
    self.setEulerAngles(Vec3(now.x, engine::toEulerDegrees(look).y, now.z));
  }
}

bool SmoothFollow2::CheckForCollistion() {
  const MyCharacter* mc = MyCharacter::Instance.get();
  if (!mc || !mc->isFlying) {
    FCheck = false;  // landing ends tunnel mode at once
    return false;
  }
  engine::RaycastHit hit;
  // The ray runs along world +z, whichever way the rig is facing.
  const bool any = engine::Physics::raycast(obj().position(), Vec3(0, 0, 1), &hit, engine::kInfinity, _Layer);
  if (!FCheck) {
    if (any && hit.distance < kTunnelAhead && hit.collider && hit.collider->obj().compareTag("Tunnel")) {
      FCheck = true;
      return true;
    }
  } else if (any && hit.distance < kTunnelExit && hit.collider && hit.collider->obj().compareTag("TunnelExt")) {
    FCheck = false;
    return true;  // still lowered in this frame
  }
  // Between the entrance and the exit no hit is needed: FCheck keeps the rig lowered.
  return FCheck;
}

void SmoothFollow2::MoveToCat(Vec3 pos) {
  stopAllMOvement = true;
  startRoutine(MoveTO(pos));
}

engine::Routine SmoothFollow2::MoveTO(Vec3 pos) {
  co_await engine::waitSeconds(kGlideDelay);
  // The loop has no exit of its own. At 0.02 s a frame covers 12 % of what is left, so the glide
  // slows as it nears pos.
  while (true) {
    Object& self = obj();
    self.setPosition(glm::mix(self.position(), pos, std::min(engine::Time::deltaTime() * kGlideRate, 1.0f)));
    co_await engine::nextFrame();
  }
}
