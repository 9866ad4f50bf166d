// The surprise eggs' road through the game's own scenes, played from the committed script:
// the menu's egg entry, an egg, both foil layers rubbed off, tap, slice, pinch, the prize, then
// back to the eggs (the opened one gone) and to the menu.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/InputScript.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "engine/ui/UiServices.hpp"
#include "menus/LoadSurpriseEgg.hpp"
#include "runner/ShopData.hpp"
#include "scenes/BuildList.hpp"

namespace {

using engine::Object;

// Plays a stored input script through the menu and egg scenes with a fixed seed and watches, frame
// by frame, which scenes load and what is active. wallet() joins six ShopData counts into one
// string, so comparing it before and after shows a prize in any of them.
std::string wallet() {
  return std::to_string(ShopData::CoinsInHand) + " " + std::to_string(ShopData::MagnetInHjand) + " " +
         std::to_string(ShopData::KartInHand) + " " + std::to_string(ShopData::SupperPowerInHand) + " " +
         std::to_string(ShopData::JetInHand) + " " + std::to_string(ShopData::JumpShoueInHand);
}

TEST(EggRoadTest, TheScriptOpensAnEggPaysItsPrizeAndTheEggIsGoneNextVisit) {
  engine::testing::HeadlessApp h({.seed = 7});
  engine::installUiServices(h.app());
  scenes::registerBuildList(h.scenes());
  std::vector<std::string> passed;
  h.scenes().sceneLoaded.add(&passed, [&](const engine::SceneInfo& s) { passed.push_back(s.name); });
  h.scenes().loadScene("MainMenue");
  h.step();
  const std::string before = wallet();

  std::ifstream file(WD_RUNS "/eggs.txt");
  std::stringstream text;
  text << file.rdbuf();
  std::string error;
  auto script = engine::InputScript::parse(text.str(), &error);
  ASSERT_TRUE(script) << error;
  engine::Input::get().play(*script);

  bool sawPrize = false, sawEggGone = false;
  for (int frame = 0; frame < 1100; ++frame) {
    h.step();
    if (Object* gift = engine::find("Canvas/GiftRoot")) sawPrize = sawPrize || gift->activeInHierarchy();
    // The fourth load is the second visit to the eggs, after menu, eggs and egg game; on the first
    // visit the count is 2. Egg 0 needs the lookup that includes inactive objects, and Egg 1 must
    // turn up in the plain one, so a wholly hidden row can't pass as one hidden egg.
    if (passed.size() == 4 && h.scenes().activeScene().name == "EggMainmenue" && engine::find("EggesRoot")) {
      Object* first = engine::findIncludingInactive("EggesRoot/Egg 0");
      sawEggGone = sawEggGone || (first && !first->activeSelf() && engine::find("EggesRoot/Egg 1"));
    }
  }
  EXPECT_EQ(passed, (std::vector<std::string>{"MainMenue", "EggMainmenue", "GameEgg", "EggMainmenue", "MainMenue"}));
  EXPECT_TRUE(sawPrize);
  EXPECT_TRUE(sawEggGone) << "the opened egg stays hidden";
  // The defaults differ, -1 here and -2 for the slot, so two missing keys can't pass as a match.
  const int skin = engine::prefs().getInt("SkinIndex", -1);
  EXPECT_EQ(skin, engine::prefs().getInt(LoadSurpriseEgg::slotKey(0), -2)) << "the first slot's egg was opened";
  EXPECT_EQ(engine::prefs().getInt(LoadSurpriseEgg::openedKey(skin)), 1);
  EXPECT_NE(wallet(), before) << "the prize is paid";
  // The listener writes into passed, which is destroyed before h because it is declared later, so
  // it is taken off here under the key it was added with.
  h.scenes().sceneLoaded.remove(&passed);
}

}  // namespace
