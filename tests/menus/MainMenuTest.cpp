// The main menu's component in a small menu scene of its own: the bonus of each entry, the
// labels after a wallet event, the music switch and the egg entry's ad.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "engine/ui/Text.hpp"
#include "menus/UIMainmenue.hpp"
#include "runner/AudioManager.hpp"
#include "runner/ShopData.hpp"
#include "tests/support/FakeAdService.hpp"

namespace {

using engine::Object;
using engine::testing::FakeAdService;

// Builds a menu scene around UIMainmenue, presses its entries and compares wallet, prefs, labels
// and active scene with what they should be. Menu registers the scene and opens it; a test that
// has left the scene calls open again, which rebuilds its objects. The accessors look objects up
// afresh because pointers from an earlier load do not outlast it. Wallet and prefs live outside
// the scene, so gains are measured against a value read beforehand.
engine::Text* label(const char* name) { return Object::create(name)->addComponent<engine::Text>(); }

struct Menu {
  // The scene builder captures nothing and runs again on each open, so it reads its two settings
  // from statics. They must be set before the load, and a second Menu overwrites them.
  inline static int activeBonus = 0;
  inline static bool withAds = false;
  engine::testing::HeadlessApp h;
  FakeAdService* ads = nullptr;

  explicit Menu(int bonus, bool fakeAds = false) {
    activeBonus = bonus;
    withAds = fakeAds;
    auto& scenes = h.app().scenes();
    scenes.registerScene("MainMenue", 0, [] {
      Object* sound = Object::create("SoundManager");
      sound->addComponent<AudioManager>();
      for (int i = 0; i < 3; ++i) sound->addComponent<engine::AudioSource>()->playOnAwake = false;
      Object::create("ShopData")->addComponent<ShopData>();
      if (withAds) FakeAdService::create();
      Object* city = Object::create("SelectCity");
      city->setActive(false);
      Object* canvas = Object::create("Menu");
      // The canvas stays off while its fields are wired, since the component fills its labels when
      // it is enabled; switching it on last lets it find the references in place.
      canvas->setActive(false);
      auto* m = canvas->addComponent<UIMainmenue>();
      m->ActiveBonus = activeBonus;
      m->SelectCity = city;
      m->CoinsInHand = label("Coins");
      m->KeysInHand = label("Keys");
      m->RobotsInHand = label("Robots");
      m->BestScore = label("Best");
      m->MuteButton = Object::create("Mute");
      m->UnMuteButton = Object::create("UnMute");
      for (int i = 0; i < 6; ++i) m->Highlights[size_t(i)] = Object::create("Highlight" + std::to_string(i));
      canvas->setActive(true);
    });
    for (const char* name : {"Mewpass", "EggMainmenue", "Brontilwade", "fortuneWheel"})
      scenes.registerScene(name, scenes.sceneCountInBuildSettings(), [] {});
    open();
  }
  void open() {
    h.app().scenes().loadScene("MainMenue");
    h.step();
    h.step();
    // The service is an object of the scene, so each load makes a new one and the old pointer must
    // be replaced.
    ads = withAds ? engine::find("QuorzelVideoAds")->getComponent<FakeAdService>() : nullptr;
  }
  UIMainmenue* menu() { return engine::findObjectOfType<UIMainmenue>(); }
  std::string scene() { return h.app().scenes().activeScene().name; }
  std::string text(const char* name) { return engine::find(name)->getComponent<engine::Text>()->text; }
};

struct EntryCase {
  const char* name;
  void (UIMainmenue::*press)();
  int bonusIndex;     // -1: pays none
  const char* scene;  // loaded after the press; null: stays, the city panel shows
};

// No entry has index 3, so a bonus of 3 pays nothing here; 7 lies past the six highlights and pays
// nothing either.
const EntryCase kEntries[] = {
    {"level", &UIMainmenue::LoadLevelMode, 0, nullptr},
    {"endless", &UIMainmenue::LoadInfinityMode, -1, nullptr},
    {"first person", &UIMainmenue::LoadInfinityFPSMode, 1, nullptr},
    {"crossing", &UIMainmenue::LoadMinigame, 2, "Mewpass"},
    {"eggs", &UIMainmenue::LoadEgg, 4, "EggMainmenue"},
    {"boat", &UIMainmenue::Brontilwade, -1, "Brontilwade"},
    {"wheel", &UIMainmenue::LoadWheel, 5, "fortuneWheel"},
};

TEST(MainMenu, EachEntryPaysTheBonusOnlyAtItsIndexAndGoesWhereItLeads) {
  for (int bonus : {0, 1, 2, 3, 4, 5, 7}) {
    Menu m(bonus);
    for (const EntryCase& e : kEntries) {
      SCOPED_TRACE(std::string(e.name) + " with ActiveBonus " + std::to_string(bonus));
      // Wallet counts carry over from entry to entry, so each gain is measured from here.
      const int coins = ShopData::CoinsInHand, keys = ShopData::KeyInHand;
      (m.menu()->*e.press)();
      (m.menu()->*e.press)();  // every press pays
      // Each press pays 20, so two make 40: with bonus 2 the crossing adds 40, while the eggs, at
      // index 4, add 0.
      EXPECT_EQ(ShopData::CoinsInHand - coins, e.bonusIndex == bonus ? 40 : 0);
      EXPECT_EQ(engine::prefs().getInt("CoinsInHand", 0), ShopData::CoinsInHand);
      EXPECT_EQ(ShopData::KeyInHand, keys);
      if (e.scene) {
        m.h.step();
        EXPECT_EQ(m.scene(), e.scene);
        // The press has left the menu scene, and the next entry needs a live UIMainmenue to press.
        m.open();
      } else {
        EXPECT_TRUE(engine::find("SelectCity")) << "the city panel shows";
        // find passes over inactive objects, so hiding the panel makes the next entry prove that
        // it opens it again.
        engine::find("SelectCity")->setActive(false);
      }
    }
  }
}

TEST(MainMenu, ModeKeysAndTheHighlightOfTheBonus) {
  Menu m(5);
  m.menu()->LoadInfinityFPSMode();
  EXPECT_EQ(engine::prefs().getInt("runplayed", 0), 1);
  EXPECT_EQ(engine::prefs().getInt("IsInfinity", 0), 1);
  EXPECT_EQ(engine::prefs().getInt("IsFirstPersonView", 0), 1);
  m.menu()->LoadLevelMode();
  // The fallback is the opposite of the expected value, so a key that was not stored fails the
  // check instead of passing by default.
  EXPECT_EQ(engine::prefs().getInt("IsInfinity", 1), 0);
  EXPECT_EQ(engine::prefs().getInt("IsFirstPersonView", 1), 0);
  m.menu()->showHighlight();
  for (int i = 0; i < 6; ++i) EXPECT_EQ(m.menu()->Highlights[size_t(i)]->activeSelf(), i == 5) << i;
}

TEST(MainMenu, LabelsFollowTheWalletOneFrameLater) {
  Menu m(3);
  EXPECT_EQ(m.text("Coins"), "Coins: " + std::to_string(ShopData::CoinsInHand));
  EXPECT_EQ(m.text("Keys"), "Lives: " + std::to_string(ShopData::KeyInHand));
  ShopData::Instance->UseCoin(-35);
  const std::string now = "Coins: " + std::to_string(ShopData::CoinsInHand);
  EXPECT_NE(m.text("Coins"), now) << "not in the same frame";
  m.h.step();
  EXPECT_EQ(m.text("Coins"), now);
  ShopData::Instance->UseRobots(-2);
  m.h.step();
  EXPECT_EQ(m.text("Robots"), std::to_string(ShopData::RobotsInHand));
  // The score goes straight into prefs with no wallet event; switching the menu off and on makes
  // it read the key again, with no frame needed.
  engine::prefs().setInt("HigherScore", 321);
  Object& menu = m.menu()->obj();
  menu.setActive(false);
  menu.setActive(true);
  EXPECT_EQ(m.text("Best"), "321");
}

TEST(MainMenu, TheMusicSwitchStoresBothKeys) {
  Menu m(3);
  m.menu()->SetSoundMute();
  EXPECT_EQ(engine::prefs().getInt("playSound", 0), 1);
  EXPECT_EQ(engine::prefs().getInt("playFx", 1), 0);
  // A stored playSound of 1 goes with isMuteSound 1: the key marks silence, not sound.
  EXPECT_EQ(AudioManager::Instance->isMuteSound, 1);
  // The two buttons take turns: one is switched off as the other comes on, and find returns null
  // for the inactive one.
  EXPECT_FALSE(engine::find("Mute"));
  EXPECT_TRUE(engine::find("UnMute"));
  m.menu()->SetSoundEnable();
  EXPECT_EQ(engine::prefs().getInt("playSound", 1), 0);
  EXPECT_EQ(engine::prefs().getInt("playFx", 1), 0);
  EXPECT_TRUE(engine::find("Mute"));
  EXPECT_FALSE(engine::find("UnMute"));
}

TEST(MainMenu, TheEggsLoadInTheAdsAnswerAndAgainOnASecondOne) {
  Menu m(3, true);
  m.menu()->LoadEgg();
  ASSERT_EQ(m.ads->requests.size(), 1u);
  EXPECT_EQ(m.ads->requests[0].method, "QuorzelShowVideoAdInstant");
  EXPECT_EQ(m.ads->requests[0].sender.get(), m.menu()->object());
  m.h.steps(3);
  EXPECT_EQ(m.scene(), "MainMenue") << "only in the answer";
  // False still leads to the eggs: the entry waits for the ad to end, not for it to succeed.
  m.ads->answer(false);
  m.h.step();
  EXPECT_EQ(m.scene(), "EggMainmenue");

  m.open();
  m.menu()->LoadEgg();
  // The handler is called directly here, so two answers can follow one request without going
  // through the service.
  m.menu()->QuorzelVideoAdFinished(true);
  m.menu()->QuorzelVideoAdFinished(true);  // loadpage is kept: the same load again
  m.h.step();
  EXPECT_EQ(m.scene(), "EggMainmenue");
  m.open();
  m.menu()->QuorzelVideoAdFinished(true);
  m.h.step();
  EXPECT_EQ(m.scene(), "MainMenue") << "a fresh menu has no page to load";
}

}  // namespace
