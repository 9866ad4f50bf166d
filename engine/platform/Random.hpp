#pragma once
// The game's random source: a small, fast generator (xoshiro256**) that gives the same
// sequence for the same seed, so a seeded test or replay draws the same lanes, prizes and
// pictures every time.
#include <cstdint>

#include "engine/core/App.hpp"
#include "engine/core/Math.hpp"

namespace engine {

class Random {
 public:
  // 0 is a valid seed like any other.
  explicit Random(std::uint64_t seed = 0) { reseed(seed); }
  void reseed(std::uint64_t seed);

  // A whole number in [min, maxExclusive); min when maxExclusive <= min.
  int range(int min, int maxExclusive);
  // A number in [min, maxInclusive], both ends included; with the ends given the other way
  // round it lies between them all the same.
  float range(float min, float maxInclusive);
  // A number in [0, 1], both ends included.
  float value01();
  // A direction of length 1, every direction equally likely (two draws).
  Vec3 unitVector();

  // 64 raw bits.
  std::uint64_t nextU64();
  // The float range for a given unit draw u in [0, 1]: min at 0, exactly maxInclusive at 1,
  // never outside the ends in between.
  static float lerpInclusive(float min, float maxInclusive, float u);

 private:
  std::uint64_t state_[4] = {};
};

// The app's shared random source, seeded from AppConfig::seed (a seed of 0 takes a fresh one
// from the system's entropy).
class RandomService final : public Service {
 public:
  explicit RandomService(App& app);
  Random& random() { return random_; }
  std::uint64_t seed() const { return seed_; }

 private:
  std::uint64_t seed_;
  Random random_;
};

}  // namespace engine
