#pragma once
// A simple particle effect (sparkles, dust, confetti): particles leave the object in a cone
// along its forward axis (or in every direction), fly with their start speed, fall under
// gravity times gravityModifier, change colour and size over their life and vanish after
// their lifetime. Simulated in the per-frame call with the game's frame time (or the unscaled
// one), so it behaves the same with or without a window; the GL backend draws the particles
// as camera-facing quads (soft round dots when the material has no texture).
//
// Emission: rateOverTime particles per second plus bursts at fixed times of each cycle of
// `duration` seconds; a non-looping system stops emitting after one cycle. emit(n) adds n at
// once whatever the state.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {

class Material;

enum class ParticleShape { Cone, Sphere };
enum class ParticleSpace { Local, World };

struct ParticleBurst {
  float time = 0.0f;  // seconds into the cycle
  int count = 10;
};

struct Particle {
  Vec3 position{0, 0, 0};  // in the simulation space
  Vec3 velocity{0, 0, 0};
  Color startColor;
  float startSize = 1.0f;
  float lifetime = 1.0f;   // seconds in all
  float age = 0.0f;        // seconds lived
  float life01() const { return lifetime > 0 ? age / lifetime : 1.0f; }
};

class ParticleSystem : public Component {
 public:
  // ---- main settings ----
  float duration = 5.0f;
  bool loop = true;
  bool playOnAwake = true;
  float startDelay = 0.0f;
  float startLifetime = 5.0f;
  float startSpeed = 5.0f;
  float startSize = 1.0f;
  Color startColor = Color::white();
  float gravityModifier = 0.0f;
  int maxParticles = 1000;
  ParticleSpace simulationSpace = ParticleSpace::Local;
  bool useUnscaledTime = false;
  // ---- emission ----
  float rateOverTime = 10.0f;
  std::vector<ParticleBurst> bursts;
  // ---- shape ----
  ParticleShape shape = ParticleShape::Cone;
  float shapeAngle = 25.0f;   // cone half-angle, degrees
  float shapeRadius = 1.0f;   // particles start within this radius of the object
  // ---- over the lifetime ----
  bool colorOverLifetime = false;
  Color endColor = Color::clear();  // blended to from startColor when colorOverLifetime
  float endSizeScale = 1.0f;        // size at the end of life, times startSize
  // ---- drawing ----
  std::shared_ptr<Material> material;  // null: soft dots, alpha blended

  // Seed of this system's random source; 0 (default) takes one from the object's instance id.
  std::uint32_t randomSeed = 0;

  void play();
  // Stops emitting; the particles alive finish their lives (or vanish with clear = true).
  void stop(bool clear = false);
  void pause();
  void clear();
  // Adds `count` particles now (also while stopped), up to maxParticles.
  void emit(int count);
  // Advances by `seconds` (what the per-frame call does with the frame time).
  void simulate(float seconds);

  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  bool isStopped() const { return !playing_ && particles_.empty(); }
  // Emitting, or particles still alive; with `withChildren`, also when a particle system on
  // any active child object (at any depth) is.
  bool isAlive(bool withChildren = true) const;
  int particleCount() const { return int(particles_.size()); }
  float time() const { return time_; }
  const std::vector<Particle>& particles() const { return particles_; }

  // Colour and size of a particle now.
  Color colorOf(const Particle& p) const;
  float sizeOf(const Particle& p) const;
  // Where a particle is in the world.
  Vec3 worldPosition(const Particle& p) const;

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  float random01();
  void seedRandom();
  void spawn();

  std::vector<Particle> particles_;
  std::uint32_t rng_ = 0;
  bool playing_ = false;
  bool paused_ = false;
  bool emissionDone_ = false;
  float time_ = 0.0f;       // seconds since play, delay included
  float emitCarry_ = 0.0f;  // fractional particles owed by the rate
};

}  // namespace engine
