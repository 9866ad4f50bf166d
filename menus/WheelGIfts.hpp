#pragma once
// The prize wheel of the run scene: for now it waits TimeWait seconds of game time and then
// moves the run on (Next): to the game-over screen after an endless run or a level not won,
// else to the level-won screen of the heads-up display.
//
//   onEnable()  starts the wait
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"

class WheelGIfts : public engine::Component {
 public:
  engine::Handle<engine::Object> GameOverRoot;  // the game-over screen
  engine::Handle<engine::Object> WhelRoot2;     // the wheel's root, hidden when the run moves on
  float TimeWait = 5;                           // seconds before the run moves on

  void Next();
  engine::Routine CountDown();

  void onEnable() override;
  bool onMessage(const engine::Message& message) override;
};
