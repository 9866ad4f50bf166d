/*
 * Overwrites the vertical part of MoveVector on the MyCharacter found from a "Player" collider;
 * collisions with other tags are ignored.
 */
#include "runner/TunnelPushDown.hpp"

#include "engine/core/Object.hpp"
#include "engine/physics/Collider.hpp"
#include "runner/MyCharacter.hpp"

void TunnelPushDown::onCollisionEnter(const engine::Collision& collision) {
  if (!collision.collider || !collision.collider->obj().compareTag("Player")) return;
  if (MyCharacter* runner = collision.collider->obj().getComponentInParent<MyCharacter>()) runner->MoveVector.y = -1;
}
