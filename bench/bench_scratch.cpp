// The scratch-off layer, on 128 x 128 and 512 x 512 covering textures:
//   - one refresh step: an interpolated 100 px stroke (about 98 stamps of 30 x 30), the
//     measure and the upload mark, with its heap allocations (there should be none once warm:
//     stamps write clipped blocks in place and the measure reads the pixels where they are);
//   - the measure alone;
//   - the ratios 512 to 128 of both (16x the pixels; the measure's target is at most 20x the
//     time, the stroke step's at most 2x).
#include <benchmark/benchmark.h>

#include "AllocCounter.hpp"
#include "FrameScaling.hpp"
#include "engine/core/Object.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Primitives.hpp"
#include "engine/render/Texture.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "menus/ScratchIt.hpp"

namespace {

struct Layer {
  engine::testing::HeadlessApp app;
  ScratchIt* layer = nullptr;
  int side;
  int row = 0;

  explicit Layer(int side) : side(side) {
    engine::Object* quad = engine::createPrimitive(engine::PrimitiveType::Quad);
    quad->addComponent<engine::BoxCollider>()->setSize({1, 1, 0});
    auto cover = std::make_shared<engine::Texture>(side, side);
    cover->fill({200, 180, 40, 255});
    quad->getComponent<engine::MeshRenderer>()->material()->setTexture("_MainTex", cover);
    layer = quad->addComponent<ScratchIt>();
    app.stepFor(0.6);
    for (int i = 0; i < 20; ++i) step();  // warm
  }
  // One refresh step of a finger stroke: a fresh start, then 100 px along a row.
  void step() {
    const float y = float(20 + (row++ * 7) % (side - 40));
    layer->scratch(engine::Vec2(0, float(side)));  // a jump: only remembered
    layer->scratch(engine::Vec2(10, y));
    layer->scratch(engine::Vec2(110, y));
    layer->updatePercentage();
    layer->texture()->apply();
  }
};

void BM_ScratchStep(benchmark::State& state) {
  Layer l(int(state.range(0)));
  state.counters["allocs_per_frame"] = bench::allocationsPerRun(state, [&] { l.step(); });
  state.counters["completed"] = l.layer->ScratchCompleted();
}
BENCHMARK(BM_ScratchStep)->Arg(128)->Arg(512)->Unit(benchmark::kMicrosecond);

void BM_ScratchMeasure(benchmark::State& state) {
  Layer l(int(state.range(0)));
  state.counters["allocs_per_frame"] = bench::allocationsPerRun(state, [&] { l.layer->updatePercentage(); });
}
BENCHMARK(BM_ScratchMeasure)->Arg(128)->Arg(512)->Unit(benchmark::kMicrosecond);

void BM_ScratchScaling(benchmark::State& state) {
  double step128 = 0, step512 = 0, measure128 = 0, measure512 = 0;
  for (auto _ : state) {
    Layer small(128), large(512);
    step128 = bench::microsPer(400, [&] { small.step(); });
    step512 = bench::microsPer(400, [&] { large.step(); });
    measure128 = bench::microsPer(2000, [&] { small.layer->updatePercentage(); });
    measure512 = bench::microsPer(200, [&] { large.layer->updatePercentage(); });
  }
  state.counters["us_step_128"] = step128;
  state.counters["us_step_512"] = step512;
  state.counters["step_ratio_512_to_128"] = step512 / step128;
  state.counters["us_measure_128"] = measure128;
  state.counters["us_measure_512"] = measure512;
  state.counters["measure_ratio_512_to_128"] = measure512 / measure128;
}
BENCHMARK(BM_ScratchScaling)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
