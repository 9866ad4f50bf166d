/*
 * Cycles a particle system through settling, dying down and flaring, relative to the values start
 * recorded. Until t passes its limit update settles; after that it dies down until the rate test
 * flares and resets t.
 */
#include "runner/fire_wiggle.hpp"

#include <cmath>

#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace {
constexpr float kStep = 1.0f / 30.0f;
void approach(float& value, float goal) { value += (goal - value) * kStep; }
}  // namespace

void fire_wiggle::start() {
  if (auto* ps = getComponent<engine::ParticleSystem>()) {
    initial_start_speed = ps->startSpeed;
    initial_emission_rate = ps->rateOverTime;
    initial_lifetime = ps->startLifetime;
    initial_size = ps->startSize;
  }
}

void fire_wiggle::update() {
  auto* ps = getComponent<engine::ParticleSystem>();
  if (!ps) return;
  const float dt = engine::Time::deltaTime();
  t += dt;
  wiggle_t += dt;
  const float s = std::sin(wiggle_t);
  // The limit swings between 3 and 5 seconds; wiggle_t is not reset, so settling times vary.
  if (t <= 4 - s) {
    approach(ps->rateOverTime, initial_emission_rate);
    approach(ps->startLifetime, initial_lifetime);
    approach(ps->startSpeed, initial_start_speed);
    approach(ps->startSize, initial_size);
    return;
  }
  approach(ps->rateOverTime, 0.4f * initial_emission_rate);
  approach(ps->startLifetime, 0.9f * initial_lifetime);
  // The fall only nears 0.4, so the flare waits just above it: an initial rate of 50 flares below
  // 21.
  if (ps->rateOverTime < 0.42f * initial_emission_rate) {
    ps->rateOverTime = 1.1f * initial_emission_rate;
    ps->startLifetime = 1.1f * initial_lifetime;
    ps->startSpeed = 0.7f * initial_start_speed;
    ps->startSize = 1.1f * initial_size;
    t = 0;
  }
}
