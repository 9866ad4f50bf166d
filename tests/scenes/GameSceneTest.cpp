// The run scene "Game" from the build list, headless: what it is made of, scripted endless
// runs (the runner revived at once when it dies), level 1 won, and the road from the menu.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/InputScript.hpp"
#include "engine/platform/DateTime.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/render/Camera.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiServices.hpp"
#include "menus/GiftBackClick.hpp"
#include "menus/UIGameOverWin.hpp"
#include "menus/WheelGIfts.hpp"
#include "runner/AddToPool.hpp"
#include "runner/AudioManager.hpp"
#include "runner/GUIScript.hpp"
#include "runner/LevelManager.hpp"
#include "runner/MovingForward.hpp"
#include "runner/MyCharacter.hpp"
#include "runner/ShopData.hpp"
#include "scenes/BuildList.hpp"
#include "scenes/RunReport.hpp"

namespace {

using engine::Object;

struct Game {
  engine::testing::HeadlessApp h;

  explicit Game(bool endless, std::uint64_t seed = 7, const char* scene = "Game") : h(options(seed)) {
    engine::installUiServices(h.app());
    scenes::registerBuildList(h.app().scenes());
    engine::prefs().setInt("IsInfinity", endless ? 1 : 0);
    engine::prefs().setInt("CityID", 0);
    h.app().scenes().loadScene(scene);
    h.step();
  }
  static engine::testing::HeadlessOptions options(std::uint64_t seed) {
    engine::testing::HeadlessOptions o;
    o.seed = seed;
    o.frameTime = 0.02;
    return o;
  }
  MyCharacter* runner() const { return MyCharacter::Instance.get(); }
  std::string scene() { return h.app().scenes().activeScene().name; }
};

TEST(GameScene, BuildsWithTheObjectsTheRunFindsByName) {
  engine::LogCapture log;
  Game g(true);
  for (const char* name : {"CharacterControler", "Police", "Main Camera", "Camera FPS", "LevelManager", "BlockList",
                           "ObjectPooling", "SoundManager", "ShopData", "UpdateManager", "LoadMainScene", "ForwardRayPoint",
                           "BabyRoot", "IntroRoot"})
    EXPECT_NE(engine::find(name), nullptr) << name;
  ASSERT_NE(g.runner(), nullptr);
  EXPECT_TRUE(engine::find("CharacterControler")->compareTag("Player"));
  EXPECT_TRUE(engine::find("Main Camera")->compareTag("MainCamera"));
  EXPECT_GE(LevelManager::BlocksInScene.size(), 5u);
  // Hidden until the run needs them.
  ASSERT_NE(g.runner()->GS.get(), nullptr);
  for (const engine::Handle<Object>& hidden :
       {g.runner()->ReviewUIRoot, g.runner()->GiftRoot, g.runner()->WheelRoot, g.runner()->Shield, g.runner()->GS->GameWin})
    EXPECT_FALSE(hidden->activeSelf()) << hidden->name();
  // The intro holds the runner, then it runs down the street.
  g.h.stepFor(10);
  EXPECT_TRUE(g.runner()->StartMovingFromIntro);
  EXPECT_EQ(engine::find("IntroRoot"), nullptr);
  EXPECT_GT(MyCharacter::MetersRun, 20);
  EXPECT_FALSE(log.contains("unknown parameter")) << log.lines().front();
  EXPECT_FALSE(log.contains("unknown state"));
}

struct RunResult {
  int meters = 0;
  int wallet = 0;
  std::vector<std::string> blocks;
  std::vector<int> deaths;
};

// Two minutes of endless run steered by a fixed script of lane changes, jumps and slides; a
// dead runner is revived at once.
RunResult scriptedRun(std::uint64_t seed) {
  Game g(true, seed);
  engine::InputScript script;
  const engine::Key keys[] = {engine::Key::LeftArrow, engine::Key::UpArrow, engine::Key::RightArrow,
                              engine::Key::DownArrow, engine::Key::RightArrow, engine::Key::LeftArrow};
  for (int i = 0; i < 90; ++i) script.pressKey(300 + 65 * i, keys[i % 6]);
  engine::Input::get().play(script);
  RunResult r;
  const int coinsBefore = ShopData::CoinsInHand;
  std::string lastBlock;
  for (int frame = 0; frame < 6000; ++frame) {
    g.h.step();
    MyCharacter* mc = g.runner();
    if (mc && mc->isGameOver) {
      r.deaths.push_back(frame);
      mc->Review();
    }
    if (!LevelManager::BlocksInScene.empty() && LevelManager::BlocksInScene.back()) {
      const std::string name = LevelManager::BlocksInScene.back()->name();
      if (name != lastBlock) r.blocks.push_back(lastBlock = name);
    }
  }
  r.meters = int(MyCharacter::MetersRun);
  r.wallet = ShopData::CoinsInHand - coinsBefore;
  return r;
}

TEST(GameScene, ScriptedEndlessRunsRepeatWithTheSeed) {
  const RunResult a = scriptedRun(7);
  EXPECT_GT(a.meters, 800) << "two minutes at 9 and more";
  EXPECT_GT(a.blocks.size(), 15u) << "the blocks chain";
  EXPECT_GT(a.wallet, 0) << "coins reach the wallet";
  const RunResult b = scriptedRun(7);
  EXPECT_EQ(a.meters, b.meters);
  EXPECT_EQ(a.wallet, b.wallet);
  EXPECT_EQ(a.blocks, b.blocks);
  EXPECT_EQ(a.deaths, b.deaths);
  EXPECT_NE(scriptedRun(8).blocks, a.blocks) << "another seed, another street";
}

TEST(GameScene, Level1IsWonAndTheNextLevelLoads) {
  Game g(false);
  ASSERT_NE(g.runner()->GS.get(), nullptr);
  Object* won = g.runner()->GS->GameWin.get();
  ASSERT_NE(won, nullptr);
  // Home: the gift box, then the prize wheel, then the level-won screen.
  MyCharacter* mc = g.runner();
  ASSERT_TRUE(g.h.stepUntil([&] { return mc->GiftRoot->activeSelf() || mc->WheelRoot->activeSelf(); }, 6000))
      << MyCharacter::MetersRun;
  EXPECT_TRUE(mc->isLevelWin);
  EXPECT_FALSE(mc->isGameOver && !mc->isLevelWin);
  if (mc->GiftRoot->activeSelf()) mc->GiftRoot->getComponentInChildren<GiftBackClick>(true)->BackClick();
  ASSERT_TRUE(g.h.stepUntil([&] { return won->activeSelf() || mc->WheelRoot->activeSelf(); }, 1000));
  if (!won->activeSelf()) mc->WheelRoot->getComponentInChildren<WheelGIfts>(true)->Next();
  ASSERT_TRUE(g.h.stepUntil([&] { return won->activeSelf(); }, 1000));
  EXPECT_EQ(engine::prefs().getInt("Level-1", 0), 1);
  won->getComponent<UIGameOverWin>()->Next();
  ASSERT_TRUE(g.h.stepUntil([&] { return g.runner() && g.runner() != mc; }, 1000));
  EXPECT_EQ(g.scene(), "Game");
  EXPECT_EQ(LevelManager::Instance->CurrentLevelNo, 1);
}

TEST(GameScene, TheStateLineOutsideAndInsideTheRun) {
  Game g(true, 7, "MainMenue");
  EXPECT_EQ(scenes::stateLine().rfind("state scene=MainMenue meters=-1 coins=-1 wallet=", 0), 0u) << scenes::stateLine();
  EXPECT_NE(scenes::stateLine().find(" lane=none over=0"), std::string::npos);
  g.h.app().scenes().loadScene("Game");
  g.h.stepFor(8);
  const std::string line = scenes::stateLine();
  EXPECT_EQ(line.rfind("state scene=Game meters=", 0), 0u) << line;
  EXPECT_EQ(line.find("meters=-1"), std::string::npos) << line;
  EXPECT_NE(line.find(" over=0"), std::string::npos) << line;
}

TEST(GameScene, TheStreetHasDrivingTrafficTrashCansAndMusic) {
  Game g(true);
  bool drove = false, cans = false;
  for (int frame = 0; frame < 3000 && !(drove && cans); ++frame) {
    g.h.step();
    if (g.runner() && g.runner()->isGameOver) g.runner()->Review();
    for (const MovingForward* car : engine::findObjectsOfType<MovingForward>()) drove |= car->isMoveStarted;
    cans |= !engine::findObjectsOfType<AddToPool>().empty();
  }
  EXPECT_TRUE(drove);
  EXPECT_TRUE(cans);
  ASSERT_NE(AudioManager::Instance.get(), nullptr);
  const engine::AudioSource* music = AudioManager::Instance->SoundAudio.get();
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(music->clip()->name(), "street tune");
}

// ---- the road from the launch scene, pressed with taps where the player sees each button ----

// Taps the middle of the active element `path` (through the input, so the UI's hit testing
// decides what is pressed) and steps a few frames.
void tapOn(Game& g, const std::string& path) {
  Object* o = engine::find(path);
  ASSERT_NE(o, nullptr) << path;
  const engine::Rect r = o->getComponent<engine::RectTransform>()->screenRect();
  engine::Input::get().play(engine::InputScript().tap(0, {r.x + r.width / 2, r.y + r.height / 2}));
  g.h.steps(4);
}

// Through the birth-year gate with a grown-up's year in sight, and the consent screen.
void answerTheGate(Game& g) {
  const std::string list = "Quorzel Age Verification/Age Panel/Year List";
  ASSERT_TRUE(g.h.stepUntil([&] { return engine::find(list + "/content") != nullptr; }, 600)) << "the gate shows";
  g.h.steps(2);
  const engine::Rect view = engine::find(list)->getComponent<engine::RectTransform>()->screenRect();
  std::string pick;
  for (int year = engine::DateTime::now().year() - 18; year > 1900 && pick.empty(); --year) {
    Object* row = engine::find(list + "/content/YEAR " + std::to_string(year));
    if (!row) continue;
    const engine::Rect r = row->getComponent<engine::RectTransform>()->screenRect();
    if (r.y >= view.y && r.y + r.height <= view.y + view.height) pick = list + "/content/YEAR " + std::to_string(year);
  }
  ASSERT_FALSE(pick.empty()) << "a grown-up's year in sight";
  tapOn(g, pick);
  tapOn(g, "Quorzel Age Verification/Age Panel/Confirm");
  ASSERT_TRUE(g.h.stepUntil([] { return engine::find("Consent Canvas/Consent Card/Accept") != nullptr; }, 300));
  tapOn(g, "Consent Canvas/Consent Card/Accept/Box");
  tapOn(g, "Consent Canvas/Consent Card/OK");
}

// In the menu: a mode card of the entry strip, then the default city on the city panel. A first
// endless run shows the tutorial before the run; `tutorial` says whether this one should.
void pickModeAndCity(Game& g, const char* mode, bool tutorial) {
  ASSERT_TRUE(g.h.stepUntil([&] { return g.scene() == "MainMenue"; }, 1500)) << g.scene();
  g.h.steps(10);
  tapOn(g, std::string("Menu Canvas/Entries/Content/") + mode);
  ASSERT_NE(engine::find("Menu Canvas/SelectCity"), nullptr) << "the city panel opens";
  tapOn(g, "Menu Canvas/SelectCity/Card/NormalRun");
  bool sawTutorial = false;
  ASSERT_TRUE(g.h.stepUntil(
      [&] {
        sawTutorial |= g.scene() == "howtoplay_run";
        return g.scene() == "Game" && g.runner();
      },
      900))
      << g.scene();
  EXPECT_EQ(sawTutorial, tutorial);
}

TEST(GameScene, FromTheLaunchSceneTapsLeadToARunAndAGameOverToAnotherRun) {
  Game g(false, 7, "PrePostAd");
  ASSERT_NO_FATAL_FAILURE(answerTheGate(g));
  ASSERT_NO_FATAL_FAILURE(pickModeAndCity(g, "InfinityMode", true));
  EXPECT_EQ(engine::prefs().getInt("IsInfinity"), 1);
  EXPECT_EQ(engine::prefs().getInt("IsFirstPersonView"), 0);
  EXPECT_EQ(engine::prefs().getInt("CityID"), 0);
  EXPECT_FALSE(engine::find("Camera FPS")->getComponent<engine::Camera>()->enabled()) << "seen from behind";
  g.h.stepFor(10);
  EXPECT_GT(MyCharacter::MetersRun, 20) << "the cat runs";

  // Straight on until an obstacle stops it, and no revive: the gift or the wheel, then the
  // game-over screen.
  MyCharacter* first = g.runner();
  ASSERT_TRUE(g.h.stepUntil([&] { return first->isGameOver; }, 6000)) << MyCharacter::MetersRun;
  Object* over = engine::findIncludingInactive("Screens/GameOver");
  ASSERT_NE(over, nullptr);
  ASSERT_TRUE(g.h.stepUntil([&] { return first->ReviewUIRoot->activeSelf(); }, 300)) << "the revive screen";
  ASSERT_TRUE(g.h.stepUntil(
      [&] {
        // A gift after a long run: straight on to the wheel, whose countdown leads to the game over.
        if (first->GiftRoot->activeSelf()) first->GiftRoot->getComponent<GiftBackClick>()->BackClick();
        return over->activeSelf();
      },
      1500));
  EXPECT_TRUE(first->isGameOver);
  tapOn(g, "Screens/GameOver/Card/Restart");
  ASSERT_TRUE(g.h.stepUntil([&] { return g.runner() && g.runner() != first; }, 600)) << "Game loads again";
  EXPECT_EQ(g.scene(), "Game");
  g.h.stepFor(8);
  EXPECT_FALSE(g.runner()->isGameOver);
  EXPECT_GT(MyCharacter::MetersRun, 10);
}

TEST(GameScene, TheCatsEyesModeRunsSeenThroughTheFirstPersonCamera) {
  Game g(false, 7, "MainMenue");
  // The card opens once the player has come far: a best run over 1500 m, then the menu again.
  engine::prefs().setInt("HigherScore", 2000);
  g.h.app().scenes().loadScene("MainMenue");
  g.h.step();
  ASSERT_NO_FATAL_FAILURE(pickModeAndCity(g, "InfinityFPSMode", false));
  EXPECT_EQ(engine::prefs().getInt("IsFirstPersonView"), 1);
  EXPECT_EQ(engine::prefs().getInt("IsInfinity"), 1);
  EXPECT_EQ(engine::prefs().getInt("runplayed"), 1);
  g.h.stepFor(10);
  Object* fps = engine::find("Camera FPS");
  ASSERT_NE(fps, nullptr);
  auto* eyes = fps->getComponent<engine::Camera>();
  const auto* behind = engine::find("Main Camera")->getComponent<engine::Camera>();
  ASSERT_TRUE(eyes->enabled());
  EXPECT_GT(eyes->depth, behind->depth) << "drawn over the camera behind";
  // At the cat's head, a little ahead of it, looking down the street.
  const engine::Vec3 cat = g.runner()->obj().position();
  EXPECT_GT(fps->position().z, cat.z);
  EXPECT_LT(fps->position().z, cat.z + 2);
  EXPECT_NEAR(fps->position().x, cat.x, 0.5f);
  EXPECT_GT(fps->position().y, cat.y);
  EXPECT_GT(fps->forward().z, 0.9f);
  EXPECT_GT(MyCharacter::MetersRun, 20) << "the cat runs";
}

}  // namespace
