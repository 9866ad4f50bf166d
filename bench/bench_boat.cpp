// The boat game "Brontilwade" headless: the boat kept invincible and steered by a script (a slow
// weave across the track), sailing past its record, so that the record is written every frame.
//   - BM_BoatFrame/1, /4, /16: the track 1, 4 and 16 times as wide (about 30, 120 and 480 blocks
//     kept), rows laid and recycled and pick-ups taken: the time of a frame and its heap
//     allocations once warm (there should be none). The 16x track should cost at most 20 times
//     the 1x one, and a frame at /1 at most 0.5 ms.
//   - BM_LongRace: 36,000 frames (ten minutes of play at 60 frames a second): the median, 99th
//     percentile and longest frame, and the mean of the last 6,000 frames over the mean of
//     frames 600 to 6,600 (the target is at most 1.25: nothing piles up over a long race).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "AllocCounter.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Reachability.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "engine/ui/UiServices.hpp"
#include "minigames/boat/PWLTGameSpaceRacerManager.hpp"
#include "minigames/boat/PWLTLevelXManager.hpp"
#include "minigames/boat/PWLTPlayerControl.hpp"
#include "scenes/BuildList.hpp"

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Race {
  engine::testing::HeadlessApp app;
  PWLTPlayerControl* boat = nullptr;
  long long frame = 0;

  explicit Race(int scale) {
    engine::Reachability::setOverride(false);
    engine::installUiServices(app.app());
    scenes::registerBuildList(app.scenes());
    app.scenes().registerScene("Brontilwade bench", 99, [scale] {
      scenes::buildBrontilwade();
      for (PWLTLevelXManager* track : engine::findObjectsOfType<PWLTLevelXManager>(true))
        track->horizonWidth *= float(scale);
    });
    app.scenes().loadScene("Brontilwade bench");
    app.steps(120, kFrame);  // the menus fade in
    if (auto* game = engine::findObjectOfType<PWLTGameSpaceRacerManager>()) game->OnStartGamePressed();
    app.steps(60, kFrame);
    boat = PWLTGameSpaceRacerManager::Player();
    if (boat) {
      boat->isInvincible = true;
      boat->aisteer = true;
    }
    PWLTGameSpaceRacerManager::SetRecordDistance(0);
    for (int i = 0; i < 600; ++i) step();  // rows laid and recycled, pools at their size
  }
  void step() {
    if (boat) boat->aisteering = std::sin(float(frame) * 0.02f);
    ++frame;
    app.step(kFrame);
  }
};

void BM_BoatFrame(benchmark::State& state) {
  const int scale = int(state.range(0));
  Race race(scale);
  state.counters["allocs_per_frame"] = bench::allocationsPerRun(state, [&] { race.step(); });
  if (PWLTLevelXManager* track = PWLTGameSpaceRacerManager::LevelXManager())
    state.counters["blocks"] = double(track->blocks.size());
  state.counters["playing"] = PWLTGameSpaceRacerManager::CurrentState() == PWLTGameSpaceRacerManager::GameState::Playing;
}
BENCHMARK(BM_BoatFrame)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

void BM_LongRace(benchmark::State& state) {
  constexpr int kFrames = 36000;
  std::vector<double> micros(kFrames);
  for (auto _ : state) {
    Race race(1);
    for (int i = 0; i < kFrames; ++i) {
      const auto t0 = std::chrono::steady_clock::now();
      race.step();
      micros[size_t(i)] = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
    }
  }
  auto mean = [&](int from, int to) {
    double sum = 0;
    for (int i = from; i < to; ++i) sum += micros[size_t(i)];
    return sum / (to - from);
  };
  const double early = mean(600, 6600), late = mean(kFrames - 6000, kFrames);
  std::vector<double> sorted = micros;
  std::sort(sorted.begin(), sorted.end());
  state.counters["p50_us"] = sorted[sorted.size() / 2];
  state.counters["p99_us"] = sorted[sorted.size() * 99 / 100];
  state.counters["max_us"] = sorted.back();
  state.counters["late_to_early"] = late / early;
}
BENCHMARK(BM_LongRace)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
