/*
 * Looks its scene objects up by name once at start, then acts on trigger entries; an object that
 * was not found leaves its handle empty and its step is skipped.
 */
#include "runner/Tutorial.hpp"

#include "engine/physics/Collider.hpp"

void Tutorial::start() {
  player = engine::find("CharacterControler");
  engine::Object* hand = engine::find("cat_hand_tutorial");
  tutorialAnimation = hand ? hand->getComponent<engine::Animation>() : nullptr;
  engine::Object* camera = engine::find("Tutorial Camera");
  tutorialCamera = camera ? camera->getComponent<engine::Camera>() : nullptr;
}

void Tutorial::onTriggerEnter(engine::Collider& other) {
  const engine::Object* p = player.get();
  // Names are compared, not objects, so another object with the player's name counts too.
  if (!p || other.obj().name() != p->name()) return;
  if (engine::Camera* camera = tutorialCamera.get()) camera->setEnabled(true);
  if (engine::Animation* animation = tutorialAnimation.get()) animation->play();
}
