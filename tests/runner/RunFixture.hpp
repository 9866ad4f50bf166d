/*
 * Builds one complete run in a headless app and hands a test raw pointers to its parts. The
 * RunScene constructor creates and wires the objects, lets the caller's hook add or change things,
 * and then takes a single app step, so the components meet a finished scene when they start. From
 * there a test releases the runner, moves time on through the app and reads the outcome through
 * small query methods. The free functions supply the animator parameters, the sounds and the frame
 * length.
 */
#pragma once
// A run scene for the run-end, dog and camera tests: a flat street (road top at y 0.6), the
// runner with its controller, capsule and animated model, the dog following it, the sound
// manager, the wallet, the heads-up display with its level-won root, the revive, gift and
// wheel roots (hidden), the shield's bubble and a track builder that never starts (it only
// carries the mode and the level number). Frames of 0.02 s: one physics step a frame.
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "runner/AudioManager.hpp"
#include "runner/GUIScript.hpp"
#include "runner/LevelManager.hpp"
#include "runner/MyCharacter.hpp"
#include "runner/ShopData.hpp"
#include "runner/SmoothFollow.hpp"

namespace run {

using engine::Animator;
using engine::Object;
using engine::Vec3;

// Layers are given to setLayer as plain indexes, while the runner's collision field takes a bit
// mask: 1 << 9 is 512. The index 9 used as a mask would select layers 0 and 3 instead.
constexpr int kStreetLayer = 8;
constexpr int kObstacleLayer = 9;

// The controller has the single looping state Run and no transitions, so a fired trigger changes
// no state here. Parameters are found by their exact text, odd spellings included.
inline std::shared_ptr<const engine::AnimatorController> animations() {
  auto c = std::make_shared<engine::AnimatorController>();
  for (const char* t : {"IdelToRunning", "RightHit", "LeftHit", "IsRight", "IsLeft", "TurnRight", "TurnLeft",
                        "JumpStart", "SlideDown", "SlideUp", "isDie", "HitAction", "Review", "Open"})
    c->addParameter({t, engine::AnimatorParameterType::Trigger});
  c->addParameter({"isGrounded", engine::AnimatorParameterType::Bool});
  c->addParameter({"IsSupperJump", engine::AnimatorParameterType::Bool});
  c->addParameter({"RandomJumpINdex", engine::AnimatorParameterType::Int});
  c->addState({.name = "Run", .length = 1, .loop = true});
  return c;
}

inline clsAudio sound(const std::string& name) {
  clsAudio r;
  r.Clip = engine::AudioClip::create(name, 4410);
  return r;
}

inline engine::testing::HeadlessOptions options() {
  engine::testing::HeadlessOptions o;
  o.frameTime = 0.02;
  return o;
}

struct RunScene {
  // Declared first, so the engine exists before the constructor body creates its first object. The
  // pointers below own nothing.
  engine::testing::HeadlessApp app{options()};
  MyCharacter* runner = nullptr;
  Animator* am = nullptr;
  engine::CharacterController* ch = nullptr;
  SmoothFollow* dog = nullptr;
  Object* dogBody = nullptr;
  Object* throwPoint = nullptr;
  GUIScript* gui = nullptr;
  AudioManager* audio = nullptr;
  LevelManager* track = nullptr;
  Object* reviewRoot = nullptr;
  Object* giftRoot = nullptr;
  Object* wheelRoot = nullptr;
  Object* gameWin = nullptr;
  Object* shield = nullptr;

  // `beforeStart` adds what the scene holds besides, before anything starts.
  explicit RunScene(const std::function<void(RunScene&)>& beforeStart = {}) {
    // The box is 1 high and centred at y 0.1, which puts its top at 0.1 + 0.5 = 0.6. Along z it
    // reaches from 400 - 500 = -100 to 900, so the dog behind the runner has road under it as
    // well.
    auto* road = Object::create("Road");
    road->setLayer(kStreetLayer);
    road->setPosition(Vec3(0, 0.1f, 400));
    road->addComponent<engine::BoxCollider>()->setSize(Vec3(20, 1, 1000));

    auto* soundObj = Object::create("SoundManager");
    audio = soundObj->addComponent<AudioManager>();
    for (int i = 0; i < 8; ++i) soundObj->addComponent<engine::AudioSource>()->playOnAwake = false;
    Object::create("Wallet")->addComponent<ShopData>();

    auto* trackObj = Object::create("Track");
    // Must come before addComponent, so the track is added to an object that is already off.
    // Instance is then set by hand below.
    trackObj->setActive(false);  // carries the mode and the level; builds no street
    track = trackObj->addComponent<LevelManager>();
    LevelManager::Instance = track;

    auto* hud = Object::create("HUD");
    gui = hud->addComponent<GUIScript>();
    gui->Score = Object::create("Score", hud)->addComponent<engine::Text>();
    gui->Coins = Object::create("Coins", hud)->addComponent<engine::Text>();
    gui->vehicale = Object::create("vehicale", hud)->addComponent<engine::Image>();
    gui->SupperPowerImage = Object::create("ShieldIcon", hud)->addComponent<engine::Image>();
    gui->SuperPowerTimer = Object::create("ShieldRing", hud)->addComponent<engine::Image>();
    gameWin = Object::create("GameOverWin", hud);
    gameWin->setActive(false);
    gui->GameWin = gameWin;

    auto* r = Object::create("Player");
    r->setTag("Player");
    r->setPosition(Vec3(0, 1.67933f, 0));
    ch = r->addComponent<engine::CharacterController>();
    r->addComponent<engine::CapsuleCollider>()->setCenter(Vec3(0, 0, 0.56f));
    runner = r->addComponent<MyCharacter>();
    // Four sideways positions, 2 apart: -3, -1, 1 and 3. The fields ending in 1 are the inner
    // pair.
    runner->LeftDistance = -3;
    runner->LeftDistance1 = -1;
    runner->RightDistance1 = 1;
    runner->RightDistance = 3;
    runner->ObsticalCollistionLayer = 1 << kObstacleLayer;
    runner->ForwardRayPoint = Object::create("ForwardRayPoint", r);
    am = Object::create("Model", r)->addComponent<Animator>();
    am->setController(animations());
    runner->Am = am;
    shield = Object::create("Shield", r);
    shield->setActive(false);
    runner->Shield = shield;
    // Walks the addresses of the three members, so one pass can both fill a pointer and choose its
    // object's name by comparing the address.
    for (Object** root : {&reviewRoot, &giftRoot, &wheelRoot}) {
      *root = Object::create(root == &reviewRoot ? "ReviewUIRoot" : root == &giftRoot ? "GiftRoot" : "WheelRoot");
      (*root)->setActive(false);
    }
    runner->ReviewUIRoot = reviewRoot;
    runner->GiftRoot = giftRoot;
    runner->WheelRoot = wheelRoot;
    runner->GS = gui;
    runner->DieSound = sound("die");
    runner->KartEnd = sound("crash");
    runner->DogBarkingSound = sound("bark");

    auto* dogObj = Object::create("Police");
    dogObj->setPosition(Vec3(0, 1.67933f, -15));
    dogObj->setLayer(kStreetLayer);
    auto* dogBox = dogObj->addComponent<engine::BoxCollider>();
    dogBox->setIsTrigger(true);
    dogBox->setSize(Vec3(0.8f, 0.8f, 1.2f));
    dogObj->addComponent<engine::Rigidbody>()->setIsKinematic(true);
    dog = dogObj->addComponent<SmoothFollow>();
    dog->Target = r;
    // Matches the dog's start 15 behind the runner, so the follow begins with no gap to close.
    // dogClose() looks for -5.75 and a temSpeed of 15 in place of these values.
    dog->Offset = Vec3(0, 0, -15);
    dog->Speed = 5;
    dog->temSpeed = 0.05f;
    dogBody = Object::create("DogBody", dogObj);
    dog->Dog = dogBody;
    dog->EffectPartical = {"Catch", [](Object& o) { o.setLocalPosition(Vec3(0, 0.5f, 0)); }};
    throwPoint = Object::create("ThrowPoint");
    throwPoint->setPosition(Vec3(0, 12, -20));
    dog->ThrowPoint = throwPoint;
    dog->DogHitSound = sound("dogHit");
    runner->SubObject = dogObj;
    // Runs with the pointers above already set, so the hook may adjust any part; a field changed
    // after the step below misses the start.
    if (beforeStart) beforeStart(*this);
    app.step();  // everything starts
  }

  void release(float speed = 10) {
    runner->StartMovingFromIntro = true;
    runner->CurrentSpeed = speed;
  }
  // Past the opening close chase.
  void waitForTheDog() { app.stepFor(runner->PoliceCatchDuration + 0.1); }
  double now() const { return engine::Time::time(); }
  bool played(const std::string& name) const {
    for (const StrSoundSthish& e : audio->SoundThrish)
      if (e.SoundName == name) return true;
    return false;
  }
  // Exact comparison can work because -5.75 and 15 are exact as floats; an offset still on its way
  // there does not count.
  bool dogClose() const { return runner->isPoliceIsNear && dog->Offset.z == -5.75f && dog->temSpeed == 15; }
  Object* obstacle(const char* tag, Vec3 at, Vec3 size = Vec3(1.8f, 1.5f, 2)) {
    auto* o = Object::create(tag);
    o->setTag(tag);
    o->setLayer(kObstacleLayer);
    o->setPosition(at);
    o->addComponent<engine::BoxCollider>()->setSize(size);
    return o;
  }
  // A head-on crash into an obstacle far from the street (no physics contact of its own).
  engine::BoxCollider* crash(const char* name = "Car") {
    // The road ends at x 10, so nothing at x 50 touches the box; the handler is called by hand
    // with its collider.
    Object* car = obstacle("Obstacles", Vec3(50, 1.5f, 300));
    car->setName(name);
    auto* c = car->getComponent<engine::BoxCollider>();
    runner->HandelOnCollistion(*c, false);
    return c;
  }
};

}  // namespace run
