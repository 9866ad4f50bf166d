// The street's props: touch effects, manholes, random groups, pooled props and the city's
// intro picker.
#include <gtest/gtest.h>

#include <memory>

#include "StreetFixture.hpp"
#include "engine/anim/Animation.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "runner/ActivateAnimation.hpp"
#include "runner/ActivateIntro.hpp"
#include "runner/ActivateManhole.hpp"
#include "runner/ActivateRandomItem.hpp"
#include "runner/AddRandomItems.hpp"
#include "runner/AddToPool.hpp"
#include "runner/GroupPoint.hpp"
#include "runner/LevelManager.hpp"

namespace {

using engine::Object;
using engine::Vec3;
using street::Street;

// Returns the object already inactive, so a later activeSelf() of true shows that something
// switched it on. IntroOfTheCity also uses it to fill in a component's fields before the first
// activation.
Object* hidden(const char* name, Object* parent = nullptr) {
  Object* o = Object::create(name, parent);
  o->setActive(false);
  return o;
}

// With playOnAwake off, isPlaying() turns true only when something starts the system explicitly.
engine::ParticleSystem* particles(Object* o) {
  auto* ps = o->addComponent<engine::ParticleSystem>();
  ps->playOnAwake = false;
  return ps;
}

TEST(TrackProps, TouchHidesLitterAndOnlyTheRunnerStartsTheEffect) {
  Street s;
  Object* can = Object::create("TrashCan");
  auto* box = can->addComponent<engine::BoxCollider>();
  auto* anm = can->addComponent<engine::Animation>();
  anm->setEnabled(false);
  auto* act = can->addComponent<ActivateAnimation>();
  act->anm = anm;
  Object* litter = Object::create("Litter");
  act->OtherTrash = litter;
  Object* puff = hidden("Puff");
  engine::ParticleSystem* ps = particles(puff);
  act->partical = puff;
  s.app.step();

  Object* car = Street::body("Car", "Obstacles", Vec3(0, 0, 0), Vec3(1, 1, 1));
  s.app.step();  // a car's touch
  EXPECT_FALSE(litter->activeSelf());
  EXPECT_FALSE(anm->enabled());
  // Well beyond the 0.05 s delay of the puff, so an effect started by the car would have shown by
  // now.
  s.app.stepFor(0.2);
  EXPECT_FALSE(puff->activeSelf());

  // Puts the litter back and takes the car away, so that hiding it again can only come from the
  // new body.
  litter->setActive(true);
  car->setActive(false);
  Object* player = Street::body("Toucher", "Player", Vec3(0, 0, 0), Vec3(1, 1, 1));
  s.app.step();
  EXPECT_FALSE(litter->activeSelf());
  EXPECT_TRUE(anm->enabled());
  EXPECT_FALSE(puff->activeSelf());  // 0.05 s later
  s.app.stepFor(0.06);
  EXPECT_TRUE(puff->activeSelf());
  EXPECT_TRUE(ps->isPlaying());
  (void)box;
  (void)player;
}

struct Manhole {
  Object* root = nullptr;
  ActivateManhole* hole = nullptr;
  Object* shown = nullptr;
  engine::ParticleSystem* steam = nullptr;
  engine::Animation* lid = nullptr;
  engine::Animator* machine = nullptr;
};

// Builds one closed manhole at `z`. The component's fields are filled after it is added to an
// active object, so callers must run no frame until this returns. `machine` stays null without a
// state machine.
Manhole manhole(float z, bool withMachine, bool randomize = false) {
  Manhole m;
  m.root = Object::create("Manhole");
  m.root->setPosition(Vec3(0, 0, z));
  if (withMachine) {
    auto c = std::make_shared<engine::AnimatorController>();
    c->addParameter({"Play", engine::AnimatorParameterType::Trigger});
    c->addState({.name = "Closed", .length = 1, .loop = true});
    m.machine = Object::create("Cover", m.root)->addComponent<engine::Animator>();
    m.machine->setController(c);
  }
  m.lid = m.root->addComponent<engine::Animation>();
  m.lid->playAutomatically = false;
  auto open = std::make_shared<engine::AnimationClip>("Open");
  open->setLength(1);
  m.lid->addClip(open);
  m.lid->clip = open;
  m.steam = particles(Object::create("Steam", m.root));
  m.shown = hidden("Splash", m.root);
  m.hole = m.root->addComponent<ActivateManhole>();
  m.hole->EnableObjects = {m.shown};
  m.hole->_ps = {m.steam};
  m.hole->am = m.lid;
  m.hole->Sound = street::sound("manhole");
  m.hole->isRandomize = randomize;
  return m;
}

TEST(TrackProps, ManholeOpensOnceWhenTheRunnerComesNear) {
  for (bool withMachine : {true, false}) {
    SCOPED_TRACE(withMachine ? "with a state machine" : "without");
    Street s;
    Manhole m = manhole(20, withMachine);
    s.app.stepFor(0.2);
    EXPECT_FALSE(m.shown->activeSelf());
    // 4.5 short of the manhole at 20 is near enough to open it.
    s.runnerAt(15.5f);
    s.app.step();
    EXPECT_TRUE(m.hole->isFinishAction);
    EXPECT_TRUE(m.shown->activeSelf());
    EXPECT_TRUE(m.steam->isPlaying());
    EXPECT_TRUE(m.lid->isPlaying());
    // guardOf gives -1 for a sound never played, so this expects the sound with the state machine
    // and silence without it.
    EXPECT_EQ(s.guardOf("manhole") > 0, withMachine);
    // Armed again by its next activation: particles and animation stopped.
    m.root->setActive(false);
    // No frame runs before the checks, so the reset has to happen within the activation itself.
    // The runner still stands in range, and a frame here could open the manhole again.
    m.root->setActive(true);
    EXPECT_FALSE(m.hole->isFinishAction);
    EXPECT_FALSE(m.steam->isPlaying());
    EXPECT_FALSE(m.lid->isPlaying());
  }
}

TEST(TrackProps, RandomManholeDrawsAgainOnReuse) {
  Street s;
  // Level with the manhole, so the first frame after every activation is already in range and
  // makes the draw.
  s.runnerAt(20);
  Manhole m = manhole(20, false, true);
  int opened = 0;
  constexpr int kUses = 40;
  for (int i = 0; i < kUses; ++i) {
    // An earlier opening leaves the splash active, so it is hidden by hand. Otherwise a use that
    // stays closed would be counted as opened.
    m.shown->setActive(false);
    m.root->setActive(false);
    m.root->setActive(true);
    s.app.step();
    // Set whether the draw opens the manhole or not: one draw uses up the activation.
    EXPECT_TRUE(m.hole->isFinishAction);
    opened += m.shown->activeSelf();
    s.app.step();  // a closed one stays closed until its next use
  }
  // Accepts 9 to 31 openings in 40 uses. An even draw would average 20 with a deviation of about
  // 3.2, so a chance failure is rare.
  EXPECT_GT(opened, 8);
  EXPECT_LT(opened, kUses - 8);
}

TEST(TrackProps, RandomItemShowsOneEachActivation) {
  Street s;
  Object* group = Object::create("Group");
  std::vector<Object*> items;
  auto* pick = group->addComponent<ActivateRandomItem>();
  s.app.step();  // an empty group shows nothing
  for (const char* n : {"A", "B", "C"}) items.push_back(Object::create(n, group));
  for (Object* o : items) pick->SubItems.emplace_back(o);
  bool seen[3] = {};
  // With an even draw, one given item stays unseen through 30 activations with a chance of
  // (2/3)^30, about 5 in a million.
  for (int i = 0; i < 30; ++i) {
    group->setActive(false);
    group->setActive(true);
    int shown = 0;
    for (int k = 0; k < 3; ++k) {
      shown += items[k]->activeSelf();
      seen[k] |= items[k]->activeSelf();
    }
    EXPECT_EQ(shown, 1);
  }
  EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

TEST(TrackProps, PooledPropReturnsWholeOncePastDistance) {
  Street s;
  Object* block = Object::create("Block");
  Object* can = Object::create("TrashCan", block);
  can->setTag("TrashCan");
  can->setPosition(Vec3(0, 0, 10));
  can->addComponent<engine::BoxCollider>();
  auto* source = can->addComponent<engine::AudioSource>();
  source->setClip(street::sound("rattle").Clip);
  // The clip lasts 0.1 s. Without looping it would run out during the 0.2 s wait below, and the
  // final isPlaying() check would prove nothing.
  source->setLoop(true);
  Object* lid = hidden("Lid", can);
  auto* pool = can->addComponent<AddToPool>();
  // The empty handle stands for a destroyed or unset entry, which pooling has to skip. The lid
  // starts hidden, so finding it active shows that the prop was made whole.
  pool->EnableObjects = {lid, engine::Handle<Object>()};
  // 15 - 10 = 5 keeps the can on the street; 15.01 below is the first step past the limit.
  s.runnerAt(15);  // exactly Distance past
  s.app.step();
  source->play();
  s.app.stepFor(0.2);
  EXPECT_TRUE(can->activeSelf());
  EXPECT_FALSE(s.pooled(can));
  s.runnerAt(15.01f);
  s.app.step();
  EXPECT_FALSE(can->activeSelf());
  EXPECT_TRUE(s.pooled(can));
  EXPECT_EQ(can->parent(), nullptr);
  EXPECT_TRUE(lid->activeSelf());
  EXPECT_FALSE(source->isPlaying());
}

TEST(TrackProps, TrashCanHitByTheRunnerStays) {
  Street s;
  // The hit is handed straight to the runner's handler, so the opening chase has to be over before
  // it.
  s.app.stepFor(s.runner->PoliceCatchDuration + 0.1);  // past the opening chase
  Object* block = Object::create("Block");
  Object* can = Object::create("TrashCan", block);
  can->setTag("TrashCan");
  can->setPosition(Vec3(0, 0, 10));
  auto* box = can->addComponent<engine::BoxCollider>();
  auto* pool = can->addComponent<AddToPool>();
  s.runner->HandelOnCollistion(*box, false);
  EXPECT_FALSE(pool->enabled());
  // 90 past the can, far beyond the distance that pools an untouched one; the disabled AddToPool
  // is what keeps it here.
  s.runnerAt(100);
  s.app.stepFor(0.2);
  EXPECT_TRUE(can->activeSelf());
  EXPECT_EQ(can->parent(), block);
  EXPECT_FALSE(s.pooled(can));
}

TEST(TrackProps, IntroOfTheCity) {
  struct Case {
    int stored;
    int drawn;  // the track builder's city (-1 outside endless runs)
    int shown;  // 0 normal, 1 China, 2 Italy, -1 none
  };
  // A stored city decides alone: 5 has no intro and shows none, although the builder says 1. Only
  // a stored -1 falls back to the builder's city, and -1 in both shows nothing.
  const Case cases[] = {{0, -1, 0}, {1, -1, 1}, {2, -1, 2}, {5, 1, -1}, {-1, 2, 2}, {-1, 0, 0}, {-1, -1, -1}};
  for (const Case& c : cases) {
    // Gives each case its own number, for example 51 for {5, 1} and -8 for {-1, 2}.
    SCOPED_TRACE(c.stored * 10 + c.drawn);
    Street s;
    engine::prefs().setInt("CityID", c.stored);
    // The builder stays inactive and serves only to supply CityID through Instance.
    Object* trackObj = hidden("Track");
    auto* track = trackObj->addComponent<LevelManager>();
    LevelManager::Instance = track;
    track->CityID = c.drawn;
    Object* root = hidden("IntroRoot");
    Object* intros[3] = {Object::create("Normal", root), Object::create("China", root), Object::create("Italy", root)};
    auto* pick = root->addComponent<ActivateIntro>();
    pick->NormalIntro = intros[0];
    pick->ChinaIntro = intros[1];
    pick->ItalyIntro = intros[2];
    root->setActive(true);
    if (c.stored == -1) {
      for (Object* o : intros) EXPECT_FALSE(o->activeSelf());  // one frame time later
      s.app.step();
      s.app.step();
    }
    // A `shown` of -1 matches no index, so all three intros must then be hidden.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(intros[k]->activeSelf(), k == c.shown) << k;
  }
}

TEST(TrackProps, RandomItemsFillEverySpawnPoint) {
  Street s;
  Object* block = Object::create("Block");
  std::vector<GroupPoint*> points;
  for (float z : {5.0f, 25.0f}) {
    Object* p = Object::create("GroupPoint", block);
    p->setPosition(Vec3(0, 0, z));
    points.push_back(p->addComponent<GroupPoint>());
    Object::create("Old", p);
  }
  auto* filler = block->addComponent<AddRandomItems>();
  s.app.step();
  // Whichever entry is drawn, the result must be a Cone, because empty templates are dropped from
  // the list before one is used.
  points[0]->Obsticals = {engine::Template{}, engine::Template{"Cone", [](Object&) {}}};
  // Nothing usable is left here, yet the "Old" child must still go, so the point ends up bare.
  points[1]->Obsticals = {engine::Template{}};
  filler->AddItmesAndObsticals();
  ASSERT_EQ(points[0]->obj().childCount(), 1u);
  EXPECT_EQ(points[0]->obj().child(0)->name(), "Cone(Clone)");
  EXPECT_EQ(points[0]->obj().child(0)->position(), Vec3(0, 0, 5));
  EXPECT_EQ(points[0]->Obsticals.size(), 1u);  // the empty entry is gone
  EXPECT_EQ(points[1]->obj().childCount(), 0u);
}

}  // namespace
