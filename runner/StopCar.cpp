/*
 * Turns contacts of the sensor into the parent vehicle's isStopMovment flag. Trigger and collision
 * events both end in contact, which filters the other collider through stops and looks the vehicle
 * up anew each time.
 */
#include "runner/StopCar.hpp"

#include "engine/core/Object.hpp"
#include "engine/physics/Collider.hpp"
#include "runner/ExtraTages.hpp"
#include "runner/MovingForward.hpp"

MovingForward* StopCar::vehicle() const { return obj().getComponentInParent<MovingForward>(); }

bool StopCar::stops(const engine::Collider& other) {
  return other.obj().compareTag("Obstacles") || ExtraTages::on(other.obj(), "Ramp");
}

void StopCar::start() {
  if (engine::Collider* own = getComponent<engine::Collider>()) own->setIsTrigger(true);
  if (MovingForward* car = vehicle()) car->obj().setTag("Obstacles");
}

void StopCar::contact(engine::Collider& other, bool begins) {
  // The filter applies to ends as well, so leaving an unrelated collider does not release a held
  // vehicle.
  if (!stops(other)) return;
  if (MovingForward* car = vehicle()) car->isStopMovment = begins;
}

void StopCar::onCollisionEnter(const engine::Collision& collision) {
  if (collision.collider) contact(*collision.collider, true);
}

void StopCar::onCollisionExit(const engine::Collision& collision) {
  if (collision.collider) contact(*collision.collider, false);
}
