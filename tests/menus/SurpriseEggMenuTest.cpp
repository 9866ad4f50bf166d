// The surprise-egg menu: the permutation of skins over slots, the eggs' dressing and hiding,
// the all-opened check, the tap's ad request and its answer, and the egg music.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Primitives.hpp"
#include "engine/render/Texture.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "menus/EggAudio.hpp"
#include "menus/EggSelection.hpp"
#include "menus/LoadSurpriseEgg.hpp"
#include "tests/support/FakeAdService.hpp"

namespace {

using engine::Object;
using engine::testing::FakeAdService;
using engine::testing::HeadlessApp;

constexpr int kEggs = LoadSurpriseEgg::kEggs;

// Tests pass -1 as the fallback where 0 is a valid skin, so that a missing key is not taken for
// skin 0.
int pref(const std::string& key, int fallback = 0) { return engine::prefs().getInt(key, fallback); }

std::shared_ptr<engine::Texture> skinTexture(int id) {
  auto t = std::make_shared<engine::Texture>(2, 2);
  // The name carries the id, and skinOf() compares names to tell which skin an egg wears.
  t->name = "skin " + std::to_string(id);
  return t;
}

struct Menu {
  HeadlessApp h;
  LoadSurpriseEgg* lse = nullptr;
  std::array<EggSelection*, kEggs> eggs{};
  // Handles rather than plain pointers: they turn null once an object is gone, while the pointers
  // in eggs would dangle after a scene change.
  std::array<engine::Handle<Object>, kEggs> eggObjects{};

  Menu() {
    for (const char* name : {"EggMainmenue", "GameEgg", "MainMenue"})
      h.scenes().registerScene(name, h.scenes().sceneCountInBuildSettings(), [] {});
    // Loaded before anything is built, because a scene change removes the old scene's objects; a
    // test that loads the menu again must call build() again.
    h.scenes().loadScene("EggMainmenue");
    h.step();
  }
  // The menu as the scene builds it: the skins first, then the eggs under the root.
  void build(bool withSkins = true) {
    // The eggs have not started when this returns. A test must step once before it reads their
    // index or skin, and prefs meant to steer the start must be set before that step.
    lse = Object::create("LoadSurpriseEgg")->addComponent<LoadSurpriseEgg>();
    lse->isMain = true;
    if (withSkins)
      for (int id = 0; id < kEggs; ++id) lse->Skins.push_back({id, skinTexture(id), {}});
    Object* root = Object::create("EggesRoot");
    lse->EggesRoot = root;
    for (int slot = 0; slot < kEggs; ++slot) {
      Object* egg = engine::createPrimitive(engine::PrimitiveType::Sphere);
      egg->setParent(root, false);
      eggs[size_t(slot)] = egg->addComponent<EggSelection>();
      // Starts as the slot number; when the egg starts it is replaced by the id of the skin drawn
      // for that slot, provided the skin is known.
      eggs[size_t(slot)]->index = slot;
      eggs[size_t(slot)]->LSE = lse;
      eggObjects[size_t(slot)] = egg;
    }
  }
  std::string skinOf(int slot) const {
    auto tex = eggObjects[size_t(slot)]->getComponent<engine::MeshRenderer>()->material()->getTexture("_MainTex");
    // An egg that was never dressed has no texture and reads as an empty name.
    return tex ? tex->name : "";
  }
};

TEST(SurpriseEggMenuTest, DrawsArePermutationsThatResetTheFlagsAndSpreadEvenly) {
  Menu m;
  m.build();
  m.h.step();
  std::array<std::array<int, kEggs>, kEggs> landed{};
  constexpr int kDraws = 2000;
  for (int draw = 0; draw < kDraws; ++draw) {
    // All flags are set before each draw, so the zeros found below must come from ReloadAllEggs().
    for (int skin = 0; skin < kEggs; ++skin) engine::prefs().setInt(LoadSurpriseEgg::openedKey(skin), 1);
    m.lse->ReloadAllEggs();
    std::set<int> seen;
    for (int slot = 0; slot < kEggs; ++slot) {
      const int skin = pref(LoadSurpriseEgg::slotKey(slot), -1);
      ASSERT_GE(skin, 0);
      ASSERT_LT(skin, kEggs);
      seen.insert(skin);
      ++landed[size_t(slot)][size_t(skin)];
      EXPECT_EQ(pref(LoadSurpriseEgg::openedKey(slot)), 0);
    }
    // Each value is in range and as many different ones were seen as there are slots, so no skin
    // is missing either.
    ASSERT_EQ(seen.size(), size_t(kEggs)) << "a skin given to two slots";
  }
  // 80 expected per pair; far outside what chance gives.
  for (const auto& slot : landed)
    for (int count : slot) {
      // The 80 is 2000 draws over 25 skins. The standard deviation is the root of 2000 x 0.04 x
      // 0.96, about 8.8, so 40 lies over four and a half of them below and 130 more than five
      // above. A shuffle that favours some slots would leave this band.
      EXPECT_GT(count, 40);
      EXPECT_LT(count, 130);
    }
}

TEST(SurpriseEggMenuTest, TheFirstVisitDrawsBeforeTheEggsDressAndOpenedEggsStayHiddenNextVisit) {
  Menu m;
  m.build();
  m.h.step();
  EXPECT_EQ(pref("isFirstLoaded"), 1);
  std::array<int, kEggs> skins{};
  for (int slot = 0; slot < kEggs; ++slot) {
    skins[size_t(slot)] = pref(LoadSurpriseEgg::slotKey(slot), -1);
    // Fails if the eggs start before the draw is stored, as they would then find no skin for their
    // slot.
    EXPECT_EQ(m.eggs[size_t(slot)]->index, skins[size_t(slot)]);
    EXPECT_EQ(m.skinOf(slot), "skin " + std::to_string(skins[size_t(slot)]));
  }

  // Open the egg of slot 7 (no ad service: at once).
  const int opened = skins[7];
  m.eggs[7]->onMouseDown();
  EXPECT_EQ(pref("SkinIndex"), opened);
  // The opened flag belongs to the skin, not the slot: if slot 7 holds skin 3, the flag of skin 3
  // is set. The next visit must look up the slot's skin first to know which egg to hide.
  EXPECT_EQ(pref(LoadSurpriseEgg::openedKey(opened)), 1);
  m.h.step();
  EXPECT_EQ(m.h.scenes().activeScene().name, "GameEgg");

  m.h.scenes().loadScene("EggMainmenue");
  m.h.step();
  // The load removed the first set of eggs. This second set knows of the opened one through prefs
  // alone.
  m.build();
  m.h.steps(3);
  for (int slot = 0; slot < kEggs; ++slot) {
    EXPECT_EQ(pref(LoadSurpriseEgg::slotKey(slot)), skins[size_t(slot)]) << "no new draw";
    // Slot 7 stays empty instead of being filled with another skin.
    EXPECT_EQ(m.eggObjects[size_t(slot)]->activeSelf(), slot != 7) << slot;
    if (slot != 7) EXPECT_EQ(m.skinOf(slot), "skin " + std::to_string(skins[size_t(slot)]));
  }
}

TEST(SurpriseEggMenuTest, WithAllOpenedEveryEggShowsAgainAFrameAfterStartWithFreshFlags) {
  Menu m;
  engine::prefs().setInt("isFirstLoaded", 1);
  for (int i = 0; i < kEggs; ++i) {
    // Reversed, so slot 0 holds skin 24 and slot 24 skin 0. Apart from the middle slot 12, index
    // and slot differ, and an egg that kept its slot number would be noticed.
    engine::prefs().setInt(LoadSurpriseEgg::slotKey(i), kEggs - 1 - i);
    engine::prefs().setInt(LoadSurpriseEgg::openedKey(i), 1);
  }
  m.build();
  m.h.step();
  // After the first step every egg has hidden itself, because its skin counts as opened; the check
  // that brings them back runs later. Checking and clearing the flags before the eggs start would
  // break this order.
  for (const auto& egg : m.eggObjects) EXPECT_FALSE(egg->activeSelf());
  m.h.steps(2);
  for (int i = 0; i < kEggs; ++i) {
    EXPECT_TRUE(m.eggObjects[size_t(i)]->activeSelf());
    EXPECT_EQ(pref(LoadSurpriseEgg::openedKey(i)), 0);
    // The eggs keep the skins they took when they started.
    EXPECT_EQ(m.eggs[size_t(i)]->index, kEggs - 1 - i);
  }
}

TEST(SurpriseEggMenuTest, ASlotWithoutAKnownSkinKeepsItsLookAndSlotNumber) {
  Menu m;
  engine::prefs().setInt("isFirstLoaded", 1);
  // Slot 3 names skin 99, while the ids run from 0 to 24. The lookup must come back empty without
  // upsetting the other slots.
  for (int i = 0; i < kEggs; ++i) engine::prefs().setInt(LoadSurpriseEgg::slotKey(i), i == 3 ? 99 : i);
  m.build();
  m.h.step();
  EXPECT_EQ(m.eggs[3]->index, 3);
  EXPECT_EQ(m.skinOf(3), "");
  EXPECT_EQ(m.skinOf(4), "skin 4");
}

TEST(SurpriseEggMenuTest, TheTapAsksForAnInstantAdAndOpensTheEggInItsAnswer) {
  Menu m;
  FakeAdService* ads = FakeAdService::create();
  m.build();
  m.h.step();
  // Read after the step, when index already holds the skin's id.
  const int skin = m.eggs[12]->index;
  m.eggs[12]->onMouseDown();
  ASSERT_EQ(ads->requests.size(), 1u);
  EXPECT_EQ(ads->requests[0].method, "QuorzelShowVideoAdInstant");
  // The answer is addressed to the egg that was tapped, which has to exist until the ad is over.
  EXPECT_EQ(ads->requests[0].sender.get(), m.eggObjects[12].get());
  m.h.steps(2);
  EXPECT_EQ(m.h.scenes().activeScene().name, "EggMainmenue");
  // Neither the scene nor the flag may change while the ad is pending, or an egg would be used up
  // without having been opened.
  EXPECT_EQ(pref(LoadSurpriseEgg::openedKey(skin)), 0);
  // A negative answer opens the egg just the same.
  EXPECT_TRUE(ads->answer(false));
  EXPECT_EQ(pref("SkinIndex"), skin);
  EXPECT_EQ(pref(LoadSurpriseEgg::openedKey(skin)), 1);
  m.h.step();
  EXPECT_EQ(m.h.scenes().activeScene().name, "GameEgg");
}

TEST(SurpriseEggMenuTest, TheOpeningSceneDressesBothShellsWithTheChosenSkin) {
  Menu m;
  engine::prefs().setInt("SkinIndex", 6);
  Object* a = engine::createPrimitive(engine::PrimitiveType::Sphere);
  Object* b = engine::createPrimitive(engine::PrimitiveType::Sphere);
  // The same component as in the menu, but without isMain and without eggs: it takes the skin from
  // SkinIndex, which the tapped egg stored, and puts it on obj1 and obj2.
  auto* lse = Object::create("LoadSurpriseEgg")->addComponent<LoadSurpriseEgg>();
  for (int id = 0; id < kEggs; ++id) lse->Skins.push_back({id, skinTexture(id), {}});
  lse->obj1 = a;
  lse->obj2 = b;
  m.h.step();
  for (Object* o : {a, b})
    EXPECT_EQ(o->getComponent<engine::MeshRenderer>()->material()->getTexture("_MainTex")->name, "skin 6");
  EXPECT_EQ(LoadSurpriseEgg::Instance.get(), lse);
}

engine::AudioSource* music(const char* name) {
  Object* o = Object::create(name);
  auto* source = o->addComponent<engine::AudioSource>();
  // With this off, the music can only be playing because EggAudio started it. That component is
  // added last, when the source already has its clip.
  source->playOnAwake = false;
  source->setLoop(true);
  source->setClip(engine::AudioClip::tone("tune", 440, 1));
  o->addComponent<EggAudio>();
  return source;
}

TEST(SurpriseEggMenuTest, TheMusicIsSingleFollowsTheMuteAndLeavesWithTheEggScenes) {
  Menu m;
  engine::AudioSource* first = music("EggAudio");
  m.h.step();
  EXPECT_TRUE(first->isPlaying());
  // The handle is what the test checks after each load; the plain pointer first could dangle once
  // the object is gone.
  const engine::Handle<Object> kept(first->object());

  m.h.scenes().loadScene("GameEgg");
  m.h.step();
  // Survives the change from one egg scene to the other, so the tune is not cut off.
  ASSERT_TRUE(kept.get());
  engine::AudioSource* second = music("EggAudio");
  const engine::Handle<Object> copy(second->object());
  m.h.steps(2);
  EXPECT_FALSE(copy.get()) << "the second one goes";
  ASSERT_TRUE(kept.get());
  // Also counts inactive objects, so a second one that was merely switched off would be found.
  EXPECT_EQ(engine::findObjectsOfType<EggAudio>(true).size(), 1u);

  m.h.scenes().loadScene("MainMenue");
  m.h.steps(2);
  // Outside the egg scenes the object must go by itself, although it outlived the earlier load.
  EXPECT_FALSE(kept.get());

  // The value 1 means silence here, the reverse of what the key suggests. It is set before the new
  // object starts.
  engine::prefs().setInt("playSound", 1);
  m.h.scenes().loadScene("EggMainmenue");
  m.h.step();
  engine::AudioSource* muted = music("EggAudio");
  m.h.step();
  EXPECT_FALSE(muted->isPlaying());
}

}  // namespace
