/*
 * Leads trigger and collision contacts into one handler, which then starts a routine for the
 * delayed effect if the toucher is tagged Player.
 */
#include "runner/ActivateAnimation.hpp"

#include "engine/physics/Collider.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace {
constexpr float kEffectAfter = 0.05f;
}

void ActivateAnimation::touched(engine::Collider& other) {
  if (engine::Object* litter = OtherTrash.get()) litter->setActive(false);
  if (!other.obj().compareTag("Player")) return;
  if (engine::Animation* player = anm.get()) player->setEnabled(true);
  startRoutine(PlayEffect());
}

void ActivateAnimation::onCollisionEnter(const engine::Collision& collision) {
  if (collision.collider) touched(*collision.collider);
}

engine::Routine ActivateAnimation::PlayEffect() {
  co_await engine::waitSeconds(kEffectAfter);
  // Looked up after the wait, because the effect object may have been destroyed in the meantime.
  engine::Object* effect = partical.get();
  if (!effect) co_return;
  effect->setActive(true);
  if (engine::ParticleSystem* ps = effect->getComponent<engine::ParticleSystem>()) ps->play();
}
