// Scenery on its own: the fish's first wait over seeds, the caustics' choice by processors,
// and a crash puff removed at the check after its particles are gone.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/core/Object.hpp"
#include "engine/platform/Device.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/QualitySettings.hpp"
#include "engine/render/Texture.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "minigames/boat/PWLTScenery.hpp"

using engine::Object;

namespace {

// Components are built on bare objects in a headless app and stepped by hand, without the boat
// scene. The fish test starts a new app per seed and gathers the first waits in a set, which shows
// that the lower limit of 3 can be drawn and the upper limit of 6 can't. The other two tests set
// up their component, step past a known moment and look at what changed.
TEST(BoatScenery, TheFirstFishMayComeAfterThreeFourOrFiveSecondsNeverSix) {
  std::set<int> waits;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    engine::testing::HeadlessOptions options;
    options.seed = seed;
    engine::testing::HeadlessApp h(options);
    auto* fish = Object::create("FishSpawnManager")->addComponent<PWLTFISHSpawnManager>();
    fish->minumumwaittime = 3;
    fish->maximalwaittime = 6;
    h.step();
    waits.insert(int(fish->currentwaittime));
  }
  EXPECT_EQ(waits, (std::set<int>{3, 4, 5}));
}

TEST(BoatScenery, CausticsNeedMoreThanTwoProcessors) {
  for (const int processors : {2, 4}) {
    SCOPED_TRACE(processors);
    engine::testing::HeadlessApp h;
    h.app().service<engine::Device>().info().processorCount = processors;
    // Twice the limit set below, so memory never decides and only the processor count differs
    // between the cases.
    h.app().service<engine::Device>().info().graphicsMemoryMB = 512;
    Object* o = Object::create("Caustics");
    auto* c = o->addComponent<PWLTCaustics>();
    c->MaterialToAffect = std::make_shared<engine::Material>();
    c->CookieBatch = {std::make_shared<engine::Texture>(4, 4), std::make_shared<engine::Texture>(4, 4)};
    c->memorylimit = 256;
    c->LowLevelID = 1;
    c->HighLevelID = 4;
    h.step();
    h.step();
    const bool on = processors > 2;
    EXPECT_EQ(engine::QualitySettings::getQualityLevel(), on ? 4 : 1);
    EXPECT_EQ(o->activeSelf(), on);
    if (!on) continue;
    EXPECT_EQ(c->MaterialToAffect->getTexture("_ShadowTex"), c->CookieBatch[0]);
    // Just over a third of a second, enough for one change to the second texture.
    h.stepFor(1.0 / 3.0 + 0.01);
    EXPECT_EQ(c->MaterialToAffect->getTexture("_ShadowTex"), c->CookieBatch[1]);
  }
}

TEST(BoatScenery, AFinishedPuffGoesAtTheNextHalfSecondCheck) {
  engine::testing::HeadlessApp h;
  Object* o = Object::create("Puff");
  auto* ps = o->addComponent<engine::ParticleSystem>();
  ps->loop = false;
  ps->duration = 0.1f;
  ps->startLifetime = 0.6f;
  // With no steady rate and no loop, the burst of five is all there is, and it is gone after its
  // 0.6 s lifetime.
  ps->rateOverTime = 0.0f;
  ps->bursts = {{0.0f, 5}};
  o->addComponent<PWLTAutoDestructShuriken>();
  // The handle turns false once the object is destroyed, where the raw pointer would dangle.
  engine::Handle<Object> puff = o;
  h.stepFor(0.55);  // first check at 0.5 s: particles still alive
  EXPECT_TRUE(puff);
  h.stepFor(0.4);   // they die at 0.6 s; the check at 1.0 s has not come yet
  EXPECT_TRUE(puff);
  // Brings the total to 1.05 s, just past the second check.
  h.stepFor(0.1);
  EXPECT_FALSE(puff);
}

}  // namespace
