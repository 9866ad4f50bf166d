#include "engine/platform/Random.hpp"

#include <cmath>
#include <random>

namespace engine {
namespace {

std::uint64_t splitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

constexpr std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void Random::reseed(std::uint64_t seed) {
  std::uint64_t x = seed;
  for (auto& s : state_) s = splitMix64(x);
}

std::uint64_t Random::nextU64() {
  const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = rotl(state_[3], 45);
  return result;
}

int Random::range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  const std::uint64_t span = std::uint64_t(std::int64_t(maxExclusive) - std::int64_t(min));
  // Rejection keeps every value equally likely: draw below the largest multiple of span.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t draw;
  do {
    draw = nextU64();
  } while (draw >= limit);
  return int(std::int64_t(min) + std::int64_t(draw % span));
}

float Random::value01() {
  // 24 bits give every float step of [0, 1] at that precision, with both 0 and 1 reachable.
  const std::uint32_t bits = std::uint32_t(nextU64() >> 40);
  return float(bits) / float((1u << 24) - 1);
}

Vec3 Random::unitVector() {
  // Height uniform in [-1, 1] and angle uniform round it: uniform on the sphere (Archimedes).
  const float z = 2.0f * value01() - 1.0f;
  const float angle = 6.28318530718f * value01();
  const float r = std::sqrt(std::fmax(0.0f, 1.0f - z * z));
  return Vec3(r * std::cos(angle), r * std::sin(angle), z);
}

float Random::lerpInclusive(float min, float maxInclusive, float u) {
  if (u <= 0.0f) return min;
  if (u >= 1.0f) return maxInclusive;
  const float value = min + (maxInclusive - min) * u;
  const float lo = std::fmin(min, maxInclusive);
  const float hi = std::fmax(min, maxInclusive);
  // Rounding of the product can land a hair outside the ends.
  return value < lo ? lo : (value > hi ? hi : value);
}

float Random::range(float min, float maxInclusive) { return lerpInclusive(min, maxInclusive, value01()); }

RandomService::RandomService(App& app)
    : seed_(app.config().seed != 0 ? app.config().seed : (std::uint64_t(std::random_device{}()) << 32) ^ std::random_device{}()),
      random_(seed_) {}

}  // namespace engine
