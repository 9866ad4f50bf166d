/*
 * Polls the runner's distance along z until the first sound has played, then isPLayed ends the
 * polling. Collision sounds ignore that flag and come with each new contact with the player.
 */
#include "runner/Cow.hpp"

#include "engine/physics/Collider.hpp"
#include "runner/AudioManager.hpp"
#include "runner/MyCharacter.hpp"
#include "runner/RunnerNearness.hpp"

void Cow::start() { MC = MyCharacter::Instance; }

void Cow::update() {
  if (isPLayed) return;
  const MyCharacter* mc = MC.get();
  if (mc && runnerDistanceZ(*mc, obj()) < StartAudioAt) {
    AudioManager::PlaySoundFx(CowIdelSound);
    isPLayed = true;
  }
}

void Cow::onCollisionEnter(const engine::Collision& collision) {
  if (collision.collider && collision.collider->obj().compareTag("Player")) AudioManager::PlaySoundFx(CowCollistionSound);
}
