// The seeded random source: repeatable, and its ranges keep to their stated ends.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/platform/Random.hpp"

namespace engine {
namespace {

TEST(Random, SameSeedSameSequence) {
  Random a(42), b(42), c(43);
  // Two seeds can agree on a single draw by chance, about once in 1000, so one difference anywhere
  // in the 100 draws is enough.
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const int x = a.range(0, 1000);
    EXPECT_EQ(x, b.range(0, 1000));
    differs = differs || x != c.range(0, 1000);
  }
  EXPECT_TRUE(differs);
  a.reseed(7);
  b.reseed(7);
  EXPECT_EQ(a.nextU64(), b.nextU64());
}

TEST(Random, WholeNumberRangesReachBothEndsButNeverTheExclusiveOne) {
  Random random(1);
  struct Case {
    int min, maxExclusive;
  } cases[] = {{0, 3}, {300, 10000}, {-5, 5}, {5, 10}, {0, 2}};
  for (const auto& c : cases) {
    // The widest case, 300 to 10000, has 9700 values, so 50000 draws hit each about five times on
    // average. That leaves a small chance of missing an end, but the fixed seed makes the outcome
    // the same on each run. Changing the seed or the number of draws can therefore upset this
    // test.
    std::set<int> seen;
    for (int i = 0; i < 50000; ++i) {
      const int v = random.range(c.min, c.maxExclusive);
      ASSERT_GE(v, c.min);
      ASSERT_LT(v, c.maxExclusive);
      seen.insert(v);
    }
    EXPECT_EQ(*seen.begin(), c.min);
    EXPECT_EQ(*seen.rbegin(), c.maxExclusive - 1);
  }
  // The widest range does not overflow.
  for (int i = 0; i < 1000; ++i) random.range(INT32_MIN, INT32_MAX);
  EXPECT_EQ(random.range(5, 5), 5) << "empty range gives its start";
  // A reversed range is treated like an empty one and gives its first argument.
  EXPECT_EQ(random.range(5, 3), 5);
}

TEST(Random, WholeNumberDrawsAreEven) {
  Random random(9);
  int counts[3] = {};
  for (int i = 0; i < 30000; ++i) ++counts[random.range(0, 3)];
  // Each count has a standard deviation of about 82 (the root of 30000 * 1/3 * 2/3), so 500 is
  // roughly six of them: wide enough for chance, narrow enough to show a lopsided draw.
  for (int n : counts) EXPECT_NEAR(n, 10000, 500);
}

TEST(Random, FloatRangesIncludeBothEnds) {
  struct Case {
    float min, max;
  } cases[] = {{0.0f, 1.0f}, {0.1f, 0.3f}, {-2.5f, 7.25f}, {1e-8f, 1e8f}, {3.0f, 1.0f}, {2.0f, 2.0f}};
  for (const auto& c : cases) {
    // The ends are compared exactly, without a tolerance, since min + (max - min) * u can round to
    // slightly beside max. They are tested through the interpolation because random draws would
    // hardly ever land on them.
    EXPECT_EQ(Random::lerpInclusive(c.min, c.max, 0.0f), c.min);
    EXPECT_EQ(Random::lerpInclusive(c.min, c.max, 1.0f), c.max);
    const float lo = std::fmin(c.min, c.max), hi = std::fmax(c.min, c.max);
    // The step is a power of two, so adding it up is exact in a float and the loop really reaches
    // 1.
    for (float u = 0.0f; u <= 1.0f; u += 1.0f / 4096) {
      const float v = Random::lerpInclusive(c.min, c.max, u);
      ASSERT_GE(v, lo);
      ASSERT_LE(v, hi);
    }
  }
  Random random(3);
  for (int i = 0; i < 100000; ++i) {
    const float v = random.range(0.1f, 0.3f);
    ASSERT_GE(v, 0.1f);
    ASSERT_LE(v, 0.3f);
    const float u = random.value01();
    ASSERT_GE(u, 0.0f);
    // The upper check lets 1 itself through, so code that turns this value into an index must
    // allow for it.
    ASSERT_LE(u, 1.0f);
  }
}

TEST(Random, UnitVectorsHaveLengthOneAndPointEveryWay) {
  Random random(11);
  Vec3 sum(0);
  int octants[8] = {};
  constexpr int kDraws = 20000;
  for (int i = 0; i < kDraws; ++i) {
    const Vec3 v = random.unitVector();
    ASSERT_NEAR(glm::length(v), 1.0f, 1e-5f);
    sum += v;
    // The signs form a three-bit index, x lowest: (0.5, -0.3, 0.2) gives 1 | 0 | 4 = 5.
    ++octants[(v.x > 0) | (v.y > 0) << 1 | (v.z > 0) << 2];
  }
  // Evenly spread: the mean stays near the centre and every octant gets about an eighth.
  EXPECT_LT(glm::length(sum / float(kDraws)), 0.03f);
  // That is 2500 per octant, give or take 500.
  for (int n : octants) EXPECT_NEAR(n, kDraws / 8, kDraws / 40);
  Random a(5), b(5);
  EXPECT_EQ(a.unitVector(), b.unitVector());
}

}  // namespace
}  // namespace engine
