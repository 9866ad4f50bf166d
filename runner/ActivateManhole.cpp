/*
 * Measures the runner's distance each frame and makes one decision per activation. onEnable rearms
 * it, update decides, and act plays whichever parts are present.
 */
#include "runner/ActivateManhole.hpp"

#include "engine/anim/Animator.hpp"
#include "runner/AudioManager.hpp"
#include "runner/MyCharacter.hpp"
#include "runner/RunnerNearness.hpp"

void ActivateManhole::onEnable() {
  MC = MyCharacter::Instance;
  isFinishAction = false;
  for (const auto& ps : _ps)
    if (ps) ps->stop();
  if (engine::Animation* player = am.get()) player->stop();
}

void ActivateManhole::update() {
  if (isFinishAction) return;
  const MyCharacter* mc = MC.get();
  // The limit itself does not count as near: with Distance 5, a distance of 5 waits and 4.9 goes
  // on.
  if (!mc || runnerDistanceZ(*mc, obj()) >= Distance) return;
  if (!isRandomize || sceneRandom().range(0, 2) == 0) act();
  // Set even when the draw says no; otherwise update would draw again every frame until the
  // manhole opened.
  isFinishAction = true;
}

void ActivateManhole::act() {
  if (engine::Animator* machine = obj().getComponentInChildren<engine::Animator>()) {
    machine->setTrigger("Play");
    AudioManager::PlaySoundFx(Sound);
  }
  for (const auto& o : EnableObjects)
    if (o) o->setActive(true);
  for (engine::ParticleSystem* ps : obj().getComponentsInChildren<engine::ParticleSystem>()) ps->play();
  if (engine::Animation* player = am.get()) player->play();
}
