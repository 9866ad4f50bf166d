// The street's traffic and props: a long street with 100 and 1,600 vehicles (half driving,
// each with its front sensor and kinematic body, half waiting for a runner far away) and
// twice as many props (pooled trash cans and closed manholes, each checking the runner every
// frame):
//   - the time of one frame of 0.02 s, its physics step included, at both sizes and the
//     1,600 / 100 ratio (linear would be 16; the target is at most 20);
//   - the heap allocations of a frame that activates nothing (there should be none).
#include <benchmark/benchmark.h>

#include <string>

#include "AllocCounter.hpp"
#include "FrameScaling.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Object.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "runner/ActivateManhole.hpp"
#include "runner/AddToPool.hpp"
#include "runner/AudioManager.hpp"
#include "runner/MovingForward.hpp"
#include "runner/MyCharacter.hpp"
#include "runner/OBjectPooling.hpp"
#include "runner/StopCar.hpp"

namespace {

using engine::Object;
using engine::Vec3;

engine::testing::HeadlessOptions frameOptions() {
  engine::testing::HeadlessOptions o;
  o.frameTime = 0.02;
  return o;
}

struct Traffic {
  static constexpr int kAcross = 40;   // vehicles side by side, 6 apart
  static constexpr float kGap = 12;    // between rows: a car and its sensor are 5.5 long
  static constexpr float kWaitingFrom = 5000;

  engine::testing::HeadlessApp app{frameOptions()};

  static Object* vehicle(Vec3 at, float startAt, const clsAudio& sound) {
    Object* car = Object::create("Car");
    car->setPosition(at);
    car->addComponent<engine::BoxCollider>()->setSize(Vec3(2, 1.5f, 4));
    car->addComponent<engine::Rigidbody>()->setIsKinematic(true);
    auto* source = car->addComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->setLoop(true);
    auto* mf = car->addComponent<MovingForward>();
    mf->StartAt = startAt;
    mf->Audio = sound;
    Object* sensor = Object::create("Sensor", car);
    sensor->setLocalPosition(Vec3(0, 0, -2.75f));
    sensor->addComponent<engine::BoxCollider>()->setSize(Vec3(1.6f, 1, 1.5f));
    sensor->addComponent<StopCar>();
    return car;
  }

  explicit Traffic(int vehicles) {
    auto* sound = Object::create("SoundManager");
    sound->addComponent<AudioManager>();
    for (int i = 0; i < 8; ++i) sound->addComponent<engine::AudioSource>()->playOnAwake = false;
    Object::create("ObjectPooling")->addComponent<OBjectPooling>();
    auto* r = Object::create("Player");
    r->setTag("Player");
    MyCharacter* runner = r->addComponent<MyCharacter>();
    runner->SubObject = Object::create("Dog");

    clsAudio engineSound;
    engineSound.Clip = engine::AudioClip::create("engine", 44100);
    for (int i = 0; i < vehicles; ++i) {
      const bool driving = i % 2 == 0;
      const int k = i / 2;
      const Vec3 at(float(k % kAcross) * 6, 1, float(k / kAcross) * kGap + (driving ? 20 : kWaitingFrom));
      vehicle(at, driving ? 1e9f : 5, engineSound);
    }
    // As on the street: a trash can carries its collider, a manhole its hole, hidden until
    // it opens.
    for (int i = 0; i < 2 * vehicles; ++i) {
      const bool hole = i % 2;
      Object* prop = Object::create(hole ? "Manhole" : "TrashCan");
      prop->setPosition(Vec3(float(i % kAcross) * 6 + 3, 0.5f, 3000 + float(i / kAcross) * kGap));
      if (hole) {
        Object* open = Object::create("Hole", prop);
        open->addComponent<engine::BoxCollider>()->setIsTrigger(true);
        open->setActive(false);
        prop->addComponent<ActivateManhole>()->EnableObjects = {open};
      } else {
        prop->addComponent<engine::BoxCollider>();
        prop->addComponent<AddToPool>();
      }
    }
    app.step();
    runner->isTemPass = true;  // stands where it is
    runner->StartMovingFromIntro = true;
    app.stepFor(1);  // the drivers are under way, every routine warm
  }
};

void BM_TrafficFrame(benchmark::State& state) {
  Traffic traffic(int(state.range(0)));
  state.counters["allocs_per_frame"] = bench::allocationsPerRun(state, [&] { traffic.app.step(); });
  state.counters["vehicles"] = double(state.range(0));
}
BENCHMARK(BM_TrafficFrame)->Arg(100)->Arg(1600)->Unit(benchmark::kMicrosecond);

// The 1,600 / 100 ratio (linear would be 16; the target is at most 20).
void BM_TrafficScaling(benchmark::State& state) { bench::reportScaling<Traffic>(state, 100, 400, 1600, 40); }
BENCHMARK(BM_TrafficScaling)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
