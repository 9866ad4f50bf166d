// Frame-step cost of the engine core: per-frame calls and waiting routines, and the heap
// allocations of a steady-state frame (there should be none), also when routines start and
// finish every frame.
#include <benchmark/benchmark.h>

#include "AllocCounter.hpp"
#include "FrameScaling.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Time.hpp"
#include "engine/testing/HeadlessApp.hpp"

namespace {

class Bobber : public engine::Component {
 public:
  void start() override { startRoutine(idle()); }
  void update() override { phase_ += engine::Time::deltaTime(); }
  engine::Routine idle() {
    while (true) co_await engine::waitSeconds(1000.0);
  }
  float phase_ = 0;
};

struct Scene {
  engine::testing::HeadlessApp app;
  explicit Scene(int objects) {
    for (int i = 0; i < objects; ++i) engine::Object::create("bobber")->addComponent<Bobber>();
    app.steps(10);  // starts, routines begun, containers grown
  }
};

void BM_FrameStep(benchmark::State& state) {
  Scene scene(int(state.range(0)));
  state.counters["allocs_per_frame"] = bench::allocationsPerRun(state, [&] { scene.app.step(); });
  state.counters["objects"] = double(state.range(0));
}
BENCHMARK(BM_FrameStep)->Arg(1000)->Arg(16000)->Unit(benchmark::kMicrosecond);

// Every sound effect, chase and slide starts a short routine: 100 start and end each frame.
class Starter : public engine::Component {
 public:
  void update() override {
    for (int i = 0; i < 100; ++i) startRoutine(blip(i % 3));
  }
  engine::Routine blip(int frames) {
    for (int i = 0; i < frames; ++i) co_await engine::nextFrame();
    ++ended_;
  }
  long long ended_ = 0;
};

void BM_ShortRoutines(benchmark::State& state) {
  engine::testing::HeadlessApp app;
  auto* starter = engine::Object::create("starter")->addComponent<Starter>();
  app.steps(10);  // frames pooled, queues grown
  state.counters["allocs_per_frame"] = bench::allocationsPerRun(state, [&] { app.step(); });
  state.counters["routines_per_frame"] = 100;
  benchmark::DoNotOptimize(starter->ended_);
}
BENCHMARK(BM_ShortRoutines)->Unit(benchmark::kMicrosecond);

// The 16,000 / 1,000 ratio (linear would be 16; the target is at most 24).
void BM_FrameStepScaling(benchmark::State& state) { bench::reportScaling<Scene>(state, 1000, 400, 16000, 40); }
BENCHMARK(BM_FrameStepScaling)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

#include "bench_core_prefs.inc"

BENCHMARK_MAIN();
