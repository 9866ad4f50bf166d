/*
 * Funnels four physics callbacks into two runner calls: enter events go to sideContact, stay
 * events to sideTouch. While MyChar is empty, contacts are dropped.
 */
#include "runner/CharacterColliderScript.hpp"

#include "runner/MyCharacter.hpp"

void CharacterColliderScript::onTriggerEnter(engine::Collider& other) {
  if (MyCharacter* c = MyChar.get()) c->sideContact(other);
}

void CharacterColliderScript::onTriggerStay(engine::Collider& other) {
  if (MyCharacter* c = MyChar.get()) c->sideTouch(other);
}

void CharacterColliderScript::onCollisionEnter(const engine::Collision& collision) {
  // The collision holds its collider as a pointer, but sideContact takes a reference, so null is
  // ruled out first.
  if (MyCharacter* c = MyChar.get(); c && collision.collider) c->sideContact(*collision.collider);
}

void CharacterColliderScript::onCollisionStay(const engine::Collision& collision) {
  if (MyCharacter* c = MyChar.get(); c && collision.collider) c->sideTouch(*collision.collider);
}
