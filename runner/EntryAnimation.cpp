/*
 * Runs the reactions of the opening cutscene. start() must come first: it finds the animator and
 * draws the one reaction that ChangeAction and DogFuryAnim both write, so the two animators agree.
 * onMessage maps animation events to methods by name and stops at the first match.
 */
#include "runner/EntryAnimation.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Message.hpp"
#include "engine/platform/Random.hpp"
#include "runner/AudioManager.hpp"

void EntryAnimation::start() {
  anim = obj().getComponent<engine::Animator>();
  r = engine::app().service<engine::RandomService>().random().range(0, 2);
}

bool EntryAnimation::onMessage(const engine::Message& message) {
  return message.route("ChangeAction", this, &EntryAnimation::ChangeAction) ||
         message.route("DogFuryAnim", this, &EntryAnimation::DogFuryAnim) ||
         message.route("ActivateBang", this, &EntryAnimation::ActivateBang) ||
         message.route("ActivatePow", this, &EntryAnimation::ActivatePow);
}

void EntryAnimation::ChangeAction() {
  if (engine::Animator* a = anim.get()) a->setInteger("Action", r);
}

void EntryAnimation::DogFuryAnim(const std::string& animName) {
  // The event supplies the name of the integer parameter; the value is the shared reaction.
  if (engine::Animator* dog = dogFury.get()) dog->setInteger(animName, r);
  AudioManager::PlaySoundFx(DogRactionSound);
}

void EntryAnimation::ActivateBang() { burst(bangFx); }
void EntryAnimation::ActivatePow() { burst(powFx); }

// Sound and eye change do not depend on the effect object being set.
void EntryAnimation::burst(const engine::Handle<engine::Object>& fx) {
  if (engine::Object* o = fx.get()) o->setActive(true);
  AudioManager::PlaySoundFx(BangSound);
  if (engine::MeshRenderer* eyes = EyeOpen.get()) eyes->setSharedMaterial(material);
}
