/*
 * Simulates a particle emitter: each update() first ages and moves the living particles, then
 * turns the time that passed into new ones, from a steady rate and from bursts. play() restarts
 * the clock and stop() ends emission; emissionDone_ marks that no more will come while the last
 * particles may still fly. Positions are kept in the object's frame or the world's, depending on
 * simulationSpace, and worldPosition() evens out the difference. Colour and size are worked out
 * from a particle's age when asked.
 */
#include "engine/render/ParticleSystem.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/RenderRegistry.hpp"

namespace engine {

namespace {
constexpr float kGravity = -9.81f;
constexpr float kTwoPi = 6.28318530717958647692f;
}  // namespace

float ParticleSystem::random01() {
  if (rng_ == 0) seedRandom();  // emitted before its object first woke
  // xorshift32: the same particles every run for the same seed.
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  // 24 bits fit a float exactly, so the result stays below 1; using all 32 bits could round up to
  // 1.
  return float(rng_ >> 8) / float(1u << 24);
}

void ParticleSystem::seedRandom() {
  rng_ = randomSeed ? randomSeed : std::uint32_t(obj().instanceId()) * 2654435761u + 0x9e3779b9u;
  // xorshift never leaves zero, and zero also means "not seeded yet" here.
  if (rng_ == 0) rng_ = 1;
}

void ParticleSystem::awake() {
  if (rng_ == 0) seedRandom();
}

void ParticleSystem::onEnable() {
  RenderRegistry::add(RenderRegistry::get().particleSystems, this);
  if (playOnAwake) play();
}

void ParticleSystem::onDisable() {
  RenderRegistry::remove(RenderRegistry::get().particleSystems, this);
  stop(true);
}

void ParticleSystem::update() {
  simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

namespace {
// Inactive children are skipped with everything below them. Each system is asked without its
// children, since the recursion already walks them.
bool anyChildAlive(const Object& o) {
  for (const Object* child : o.children()) {
    if (!child->activeInHierarchy()) continue;
    for (const auto& c : child->components())
      if (const auto* ps = dynamic_cast<const ParticleSystem*>(c.get()); ps && ps->isAlive(false)) return true;
    if (anyChildAlive(*child)) return true;
  }
  return false;
}
}  // namespace

bool ParticleSystem::isAlive(bool withChildren) const {
  if ((playing_ && !emissionDone_) || !particles_.empty()) return true;
  return withChildren && object() && anyChildAlive(obj());
}

void ParticleSystem::play() {
  if (paused_) {
    paused_ = false;
    return;
  }
  // Calling play() during emission changes nothing; once emission has ended it restarts, even
  // while old particles still fly.
  if (playing_ && !emissionDone_) return;
  // Room for what one cycle can hold alive (its steady stream and its bursts), so that a system
  // played again and again (a crash puff) allocates only the first time.
  double peak = double(std::max(rateOverTime, 0.0f)) * double(std::max(startLifetime, 0.0f)) + 1.0;
  for (const ParticleBurst& b : bursts) peak += double(std::max(b.count, 0));
  // With rate 10, lifetime 2 and one burst of 30, the peak is 10 * 2 + 1 + 30 = 51, capped by
  // maxParticles.
  particles_.reserve(size_t(std::min(peak, double(std::max(maxParticles, 0)))));
  playing_ = true;
  emissionDone_ = false;
  time_ = 0.0f;
  emitCarry_ = 0.0f;
}

void ParticleSystem::stop(bool clearParticles) {
  playing_ = false;
  paused_ = false;
  emissionDone_ = true;
  if (clearParticles) clear();
}

void ParticleSystem::pause() { paused_ = true; }

void ParticleSystem::clear() { particles_.clear(); }

void ParticleSystem::emit(int count) {
  for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) spawn();
}

void ParticleSystem::spawn() {
  Vec3 dir, pos;
  if (shape == ParticleShape::Sphere) {
    const float z = random01() * 2.0f - 1.0f, a = random01() * kTwoPi;
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    dir = Vec3(r * std::cos(a), r * std::sin(a), z);
    pos = dir * (shapeRadius * random01());
  } else {
    // A point on the base disc, heading out through the cone around +z.
    const float a = random01() * kTwoPi, r = std::sqrt(random01());
    // The square root in r spreads points evenly over the disc; a plain random radius would crowd
    // the centre.
    const Vec2 disc(std::cos(a) * r, std::sin(a) * r);
    pos = Vec3(disc * shapeRadius, 0.0f);
    const float spread = std::tan(glm::radians(std::clamp(shapeAngle, 0.0f, 89.0f)));
    dir = glm::normalize(Vec3(disc * spread, 1.0f));
  }
  Particle p;
  p.velocity = dir * startSpeed;
  p.position = pos;
  if (simulationSpace == ParticleSpace::World) {
    p.position = obj().transformPoint(pos);
    // Taken at birth only: a world-space particle no longer follows the object afterwards.
    p.velocity = obj().rotation() * p.velocity;
  }
  p.startColor = startColor;
  p.startSize = startSize;
  p.lifetime = startLifetime;
  particles_.push_back(p);
}

void ParticleSystem::simulate(float dt) {
  if (paused_ || !(dt > 0.0f)) return;

  // Age and move the living particles; those at the end of their life vanish.
  Vec3 g(0.0f, kGravity * gravityModifier, 0.0f);
  if (simulationSpace == ParticleSpace::Local) g = glm::inverse(obj().rotation()) * g;  // down, seen from the object
  // Runs before emission, so expired particles free room under maxParticles, and those born in
  // this step first move in the next.
  std::erase_if(particles_, [&](Particle& p) {
    p.age += dt;
    if (p.age >= p.lifetime) return true;
    p.velocity += g * dt;
    p.position += p.velocity * dt;
    return false;
  });

  if (!playing_ || emissionDone_) {
    if (playing_ && particles_.empty()) playing_ = false;
    return;
  }
  const float prev = time_;
  time_ += dt;
  float t0 = std::max(0.0f, prev - startDelay);
  float t1 = time_ - startDelay;
  if (t1 <= 0.0f) return;
  const float cycle = std::max(duration, 1e-3f);
  if (!loop) t1 = std::min(t1, cycle);

  if (t1 > t0) {
    // The fraction carries over to later steps: at rate 10 and steps of 0.016 s each adds 0.16, so
    // the seventh step (1.12) emits the first particle.
    emitCarry_ += rateOverTime * (t1 - t0);
    const int n = int(emitCarry_);
    emitCarry_ -= float(n);
    emit(n);
    // Bursts whose time in some cycle falls in [t0, t1).
    for (const ParticleBurst& b : bursts) {
      if (b.time < 0.0f || b.time >= cycle) continue;
      // k counts cycles. With cycle 2, burst time 0.5 and window [1.9, 2.6), k starts at 0: 0.5
      // lies before t0 and is skipped, k = 1 gives 2.5 and emits, k = 2 gives 4.5 and ends the
      // loop.
      for (float k = std::floor((t0 - b.time) / cycle); k * cycle + b.time < t1; k += 1.0f) {
        const float at = k * cycle + b.time;
        if (at >= t0) emit(b.count);
      }
    }
  }
  if (!loop && time_ - startDelay >= cycle) emissionDone_ = true;
}

Color ParticleSystem::colorOf(const Particle& p) const {
  if (!colorOverLifetime) return p.startColor;
  const float t = std::clamp(p.life01(), 0.0f, 1.0f);
  const Color& a = p.startColor;
  return Color(a.r + (endColor.r - a.r) * t, a.g + (endColor.g - a.g) * t, a.b + (endColor.b - a.b) * t,
               a.a + (endColor.a - a.a) * t);
}

float ParticleSystem::sizeOf(const Particle& p) const {
  const float t = std::clamp(p.life01(), 0.0f, 1.0f);
  // With endSizeScale 3, t = 0.5 gives 1 + 2 * 0.5 = 2 times the start size.
  return p.startSize * (1.0f + (endSizeScale - 1.0f) * t);
}

Vec3 ParticleSystem::worldPosition(const Particle& p) const {
  return simulationSpace == ParticleSpace::World ? p.position : obj().transformPoint(p.position);
}

}  // namespace engine
