/*
 * Holds at most one power-up as active, with the serial of the spawn it came from. The static
 * calls forward to the instance and do nothing when there is none. Collecting replaces the active
 * power-up, and a power-up that has run its course reports back to be forgotten.
 */
#include "minigames/boat/PWLTPowerupManager.hpp"

#include "engine/anim/Pools.hpp"
#include "engine/core/Object.hpp"
#include "minigames/boat/PWLTPowerupCollectable.hpp"
#include "minigames/boat/PWLTSoundManager.hpp"

void PWLTPowerupManager::awake() {
  instance = this;
  activePowerup = nullptr;
  activeSerial = 0;
}

void PWLTPowerupManager::returnActiveObject() {
  PWLTSpacerRacerPowerup* p = activePowerup.get();
  if (!p || activeSerial == 0) return;
  auto* pickup = p->obj().getComponentInParent<PWLTPowerupCollectable>();
  engine::Object* o = pickup ? pickup->object() : p->object();
  auto& pools = engine::Pools::current();
  if (pools.spawnSerial(PoolName, o) == activeSerial) pools.despawn(PoolName, o);
}

void PWLTPowerupManager::ApplyPowerup(PWLTSpacerRacerPowerup* powerup, std::uint64_t serial) {
  if (!powerup) return;
  // The same power-up from the same spawn is a repeated report. A reused copy brings the same
  // pointer with another serial, say 12 after 7, and goes on to be cancelled and applied afresh.
  if (powerup == activePowerup.get() && serial == activeSerial) return;
  if (activePowerup) {
    activePowerup->Cancel();
    returnActiveObject();
  }
  if (powerup->collectedSfx) PWLTSoundManager::PlaySfx(powerup->collectedSfx);
  // Recorded before applying: PWLTBonusCredits completes inside ApplyPowerup, and DeletePowerup
  // ignores whatever is not active yet.
  activePowerup = powerup;
  activeSerial = serial;
  powerup->ApplyPowerup();
}

void PWLTPowerupManager::DeletePowerup(PWLTSpacerRacerPowerup* powerup) {
  // A completion from a power-up that has since been replaced must not clear its successor.
  if (!powerup || powerup != activePowerup.get()) return;
  returnActiveObject();
  activePowerup = nullptr;
  activeSerial = 0;
}

void PWLTPowerupManager::Reset() {
  if (PWLTSpacerRacerPowerup* active = activePowerup.get()) {
    active->Cancel();
    returnActiveObject();
  }
  activePowerup = nullptr;
  activeSerial = 0;
}

PWLTSpacerRacerPowerup* PWLTPowerupManager::ActivePowerup() {
  auto* m = instance.get();
  return m ? m->activePowerup.get() : nullptr;
}

void PWLTPowerupManager::OnPowerupCollected(PWLTSpacerRacerPowerup* powerup, std::uint64_t serial) {
  if (auto* m = instance.get()) m->ApplyPowerup(powerup, serial);
}

void PWLTPowerupManager::OnPowerupCompleted(PWLTSpacerRacerPowerup* powerup) {
  if (auto* m = instance.get()) m->DeletePowerup(powerup);
}

void PWLTPowerupManager::CancelAllPowerups() {
  if (auto* m = instance.get()) m->Reset();
}
