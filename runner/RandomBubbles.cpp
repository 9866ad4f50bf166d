/*
 * Decides once whether the device gets this particle effect, then gives it one speed and one
 * lifetime from the scene's random source.
 */
#include "runner/RandomBubbles.hpp"

#include "engine/core/Object.hpp"
#include "engine/platform/Device.hpp"
#include "runner/RunnerNearness.hpp"

void RandomBubbles::start() {
  const engine::Device& device = engine::app().service<engine::Device>();
  // Either shortfall hides the object: with the default limit, 8 processors and 256 MB fail, while
  // 3 processors and 512 MB pass.
  if (device.processorCount() < kMinProcessors || device.graphicsMemoryMB() < memorylimit) {
    obj().setActive(false);
    return;
  }
  obj().setActive(true);
  engine::ParticleSystem* ps = particlesystem ? particlesystem.get() : getComponent<engine::ParticleSystem>();
  if (!ps) return;
  engine::Random& random = sceneRandom();
  ps->startSpeed = random.range(minmaximumstartspeed.x, minmaximumstartspeed.y);
  ps->startLifetime = random.range(minmaximumlifetime.x, minmaximumlifetime.y);
}
