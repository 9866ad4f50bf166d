/*
 * Hides the basket before sending "NextPick", because starting a level without treats shows it
 * again.
 */
#include "minigames/crossing/ReturnPoint.hpp"

#include "engine/core/Object.hpp"
#include "engine/physics/Collider.hpp"

void ReturnPoint::onTriggerEnter(engine::Collider& other) {
  if (!other.obj().compareTag("Player")) return;
  obj().setActive(false);
  if (mainStuff) mainStuff->sendMessage("NextPick");
}
