/*
 * Returns the ball to its parent's origin after each activation, sounds once as the runner nears,
 * and rolls it sideways on touch. Triggers and collisions both end in touched(), which checks the
 * tag and starts Roll(). Rolls have no end of their own, so onEnable() stops any left over.
 */
#include "runner/MoveBall.hpp"

#include "engine/core/Time.hpp"
#include "engine/physics/Collider.hpp"
#include "runner/AudioManager.hpp"
#include "runner/MyCharacter.hpp"
#include "runner/RunnerNearness.hpp"

namespace {
constexpr float kBackToPointAfter = 0.05f;
}

void MoveBall::start() {
  obj().setEulerAngles(Rotaion);
  MC = MyCharacter::Instance;
}

void MoveBall::onEnable() {
  isDone = false;
  // Stopped first, or the call would also end the BackToPoint() started next.
  stopAllRoutines();
  startRoutine(BackToPoint());
}

engine::Routine MoveBall::BackToPoint() {
  co_await engine::waitSeconds(kBackToPointAfter);
  obj().setLocalPosition(engine::Vec3(0, 0, 0));
}

void MoveBall::update() {
  if (isDone) return;
  const MyCharacter* mc = MC.get();
  if (mc && runnerDistanceZ(*mc, obj()) < StartAudioAt) {
    AudioManager::PlaySoundFx(closerSound);
    isDone = true;
  }
}

void MoveBall::touched(engine::Collider& other) {
  if (!other.obj().compareTag("Player")) return;
  obj().setEulerAngles(engine::Vec3(0, 0, 0));
  startRoutine(Roll());
  if (engine::Object* effect = Partical.get()) effect->setActive(true);
}

void MoveBall::onCollisionEnter(const engine::Collision& collision) {
  if (collision.collider) touched(*collision.collider);
}

engine::Routine MoveBall::Roll() {
  const float side = sceneRandom().range(0, 2) == 1 ? 1.0f : -1.0f;
  while (true) {
    // Several rolls share MoveDirection, so each sets its own side again before its step; y and z
    // are left as they were set.
    MoveDirection.x = side;
    const MyCharacter* mc = MC.get();
    const float runSpeed = mc ? mc->RunningSpeed : 0.0f;
    obj().translate(MoveDirection * ((runSpeed + speed) * engine::Time::deltaTime()), true);
    co_await engine::endOfFrame();
  }
}
