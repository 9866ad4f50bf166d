// The central update loop of the runner: one frame's pass over 1,000 and 16,000 registered
// behaviours, the 16,000 / 1,000 ratio (linear would be 16; the target is at most 24) and the
// heap allocations of a steady-state frame (there should be none).
#include <benchmark/benchmark.h>

#include "AllocCounter.hpp"
#include "FrameScaling.hpp"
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

// The 16,000 / 1,000 ratio (linear would be 16; the target is at most 24).
void BM_UpdateLoopScaling(benchmark::State& state) { bench::reportScaling<Scene>(state, 1000, 400, 16000, 40); }
BENCHMARK(BM_UpdateLoopScaling)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
