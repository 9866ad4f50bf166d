#pragma once
// A ball on the street: it sounds once when the runner comes near, and each touch by the
// runner sends it rolling off sideways (every touch adds one more roll).
//
//   start()      the starting orientation Rotaion, the runner
//   onEnable()   back at its point (0.05 s later), sound armed again, rolls stopped
//   update()     the near sound, once per activation
//   contacts     "Player": a roll and the touch effect
// Waits are in game time; the rolls step once per frame.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "engine/physics/ContactListener.hpp"
#include "runner/clsAudio.hpp"

class MyCharacter;

class MoveBall : public engine::Component, public engine::ContactListener {
 public:
  engine::Vec3 MoveDirection{0, 0, 0};
  float speed = 0;
  engine::Vec3 Rotaion{0, 0, 0};
  float StartAudioAt = 30;
  engine::Handle<MyCharacter> MC;
  clsAudio closerSound;
  engine::Handle<engine::Object> Partical;
  bool isDone = false;

  void start() override;
  void onEnable() override;
  void update() override;
  void onTriggerEnter(engine::Collider& other) override { touched(other); }
  void onCollisionEnter(const engine::Collision& collision) override;

  engine::Routine BackToPoint();
  engine::Routine Roll();

 private:
  void touched(engine::Collider& other);
};
