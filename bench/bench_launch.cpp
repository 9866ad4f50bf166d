// Launch figures, on the game's own launch scene "PrePostAd" from the build list, with the
// promotion server on the loopback (its picture keeps the launch scene up). Sections:
//   The measurement: real clock, headless and in a window on a private X server with
//   software GL, up to the tenth counted frame, where the optimizer judges the device.
//   Counters: measured_dt_ms (the frame time it judged) and level (0: none, 1..4). No target:
//   it shows how the thresholds judge the machine at hand. The mesh explosion that plays
//   during the count, once in the scene, is part of what is measured.
//   The spinner during a load: one frame step with the spinner drawing while the pre-loaded
//   next scene waits; allocs_per_frame (target: 0 once warm).
//   The launch frame with and without the optimizer and the spinner, as the scene has them
//   while the picture is up: us_with, us_without and ratio (target: at most 1.05).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "AllocCounter.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/desktop/GlBackend.hpp"
#include "engine/render/Texture.hpp"
#include "engine/render/TextureFiles.hpp"
#include "engine/testing/TempDir.hpp"
#include "engine/testing/VirtualDisplay.hpp"
#include "engine/ui/UiServices.hpp"
#include "launch/CallJavaBridge.hpp"
#include "launch/OptimizeScreen.hpp"
#include "launch/loadingActivityIndicator.hpp"
#include "scenes/BuildList.hpp"
#include "tests/support/LoopbackServer.hpp"

namespace {

using engine::testing::LoopbackReply;
using engine::testing::LoopbackServer;

constexpr const char* kPicturePath = "/android/ad/pread/pp/com.quorzel.benchpicture_landscape.jpg";

// The promotion server: every launch gets the same picture.
LoopbackServer& server() {
  static LoopbackServer instance(LoopbackServer::Options{.https = false, .hostNames = {}, .keepAlive = true});
  static const bool started = [] {
    if (!instance.start()) return false;
    instance.script("/android/ad/pread/pread.pl", LoopbackReply::text(instance.url(kPicturePath)));
    engine::Texture picture(480, 270);
    picture.fill({200, 120, 40, 255});
    instance.script(kPicturePath, LoopbackReply::bytes(engine::encodeJpeg(picture), "image/jpeg"));
    return true;
  }();
  (void)started;
  return instance;
}

// The game as it starts: a fresh data folder, the build list, build index 0.
struct Launch {
  engine::testing::TempDir temp{"wd-bench-launch"};
  std::unique_ptr<engine::App> app;

  Launch(bool window, bool realClock) {
    OptimizeScreen::resetForNewRun();
    engine::AppConfig config;
    config.headless = !window;
    config.dataDir = temp.path() / "data";
    config.settings = {{"server", server().url("")}, {"http.noProxy", "*"}, {"render.vsync", "0"}};
    if (!realClock) {
      // Manual seconds run far ahead of the wall clock: each frame waits a little on the
      // sockets, so that the picture arrives within the request's time-out.
      config.clock = std::make_unique<engine::ManualClock>(1.0 / 60.0);
      config.settings["http.testPollWaitMs"] = "5";
    }
    if (config.settings["server"].ends_with('/')) config.settings["server"].pop_back();
    app = std::make_unique<engine::App>(std::move(config));
    engine::installUiServices(*app);
    if (window) app->service<engine::GlBackend>();
    scenes::registerBuildList(app->scenes());
    app->scenes().loadScene(0);
  }
  ~Launch() { OptimizeScreen::resetForNewRun(); }
  bool measured() { return engine::find("Check Optimization") == nullptr; }
};

// The level the optimizer's thresholds give for a frame time (0: none).
int levelFor(const OptimizeScreen& o, float t) {
  const bool active[] = {o.activateLevel1, o.activateLevel2, o.activateLevel3, o.activateLevel4};
  const float threshold[] = {o.level1DeltaTime, o.level2DeltaTime, o.level3DeltaTime, o.level4DeltaTime};
  int level = 0;
  for (int i = 0; i < 4; ++i)
    if (active[i] && t > threshold[i]) level = i + 1;
  return level;
}

// ---- the measurement ----

void measure(benchmark::State& state, bool window) {
  engine::testing::VirtualDisplay* display = nullptr;
  std::unique_ptr<engine::testing::VirtualDisplay> owned;
  if (window) {
    owned = std::make_unique<engine::testing::VirtualDisplay>();
    display = owned.get();
    if (!display->ok()) {
      state.SkipWithError(("no window: " + display->error()).c_str());
      return;
    }
  }
  double dtSum = 0;
  int levelMax = 0, runs = 0;
  for (auto _ : state) {
    Launch launch(window, true);
    if (window && !launch.app->service<engine::GlBackend>().ok()) {
      state.SkipWithError(("no window: " + launch.app->service<engine::GlBackend>().error()).c_str());
      return;
    }
    launch.app->step();  // builds the launch scene: its first counted frame
    OptimizeScreen* optimizer = OptimizeScreen::find();
    for (int frame = 1; optimizer && frame < 100 && !launch.measured(); ++frame) launch.app->step();
    // The times of the frame in which the counter measured and went.
    const float smooth = launch.app->time().smoothDeltaTime;
    const float t = smooth == 0.0f ? launch.app->time().deltaTime : smooth;
    if (!optimizer) {
      state.SkipWithError("the launch scene has no optimizer");
      return;
    }
    dtSum += t;
    levelMax = std::max(levelMax, levelFor(*optimizer, t));
    ++runs;
  }
  state.counters["measured_dt_ms"] = 1000.0 * dtSum / double(runs);
  state.counters["level"] = levelMax;
}

void BM_LaunchMeasurementHeadless(benchmark::State& state) { measure(state, false); }
BENCHMARK(BM_LaunchMeasurementHeadless)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_LaunchMeasurementWindow(benchmark::State& state) { measure(state, true); }
BENCHMARK(BM_LaunchMeasurementWindow)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

// ---- the launch frame, with and without the optimizer and the spinner ----

// The launch scene after its measurement, the picture up and the next scene pre-loaded. As
// the game has it (`Extras::AsBuilt`: the optimizer is there, the spinner is switched off
// under the picture), with the spinner drawing as it does while a scene loads
// (`Extras::SpinnerUp`), or with both objects switched off (`Extras::None`).
enum class Extras { None, AsBuilt, SpinnerUp };

struct LaunchFrame {
  Launch launch{false, false};
  explicit LaunchFrame(Extras extras) {
    for (int i = 0; i < 20000 && !(launch.measured() && OptimizeScreen::hasPendingLoad() && picture()); ++i)
      launch.app->step();
    engine::Object* spinner = engine::find("Loading Indicator");
    engine::Object* optimizer = engine::find("Optimize Screen Resolution");
    if (extras == Extras::SpinnerUp && spinner) spinner->getComponent<loadingActivityIndicator>()->setEnabled(true);
    if (extras == Extras::None) {
      if (spinner) spinner->setActive(false);
      if (optimizer) optimizer->setActive(false);
    }
    for (int i = 0; i < 30; ++i) launch.app->step();  // warm
  }
  static bool picture() {
    engine::Object* o = engine::find("PreAd");
    auto* c = o ? o->getComponent<CallJavaBridge>() : nullptr;
    return c && c->preAdImage && c->waitFrames > CallJavaBridge::kSpinnerPassesAfterPicture;
  }
  bool ready() const { return OptimizeScreen::hasPendingLoad(); }
  // The frame step's processor time, the best of `blocks` runs of `frames` frames: a shared,
  // busy machine only ever adds to it.
  double microsecondsPerFrame(int blocks, int frames) {
    double best = 0;
    for (int b = 0; b < blocks; ++b) {
      const double t0 = threadSeconds();
      for (int i = 0; i < frames; ++i) launch.app->step();
      const double us = 1e6 * (threadSeconds() - t0) / frames;
      if (b == 0 || us < best) best = us;
    }
    return best;
  }
  static double threadSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + 1e-9 * double(ts.tv_nsec);
  }
};

void BM_SpinnerFrameDuringLoad(benchmark::State& state) {
  LaunchFrame frame(Extras::SpinnerUp);
  if (!frame.ready()) {
    state.SkipWithError("the launch did not reach its picture");
    return;
  }
  state.counters["allocs_per_frame"] = bench::allocationsPerRun(state, [&] { frame.launch.app->step(); });
  auto* spinner = engine::find("Loading Indicator")->getComponent<loadingActivityIndicator>();
  state.counters["spinner_shown"] = spinner->ObjectActive ? 1 : 0;
}
BENCHMARK(BM_SpinnerFrameDuringLoad)->Unit(benchmark::kMicrosecond);

void BM_LaunchFrameWithAndWithoutOptimizer(benchmark::State& state) {
  double with = 0, without = 0;
  for (auto _ : state) {
    {
      LaunchFrame frame(Extras::AsBuilt);
      if (!frame.ready()) {
        state.SkipWithError("the launch did not reach its picture");
        return;
      }
      with += frame.microsecondsPerFrame(20, 200);
    }
    {
      LaunchFrame frame(Extras::None);
      without += frame.microsecondsPerFrame(20, 200);
    }
  }
  state.counters["us_with"] = with / double(state.iterations());
  state.counters["us_without"] = without / double(state.iterations());
  state.counters["ratio"] = without > 0 ? with / without : 0;
}
BENCHMARK(BM_LaunchFrameWithAndWithoutOptimizer)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
