// The runner's game loop:
//   - the central update loop: one frame's pass over 1,000 and 16,000 registered behaviours,
//     the 16,000 / 1,000 ratio (linear would be 16; the target is at most 24) and the heap
//     allocations of a steady-state frame (there should be none);
//   - the runner on a street of 500 colliders, steered by a script that changes lanes, jumps,
//     slides and stumbles at the road's edge: the time of one physics step (a frame of 0.02 s,
//     so one step and the frame's per-frame work) and its heap allocations once warm, sounds
//     and routines included (there should be none);
//   - the run scene "Game" itself, headless (logic, physics and the UI passes), endless and
//     seeded, steered by a script that changes lanes and jumps every second, the runner revived
//     at once when it dies: the time of a frame with 4, 16 and 64 blocks on the track
//     (BM_RunFrame), the heap allocations of a quiet frame (no block step, placement or revive in
//     the 40 frames before it: there should be none) and of a block step; and ten minutes of it
//     with the origin shift among them (BM_LongRun): the frame time's p50, p99 and maximum,
//     whether the last 6,000 frames are as quick as frames 600 to 6,600, and whether the
//     allocations of a block step grow.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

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
#include "engine/input/Input.hpp"
#include "engine/input/InputScript.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiServices.hpp"
#include "runner/AudioManager.hpp"
#include "runner/CharacterColliderScript.hpp"
#include "runner/GUIScript.hpp"
#include "runner/LevelManager.hpp"
#include "runner/MyCharacter.hpp"
#include "runner/OverridableBehaviour.hpp"
#include "runner/SmoothFollow.hpp"
#include "runner/UpdateManager.hpp"
#include "scenes/BuildList.hpp"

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

// ---- the run scene ----

engine::testing::HeadlessOptions runOptions() {
  engine::testing::HeadlessOptions o;
  o.seed = 7;
  o.frameTime = 1.0 / 60.0;
  return o;
}

// "Game" from the game's own builder with `blocks` blocks placed and switched on, the runner
// steered for `frames` frames and revived at once. Frames are counted from the first step.
struct RunScene {
  static constexpr int kQuietAfter = 40;  // frames after a block step or a revive that are not quiet

  engine::testing::HeadlessApp app{runOptions()};
  long long frame = 0;
  long long lastEvent = -kQuietAfter - 1;  // the frame of the last block step or revive
  int blockSteps = 0;
  int revives = 0;
  bool shifted = false;
  std::vector<long long> stepFrames;  // the frame of every block step

  RunScene(int blocks, int frames) {
    engine::installUiServices(app.app());
    app.app().scenes().registerScene("Game", 0, [blocks] {
      scenes::buildGame();
      LevelManager* track = engine::findObjectOfType<LevelManager>();
      track->NumberOfBlockInScene = blocks;
      track->NumberOfActive = blocks - 1;
    });
    engine::prefs().setInt("IsInfinity", 1);
    engine::prefs().setInt("CityID", 0);
    engine::InputScript script;
    const engine::Key keys[] = {engine::Key::LeftArrow,  engine::Key::UpArrow, engine::Key::RightArrow,
                                engine::Key::RightArrow, engine::Key::UpArrow, engine::Key::LeftArrow};
    for (int f = 60, i = 0; f < frames; f += 60, ++i) script.pressKey(f, keys[i % 6]);
    engine::Input::get().play(script);
    app.app().scenes().loadScene("Game");
  }
  LevelManager& track() const { return *LevelManager::Instance.get(); }
  MyCharacter& runner() const { return *MyCharacter::Instance.get(); }

  // One frame; a dead runner is revived at once. True when the frame stepped the track or revived.
  bool step() {
    const int spawned = LevelManager::Instance ? track().NumberOfBlocksSpawned : 0;
    const float z = MyCharacter::Instance ? runner().obj().position().z : 0.0f;
    app.step();
    bool event = false;
    if (LevelManager::Instance && track().NumberOfBlocksSpawned != spawned && frame > 0) {
      ++blockSteps;
      stepFrames.push_back(frame);
      event = true;
    }
    if (MyCharacter::Instance && runner().isGameOver) {
      runner().Review();
      ++revives;
      event = true;
    }
    if (MyCharacter::Instance && runner().obj().position().z < z - 100) shifted = true;  // the origin shift
    if (event) lastEvent = frame;
    ++frame;
    return event;
  }
  bool quiet() const { return frame - 1 - lastEvent > kQuietAfter; }
  // Past the intro and the first block steps.
  void warm(int frames) {
    while (frame < frames) step();
  }
};

// Allocations of the frames from one block step to the next, for each step (frames with a
// revive in them leave their step out).
struct StepAllocations {
  std::vector<double> perStep;
  long long current = 0;
  bool spoiled = false;
  bool open = false;
  void frame(long long allocs, bool stepped, bool revived) {
    if (stepped) {
      if (open && !spoiled) perStep.push_back(double(current));
      current = 0;
      spoiled = false;
      open = true;
    }
    current += allocs;
    spoiled = spoiled || revived;
  }
  double mean(size_t from, size_t to) const {
    to = std::min(to, perStep.size());
    if (from >= to) return 0;
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += perStep[i];
    return sum / double(to - from);
  }
};

void BM_RunFrame(benchmark::State& state) {
  const int blocks = int(state.range(0));
  constexpr int kWarm = 900, kFrames = 3600;
  RunScene scene(blocks, kWarm + kFrames + 10);
  scene.warm(kWarm);
  long long quietAllocs = 0, quietFrames = 0;
  StepAllocations steps;
  const int revivesBefore = scene.revives;
  for (auto _ : state) {
    const long long before = bench::allocations();
    const int revived = scene.revives;
    const int stepsBefore = scene.blockSteps;
    scene.step();
    const long long allocs = bench::allocations() - before;
    steps.frame(allocs, scene.blockSteps != stepsBefore, scene.revives != revived);
    if (scene.quiet()) {
      quietAllocs += allocs;
      ++quietFrames;
    }
  }
  state.counters["blocks"] = blocks;
  state.counters["blocks_in_scene"] = double(LevelManager::BlocksInScene.size());
  state.counters["allocs_per_frame"] = quietFrames ? double(quietAllocs) / double(quietFrames) : -1;
  state.counters["quiet_frames"] = double(quietFrames);
  state.counters["allocs_per_block_step"] = steps.mean(0, steps.perStep.size());
  state.counters["block_steps"] = double(steps.perStep.size());
  state.counters["revives"] = double(scene.revives - revivesBefore);
}
BENCHMARK(BM_RunFrame)->Arg(4)->Arg(16)->Arg(64)->Iterations(3600)->Unit(benchmark::kMicrosecond);

void BM_LongRun(benchmark::State& state) {
  constexpr int kFrames = 36000;
  std::vector<double> ms(kFrames);
  StepAllocations steps;
  int revives = 0;
  bool shifted = false;
  for (auto _ : state) {
    RunScene scene(4, kFrames);
    for (int i = 0; i < kFrames; ++i) {
      const long long before = bench::allocations();
      const int revived = scene.revives;
      const int stepsBefore = scene.blockSteps;
      const auto t0 = std::chrono::steady_clock::now();
      scene.step();
      ms[size_t(i)] = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
      if (i >= 600) steps.frame(bench::allocations() - before, scene.blockSteps != stepsBefore, scene.revives != revived);
    }
    revives = scene.revives;
    shifted = scene.shifted;
  }
  auto mean = [&](int from, int to) {
    double sum = 0;
    for (int i = from; i < to; ++i) sum += ms[size_t(i)];
    return sum / double(to - from);
  };
  std::vector<double> sorted(ms.begin() + 600, ms.end());  // past the scene's build and intro
  std::sort(sorted.begin(), sorted.end());
  auto at = [&](double q) { return sorted[size_t(q * double(sorted.size() - 1))]; };
  state.counters["p50_ms"] = at(0.5);
  state.counters["p99_ms"] = at(0.99);
  state.counters["max_ms"] = sorted.back();
  state.counters["last6000_to_600_6600"] = mean(kFrames - 6000, kFrames) / mean(600, 6600);
  const size_t n = steps.perStep.size();
  state.counters["allocs_per_block_step_10_20"] = steps.mean(10, 20);
  state.counters["allocs_per_block_step_last10"] = steps.mean(n > 10 ? n - 10 : 0, n);
  state.counters["block_steps"] = double(n);
  state.counters["revives"] = revives;
  state.counters["origin_shift"] = shifted ? 1 : 0;
  state.counters["meters"] = MyCharacter::MetersRun;
}
BENCHMARK(BM_LongRun)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
