#pragma once
// The prize wheel's display: it shows the prize the wheel just paid until a press or the back
// key (after a 0.5 s guard) asks for an instant full-screen ad; the answer closes it, brings
// the wheel back and re-arms it. In the run scene Next() moves the run on: to the game-over
// screen after an endless run or a level not won, else to the heads-up display's level-won
// screen.
//
//   onEnable()  hides the pictures, the wheel and DisableObjects; the wheel stops taking input
//   update()    per frame after the guard: a press or the back key asks for the ad
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

class Wheel;

class WheelGIfts : public engine::Component {
 public:
  // The eight prize pictures, each with a child text.
  engine::Handle<engine::Object> CoinBag, Magnet, Kart, Shield, Rocket, JumpShoue, Bank, Life;
  engine::Handle<engine::Object> Paritcal;    // shown with every prize
  engine::Handle<engine::Object> GameRootUI;  // shown again when the display closes
  engine::Handle<engine::Object> WheelRoot;   // the wheel's root, hidden while the display is up
  std::vector<engine::Handle<engine::Object>> DisableObjects;
  engine::Handle<Wheel> _wheel;
  double WaitForToCheckExit = 0;  // game time before which presses are ignored
  engine::Handle<engine::Object> GameOverRoot;  // the game-over screen
  engine::Handle<engine::Object> WhelRoot2;     // the run scene's wheel root
  engine::Handle<engine::Object> txtTime;       // the countdown, shown again on close

  // Shows prize picture `picture` (0-4 coins, 5 magnet, 6 kart, 7 shield, 8 rocket, 9 jump
  // shoes, 10 bankrupt, 11 life).
  void WitOutCharacter(int picture);
  void Next();
  // The ad service's answer (the bool is not read): closes the display.
  void QuorzelVideoAdFinished(bool videoPlayStatus);

  void onEnable() override;
  void update() override;
  bool onMessage(const engine::Message& message) override;
};
