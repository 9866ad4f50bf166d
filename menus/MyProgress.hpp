#pragma once
// The ring on the revive screen: it fills over `time` seconds of game time (starting over while
// a revive's ad holds it); a second after it is full the revive screen closes and the gift box
// or the prize wheel opens.
//
//   onEnable()  starts the ring (game time: a paused game holds it)
// CloseTimer (the skip button) lets the game run again and hands over at once.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"

class MyProgress : public engine::Component {
 public:
  float time = 3;                             // seconds the ring takes
  engine::Handle<engine::Object> WheelRoot;   // the prize wheel
  engine::Handle<engine::Object> MyRoot;      // the revive screen, hidden when the ring is done
  engine::Handle<engine::Object> GiftRoot;    // the gift box
  engine::Handle<engine::Object> GameOverRoot;  // not used by the code
  bool pauseCounting = false;                 // a revive's ad runs

  engine::Routine Ring();
  void CloseTimer();

  void onEnable() override;
  bool onMessage(const engine::Message& message) override;

 private:
  void handOver();
};
