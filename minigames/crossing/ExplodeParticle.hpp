#pragma once
// The blast on the object "Explosion": a bang and a burst of particles where a bomb went off.
// Messages: "Explode".
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

class ExplodeParticle : public engine::Component {
 public:
  engine::Handle<engine::AudioSource> source;
  engine::Handle<engine::ParticleSystem> particle;

  void Explode();

  void start() override;
  bool onMessage(const engine::Message& message) override;
};
