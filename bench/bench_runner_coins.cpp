// The magnet's coins: a run scene with the magnet on, 250 and 4,000 coins listed ahead of the
// runner (beyond the magnet's reach, so the sweep looks at every one and starts no flight)
// and 50 coins in flight to the magnet point:
//   - the time of one frame at both sizes and their ratio (16x the coins; the target is at
//     most 20x the time);
//   - the heap allocations of such a frame, with the magnet alone and with the shield, the
//     flight and the jump shoes running too (there should be none: the sweep's snapshot and
//     the coin list keep their storage).
#include <benchmark/benchmark.h>

#include "AllocCounter.hpp"
#include "FrameScaling.hpp"
#include "engine/core/Object.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "runner/CoinManagement.hpp"
#include "runner/GUIScript.hpp"
#include "runner/Items.hpp"
#include "runner/MagnetMovement.hpp"
#include "runner/MyCharacter.hpp"
#include "runner/ShopData.hpp"

namespace {

using engine::Object;
using engine::Vec3;

engine::testing::HeadlessOptions frameOptions() {
  engine::testing::HeadlessOptions o;
  o.frameTime = 0.02;
  return o;
}

struct CoinStreet {
  static constexpr int kFlying = 50;

  engine::testing::HeadlessApp app{frameOptions()};
  MyCharacter* runner = nullptr;

  Object* coin(Vec3 at) {
    Object* o = Object::create("Coin");
    o->setTag("Items");
    o->setPosition(at);
    o->addComponent<engine::SphereCollider>()->setIsTrigger(true);
    o->addComponent<Items>()->Coins = 1;
    o->addComponent<MagnetMovement>();
    return o;
  }

  CoinStreet(int listed, bool allTimers) {
    auto* road = Object::create("Road");
    road->setLayer(8);
    road->setPosition(Vec3(0, 0.1f, 500));
    road->addComponent<engine::BoxCollider>()->setSize(Vec3(20, 1, 1200));
    Object::create("Wallet")->addComponent<ShopData>();
    auto* hud = Object::create("HUD");
    auto* gui = hud->addComponent<GUIScript>();
    gui->Coins = Object::create("Coins", hud)->addComponent<engine::Text>();
    for (auto* slot : {&gui->MagnetTimer, &gui->MagnetImage, &gui->SuperPowerTimer, &gui->SupperPowerImage, &gui->JetTimer,
                       &gui->JetIMage, &gui->SpringShoueTimer, &gui->SpringShoueImage})
      *slot = Object::create("Image", hud)->addComponent<engine::Image>();
    auto* r = Object::create("Player");
    r->setPosition(Vec3(0, 1.67933f, 0));
    r->addComponent<engine::CharacterController>();
    r->addComponent<engine::CapsuleCollider>();
    runner = r->addComponent<MyCharacter>();
    runner->GS = gui;
    runner->MagnetObj = Object::create("MagnetObj", r);
    runner->MagnetObj->setLocalPosition(Vec3(0, 1, 0));
    runner->MagnetObj->setActive(false);
    Object::create("CoinManagement")->addComponent<CoinManagement>()->myCharacter = runner;
    app.step();
    // Listed coins beyond the 50 m reach, in the lanes.
    for (int i = 0; i < listed; ++i) coin(Vec3(-4.5f + 3.0f * float(i % 4), 1, 60 + 0.25f * float(i)));
    // Coins within reach, which the first sweep sends flying so slowly that they stay in flight.
    runner->CurrentSpeed = 0.001f;
    for (int i = 0; i < kFlying; ++i) coin(Vec3(-10 + 0.4f * float(i), 1, 20));
    app.step();
    runner->MagnetTime = runner->ShieldTime = runner->FlyDuration = runner->JumpBallDuration = 1e6f;
    runner->startRoutine(runner->MagnetAction(nullptr));
    if (allTimers) {
      runner->startRoutine(runner->ShieldAction(engine::Handle<engine::Collider>()));
      runner->startRoutine(runner->FlyAction());
      runner->startRoutine(runner->JumpBallStart(nullptr));
    }
    app.steps(20);  // warm
  }
  explicit CoinStreet(int listed) : CoinStreet(listed, false) {}
};

void BM_MagnetFrame(benchmark::State& state) {
  CoinStreet street(int(state.range(0)), state.range(1) != 0);
  state.counters["allocs_per_frame"] = bench::allocationsPerRun(state, [&] { street.app.step(); });
  state.counters["listed"] = double(MagnetMovement::Coins.size());
  state.counters["all_timers"] = double(state.range(1));
}
BENCHMARK(BM_MagnetFrame)->Args({250, 0})->Args({4000, 0})->Args({4000, 1})->Unit(benchmark::kMicrosecond);

// The 4,000 / 250 ratio (linear would be 16; the target is at most 20).
void BM_MagnetFrameScaling(benchmark::State& state) { bench::reportScaling<CoinStreet>(state, 250, 400, 4000, 100); }
BENCHMARK(BM_MagnetFrameScaling)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
