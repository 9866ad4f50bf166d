#pragma once
// Keeps the boat's one active power-up: applying a new one cancels the old one.
//
//   awake()  becomes `instance`, with no active power-up
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

class PWLTSpacerRacerPowerup;

class PWLTPowerupManager : public engine::Component {
 public:
  static inline engine::Handle<PWLTPowerupManager> instance;

  engine::Handle<PWLTSpacerRacerPowerup> activePowerup;

  void awake() override;
  // Cancels the active power-up, if any.
  void Reset();

  static PWLTSpacerRacerPowerup* ActivePowerup();
  // At the game over: the active power-up ends at once.
  static void CancelAllPowerups();
};

// A power-up the boat can collect; what it does comes with its kind.
class PWLTSpacerRacerPowerup : public engine::Component {
 public:
  virtual void ApplyPowerup() = 0;
  virtual void Cancel() = 0;
};
