/*
 * Plays the object's own clip and particle burst on each "Explode" message; both parts are looked
 * up in start() and, if still missing, again at the blast, and a part the object lacks is skipped.
 */
#include "minigames/crossing/ExplodeParticle.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/ParticleSystem.hpp"

void ExplodeParticle::start() {
  source = getComponent<engine::AudioSource>();
  particle = getComponent<engine::ParticleSystem>();
}

void ExplodeParticle::Explode() {
  // A bomb may go off before the first frame: take the parts then.
  if (!source) source = getComponent<engine::AudioSource>();
  if (!particle) particle = getComponent<engine::ParticleSystem>();
  if (source && source->clip()) source->playOneShot(source->clip());
  if (particle) particle->play();
}

bool ExplodeParticle::onMessage(const engine::Message& m) {
  return m.route("Explode", this, &ExplodeParticle::Explode);
}
