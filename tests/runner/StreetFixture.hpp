#pragma once
// A bare street for the traffic, prop and sound-player tests: the sound manager with its
// sources, the car pool, and a runner that the test places by hand (it never moves itself).
// Frames of 0.02 s: one physics step a frame.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "runner/AudioManager.hpp"
#include "runner/MyCharacter.hpp"
#include "RunFixture.hpp"
#include "runner/OBjectPooling.hpp"

namespace street {

using engine::Object;
using engine::Vec3;

inline clsAudio sound(const std::string& name, bool looping = false, float seconds = 0.1f) {
  clsAudio r;
  r.Clip = engine::AudioClip::create(name, int(seconds * engine::AudioClip::kSampleRate));
  r.isLooping = looping;
  return r;
}

struct Street {
  engine::testing::HeadlessApp app{run::options()};
  MyCharacter* runner = nullptr;
  AudioManager* audio = nullptr;
  OBjectPooling* pools = nullptr;

  Street() {
    auto* soundObj = Object::create("SoundManager");
    audio = soundObj->addComponent<AudioManager>();
    for (int i = 0; i < 5; ++i) soundObj->addComponent<engine::AudioSource>()->playOnAwake = false;
    pools = Object::create("ObjectPooling")->addComponent<OBjectPooling>();
    auto* r = Object::create("Player");
    r->setTag("Player");
    runner = r->addComponent<MyCharacter>();
    runner->SubObject = Object::create("Dog");
    app.step();  // everything starts
    runner->isTemPass = true;  // held: the test places it
    runner->RunningSpeed = 0;
  }

  void intro() { runner->StartMovingFromIntro = true; }
  void runnerAt(float z) { runner->obj().setPosition(Vec3(0, 1, z)); }
  double now() const { return engine::Time::time(); }
  // The game time before which the sound manager does not start `name` again; -1 when it
  // never played it.
  double guardOf(const std::string& name) const {
    for (const StrSoundSthish& e : audio->SoundThrish)
      if (e.SoundName == name) return e.NextPlaySoud;
    return -1;
  }
  int effectsPlaying() const {
    int n = 0;
    for (const auto& s : audio->AudioSourceLIst) n += s && s->isPlaying();
    return n;
  }
  bool pooled(const Object* o) const {
    for (const auto& h : pools->CarsPools)
      if (h.get() == o) return true;
    return false;
  }
  // A solid box with a kinematic body, tagged as asked.
  static Object* body(const char* name, const char* tag, Vec3 at, Vec3 size) {
    Object* o = Object::create(name);
    o->setTag(tag);
    o->setPosition(at);
    o->addComponent<engine::BoxCollider>()->setSize(size);
    o->addComponent<engine::Rigidbody>()->setIsKinematic(true);
    return o;
  }
};

}  // namespace street
