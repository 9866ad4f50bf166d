// The central update loop of the runner: one frame's pass over 1,000 and 16,000 registered
// behaviours, the 16,000 / 1,000 ratio (linear would be 16; the target is at most 24) and the
// heap allocations of a steady-state frame (there should be none).
#include <benchmark/benchmark.h>

#include <chrono>

#include "AllocCounter.hpp"
#include "engine/core/Object.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "runner/OverridableBehaviour.hpp"
#include "runner/UpdateManager.hpp"

namespace {

class Ticker : public OverridableBehaviour {
 public:
  void UpdateMe() override { ++ticks_; }
  long long ticks_ = 0;
};

struct Scene {
  engine::testing::HeadlessApp app;
  explicit Scene(int behaviours) {
    engine::Object::create("UpdateManager")->addComponent<UpdateManager>();
    for (int i = 0; i < behaviours; ++i) engine::Object::create("ticker")->addComponent<Ticker>();
    app.steps(10);
  }
};

void BM_UpdateLoop(benchmark::State& state) {
  Scene scene(int(state.range(0)));
  state.counters["allocs_per_frame"] = bench::allocationsPerRun(state, [&] { scene.app.step(); });
  state.counters["behaviours"] = double(state.range(0));
}
BENCHMARK(BM_UpdateLoop)->Arg(1000)->Arg(16000)->Unit(benchmark::kMicrosecond);

double microsPerFrame(int behaviours, int frames) {
  Scene scene(behaviours);
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) scene.app.step();
  const auto t1 = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::micro>(t1 - t0).count() / frames;
}

void BM_UpdateLoopScaling(benchmark::State& state) {
  double small = 0, large = 0;
  for (auto _ : state) {
    small = microsPerFrame(1000, 400);
    large = microsPerFrame(16000, 40);
  }
  state.counters["us_per_frame_1000"] = small;
  state.counters["us_per_frame_16000"] = large;
  state.counters["ratio_16000_to_1000"] = large / small;
}
BENCHMARK(BM_UpdateLoopScaling)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
