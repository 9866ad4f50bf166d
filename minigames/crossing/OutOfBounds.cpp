/*
 * Filters trigger entries by the "Player" tag, so other colliders that cross the wall change
 * nothing.
 */
#include "minigames/crossing/OutOfBounds.hpp"

#include "engine/core/Object.hpp"
#include "engine/physics/Collider.hpp"

void OutOfBounds::onTriggerEnter(engine::Collider& other) {
  if (!other.obj().compareTag("Player")) return;
  if (joystick) joystick->setActive(false);
  other.obj().setActive(false);
  if (manager) manager->sendMessage("GameOver");
}
