/*
 * The treat switches itself off before it reports, which also leaves its point free for
 * CrossGame's next level.
 */
#include "minigames/crossing/PickPoint.hpp"

#include "engine/core/Object.hpp"
#include "engine/physics/Collider.hpp"

void PickPoint::update() { obj().rotate({0.0f, kDegreesPerFrame, 0.0f}, true); }

void PickPoint::onTriggerEnter(engine::Collider& other) {
  if (!other.obj().compareTag("Player")) return;
  obj().setActive(false);
  if (mainStuff) mainStuff->sendMessage("PickItem");
}
