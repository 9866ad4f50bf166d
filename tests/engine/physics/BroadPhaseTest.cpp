// The grid broad phase finds exactly what a brute-force search finds, through inserts,
// moves (small and across the world), removals and proxies too large for the grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

#include "engine/physics/BroadPhase.hpp"

using namespace engine;

namespace {

geom::Aabb randomBox(std::mt19937& rng, float world, float maxSize) {
  std::uniform_real_distribution<float> pos(-world, world), size(0.01f, maxSize);
  const Vec3 c(pos(rng), pos(rng) * 0.1f, pos(rng));
  const Vec3 h(size(rng), size(rng), size(rng));
  return {c - h, c + h};
}

TEST(PhysicsBroadPhase, QueriesMatchBruteForceThroughChanges) {
  std::mt19937 rng(42);
  BroadPhase bp(4.0f);
  std::vector<BroadPhaseProxy> proxies(600);
  std::vector<bool> in(proxies.size(), false);
  for (size_t i = 0; i < proxies.size(); ++i) {
    // Most small, some long enough for the coarse grid, a few for the list of huge ones.
    const float maxSize = i % 97 == 0 ? 800.0f : i % 20 == 0 ? 40.0f : 3.0f;
    bp.insert(proxies[i], randomBox(rng, 100, maxSize));
    in[i] = true;
  }
  EXPECT_GT(bp.coarseCount(), 0u);
  EXPECT_GT(bp.hugeCount(), 0u);
  std::uniform_int_distribution<size_t> pick(0, proxies.size() - 1);
  for (int round = 0; round < 400; ++round) {
    const size_t i = pick(rng);
    switch (round % 4) {
      case 0:  // a small move
        if (in[i]) bp.update(proxies[i], {proxies[i].box.min + Vec3(0.3f, 0, -0.2f), proxies[i].box.max + Vec3(0.3f, 0, -0.2f)});
        break;
      case 1:  // a teleport, possibly changing size class
        if (in[i]) bp.update(proxies[i], randomBox(rng, 100, round % 8 == 1 ? 60.0f : round % 12 == 1 ? 700.0f : 2.0f));
        break;
      case 2:
        if (in[i]) bp.remove(proxies[i]);
        in[i] = false;
        break;
      case 3:
        if (!in[i]) bp.insert(proxies[i], randomBox(rng, 100, 3.0f));
        in[i] = true;
        break;
    }
    const geom::Aabb q = randomBox(rng, 100, round % 10 == 0 ? 150.0f : 8.0f);
    std::set<const BroadPhaseProxy*> got, want;
    size_t calls = 0;
    bp.query(q, [&](BroadPhaseProxy& p) {
      got.insert(&p);
      ++calls;
    });
    for (size_t k = 0; k < proxies.size(); ++k)
      if (in[k] && proxies[k].box.overlaps(q)) want.insert(&proxies[k]);
    ASSERT_EQ(got, want) << "round " << round;
    ASSERT_EQ(calls, got.size()) << "each proxy once";
  }
}

TEST(PhysicsBroadPhase, EmptiedCellsAreReused) {
  BroadPhase bp(1.0f);
  BroadPhaseProxy p;
  bp.insert(p, {Vec3(0.1f), Vec3(0.9f)});
  EXPECT_EQ(bp.liveCells(), 1u);
  for (int i = 0; i < 100; ++i) {
    const Vec3 o(float(i) * 3.0f, 0, 0);
    bp.update(p, {o + Vec3(0.1f), o + Vec3(0.9f)});
    EXPECT_EQ(bp.liveCells(), 1u);
  }
  bp.remove(p);
  EXPECT_EQ(bp.liveCells(), 0u);
}

}  // namespace
