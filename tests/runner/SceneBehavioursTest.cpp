// The small scene behaviours and the scene sound players.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "StreetFixture.hpp"
#include "engine/anim/Animation.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Device.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/Screen.hpp"
#include "runner/BabyIntro.hpp"
#include "runner/BackGroundMusic.hpp"
#include "runner/Cloner.hpp"
#include "runner/Deactivate.hpp"
#include "runner/PlayAudio.hpp"
#include "runner/RandomBubbles.hpp"
#include "runner/RandomCarve.hpp"
#include "runner/RandomColor.hpp"
#include "runner/RandomObject.hpp"
#include "runner/ResetAnimation.hpp"
#include "runner/RoolBack.hpp"
#include "runner/SetAnimatoreVAlue.hpp"
#include "runner/SidePlanesUI.hpp"

namespace {

using engine::Object;
using engine::Vec3;
using street::Street;

// The cloud starts at z -107.9 and moves 0.2 a frame, so the first step takes it to -108.1, beyond
// the limit. It is then set to the roll-back value itself, with the 0.1 of overshoot dropped and x
// and y kept. The next frame moves on from there: 108 becomes 107.8.
TEST(SceneBehaviours, RollBackWrapsAtTheFixedPoint) {
  for (float value : {108.0f, 40.0f}) {
    SCOPED_TRACE(value);
    Street s;
    Object* cloud = Object::create("Cloud");
    cloud->setPosition(Vec3(3, 20, -107.9f));
    auto* roll = cloud->addComponent<RoolBack>();
    roll->RollBackValue = value;
    s.app.step();  // 0.2 along -z: past -108
    EXPECT_EQ(cloud->position(), Vec3(3, 20, value));
    s.app.step();
    EXPECT_NEAR(cloud->position().z, value - RoolBack::speed * 0.02f, 1e-4f);
  }
}

TEST(SceneBehaviours, BubblesOnlyWhereTheDeviceCanAfford) {
  struct Case {
    int processors;
    int memoryMB;
    bool shown;
  };
  // The first two rows fail one condition each: 2 processors are too few even with 4096 MB, and
  // 256 MB is too little even with 4 processors. The third row meets both.
  for (const Case& c : {Case{2, 4096, false}, Case{4, 256, false}, Case{4, 512, true}}) {
    SCOPED_TRACE(c.processors * 10000 + c.memoryMB);
    Street s;
    engine::DeviceInfo& device = s.app.app().service<engine::Device>().info();
    // Set before the component is added, so that its start sees these figures.
    device.processorCount = c.processors;
    device.graphicsMemoryMB = c.memoryMB;
    Object* o = Object::create("Bubbles");
    auto* ps = o->addComponent<engine::ParticleSystem>();
    auto* b = o->addComponent<RandomBubbles>();
    b->minmaximumstartspeed = {1, 2};
    b->minmaximumlifetime = {3, 4};
    s.app.step();
    EXPECT_EQ(o->activeSelf(), c.shown);
    if (c.shown) {
      // The values are drawn at random, so the range is checked, ends included.
      EXPECT_GE(ps->startSpeed, 1);
      EXPECT_LE(ps->startSpeed, 2);
      EXPECT_GE(ps->startLifetime, 3);
      EXPECT_LE(ps->startLifetime, 4);
    }
  }
}

TEST(SceneBehaviours, SidePlanesInLandscapeInTheListedScenes) {
  Street s;
  // The second argument is the number that ActivatesOnLevel refers to: 3 is on the list below, 4
  // is not.
  s.app.scenes().registerScene("Listed", 3, [] {});
  s.app.scenes().registerScene("Other", 4, [] {});
  s.app.scenes().loadNow("Listed");
  engine::Screen::setResolution(600, 600);
  Object* planes = Object::create("SidePlanes");
  Object* left = Object::create("Left", planes);
  Object* right = Object::create("Right", planes);
  auto* ui = planes->addComponent<SidePlanesUI>();
  ui->ActivatesOnLevel = {3};
  ui->OnDebug = true;
  s.app.step();
  EXPECT_TRUE(ui->ActivatePlanes);
  EXPECT_TRUE(left->activeSelf() && right->activeSelf());  // a square screen counts
  engine::Screen::setResolution(600, 900);
  s.app.step();
  EXPECT_FALSE(left->activeSelf() || right->activeSelf());

  engine::Screen::setResolution(900, 600);
  // Held by handle, because a handle turns empty when its object is destroyed and can be tested
  // afterwards; a raw pointer could not.
  engine::Handle<Object> copy = Object::create("SidePlanes 2");
  copy->addComponent<SidePlanesUI>();
  // loadScene puts the load off to a later step, unlike loadNow, so two steps pass before the
  // checks.
  s.app.scenes().loadScene("Other");
  s.app.step();
  s.app.step();
  EXPECT_FALSE(copy);  // the later one gave way
  ASSERT_TRUE(ui);     // kept across the load
  EXPECT_FALSE(ui->ActivatePlanes);
  EXPECT_FALSE(left->activeSelf());
  s.app.scenes().loadScene("Listed");
  s.app.step();
  s.app.step();
  EXPECT_TRUE(ui->ActivatePlanes);
  EXPECT_TRUE(left->activeSelf());
}

TEST(SceneBehaviours, ResetAnimationStopsThePlayerAndTriggersRest) {
  Street s;
  Object* o = Object::create("Sign");
  // Kept off until the components and the controller are in place, because the reset and the
  // integer are applied on activation.
  o->setActive(false);
  auto* player = o->addComponent<engine::Animation>();
  auto clip = std::make_shared<engine::AnimationClip>("Wave");
  clip->setWrapMode(engine::WrapMode::Loop);
  clip->setLength(1);
  player->addClip(clip);
  auto c = std::make_shared<engine::AnimatorController>();
  c->addParameter({"Rest", engine::AnimatorParameterType::Trigger});
  c->addParameter({"AnimInt", engine::AnimatorParameterType::Int});
  c->addState({.name = "Idle", .length = 1, .loop = true});
  c->addState({.name = "Rested", .length = 1, .loop = true});
  c->addTransition({.from = "Idle", .to = "Rested", .conditions = {{"Rest"}}});
  auto* machine = o->addComponent<engine::Animator>();
  machine->setController(c);
  o->addComponent<ResetAnimation>();
  o->addComponent<SetAnimatoreVAlue>();
  o->setActive(true);
  // Played after the activation above, since activating the object would stop the clip again.
  player->play("Wave");
  s.app.step();
  ASSERT_TRUE(player->isPlaying());
  o->setActive(false);
  o->setActive(true);
  // The clip and the integer change at once on activation. The trigger needs an animator update
  // before Idle can give way to Rested, hence the step before the last check.
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(machine->getInteger("AnimInt"), 17);
  s.app.step();
  EXPECT_TRUE(machine->getCurrentStateInfo(0).isName("Rested"));
}

TEST(SceneBehaviours, ClonerCopiesOnce) {
  for (int wait : {0, 2}) {
    SCOPED_TRACE(wait);
    Street s;
    int made = 0;
    Object* o = Object::create("Spawner");
    o->setActive(false);
    auto* cloner = o->addComponent<Cloner>();
    cloner->obj = {"Balloon", [&made](Object&) { ++made; }};
    cloner->waitTime = wait;
    cloner->Total = 3;
    o->setActive(true);
    // With no wait the three copies are made inside setActive itself. With a wait of 2 there are
    // none at 1.9 s and three by 2.2 s, after which the component is gone and another second adds
    // nothing.
    EXPECT_EQ(made, wait == 0 ? 3 : 0);
    s.app.stepFor(wait - 0.1);
    EXPECT_EQ(made, wait == 0 ? 3 : 0);
    s.app.stepFor(0.3);
    EXPECT_EQ(made, 3);
    EXPECT_EQ(o->getComponent<Cloner>(), nullptr);  // removed itself
    s.app.stepFor(1);
    EXPECT_EQ(made, 3);
  }
}

TEST(SceneBehaviours, RandomPicksCarveAndOneShots) {
  Street s;
  // Empty lists leave their objects alone.
  Object* plain = Object::create("Plain");
  auto* renderer = plain->addComponent<engine::MeshRenderer>();
  plain->addComponent<RandomColor>();
  plain->addComponent<RandomObject>();
  Object* painted = Object::create("Painted");
  auto* paint = painted->addComponent<engine::MeshRenderer>();
  painted->addComponent<RandomColor>()->Colors = {{1, 0, 0, 1}, {0, 0, 1, 1}};
  Object* variants = Object::create("Variants");
  auto* pick = variants->addComponent<RandomObject>();
  std::vector<Object*> kinds = {Object::create("A", variants), Object::create("B", variants), Object::create("C", variants)};
  for (Object* k : kinds) pick->Obj.emplace_back(k);
  auto bent = std::make_shared<engine::Material>();
  auto* carve = Object::create("Carve")->addComponent<RandomCarve>();
  // The null entry has to be passed over without stopping the work on the other material.
  carve->CaveMaterial = {bent, nullptr};
  carve->shader = engine::Shader::find("Unlit/Color");
  carve->offset = {60, -5, 2};
  Object* flash = Object::create("Flash");
  flash->addComponent<Deactivate>();
  s.app.step();

  EXPECT_EQ(renderer->sharedMaterial(), nullptr);  // no colour drawn, no copy made
  const engine::Color c = paint->material()->color;
  EXPECT_TRUE(c == engine::Color(1, 0, 0, 1) || c == engine::Color(0, 0, 1, 1));
  int shown = 0;
  for (size_t i = 0; i < kinds.size(); ++i) {
    shown += kinds[i]->activeSelf();
    // The index kept in randomchoose must be the one child left on; the count below then rules out
    // two children on, or none.
    EXPECT_EQ(kinds[i]->activeSelf(), int(i) == pick->randomchoose);
  }
  EXPECT_EQ(shown, 1);
  // The three offsets fill x, y and z, and w becomes 0. The 80 and 0.4 below are the component's
  // own values, as the test sets neither.
  EXPECT_EQ(bent->getVector("_QOffset"), engine::Vec4(60, -5, 2, 0));
  EXPECT_EQ(bent->getFloat("_Dist"), 80);
  EXPECT_FLOAT_EQ(bent->getFloat("_Insensitive"), 0.4f);
  EXPECT_EQ(bent->shader(), engine::Shader::find("Unlit/Color"));

  EXPECT_TRUE(flash->activeSelf());
  s.app.stepFor(0.52);
  EXPECT_FALSE(flash->activeSelf());
  flash->setActive(true);  // each activation
  s.app.stepFor(0.52);
  EXPECT_FALSE(flash->activeSelf());
}

// ---- sound players ----

PlayAudio* player(const clsAudio& record, bool own, bool active = true) {
  Object* o = Object::create("Fountain");
  o->setActive(false);
  if (own) o->addComponent<engine::AudioSource>()->playOnAwake = false;
  auto* p = o->addComponent<PlayAudio>();
  p->audioClip = record;
  p->useSelfAudioSource = own;
  // Comes last, because activation is what plays the record; the fields above must be filled by
  // then.
  o->setActive(active);
  return p;
}

// The second activation comes 0.04 s after the first and is refused, the third about 0.14 s after
// it and is let through. The first sound is still playing then, which makes the count 2.
TEST(SceneSoundPlayers, TwoActivationsWithinTheGuardPlayOnce) {
  Street s;
  PlayAudio* p = player(street::sound("birds", false, 2), false);
  EXPECT_EQ(s.effectsPlaying(), 1);
  s.app.stepFor(0.04);
  p->obj().setActive(false);
  p->obj().setActive(true);
  EXPECT_EQ(s.effectsPlaying(), 1);
  s.app.stepFor(0.1);
  p->obj().setActive(false);
  p->obj().setActive(true);
  EXPECT_EQ(s.effectsPlaying(), 2);
}

TEST(SceneSoundPlayers, OwnLoopWaitsForEffectsAndARunningRun) {
  Street s;
  // A stored 1 silences effects and 0 allows them, the reverse of what the key's name suggests.
  engine::prefs().setInt("playFx", 1);
  PlayAudio* p = player(street::sound("fountain", true), true);
  engine::AudioSource* own = p->getComponent<engine::AudioSource>();
  EXPECT_EQ(own->clip(), p->audioClip.Clip);  // set up all the same
  EXPECT_TRUE(own->loop());
  EXPECT_FALSE(own->isPlaying());
  s.audio->StartAudio();
  EXPECT_FALSE(own->isPlaying());

  engine::prefs().setInt("playFx", 0);
  s.audio->StartAudio();
  EXPECT_TRUE(own->isPlaying());
  s.audio->StopAllAudio();
  EXPECT_FALSE(own->isPlaying());
  // Effects are allowed by now, so the finished run alone holds the loop back.
  s.runner->isGameOver = true;
  s.audio->StartAudio();
  EXPECT_FALSE(own->isPlaying());

  // Left on disable: no more restarts.
  s.runner->isGameOver = false;
  // Both conditions allow the sound again, so the silence that follows comes from the object being
  // off.
  p->obj().setActive(false);
  s.audio->StartAudio();
  EXPECT_FALSE(own->isPlaying());
}

TEST(SceneSoundPlayers, OneShotIsNotReplayedByARestart) {
  Street s;
  PlayAudio* p = player(street::sound("splash"), true);
  engine::AudioSource* own = p->getComponent<engine::AudioSource>();
  EXPECT_TRUE(own->isPlaying());
  EXPECT_EQ(own->clip(), nullptr);  // a one-shot beside the source's own sound
  s.app.stepFor(0.3);
  EXPECT_FALSE(own->isPlaying());
  s.audio->StartAudio();
  EXPECT_FALSE(own->isPlaying());
}

TEST(SceneSoundPlayers, MusicStartsLaterAndAnEmptyRecordFadesItOut) {
  Street s;
  engine::AudioSource* music = s.audio->SoundAudio.get();
  Object* o = Object::create("Music");
  clsAudio tune = street::sound("tune", true);
  tune.Clip = engine::AudioClip::create("tune", 44100 * 20);
  o->addComponent<BackGroundMusic>()->Music = tune;
  s.app.stepFor(0.16);
  EXPECT_FALSE(music->isPlaying());
  s.app.stepFor(0.1);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(music->clip(), tune.Clip);

  // A record without a clip asks for silence. The volume is already below 1 after 0.3 s, and by
  // 2.3 s the source has stopped.
  Object::create("Silence")->addComponent<BackGroundMusic>();
  s.app.stepFor(0.3);
  EXPECT_LT(music->volume(), 1);
  s.app.stepFor(2);
  EXPECT_FALSE(music->isPlaying());
}

TEST(SceneSoundPlayers, BabyIntroSoundsAfterHalfASecondWhileDrifting) {
  Street s;
  Object* o = Object::create("Baby");
  auto* baby = o->addComponent<BabyIntro>();
  baby->Sound = street::sound("giggle");
  baby->moveSpeed = Vec3(0, 0, 2);
  s.app.stepFor(0.4);
  // -1 means that there is no entry for the sound yet; the positive value later shows that it was
  // played between 0.4 and 0.6 s.
  EXPECT_EQ(s.guardOf("giggle"), -1);
  s.app.stepFor(0.2);
  EXPECT_GT(s.guardOf("giggle"), 0);
  // The drift runs from the start and does not wait for the sound: 2 a second for 0.6 s is 1.2,
  // and the tolerance of 0.05 covers one frame's 0.04.
  EXPECT_NEAR(o->position().z, 2 * 0.6f, 0.05f);
}

}  // namespace
