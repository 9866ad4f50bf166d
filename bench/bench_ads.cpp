// The banners' cost in the main menu: the game launched as a player would, the menu reached with
// the ADX banner up at the bottom, the banner manager stepping and the full-screen ad service
// idle (debug off).
//   - BM_MenuFrame/1: a menu frame with the ad objects: its time and heap allocations (there
//     should be none).
//   - BM_MenuFrame/0: the same frame with the banner manager and the ad service taken away.
//   - BM_AdsOverhead: both, frame for frame, and their ratio (the target is at most 1.05).
#include <benchmark/benchmark.h>

#include <string>

#include "AllocCounter.hpp"
#include "FrameScaling.hpp"
#include "ads/AdPlayer.hpp"
#include "ads/QuorzelAdsManager.hpp"
#include "ads/QuorzelAdxAdapter.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "engine/ui/UiServices.hpp"
#include "scenes/BuildList.hpp"

namespace {

engine::testing::HeadlessOptions options() {
  engine::testing::HeadlessOptions o;
  o.settings = {{"ads.latency", "0"}};
  return o;
}

struct Menu {
  engine::testing::HeadlessApp app{options()};
  bool bannerUp = false;

  explicit Menu(bool withAds) {
    engine::Prefs& prefs = engine::prefs(app.app());
    prefs.setInt("QZAVerification", 1990);  // a grown-up player who has answered the consent
    prefs.setInt("QZGDPRset", 1);
    engine::installUiServices(app.app());
    scenes::registerBuildList(app.scenes());
    app.scenes().loadScene(0);
    app.stepUntil([&] { return app.scenes().activeScene().name == "MainMenue"; }, 3000);
    app.stepUntil([&] { return adx() && adx()->adOK && adx()->adLoaded; }, 600);
    bannerUp = adx() && adx()->adOK;
    if (!withAds)
      for (std::string_view name : {QuorzelAdsManager::kObjectName, AdPlayer::kObjectName})
        if (engine::Object* o = engine::find(name)) engine::destroy(o);
    app.steps(120);  // the menu settles; a banner refresh is 60 s away
  }
  static QuorzelAdxAdapter* adx() {
    engine::Object* m = engine::find(QuorzelAdsManager::kObjectName);
    engine::Object* c = m ? m->findChild("AdxBanner") : nullptr;
    return c ? c->getComponent<QuorzelAdxAdapter>() : nullptr;
  }
};

struct WithAds : Menu {
  explicit WithAds(int) : Menu(true) {}
};
struct WithoutAds : Menu {
  explicit WithoutAds(int) : Menu(false) {}
};

void BM_MenuFrame(benchmark::State& state) {
  Menu menu(state.range(0) != 0);
  state.counters["banner_up"] = menu.bannerUp;
  state.counters["allocs_per_frame"] = bench::allocationsPerRun(state, [&] { menu.app.step(); });
}
BENCHMARK(BM_MenuFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// Microseconds per frame with and without the ad objects, and with over without.
void BM_AdsOverhead(benchmark::State& state) {
  double with = 0, without = 0;
  for (auto _ : state) {
    with = bench::microsPerFrame<WithAds>(1, 3000);
    without = bench::microsPerFrame<WithoutAds>(1, 3000);
  }
  state.counters["us_per_frame_ads"] = with;
  state.counters["us_per_frame_no_ads"] = without;
  state.counters["ratio_ads_to_none"] = with / without;
}
BENCHMARK(BM_AdsOverhead)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
