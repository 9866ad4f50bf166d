// The runner's game loop:
//   - the central update loop: one frame's pass over 1,000 and 16,000 registered behaviours,
//     the 16,000 / 1,000 ratio (linear would be 16; the target is at most 24) and the heap
//     allocations of a steady-state frame (there should be none);
//   - the runner on a street of 500 colliders, steered by a script that changes lanes, jumps,
//     slides and stumbles at the road's edge: the time of one physics step (a frame of 0.02 s,
//     so one step and the frame's per-frame work) and its heap allocations once warm, sounds
//     and routines included (there should be none).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "AllocCounter.hpp"
#include "FrameScaling.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Object.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "engine/ui/Text.hpp"
#include "runner/AudioManager.hpp"
#include "runner/CharacterColliderScript.hpp"
#include "runner/GUIScript.hpp"
#include "runner/MyCharacter.hpp"
#include "runner/OverridableBehaviour.hpp"
#include "runner/SmoothFollow.hpp"
#include "runner/UpdateManager.hpp"

namespace {

class Ticker : public OverridableBehaviour {
 public:
  void UpdateMe() override { ++ticks_; }
  long long ticks_ = 0;
};

struct Scene {
  engine::testing::HeadlessApp app;
  explicit Scene(int behaviours) {
    engine::Object::create("UpdateManager")->addComponent<UpdateManager>();
    for (int i = 0; i < behaviours; ++i) engine::Object::create("ticker")->addComponent<Ticker>();
    app.steps(10);
  }
};

void BM_UpdateLoop(benchmark::State& state) {
  Scene scene(int(state.range(0)));
  state.counters["allocs_per_frame"] = bench::allocationsPerRun(state, [&] { scene.app.step(); });
  state.counters["behaviours"] = double(state.range(0));
}
BENCHMARK(BM_UpdateLoop)->Arg(1000)->Arg(16000)->Unit(benchmark::kMicrosecond);

// The 16,000 / 1,000 ratio (linear would be 16; the target is at most 24).
void BM_UpdateLoopScaling(benchmark::State& state) { bench::reportScaling<Scene>(state, 1000, 400, 16000, 40); }
BENCHMARK(BM_UpdateLoopScaling)->Iterations(1)->Unit(benchmark::kMillisecond);

// ---- the runner on a street ----

engine::testing::HeadlessOptions stepOptions() {
  engine::testing::HeadlessOptions o;
  o.frameTime = 0.02;
  return o;
}

struct Street {
  static constexpr int kColliders = 500;
  static constexpr float kLength = 2000;
  static constexpr int kCycle = 800;  // steps of the steering script (16 s)

  engine::testing::HeadlessApp app{stepOptions()};
  MyCharacter* runner = nullptr;
  long long step = 0;
  long long deaths = 0;

  Street() {
    using engine::Object;
    using engine::Vec3;
    auto* road = Object::create("Road");
    road->setLayer(8);
    road->setPosition(Vec3(0, 0.1f, kLength / 2));
    road->addComponent<engine::BoxCollider>()->setSize(Vec3(20, 1, kLength + 200));
    // Parked cars along both kerbs, outside the lanes.
    for (int i = 0; i < kColliders; ++i) {
      auto* car = Object::create("Car");
      car->setTag("Obstacles");
      car->setLayer(9);
      car->setPosition(Vec3(i % 2 ? 6.0f : -6.0f, 1.5f, float(i / 2) * kLength / (kColliders / 2)));
      car->addComponent<engine::BoxCollider>()->setSize(Vec3(1.8f, 1.5f, 4));
    }
    auto* sound = Object::create("SoundManager");
    sound->addComponent<AudioManager>();
    for (int i = 0; i < 8; ++i) sound->addComponent<engine::AudioSource>()->playOnAwake = false;
    auto* hud = Object::create("HUD");
    auto* gui = hud->addComponent<GUIScript>();
    gui->Score = Object::create("Score", hud)->addComponent<engine::Text>();
    gui->Coins = Object::create("Coins", hud)->addComponent<engine::Text>();
    auto* dog = Object::create("Dog");
    dog->addComponent<SmoothFollow>();

    auto* r = Object::create("Player");
    r->setPosition(Vec3(0, 1.67933f, 0));
    r->addComponent<engine::CharacterController>();
    r->addComponent<engine::CapsuleCollider>()->setCenter(Vec3(0, 0, 0.56f));
    runner = r->addComponent<MyCharacter>();
    runner->LeftDistance = -3;
    runner->LeftDistance1 = -1;
    runner->RightDistance1 = 1;
    runner->RightDistance = 3;
    runner->ObsticalCollistionLayer = 1 << 9;
    runner->ForwardRayPoint = Object::create("ForwardRayPoint", r);
    for (float x : {-0.6f, 0.6f}) {
      Object* side = Object::create(x < 0 ? "LeftCollider" : "RightCollider", r);
      side->setLocalPosition(Vec3(x, 0, 0));
      auto* box = side->addComponent<engine::BoxCollider>();
      box->setIsTrigger(true);
      box->setSize(Vec3(0.3f, 1.6f, 1));
      side->addComponent<engine::Rigidbody>()->setIsKinematic(true);
      side->addComponent<CharacterColliderScript>()->MyChar = runner;
      (x < 0 ? runner->LeftCollider : runner->RightCollider) = side;
    }
    auto animations = std::make_shared<engine::AnimatorController>();
    for (const char* t : {"IdelToRunning", "RightHit", "LeftHit", "IsRight", "IsLeft", "TurnRight", "TurnLeft",
                          "JumpStart", "SlideDown", "SlideUp", "isDie", "HitAction"})
      animations->addParameter({t, engine::AnimatorParameterType::Trigger});
    animations->addParameter({"isGrounded", engine::AnimatorParameterType::Bool});
    animations->addParameter({"IsSupperJump", engine::AnimatorParameterType::Bool});
    animations->addParameter({"RandomJumpINdex", engine::AnimatorParameterType::Int});
    animations->addState({.name = "Run", .length = 1, .loop = true});
    runner->Am = Object::create("Model", r)->addComponent<engine::Animator>();
    runner->Am->setController(animations);
    runner->AmSub = Object::create("Shadow", r)->addComponent<engine::Animator>();
    runner->AmSub->setController(animations);
    auto* baby = Object::create("BabyRoot", r);
    baby->addComponent<engine::Animator>()->setController(animations);
    runner->BabyRoot = baby;
    runner->SubObject = dog;
    runner->GS = gui;
    int n = 0;
    for (clsAudio* a : {&runner->SideHitSound, &runner->DogBarkingSound, &runner->LeftRightSound, &runner->JumpSound,
                        &runner->SlideUnderSound})
      a->Clip = engine::AudioClip::create("sound" + std::to_string(n++), 2205);
    app.step();
    app.stepFor(runner->PoliceCatchDuration + 0.1);  // past the opening close chase
    runner->CurrentPosition = enumposition::Left;
    runner->StartMovingFromIntro = true;
    runner->CurrentSpeed = 12;
    for (int i = 0; i < 3 * kCycle; ++i) frame();  // warm: every action, sound and routine once
  }

  // One step of the script, then one frame of 0.02 s.
  void frame() {
    switch (step++ % kCycle) {
      case 0: case 40: case 80: case 120: runner->HandleSwipType(enumSwiptType::Right); break;  // the last bumps
      case 200: runner->HandleSwipType(enumSwiptType::Up); break;
      case 300: runner->HandleSwipType(enumSwiptType::Down); break;
      case 500: case 540: case 580: case 620: runner->HandleSwipType(enumSwiptType::left); break;
      default: break;
    }
    app.step();
    if (runner->isGameOver) {  // not expected: the bumps are at least 6 s apart
      ++deaths;
      runner->isGameOver = false;
      runner->isPoliceIsNear = false;
    }
    engine::Object& self = runner->obj();
    if (self.position().z > kLength - 100) {  // back to the start, as the track builder's origin shift
      const engine::Vec3 shift(0, 0, -(kLength - 200));
      self.setPosition(self.position() + shift);
      runner->PreviosPos += shift;
    }
  }
};

void BM_RunnerStep(benchmark::State& state) {
  Street street;
  state.counters["allocs_per_step"] = bench::allocationsPerRun(state, [&] { street.frame(); });
  state.counters["colliders"] = Street::kColliders;
  state.counters["deaths"] = double(street.deaths);
}
// Two whole cycles of the script, so every action is measured.
BENCHMARK(BM_RunnerStep)->Iterations(2 * Street::kCycle)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
