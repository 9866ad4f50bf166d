/*
 * Each enabling starts a routine that polls the particle system and ends once it has removed the
 * object.
 */
#include "runner/Tolvarine_CFX_AutoDestructShuriken.hpp"

#include "engine/core/Object.hpp"
#include "engine/render/ParticleSystem.hpp"

void Tolvarine_CFX_AutoDestructShuriken::onEnable() { startRoutine(CheckIfAlive()); }

engine::Routine Tolvarine_CFX_AutoDestructShuriken::CheckIfAlive() {
  engine::Handle<engine::ParticleSystem> particles = getComponent<engine::ParticleSystem>();
  if (!particles) co_return;
  while (true) {
    // Waiting first gives the effect time to emit before it is judged finished.
    co_await engine::waitSeconds(0.5);
    // The system may have been destroyed during the wait.
    if (!particles) co_return;
    if (!particles->isAlive(true)) {
      if (OnlyDeactivate)
        obj().setActive(false);
      else
        engine::destroy(object());
      co_return;
    }
  }
}
