/*
 * Ties a pooled copy to the power-up it carries: collecting it passes that power-up and the serial
 * of the current spawn to the manager, then returns the copy to its pool.
 */
#include "minigames/boat/PWLTPowerupCollectable.hpp"

#include "engine/anim/Pools.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/physics/LayerMask.hpp"
#include "minigames/boat/PWLTPowerupManager.hpp"

void PWLTPowerupCollectable::findPowerup() {
  if (started_) return;
  started_ = true;
  // Looked up once per copy, as nothing here clears the flag; a reused copy keeps this power-up
  // and layer.
  powerup = obj().getComponentInChildren<PWLTSpacerRacerPowerup>(true);
  const int layer = engine::LayerMask::nameToLayer("QZObject1");
  if (layer >= 0) obj().setLayer(layer);
}

void PWLTPowerupCollectable::start() { findPowerup(); }

void PWLTPowerupCollectable::OnCollected() {
  findPowerup();  // a pick-up met in the very frame it was laid has not started yet
  if (PWLTSpacerRacerPowerup* p = powerup.get())
    PWLTPowerupManager::OnPowerupCollected(p, spawnSerial());
  else
    engine::logWarning("Pick-up " + obj().name() + " carries no power-up; nothing applied");
  DespawnThis();
}

void PWLTPowerupCollectable::DespawnThis() {
  auto& pools = engine::Pools::current();
  // A power-up that completes inside ApplyPowerup may already have had its copy returned by the
  // manager; the check skips a second despawn.
  if (pools.isSpawned(PoolName, object())) pools.despawn(PoolName, object());
}

std::uint64_t PWLTPowerupCollectable::spawnSerial() const {
  return engine::Pools::current().spawnSerial(PoolName, object());
}
