// The road-crossing scene "Mewpass" with the cat off the road (so the traffic never stops) and
// bombs thrown: the time of a frame with its physics steps and its heap allocations, at 5, 20
// and 80 lanes (BM_Traffic/1, /4, /16: the copies scaled and the spawn wait divided, so every
// lane gets the same traffic). The 16x scene should cost at most 20 times the 1x one.
#include <benchmark/benchmark.h>

#include <string>

#include "AllocCounter.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/platform/Reachability.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "engine/ui/UiServices.hpp"
#include "minigames/crossing/CarManager.hpp"
#include "minigames/crossing/Mewpasser.hpp"
#include "scenes/BuildList.hpp"

namespace {

constexpr int kBaseLanes = 5;
constexpr float kLaneGap = 3.0f;

// "Mewpass" with `scale` times the lanes: the extra lanes lie beyond the far houses, each
// block of five on a ground slab of its own.
void buildScaled(int scale) {
  scenes::buildMewpass();
  auto* traffic = engine::find("Mewpass Game")->getComponent<CarManager>();
  const auto lanes = traffic->instancePoints;
  for (int block = 1; block < scale; ++block) {
    const float z = 40.0f + float(block) * kBaseLanes * kLaneGap * 1.5f;
    engine::Object* ground = engine::Object::create("Bench Ground");
    ground->setPosition({0, -0.5f, z});
    ground->addComponent<engine::BoxCollider>()->setSize({48, 1, kBaseLanes * kLaneGap * 1.5f});
    for (int i = 0; i < kBaseLanes; ++i) {
      engine::Object* point = engine::Object::create("Bench Lane");
      point->setPosition(lanes[size_t(i)]->position() + engine::Vec3(0, 0, z));
      traffic->instancePoints.emplace_back(point);
    }
  }
  traffic->instancesPerObject *= scale;
  traffic->minMaxInstanceTime /= float(scale);
}

struct Scene {
  engine::testing::HeadlessApp app;
  explicit Scene(int scale) {
    engine::Reachability::setOverride(false);
    engine::installUiServices(app.app());
    scenes::registerBuildList(app.scenes());
    app.scenes().registerScene("Mewpass bench", 99, [scale] { buildScaled(scale); });
    app.scenes().loadScene("Mewpass bench");
    app.step();
    engine::find("Mewpasser")->setActive(false);
    app.stepFor(20.0);  // traffic on every lane, bombs thrown, cars gone and back
  }
};

void BM_Traffic(benchmark::State& state) {
  const int scale = int(state.range(0));
  Scene scene(scale);
  state.counters["lanes"] = double(kBaseLanes * scale);
  state.counters["allocs_per_frame"] = bench::allocationsPerRun(state, [&] { scene.app.step(); });
}
BENCHMARK(BM_Traffic)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
