#include "minigames/boat/PWLTPowerupManager.hpp"

void PWLTPowerupManager::awake() {
  instance = this;
  activePowerup = nullptr;
}

void PWLTPowerupManager::Reset() {
  if (PWLTSpacerRacerPowerup* active = activePowerup.get()) active->Cancel();
  activePowerup = nullptr;
}

PWLTSpacerRacerPowerup* PWLTPowerupManager::ActivePowerup() {
  auto* m = instance.get();
  return m ? m->activePowerup.get() : nullptr;
}

void PWLTPowerupManager::CancelAllPowerups() {
  if (auto* m = instance.get()) m->Reset();
}
