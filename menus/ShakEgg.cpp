/*
 * Separates sudden movement from the slow part of the acceleration and turns it into impulses.
 * start() prepares the filter factor, the squared threshold and the first low-passed value, on
 * which update() then relies.
 */
#include "menus/ShakEgg.hpp"

#include <glm/geometric.hpp>

#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Rigidbody.hpp"

void ShakEgg::start() {
  // A kernel of no width follows every reading at once.
  lowPassFilterFactor =
      lowPassKernelWidthInSeconds > 0 ? accelerometerUpdateInterval / lowPassKernelWidthInSeconds : 1.0f;
  // Squared once so that update() can compare squared lengths without a root: 2 becomes 4.
  shakeDetectionThreshold *= shakeDetectionThreshold;
  lowPassValue = engine::Input::acceleration();
}

void ShakEgg::update() {
  if (!isShake || engine::Time::time() < double(nextPush)) return;
  acceleration = engine::Input::acceleration();
  lowPassValue = lowPassValue + (acceleration - lowPassValue) * lowPassFilterFactor;
  deltaAcceleration = acceleration - lowPassValue;
  if (glm::dot(deltaAcceleration, deltaAcceleration) < shakeDetectionThreshold) return;
  // Set before the body is looked up, so a shake without a rigid body also uses up the wait.
  nextPush = float(engine::Time::time()) + nextPushTreshHold;
  if (auto* body = getComponent<engine::Rigidbody>()) body->addForce(acceleration * power, engine::ForceMode::Impulse);
}
