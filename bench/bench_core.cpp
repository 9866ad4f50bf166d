// Frame-step cost of the engine core: per-frame calls and waiting routines, and the heap
// allocations of a steady-state frame (there should be none).
//
//   BM_FrameStep/N             a frame step with N objects calling update and a waiting routine
//   BM_ShortRoutines           100 short routines started and finished every frame
//   BM_BareUpdateLoop/N        the same N updates as a plain loop of virtual calls: the floor
//                              under BM_FrameStep (overhead_* in BM_FrameStepOverhead)
//   BM_TransformFrame          1,000 objects at depth 8 moved every frame, collected for
//                              drawing by 2 cameras
//   BM_WorldPosition/depth:D   reading the world position of an object D levels deep, unchanged
//                              and after its root moved
//   BM_Find*                   looking up objects by name, by path and by type among 2,500
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "AllocCounter.hpp"
#include "FrameScaling.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Primitives.hpp"
#include "engine/render/RenderRegistry.hpp"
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

// The same components' updates called straight from a list: what a frame step cannot beat.
std::vector<engine::Component*> updaters(Scene& scene) {
  std::vector<engine::Component*> out;
  scene.app.app().world().forEachObject([&](engine::Object& o) {
    if (auto* b = o.getComponent<Bobber>()) out.push_back(b);
  });
  return out;
}

void bareUpdates(const std::vector<engine::Component*>& list) {
  for (engine::Component* c : list) c->update();
}

void BM_BareUpdateLoop(benchmark::State& state) {
  Scene scene(int(state.range(0)));
  const auto list = updaters(scene);
  state.counters["allocs_per_frame"] = bench::allocationsPerRun(state, [&] {
    bareUpdates(list);
    benchmark::ClobberMemory();
  });
  state.counters["objects"] = double(list.size());
}
BENCHMARK(BM_BareUpdateLoop)->Arg(1000)->Arg(16000)->Unit(benchmark::kMicrosecond);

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

// Frame step over bare loop, measured back to back with the same objects.
void BM_FrameStepOverhead(benchmark::State& state) {
  for (auto _ : state) {
    for (const int n : {1000, 16000}) {
      Scene scene(n);
      const auto list = updaters(scene);
      const int frames = n == 1000 ? 400 : 40;
      const double step = bench::microsPer(frames, [&] { scene.app.step(); });
      const double bare = bench::microsPer(frames, [&] {
        bareUpdates(list);
        benchmark::ClobberMemory();
      });
      const std::string suffix = "_" + std::to_string(n);
      state.counters["us_step" + suffix] = step;
      state.counters["us_bare" + suffix] = bare;
      state.counters["overhead" + suffix] = step / bare;
    }
  }
}
BENCHMARK(BM_FrameStepOverhead)->Iterations(1)->Unit(benchmark::kMillisecond);

// ---- transforms ----

// What a camera pass collects without a GPU: every renderer on the camera's layers whose
// bounding sphere meets the view, with its model matrix and distance, nearest first.
class HeadlessDrawList final : public engine::Service {
 public:
  explicit HeadlessDrawList(engine::App&) {}
  struct Item {
    const engine::MeshRenderer* renderer;
    engine::Mat4 model;
    float distance;
  };
  std::vector<Item> items;
  size_t drawn = 0;

  void onRender() override {
    drawn = 0;
    for (const engine::Camera* camera : engine::RenderRegistry::get().cameras) collect(*camera);
  }

 private:
  void collect(const engine::Camera& camera) {
    using namespace engine;
    items.clear();
    const Mat4 viewProj = camera.projectionMatrix() * camera.worldToCameraMatrix();
    const Mat4 t = glm::transpose(viewProj);
    const Vec4 planes[6] = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    float lengths[6];
    for (int i = 0; i < 6; ++i) lengths[i] = glm::length(Vec3(planes[i]));
    const Vec3 camPos = camera.obj().position();
    for (const MeshRenderer* mr : RenderRegistry::get().renderers) {
      const Object& o = mr->obj();
      if (!(camera.cullingMask & (1 << o.layer()))) continue;
      const MeshFilter* f = mr->meshFilter();
      const Mesh* mesh = f ? f->sharedMesh().get() : nullptr;
      if (!mesh) continue;
      const Mat4 model = o.localToWorld();
      const Vec3 centre = Vec3(model * Vec4(mesh->bounds().center, 1.0f));
      const float radius = glm::length(mesh->bounds().extents) * glm::length(Vec3(model[0]));
      bool inside = true;
      for (int i = 0; i < 6 && inside; ++i)
        inside = glm::dot(Vec3(planes[i]), centre) + planes[i].w >= -radius * lengths[i];
      if (inside) items.push_back({mr, model, glm::length(centre - camPos)});
    }
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.distance < b.distance; });
    drawn += items.size();
  }
};

// Moves its object a little every frame, as the runner's lanes, coins and props do.
class Swayer : public engine::Component {
 public:
  void update() override {
    phase_ += engine::Time::deltaTime();
    obj().setLocalPosition(base_ + engine::Vec3(std::sin(phase_) * 0.1f, 0, 0));
    benchmark::DoNotOptimize(obj().position());
  }
  void awake() override { base_ = obj().localPosition(); }

 private:
  engine::Vec3 base_{0};
  float phase_ = 0;
};

// 1,000 cubes at depth 8: 125 chains of 7 turned, scaled ancestors with 8 cubes under each.
struct TransformScene {
  engine::testing::HeadlessApp app;
  HeadlessDrawList* list = nullptr;
  TransformScene() {
    using namespace engine;
    list = &app.app().service<HeadlessDrawList>();
    for (int chain = 0; chain < 125; ++chain) {
      Object* at = Object::create("chain");
      at->setLocalPosition(Vec3(float(chain % 25) * 4.0f - 50.0f, 0, float(chain / 25) * 6.0f));
      for (int level = 1; level < 7; ++level) {
        at = Object::create("link", at);
        at->setLocalPosition(Vec3(0, 0.5f, 0.2f));
        at->setLocalEulerAngles(Vec3(0, 3.0f * float(level), 0));
        at->setLocalScale(Vec3(1.02f));
      }
      for (int k = 0; k < 8; ++k) {
        Object* cube = createPrimitive(PrimitiveType::Cube);
        cube->setParent(at, false);
        cube->setLocalPosition(Vec3(float(k) * 0.5f - 2.0f, 0, 0));
        cube->addComponent<Swayer>();
      }
    }
    Object* front = Object::create("front camera");
    front->setPosition(Vec3(0, 8, -30));
    front->setEulerAngles(Vec3(15, 0, 0));
    front->addComponent<Camera>();
    Object* top = Object::create("map camera");
    top->setPosition(Vec3(0, 60, 10));
    top->setEulerAngles(Vec3(90, 0, 0));
    top->addComponent<Camera>()->orthographic = true;
    app.steps(10);
  }
};

void BM_TransformFrame(benchmark::State& state) {
  TransformScene scene;
  state.counters["allocs_per_frame"] = bench::allocationsPerRun(state, [&] { scene.app.step(); });
  state.counters["drawn_per_frame"] = double(scene.list->drawn);
}
BENCHMARK(BM_TransformFrame)->Unit(benchmark::kMicrosecond);

// The world position of the deepest object of a chain `depth` levels long.
void BM_WorldPosition(benchmark::State& state) {
  using namespace engine;
  testing::HeadlessApp app;
  Object* root = Object::create("root");
  Object* leaf = root;
  for (int i = 1; i < state.range(0); ++i) {
    leaf = Object::create("link", leaf);
    leaf->setLocalPosition(Vec3(0, 1, 0));
    leaf->setLocalEulerAngles(Vec3(0, 10, 0));
  }
  const bool moved = state.range(1) != 0;
  float x = 0;
  for (auto _ : state) {
    if (moved) root->setLocalPosition(Vec3(x += 0.001f, 0, 0));
    benchmark::DoNotOptimize(leaf->position());
  }
}
BENCHMARK(BM_WorldPosition)->ArgNames({"depth", "root_moved"})->Args({11, 0})->Args({11, 1});

// ---- look-ups ----

// 2,500 objects the way a run scene holds them: 250 block roots of 9 parts each (the parts
// share nine names), a service created first, the HUD with its one behaviour last.
struct LookupScene {
  engine::testing::HeadlessApp app;
  LookupScene() {
    using namespace engine;
    Object::create("GlobalVariables");
    for (int b = 0; b < 250; ++b) {
      Object* block = Object::create("Block " + std::to_string(b));
      for (int p = 0; p < 9; ++p) Object::create("part " + std::to_string(p), block);
    }
    Object* hud = Object::create("Hud");
    hud->addComponent<Bobber>();
    Object::create("Score", Object::create("Panel", hud));
    app.steps(2);
  }
};

void BM_FindByName(benchmark::State& state) {
  LookupScene scene;
  const char* names[] = {"Score", "No such object", "Hud/Panel/Score", "part 4"};
  const char* name = names[state.range(0)];
  state.SetLabel(name);
  state.counters["allocs_per_find"] =
      bench::allocationsPerRun(state, [&] { benchmark::DoNotOptimize(engine::find(name)); });
  state.counters["objects"] = double(scene.app.app().world().objectCount());
}
BENCHMARK(BM_FindByName)->DenseRange(0, 3);

void BM_FindObjectOfType(benchmark::State& state) {
  LookupScene scene;
  state.counters["allocs_per_find"] =
      bench::allocationsPerRun(state, [&] { benchmark::DoNotOptimize(engine::findObjectOfType<Bobber>()); });
}
BENCHMARK(BM_FindObjectOfType);

}  // namespace

#include "bench_core_prefs.inc"

BENCHMARK_MAIN();
