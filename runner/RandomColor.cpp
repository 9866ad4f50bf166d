/*
 * Tints the object's material once, with a colour drawn from the scene's random source.
 */
#include "runner/RandomColor.hpp"

#include "engine/core/Object.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "runner/RunnerNearness.hpp"

void RandomColor::start() {
  engine::MeshRenderer* renderer = getComponent<engine::MeshRenderer>();
  // Leaving before the draw means such an object takes nothing from the shared random sequence.
  if (!renderer || Colors.empty()) return;
  renderer->material()->color = Colors[size_t(sceneRandom().range(0, int(Colors.size())))];
}
