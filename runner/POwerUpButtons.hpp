#pragma once
// The five power-up buttons of the run's heads-up display: a press spends one stored power-up
// and starts it on the runner at once. A press with nothing stored, or one the runner refuses
// (a kart while riding, a flight on a vehicle, the shoes in the kart), keeps the stock and
// plays nothing. The routines started here belong to this object.
#include "engine/core/Component.hpp"
#include "runner/clsAudio.hpp"
#include "runner/enumItemType.hpp"

class POwerUpButtons : public engine::Component {
 public:
  clsAudio AudioClip;  // the press

  void StartJet();
  void StartKart();
  void StartMagnet();
  void StartShiledAction();
  void StartJumpBall();

  bool onMessage(const engine::Message& message) override;

 private:
  void press(enumItemType kind);
};
