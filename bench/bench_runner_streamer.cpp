// The endless terrain streamer over 60 s of play (after a warm-up that makes every piece and
// prop once), with pieces of 50 transforms (20 markers) and of 800 (320), 100 units long:
//   - the mean and the worst frame time at both sizes (the least of three runs), and the ratio of the worst frames
//     (16x the piece; the target is at most 4x: the work of a piece is spread over frames);
//   - the heap allocations per laid piece once the pools are full (the target: the same for
//     both sizes, only the frames of the routines, which the frame pool recycles).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "AllocCounter.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/TemplateLibrary.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "runner/MoveForward.hpp"
#include "runner/SingleTerrainTag.hpp"
#include "runner/TerrainElementFactory.hpp"
#include "runner/WorldFactoryForward.hpp"

namespace {

using engine::Object;
using engine::Vec3;

constexpr float kPieceLength = 100;
constexpr int kPropKinds = 8;

// A piece of `transforms` objects in all, `markers` of them markers under "UniqueObjectPool".
engine::Template piece(const std::string& name, int transforms, int markers) {
  return {name, [transforms, markers](Object& o) {
            o.addComponent<SingleTerrainTag>()->sizeOfPlane = kPieceLength;
            Object::create("EndOfTerrain", &o)->setLocalPosition(Vec3(0, 0, kPieceLength / 2));
            Object* pool = Object::create("UniqueObjectPool", &o);
            for (int i = 0; i < markers; ++i)
              Object::create("Prop" + std::to_string(i % kPropKinds), pool)
                  ->setLocalPosition(Vec3(float(i % 2 ? 8 : -8), 0, -kPieceLength / 2 + kPieceLength * float(i) / float(markers)));
            Object* scenery = Object::create("Scenery", &o);
            for (int i = 0; i < transforms - markers - 4; ++i)
              Object::create("Stone", scenery)->setLocalPosition(Vec3(float(i % 7), 0, float(i % 50)));
          }};
}

struct Figures {
  double meanUs = 0, worstUs = 0, allocsPerPiece = 0, laid = 0;
};

Figures stream(int transforms, int markers) {
  engine::testing::HeadlessOptions options;
  options.frameTime = 1.0 / 60;
  engine::testing::HeadlessApp app(options);
  auto& lib = engine::TemplateLibrary::get();
  lib.add("Bench/A", piece("A", transforms, markers));
  lib.add("Bench/B", piece("B", transforms, markers));
  for (int i = 0; i < kPropKinds; ++i) lib.add("BenchProps/Prop" + std::to_string(i), {"Prop", [](Object&) {}});
  Object* world = Object::create("WorldFactory");
  world->setActive(false);
  auto* streamer = world->addComponent<WorldFactoryForward>();
  streamer->RoadTerrains = "A,B";
  streamer->terrainFactory = {"TerrainFactory", [](Object& o) {
                                o.addComponent<TerrainElementFactory>()->pathInResources = "Bench";
                              }};
  streamer->UniqueFactory = {"UniqueFactory", [](Object& o) {
                               o.addComponent<AbstractElementFactory>()->pathInResources = "BenchProps";
                             }};
  world->setActive(true);
  Object::create("Traveller")->addComponent<MoveForward>();
  // Warm-up: 30 s, every piece and prop made and the routines' lists grown.
  app.steps(60 * 30);
  const Vec3 start = streamer->terrainElementFactory->GetLastAddedObject()->obj().position();
  Figures f;
  const int frames = 60 * 60;
  double total = 0;
  const long long before = bench::allocations();
  for (int i = 0; i < frames; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    app.step();
    const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
    total += us;
    f.worstUs = std::max(f.worstUs, us);
  }
  const long long allocs = bench::allocations() - before;
  const Vec3 end = streamer->terrainElementFactory->GetLastAddedObject()->obj().position();
  const double laid = std::max(1.0, double(end.z - start.z) / kPieceLength);
  f.meanUs = total / frames;
  f.allocsPerPiece = double(allocs) / laid;
  f.laid = laid;
  return f;
}

// The worst frame is the least of three runs' worst: a busy machine adds single slow frames.
Figures steadiest(int transforms, int markers) {
  Figures best = stream(transforms, markers);
  for (int i = 0; i < 2; ++i) {
    const Figures f = stream(transforms, markers);
    best.worstUs = std::min(best.worstUs, f.worstUs);
    best.meanUs = std::min(best.meanUs, f.meanUs);
  }
  return best;
}

void BM_StreamerSixtySeconds(benchmark::State& state) {
  Figures small, large;
  for (auto _ : state) {
    small = steadiest(50, 20);
    large = steadiest(800, 320);
  }
  state.counters["mean_us_50"] = small.meanUs;
  state.counters["worst_us_50"] = small.worstUs;
  state.counters["mean_us_800"] = large.meanUs;
  state.counters["worst_us_800"] = large.worstUs;
  state.counters["worst_ratio_800_to_50"] = large.worstUs / small.worstUs;
  state.counters["allocs_per_piece_50"] = small.allocsPerPiece;
  state.counters["allocs_per_piece_800"] = large.allocsPerPiece;
  state.counters["pieces_laid"] = small.laid;
}
BENCHMARK(BM_StreamerSixtySeconds)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
