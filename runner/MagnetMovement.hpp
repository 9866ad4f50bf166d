#pragma once
// On every coin: the coin is listed in the shared `Coins` while it is active and not flying,
// starts its spin after `delay`, and, pulled by the magnet, flies to the runner's magnet point
// and is handed to the runner's contact handling as if the runner had touched it.
//
//   onEnable()   the coin joins Coins
//   start()      takes the runner, then plays the spin of Child after `delay` (game time)
//   onDisable()  the coin leaves Coins (a collected coin is deactivated; its flight ends)
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"

class MyCharacter;

class MagnetMovement : public engine::Component {
 public:
  // Every active coin that is not flying, in the order they became active.
  static std::vector<engine::Handle<engine::Object>> Coins;

  engine::Handle<engine::Object> Child;  // the visible child whose clip spins the coin
  float delay = 0;                       // seconds before the spin starts
  engine::Handle<MyCharacter> MC;
  float StartAt = 50;
  bool isMovementStarted = false;
  bool isStartR = false;

  // Starts the flight to the magnet point at twice the runner's speed of this moment.
  void StartMoving();

  void onEnable() override;
  void start() override;
  void onDisable() override;

 private:
  engine::Routine spin();
  engine::Routine fly();
};
