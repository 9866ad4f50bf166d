// Cost of one physics step on a street like the runner's: mostly static boxes on both sides
// of the road with ground tiles under it, 100 moving triggers (kinematic bodies crossing the
// road), and one character controller running along it under gravity. The street grows with
// the collider count, so the number of neighbours per collider stays the same and a step
// should cost about linearly more. Also counts heap allocations in a warm step (target 0).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>

#include "AllocCounter.hpp"
#include "FrameScaling.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/physics/ContactListener.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/testing/HeadlessApp.hpp"

namespace {

using namespace engine;

constexpr int kMovers = 100;
constexpr float kRowSpacing = 2.0f;  // along the street, between two rows of boxes
constexpr float kTile = 8.0f;        // ground tiles, 8 x 8

// A trigger that crosses the road and back.
class Crosser : public Component, public ContactListener {
 public:
  explicit Crosser(float phase) : phase_(phase) {}
  void fixedUpdate() override {
    const Vec3 p = obj().position();
    obj().setPosition(Vec3(6.5f * std::sin(float(Time::time()) * 1.3f + phase_), p.y, p.z));
  }
  void onTriggerEnter(Collider&) override { ++touches; }
  int touches = 0;

 private:
  float phase_;
};

// The runner: forward at 10 units per second under gravity, back to the start at the end.
class Runner : public Component, public ContactListener {
 public:
  explicit Runner(float length) : length_(length) {}
  void fixedUpdate() override {
    auto* cc = getComponent<CharacterController>();
    const float dt = Time::deltaTime();
    fall_ = cc->isGrounded() ? -1.0f : fall_ - 15.0f * dt;
    cc->move(Vec3(0, fall_ * dt, 10.0f * dt));
    if (obj().position().z > length_ - 4) obj().setPosition(Vec3(0, 1.2f, 2));
  }
  void onControllerColliderHit(const ControllerColliderHit&) override { ++hits; }
  int hits = 0;

 private:
  float length_;
  float fall_ = 0;
};

engine::testing::HeadlessOptions options() {
  engine::testing::HeadlessOptions o;
  o.frameTime = 0.02;  // one physics step per frame
  return o;
}

struct Street {
  engine::testing::HeadlessApp app{options()};
  float length = 0;

  explicit Street(int colliders) {
    // Boxes along both sides (four per row) and one ground tile per 8 units of street.
    const int statics = colliders - kMovers - 1;
    const int boxes = statics * 16 / 17;
    const int rows = (boxes + 3) / 4;
    length = float(rows) * kRowSpacing;
    const float side[4] = {-7.0f, -4.5f, 4.5f, 7.0f};
    int made = 0;
    for (int i = 0; i < boxes; ++i, ++made) {
      Object* o = Object::create("Block");
      o->setPosition(Vec3(side[i % 4], 1.0f, float(i / 4) * kRowSpacing));
      o->addComponent<BoxCollider>()->setSize(Vec3(1.5f, 2.0f, 1.5f));
    }
    for (; made < statics; ++made) {
      Object* o = Object::create("Ground");
      o->setPosition(Vec3(0, -0.5f, float(made - boxes) * kTile));
      o->addComponent<BoxCollider>()->setSize(Vec3(kTile * 2, 1, kTile));
    }
    for (int i = 0; i < kMovers; ++i) {
      Object* o = Object::create("Crosser");
      o->setPosition(Vec3(0, 1.0f, length * (float(i) + 0.5f) / kMovers));
      auto* c = o->addComponent<SphereCollider>();
      c->setIsTrigger(true);
      o->addComponent<Rigidbody>()->setIsKinematic(true);
      o->addComponent<Crosser>(float(i) * 0.7f);
    }
    Object* runner = Object::create("Runner");
    runner->setPosition(Vec3(0, 1.2f, 2));
    runner->addComponent<CharacterController>();
    runner->addComponent<Runner>(length);
    app.steps(300);  // starts made, containers grown, every crosser across and back
  }
  PhysicsWorld& world() { return app.app().service<PhysicsWorld>(); }
};

void BM_PhysicsStep(benchmark::State& state) {
  Street street(int(state.range(0)));
  state.counters["allocs_per_step"] = bench::allocationsPerRun(state, [&] { street.app.step(); });
  state.counters["colliders"] = double(street.world().colliderCount());
  state.counters["contact_pairs"] = double(street.world().contactPairCount());
}
BENCHMARK(BM_PhysicsStep)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);

// The 8,000 / 500 ratio: linear would be 16; the target is at most 24.
void BM_PhysicsStepScaling(benchmark::State& state) {
  bench::reportScaling<Street>(state, 500, 2000, 8000, 200);
}
BENCHMARK(BM_PhysicsStepScaling)->Iterations(1)->Unit(benchmark::kMillisecond);

// A physics mesh explosion: `pieces` thin boxes laid over a ball's surface (touching their
// neighbours, as the triangles of a mesh do), thrown outwards with a spin, falling onto a
// floor. Time per step over the first two seconds, when every piece is moving.
void BM_ExplosionStep(benchmark::State& state) {
  const int pieces = int(state.range(0));
  double micros = 0;
  long long steps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto app = std::make_unique<engine::testing::HeadlessApp>(options());
    Object* floor = Object::create("Floor");
    floor->setPosition(Vec3(0, -0.5f, 0));
    floor->addComponent<BoxCollider>()->setSize(Vec3(60, 1, 60));
    const float golden = 2.39996f;
    for (int i = 0; i < pieces; ++i) {
      // Spread evenly over a ball of radius 1.5 standing on the floor.
      const float y = 1.0f - 2.0f * (float(i) + 0.5f) / float(pieces);
      const float r = std::sqrt(1.0f - y * y);
      const Vec3 n(r * std::cos(golden * float(i)), y, r * std::sin(golden * float(i)));
      Object* o = Object::create("Piece");
      o->setPosition(Vec3(0, 1.6f, 0) + n * 1.5f);
      o->setRotation(glm::rotation(Vec3(0, 1, 0), n));
      o->addComponent<BoxCollider>()->setSize(Vec3(0.45f, 0.125f, 0.45f));
      auto* rb = o->addComponent<Rigidbody>();
      rb->setDensity(1.0f);
      rb->setVelocity(n * (1.0f + 4.0f * float(i % 7) / 6.0f));
      rb->setAngularVelocity(Vec3(90, 200, 300));
    }
    app->step();
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < 100; ++i) app->step();
    micros += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
    steps += 100;
    state.PauseTiming();
    app.reset();
    state.ResumeTiming();
  }
  state.counters["us_per_step"] = micros / double(steps);
  state.counters["pieces"] = double(pieces);
}
BENCHMARK(BM_ExplosionStep)->Arg(100)->Arg(400)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
