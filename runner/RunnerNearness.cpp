/*
 * Measures distance along z alone, ignoring sideways and height differences: a runner at z 100 is
 * 30 away from objects at both 70 and 130.
 */
#include "runner/RunnerNearness.hpp"

#include <cmath>

#include "runner/MyCharacter.hpp"

float runnerDistanceZ(const MyCharacter& runner, const engine::Object& object) {
  return std::fabs(runner.obj().position().z - object.position().z);
}

// The result is valid only when this returns true, so callers must test it before using distance.
bool runnerDistanceZ(const engine::Object& object, float& distance) {
  const MyCharacter* runner = MyCharacter::Instance.get();
  if (!runner) return false;
  distance = runnerDistanceZ(*runner, object);
  return true;
}
