#pragma once
// The cat of the road-crossing game (tagged "Player"): it walks where the joystick "Joystick"
// points, and a car or a bomb that hits it throws it through the air; three seconds of game
// time later it tells the manager "GameOver".
//
//   awake()         takes its controller, animator and audio source
//   fixedUpdate()   once per physics step (the step length, never the wall clock): the walk,
//                   or the flight after a hit
// Messages: "On_JoystickMove", "On_JoystickMoveEnd" (from the joystick). A hit carries a
// direction, which a message argument cannot: cars and bombs hand it over with sendHit.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"

namespace engine {
class Animator;
class AudioSource;
class CharacterController;
class Object;
class ParticleSystem;
}  // namespace engine

class Mewpasser : public engine::Component {
 public:
  static constexpr const char* kFallState = "Jumps – Falls_falling loop";

  // ---- scene settings ----
  engine::Handle<engine::Object> joystick;  // switched off by a hit
  engine::Handle<engine::Object> menu;      // receives "GameOver"
  float speed = 4.0f;                       // units per second
  engine::Handle<engine::ParticleSystem> smokepuff;

  bool hitted = false;
  engine::Vec3 direction{0, 0, 0};  // at most 1 long while walking
  engine::Handle<engine::CharacterController> control;
  engine::Handle<engine::Animator> anim;
  engine::Handle<engine::AudioSource> source;

  // "Hit" with `flyDir` to every cat on `target` (an active object); none there is no fault.
  static void sendHit(engine::Object* target, const engine::Vec3& flyDir);

  void Hit(const engine::Vec3& flyDir);

  void awake() override;
  void fixedUpdate() override;
  bool onMessage(const engine::Message& message) override;

 private:
  void joystickMoved(const engine::Message& m, bool ended);
  engine::Routine WaitForGameOver();
  void turnAndMove(const engine::Vec3& delta);
};
