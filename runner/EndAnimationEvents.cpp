#include "runner/EndAnimationEvents.hpp"

#include "engine/core/Object.hpp"
#include "engine/physics/Collider.hpp"
#include "runner/MyCharacter.hpp"

namespace {
constexpr double kFinishDelay = 1.5;
}

void EndAnimationEvents::onTriggerEnter(engine::Collider& other) { reached(other); }

void EndAnimationEvents::onCollisionEnter(const engine::Collision& collision) {
  if (collision.collider) reached(*collision.collider);
}

void EndAnimationEvents::reached(engine::Collider& other) {
  if (reached_ || !other.obj().compareTag("Player")) return;
  reached_ = true;
  startRoutine(Finish());
}

engine::Routine EndAnimationEvents::Finish() {
  co_await engine::waitSeconds(kFinishDelay);
  if (MyCharacter* mc = MyCharacter::Instance.get()) mc->FinishTheLevelBased();
}
