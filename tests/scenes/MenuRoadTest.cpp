// The road of a run through the game's own scenes, pressing the buttons the player presses:
// launch, menu, an endless run in the default city that ends, the screens after it, the game
// over that restarts by itself after 10 s, back to the menu; then a level won and the next one.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/UiServices.hpp"
#include "launch/GlobalVariables.hpp"
#include "launch/OptimizeScreen.hpp"
#include "launch/QuorzelLevelLogs.hpp"
#include "launch/Peformance.hpp"
#include "launch/QZSave.hpp"
#include "ads/quorzelNoConnection.hpp"
#include "menus/GiftBackClick.hpp"
#include "menus/UIGameOverWin.hpp"
#include "runner/LevelManager.hpp"
#include "runner/MyCharacter.hpp"
#include "scenes/BuildList.hpp"
#include "tests/launch/WebFixture.hpp"
#include "tests/scenes/RunRoad.hpp"

namespace {

using engine::Object;

// Plays whole sessions from build index 0 by pressing buttons by their path, with the loopback
// server answering the level log. SetUp clears the launch state that outlives an app, makes the
// app, stores the answers to the launch's questions and only then loads the first scene. Each test
// waits for the menu, starts a run and steps until an end screen shows. A new run is recognised by
// MyCharacter::Instance pointing to another object than before, or by the level number having
// moved on.
class MenuRoad : public WebFixture {
 protected:
  void SetUp() override {
    WebFixture::SetUp();
    // Set before the app is made, so the launch finds no connection from its first frame on.
    if (offline()) engine::Reachability::setOverride(false);
    QZSave::resetForNewRun();
    OptimizeScreen::resetForNewRun();
    Peformance::isLowEndDevice = false;
    makeApp({{"ads.latency", "0"}, {"server.httpPort", std::to_string(server->port())}}, 0.02);
    server->script(std::string(QuorzelLevelLogs::kPath), engine::testing::LoopbackReply::text("ignored"));
    engine::Prefs& prefs = engine::prefs(app->app());
    // Stored ahead of the first scene; without these two answers the launch would wait for the
    // player at its gate.
    prefs.setInt("QZAVerification", 1990);
    prefs.setInt("QZGDPRset", 1);
    engine::installUiServices(app->app());
    scenes::registerBuildList(app->scenes());
    app->scenes().loadScene(0);
    app->step();
  }
  void TearDown() override {
    WebFixture::TearDown();
    QZSave::resetForNewRun();
    OptimizeScreen::resetForNewRun();
  }
  // The test's name decides: one that contains "Offline", with that capital, runs without a
  // connection. Renaming a test can therefore change what it tests.
  static bool offline() {
    return std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()).find("Offline") !=
           std::string::npos;
  }
  std::string scene() { return runroad::scene(*app); }
  bool reach(const char* name, int frames = 2000) { return runroad::reach(*app, name, frames); }
  void press(const char* path) { runroad::press(path); }
  void startRun(const char* mode) { runroad::startRun(*app, mode); }
  // A head-on crash once the runner is under way; the screens after it lead to the game over.
  Object* crashToGameOver() {
    // Null means either that the crash never came about or that the screen did not show, so
    // callers must check before they go on.
    if (!runroad::crash(*app)) return nullptr;
    Object* over = runroad::stepToEndScreen(*app, "Screens/GameOver");
    EXPECT_NE(over, nullptr);
    return over;
  }
};

TEST_F(MenuRoad, AnEndlessRunEndsRestartsAfterTenSecondsAndGoesBackToTheMenu) {
  ASSERT_TRUE(reach("MainMenue", 1500));
  auto* shared = engine::find(GlobalVariables::kObjectName)->getComponent<GlobalVariables>();
  // The log's host name begins with the app name from the shared settings object, which is looked
  // up once the menu is reached. The mapping has to be in place before the run posts its record.
  client().mapHost(shared->global_app_name + ".promo-ssl.test", server->port(), "127.0.0.1");
  startRun("InfinityMode");
  EXPECT_EQ(engine::prefs().getInt("IsInfinity", -1), 1);
  MyCharacter* first = MyCharacter::Instance.get();
  ASSERT_NE(crashToGameOver(), nullptr);
  EXPECT_EQ(scene(), "Game");
  // The game over's record at the level log: whole metres, group 2, status "1".
  auto gameOverRecords = [&] {
    // Other records go to the same path, so only those of group 2 are kept.
    std::vector<engine::testing::RecordedRequest> out;
    for (const auto& r : server->requestsTo(QuorzelLevelLogs::kPath))
      if (r.field("g") == "2") out.push_back(r);
    return out;
  };
  ASSERT_TRUE(app->stepUntil([&] { return !gameOverRecords().empty(); }, 200));
  // The conversion cuts the fraction off and does not round: 57.9 metres are logged as "57".
  EXPECT_EQ(gameOverRecords()[0].field("a"), std::to_string(int(MyCharacter::MetersRun)));
  EXPECT_EQ(gameOverRecords()[0].field("s"), "1");
  // Nobody presses anything: the countdown restarts the run through the ad service.
  ASSERT_TRUE(app->stepUntil([&] { return MyCharacter::Instance.get() && MyCharacter::Instance.get() != first; }, 1500));
  EXPECT_EQ(scene(), "Game");
  // One start from the menu and one from the countdown make at least 2.
  EXPECT_GE(engine::prefs().getInt("GameStarted", 0), 2);

  // The restarted run must be able to crash and reach its own game over, this time left by the
  // menu button.
  ASSERT_NE(crashToGameOver(), nullptr);
  press("Screens/GameOver/Card/Menu");
  ASSERT_TRUE(reach("MainMenue", 1500));
}

TEST_F(MenuRoad, ALevelWonStoresTheNextLevelAndNextPlaysIt) {
  ASSERT_TRUE(reach("MainMenue", 1500));
  startRun("LevelMode");
  EXPECT_EQ(engine::prefs().getInt("IsInfinity", -1), 0);
  // Nothing steers the runner here: the level plays itself to its end, within 8000 frames or 160 s
  // of game time.
  Object* won = runroad::stepToEndScreen(*app, "Canvas/GameOverWin", 8000);
  ASSERT_NE(won, nullptr);
  EXPECT_EQ(engine::prefs().getInt("CurrentLevelNo", -1), 1) << "the city key one higher";
  press("Canvas/GameOverWin/Card/Next");
  // Levels count from 0, so 1 is the second level. The null check covers frames in which the scene
  // is being replaced.
  ASSERT_TRUE(app->stepUntil([&] { return LevelManager::Instance.get() && LevelManager::Instance->CurrentLevelNo == 1; }, 1500));
  EXPECT_EQ(scene(), "Game");
}

TEST_F(MenuRoad, OfflineTheGameOversAgainButtonWaitsOnTheOfflineScreen) {
  ASSERT_TRUE(reach("MainMenue", 1500));
  startRun("InfinityMode");
  MyCharacter* first = MyCharacter::Instance.get();
  ASSERT_NE(crashToGameOver(), nullptr);
  press("Screens/GameOver/Card/Restart");
  auto* wait = engine::findObjectOfType<quorzelNoConnection>(true);
  ASSERT_NE(wait, nullptr);
  app->step();
  ASSERT_TRUE(wait->adCanvas.get() && wait->adCanvas->activeInHierarchy()) << "the offline screen stands in for the advert";
  // Stops one second short of the screen's timer, where the old runner must still be there. The
  // 200 frames allowed afterwards are 4 s, enough for the last second and the reload.
  app->stepFor(wait->timerSeconds - 1);
  EXPECT_EQ(MyCharacter::Instance.get(), first) << "the run waits for the screen";
  ASSERT_TRUE(app->stepUntil([&] { return MyCharacter::Instance.get() && MyCharacter::Instance.get() != first; }, 200));
  EXPECT_EQ(scene(), "Game");
}

}  // namespace
