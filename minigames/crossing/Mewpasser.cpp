/*
 * Turns joystick reports into a direction that fixedUpdate() applies at each physics step. Hit()
 * takes the same field over for the flight and starts the wait that ends in "GameOver". From then
 * on hitted keeps joystick reports from overwriting the flight direction.
 */
#include "minigames/crossing/Mewpasser.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/ui/Joystick.hpp"

namespace {
constexpr const char* kJoystickName = "Joystick";
constexpr float kGameOverDelay = 3.0f;  // seconds of game time between a hit and game over
}  // namespace

void Mewpasser::sendHit(engine::Object* target, const engine::Vec3& flyDir) {
  if (!target || !target->activeInHierarchy()) return;
  for (Mewpasser* cat : target->getComponents<Mewpasser>()) cat->Hit(flyDir);
}

void Mewpasser::awake() {
  control = getComponent<engine::CharacterController>();
  anim = getComponent<engine::Animator>();
  source = getComponent<engine::AudioSource>();
}

void Mewpasser::turnAndMove(const engine::Vec3& delta) {
  const engine::Vec3 p = obj().position();
  // A zero direction gives lookAt no heading, so a cat standing still keeps facing the way it last
  // walked.
  if (direction != engine::Vec3(0, 0, 0)) obj().lookAt(p + direction);
  if (control)
    control->move(delta);
  else
    obj().setPosition(p + delta);
}

void Mewpasser::fixedUpdate() {
  const float step = engine::Time::fixedDeltaTime();
  if (hitted) {
    // The flight runs at twice the walking speed and returns before the downward pull, so the
    // upward part added by Hit() lasts.
    turnAndMove(direction * speed * step * 2.0f);
    return;
  }
  if (anim) {
    anim->setFloat("speed", glm::length(direction));
    const float shown = anim->getFloat("speed");
    if (smokepuff) {
      if (shown > 0.5f && !smokepuff->isPlaying())
        smokepuff->play();
      else if (shown < 0.75f)
        smokepuff->stop();
    }
  }
  turnAndMove(direction * speed * step);
  // A fixed pull each step, not scaled by time: it keeps the cat on the ground.
  if (control) control->move({0.0f, -20.0f, 0.0f});
}

void Mewpasser::joystickMoved(const engine::Message& m, bool ended) {
  const engine::JoystickReport report = engine::Joystick::reportOf(m);
  if (!report.valid || report.name != kJoystickName || hitted) return;
  if (ended) {
    direction = {0, 0, 0};
    return;
  }
  engine::Vec3 d(report.axis.x, 0.0f, report.axis.y);
  const float length = glm::length(d);
  // A diagonal (1, 1) of length 1.41 is cut to about (0.71, 0.71), while a half tilt stays 0.5 and
  // walks at half speed.
  direction = length > 1.0f ? d / length : d;
}

void Mewpasser::Hit(const engine::Vec3& flyDir) {
  if (source) source->play();
  if (joystick) joystick->setActive(false);
  hitted = true;
  if (anim) {
    anim->setBool("hit", true);
    anim->play(kFallState);
  }
  // With flyDir (1, 0, 0) and speed 4 the cat moves 8 units per second along x and 8 upward.
  direction = flyDir + engine::Vec3(0, 1, 0);
  if (smokepuff) smokepuff->play();
  startRoutine(WaitForGameOver());
}

engine::Routine Mewpasser::WaitForGameOver() {
  co_await engine::waitSeconds(kGameOverDelay);
  if (menu) menu->sendMessage("GameOver");
}

bool Mewpasser::onMessage(const engine::Message& m) {
  if (m.name == "On_JoystickMove") {
    joystickMoved(m, false);
    return true;
  }
  if (m.name == "On_JoystickMoveEnd") {
    joystickMoved(m, true);
    return true;
  }
  return false;
}
