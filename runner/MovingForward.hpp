#pragma once
// A vehicle of the street: it waits until the runner comes near, then drives at it (along -z)
// or across its path (along -x), and once the runner is StartAt past it puts itself back into
// the car pool. Its engine sound plays on its own audio source from StartAudioAt on.
//
//   onEnable()   a fresh start: flags cleared, the runner taken, nothing for 0.5 s; 0.1 s
//                later the flags are cleared once more, so contacts made while it was being
//                placed are forgotten; a DontPool vehicle goes back to its first place
//   update()     per frame: silence at game over; after the intro and the 0.5 s, the sound
//                within StartAudioAt and the drive within StartAt
//   onCollisionEnter()  an "Obstacles" solid holds it
//   onDestroy()  leaves the car pool
// Every wait is in game time.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Routine.hpp"
#include "engine/physics/ContactListener.hpp"
#include "runner/clsAudio.hpp"

class MyCharacter;

class MovingForward : public engine::Component, public engine::ContactListener {
 public:
  float StartAt = 5;
  float Speed = 3;
  float StartAudioAt = 50;
  clsAudio Audio;
  engine::Handle<MyCharacter> MC;
  bool isRandomizeMove = false;
  bool isMoveXDirection = false;
  bool isMoveStarted = false;
  bool isAudioPlay = false;
  bool isStopMovment = false;
  float StartAfter = 0;
  bool stopMove = false;
  bool isDebug = false;
  bool DontPool = false;
  bool isSpawnOnes = false;
  engine::Vec3 localPos{0, 0, 0};

  void onEnable() override;
  void update() override;
  void onDestroy() override;
  void onCollisionEnter(const engine::Collision& collision) override;

  engine::Routine ResetFlags();
  engine::Routine Drive();

 private:
  void clearFlags();
  void stopSound();
};
