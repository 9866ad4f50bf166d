#include "runner/StopCarTressPass.hpp"

#include "engine/core/Object.hpp"
#include "engine/physics/Collider.hpp"
#include "runner/MovingForward.hpp"

void StopCarTressPass::hold(engine::Collider& other) {
  // The object itself first, then the nearest parent that is a vehicle.
  if (MovingForward* car = other.obj().getComponentInParent<MovingForward>()) car->isStopMovment = true;
}

void StopCarTressPass::onCollisionEnter(const engine::Collision& collision) {
  if (collision.collider) hold(*collision.collider);
}
