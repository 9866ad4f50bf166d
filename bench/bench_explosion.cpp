// The mesh explosion's cost: the visual explosion's per-frame step at 1,000 and 10,922 source
// triangles (near linear, no heap allocation once running), and the preparation of a
// 10,922-triangle mesh, fresh and for a second exploder that finds it in the cache.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "AllocCounter.hpp"
#include "FrameScaling.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "launch/QZBasicMeshExploder.hpp"

namespace {

using engine::Vec3;
using engine::Vec4;

// `triangles` separate small triangles scattered over a ball of radius 1, each with normals and
// tangents (the step's fullest case), in two sub-meshes.
std::shared_ptr<engine::Mesh> scatteredTriangles(int triangles) {
  std::vector<Vec3> positions, normals;
  std::vector<Vec4> tangents;
  std::vector<int> first, second;
  for (int i = 0; i < triangles; ++i) {
    const float a = float(i) * 2.39996f, h = 1.0f - 2.0f * (float(i) + 0.5f) / float(triangles);
    const float r = std::sqrt(1.0f - h * h);
    const Vec3 c(r * std::cos(a), h, r * std::sin(a));
    const Vec3 side = glm::normalize(glm::cross(c, Vec3(0.3f, 1, 0.1f))), up = glm::cross(c, side);
    const int base = int(positions.size());
    for (const Vec3& p : {c, c + 0.05f * side, c + 0.05f * up}) {
      positions.push_back(p);
      normals.push_back(c);
      tangents.push_back(Vec4(side, 1));
    }
    auto& list = i % 2 ? second : first;
    list.insert(list.end(), {base, base + 1, base + 2});
  }
  auto mesh = std::make_shared<engine::Mesh>("scattered");
  mesh->setVertices(std::move(positions));
  mesh->setNormals(std::move(normals));
  mesh->setTangents(std::move(tangents));
  mesh->setSubMeshCount(2);
  mesh->setTriangles(std::move(first), 0);
  mesh->setTriangles(std::move(second), 1);
  return mesh;
}

QZBasicMeshExploder* makeSource(const std::shared_ptr<engine::Mesh>& mesh) {
  engine::Object* o = engine::Object::create("Exploding Object");
  o->addComponent<engine::MeshFilter>()->setSharedMesh(mesh);
  auto diffuse = std::make_shared<engine::Material>("paint", engine::Shader::find("Diffuse"));
  o->addComponent<engine::MeshRenderer>()->setSharedMaterials({diffuse, diffuse});
  auto* exploder = o->addComponent<QZBasicMeshExploder>();
  exploder->fadeTime = 0;  // keeps the explosion for as many frames as the benchmark wants
  return exploder;
}

// A running visual explosion: made, started and stepped a few frames.
struct Explosion {
  engine::testing::HeadlessApp app;
  explicit Explosion(int triangles) {
    auto* exploder = makeSource(scatteredTriangles(triangles));
    app.step();
    exploder->Explode();
    app.steps(3);
  }
};

void BM_VisualStep(benchmark::State& state) {
  Explosion explosion(int(state.range(0)));
  state.counters["allocs_per_frame"] = bench::allocationsPerRun(state, [&] { explosion.app.step(); });
  state.counters["triangles"] = double(state.range(0));
}
BENCHMARK(BM_VisualStep)->Arg(1000)->Arg(10922)->Unit(benchmark::kMicrosecond);

// The 10,922 / 1,000 ratio (linear would be about 11; the target is at most 13).
void BM_VisualStepScaling(benchmark::State& state) {
  bench::reportScaling<Explosion>(state, 1000, 2000, 10922, 200);
}
BENCHMARK(BM_VisualStepScaling)->Iterations(1)->Unit(benchmark::kMillisecond);

// Preparing a mesh that no exploder has seen.
void BM_Prepare(benchmark::State& state) {
  engine::testing::HeadlessApp app;
  auto mesh = scatteredTriangles(10922);
  auto* exploder = makeSource(mesh);
  for (auto _ : state) {
    exploder->PrepareWithoutCaching(mesh);
    benchmark::DoNotOptimize(exploder->preparation.startMesh);
  }
  state.counters["triangles"] = 10922;
}
BENCHMARK(BM_Prepare)->Unit(benchmark::kMillisecond);

// A second exploder of the same mesh: the preparation comes from the cache.
void BM_PrepareCached(benchmark::State& state) {
  engine::testing::HeadlessApp app;
  auto mesh = scatteredTriangles(10922);
  makeSource(mesh)->Prepare(mesh, true);
  auto* second = makeSource(mesh);
  for (auto _ : state) {
    second->Prepare(mesh, true);
    benchmark::DoNotOptimize(second->preparation.startMesh);
  }
  state.counters["triangles"] = 10922;
}
BENCHMARK(BM_PrepareCached)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
