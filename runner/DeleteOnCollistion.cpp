/*
 * Sends solid and trigger contacts through one remove(), which filters by tag and picks what to
 * destroy.
 */
#include "runner/DeleteOnCollistion.hpp"

#include "engine/physics/Collider.hpp"
#include "runner/DestroyeParent.hpp"

void DeleteOnCollistion::onCollisionEnter(const engine::Collision& collision) {
  if (collision.collider) remove(*collision.collider);
}

void DeleteOnCollistion::onTriggerEnter(engine::Collider& other) { remove(other); }

void DeleteOnCollistion::remove(engine::Collider& other) {
  if (!other.obj().compareTag("Obstacles")) return;
  // The component alone decides the branch: even with an empty Parent, the touched object itself
  // is not destroyed here.
  if (auto* dp = other.obj().getComponent<DestroyeParent>())
    engine::destroy(dp->Parent.get());
  else
    engine::destroy(other.object());
}
