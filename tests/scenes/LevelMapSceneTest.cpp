// The level map "select level" from the build list, headless: the way to it from the menu's
// city panel, where it starts, paging over
// open and locked stages, the level buttons and the play button, and the level-0 record that
// playing from the map posts to the level log.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiServices.hpp"
#include "scenes/game/GameParts.hpp"
#include "launch/QuorzelLevelLogs.hpp"
#include "menus/UIMainmenue.hpp"
#include "runner/ChooseCity.hpp"
#include "runner/LevelSelection.hpp"
#include "runner/LevelSelectionController.hpp"
#include "scenes/BuildList.hpp"
#include "tests/scenes/LevelLogHost.hpp"

namespace {

using engine::Object;

// Opens the level map on chosen preference keys and checks where it starts, how it pages and what
// it plays. Two values run side by side: actualStage, the stage the cat is sent to, and myLevel,
// the open level that the play button starts; paging onto a locked stage moves only the first.
// Both count from 0, while button names and the shown text count from 1. Map normally owns its
// app, but the log test lends it the fixture's, whose posts reach the loopback server. The last
// test skips Map and comes in through the menu.
engine::testing::HeadlessOptions options() {
  engine::testing::HeadlessOptions o;
  o.frameTime = 0.02;
  return o;
}

// Opens the map on the keys `seed` stores.
struct Map {
  // Has to stay declared before h, because members are initialised in that order and h may refer
  // to *own. With a lent app it stays empty and the caller keeps ownership.
  std::unique_ptr<engine::testing::HeadlessApp> own;
  engine::testing::HeadlessApp& h;
  LevelSelectionController* map = nullptr;

  explicit Map(const std::function<void(engine::Prefs&)>& seed, engine::testing::HeadlessApp* app = nullptr)
      : own(app ? nullptr : std::make_unique<engine::testing::HeadlessApp>(options())), h(app ? *app : *own) {
    engine::installUiServices(h.app());
    scenes::registerBuildList(h.app().scenes());
    // The keys must be stored before the load, since the map takes its start stage and open levels
    // from them.
    seed(engine::prefs());
    h.app().scenes().loadScene("select level");
    h.step();
    h.step();
    map = engine::find("LevelSelectionController")->getComponent<LevelSelectionController>();
  }
  std::string text() const { return map->levelNumber->text; }
  // Takes the number on the button, counted from 1: button(6) belongs to stage 5.
  LevelSelection* button(int number) const { return engine::find(std::to_string(number))->getComponent<LevelSelection>(); }
  engine::Vec3 stage(int k) const { return map->targetStages[size_t(k)]->position(); }
  std::string scene() { return h.app().scenes().activeScene().name; }
};

// Seeds city 1, whose keys end in "-C" or carry a "C". The stored level 3 counts from 0 and shows
// as "Level 4". The marks for levels 1 to 3 open buttons 1 to 4, as the first level needs no mark
// and each mark opens the one after it.
void chinaUpToLevel4(engine::Prefs& p) {
  p.setInt("CityID", 1);
  p.setInt("CurrentLevelNo-C", 3);
  for (int i = 1; i <= 3; ++i) p.setInt("Level-C" + std::to_string(i), 1);
}

TEST(LevelMapScene, StartsAtTheStoredLevelAndPagingOntoALockedStageKeepsTheLevel) {
  Map m(chinaUpToLevel4);
  EXPECT_EQ(m.map->stageCount, scenes::game::kLevelCount);
  EXPECT_EQ(m.map->actualStage, 3);
  EXPECT_EQ(m.map->myLevel, 3);
  EXPECT_EQ(m.text(), "Level 4");
  ASSERT_NE(m.map->l.get(), nullptr);
  EXPECT_EQ(m.map->l->name(), "LevelLog");
  // The buttons: 1 to 4 open, the rest locked and grey, each showing its number.
  for (int n = 1; n <= scenes::game::kLevelCount; ++n) {
    SCOPED_TRACE(n);
    LevelSelection* b = m.button(n);
    EXPECT_EQ(b->isUnLocked, n <= 4);
    EXPECT_EQ(b->Lock->activeSelf(), n > 4);
    EXPECT_EQ(b->img->sprite.texture == b->lockedSprite.texture, n > 4);
    EXPECT_EQ(b->obj().getComponentInChildren<engine::Text>()->text, std::to_string(n));
  }
  // The cat walks there, and its animator hears how fast.
  EXPECT_GT(m.map->catAnim->getFloat("speed"), 1);
  ASSERT_TRUE(m.h.stepUntil([&] { return m.map->cat->arrived(); }, 2000));
  // One more frame after the arrival, so that the animator has been told the speed of 0 checked
  // next.
  m.h.step();
  EXPECT_EQ(m.map->catAnim->getFloat("speed"), 0);
  EXPECT_NEAR(m.map->cat->obj().position().z, m.stage(3).z, 1e-3f);

  // Stage 4 is level 5, which has no mark before it and is locked: the cat moves on while the
  // level and its text stay.
  m.map->NextStage();
  EXPECT_EQ(m.map->actualStage, 4);
  EXPECT_EQ(m.map->myLevel, 3);
  EXPECT_EQ(m.text(), "Level 4");
  EXPECT_EQ(m.map->cat->destination().z, m.stage(4).z) << "it walks onto the locked stage";
  // Back from 4 to 3 and then 2, both open, so myLevel and the text follow again.
  m.map->PreviousStage();
  m.map->PreviousStage();
  EXPECT_EQ(m.map->actualStage, 2);
  EXPECT_EQ(m.map->myLevel, 2);
  EXPECT_EQ(m.text(), "Level 3");
  // Five presses from stage 2 are three more than there are stages to go back, so the last three
  // must change nothing.
  for (int i = 0; i < 5; ++i) m.map->PreviousStage();
  EXPECT_EQ(m.map->actualStage, 0) << "nothing before the first stage";
  for (int i = 0; i < scenes::game::kLevelCount + 2; ++i) m.map->NextStage();
  EXPECT_EQ(m.map->actualStage, scenes::game::kLevelCount - 1) << "nor after the last";
  EXPECT_EQ(m.map->GetActualLevel(), scenes::game::kLevelCount - 1);
  // On the way up from stage 0 the level followed through 1 and 2 to 3, then held there while the
  // cat went on over the locked stages.
  EXPECT_EQ(m.map->myLevel, 3);
}

TEST(LevelMapScene, ResumeAtALockedStagePlaysTheLastOpenOneThroughTheTutorialOnce) {
  // -1 leaves "runplayed" unset, as for a player who has not seen the tutorial; 1 marks it as
  // seen.
  for (int played : {-1, 1}) {
    SCOPED_TRACE(played);
    Map m([&](engine::Prefs& p) {
      chinaUpToLevel4(p);
      // Overrides the 3 stored just before, so the map starts at stage 2 and two pages lead over 3
      // to the locked 4. The 3 expected after the play button therefore can't be left over from
      // the seed.
      p.setInt("CurrentLevelNo-C", 2);
      if (played >= 0) p.setInt("runplayed", played);
    });
    m.map->NextStage();
    m.map->NextStage();  // onto locked 5
    m.map->ResumeGame();
    m.h.step();
    EXPECT_EQ(m.scene(), played == 1 ? "Game" : "howtoplay_run");
    // The default of -1 makes a key that was never written fail the check instead of passing as 0.
    EXPECT_EQ(engine::prefs().getInt("CurrentLevelNo-C", -1), 3);
    EXPECT_EQ(engine::prefs().getInt("IsInfinity", -1), 0);
    EXPECT_EQ(engine::prefs().getInt("runplayed", -1), 1);
  }
}

TEST(LevelMapScene, ALevelButtonWalksTheCatUnlessItStandsAtThatOpenLevel) {
  Map m(chinaUpToLevel4);
  m.button(6)->StartGame();  // locked
  EXPECT_EQ(m.map->actualStage, 5);
  EXPECT_EQ(m.map->cat->destination().z, m.stage(5).z);
  // A second press on an open level would play it; here the scene check further down shows that
  // nothing was loaded.
  m.button(6)->StartGame();  // the cat is bound there, but it stays locked
  m.button(2)->StartGame();  // open, elsewhere
  // actualStage changes at the press, not when the cat arrives, so a single frame later the second
  // press on button 2 already counts as being there.
  EXPECT_EQ(m.map->actualStage, 1);
  EXPECT_EQ(m.text(), "Level 4") << "the text and the level stay";
  EXPECT_EQ(m.map->myLevel, 3);
  m.h.step();
  EXPECT_EQ(m.scene(), "select level");
  m.button(2)->StartGame();  // now the cat is at it
  m.h.step();
  EXPECT_EQ(m.scene(), "Game");
  // Button 2 stores its own level, index 1, and not myLevel, which is still 3.
  EXPECT_EQ(engine::prefs().getInt("CurrentLevelNo-C", -1), 1);
  EXPECT_EQ(engine::prefs().getInt("IsInfinity", -1), 0);
  EXPECT_EQ(engine::prefs().getInt("runplayed", -1), -1) << "the tutorial is not offered here";
}

TEST(LevelMapScene, AStoredLevelPastTheMapStartsAtTheLastStage) {
  // Stages run from 0 to 59. A stored 75 is cut to 59 and shows "Level 60"; a stored -4 is raised
  // to 0 and shows "Level 1". City 7 matches no city, so its stored 5 is passed over and the map
  // starts at 0.
  const struct {
    int city, stored, stage;
  } cases[] = {{0, 60, 59}, {2, 75, 59}, {-1, -4, 0}, {7, 5, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "city " << c.city << ", stored " << c.stored);
    Map m([&](engine::Prefs& p) {
      p.setInt("CityID", c.city);
      for (const char* key : {"CurrentLevelNo", "CurrentLevelNo-I", "CurrentLevelNo-M"}) p.setInt(key, c.stored);
    });
    EXPECT_EQ(m.map->actualStage, c.stage);
    EXPECT_EQ(m.text(), "Level " + std::to_string(c.stage + 1));
    if (c.city == 7) {
      // No city: only the first level is open, and playing it stores no level.
      EXPECT_TRUE(m.button(1)->isUnLocked);
      EXPECT_FALSE(m.button(2)->isUnLocked);
      m.map->ResumeGame();
      // Still the seeded 5: had the play button stored its level, this would read 0.
      EXPECT_EQ(engine::prefs().getInt("CurrentLevelNo", -1), 5);
    }
  }
}

// Playing level 1 from the play button posts the level-0 record: "0" for the default city,
// "c" for the others; another level posts nothing.
using LevelMapLog = LevelLogHost;

TEST_F(LevelMapLog, ResumingLevelOnePostsTheLevelZeroRecord) {
  const struct {
    int city, level;
    const char* status;  // null: no record
  } cases[] = {{0, 0, "0"}, {2, 0, "c"}, {0, 3, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "city " << c.city << ", level " << c.level);
    // The cases share one server, so without this the requests of the case before would be counted
    // again.
    server->clearRequests();
    Map m(
        [&](engine::Prefs& p) {
          p.setInt("CityID", c.city);
          p.setInt("runplayed", 0);
          p.setInt(c.city == 0 ? "CurrentLevelNo" : "CurrentLevelNo-I", c.level);
          // Opens levels up to 4, so that the third case really plays level index 3 and does not
          // fall back to a lower one that would post.
          for (int i = 1; i <= 3; ++i) p.setInt((c.city == 0 ? "Level-" : "Level-I") + std::to_string(i), 1);
        },
        app.get());
    m.map->ResumeGame();
    auto* log = m.map->l->getComponent<QuorzelLevelLogs>();
    // Goes on until a request has come in and the log's routines are done, for at most 300 frames
    // or 6 s. The case without a record uses up all 300, which gives an unwanted post time to
    // show. The log is read while the next scene loads, so its object has to outlive the map.
    for (int i = 0; i < 300 && (server->requestCount() == 0 || log->runningRoutineCount() > 0); ++i) app->step();
    if (!c.status) {
      EXPECT_EQ(server->requestCount(), 0u);
      continue;
    }
    ASSERT_EQ(server->requestCount(), 1u);
    const auto record = *server->lastRequest();
    EXPECT_EQ(record.path, QuorzelLevelLogs::kPath);
    EXPECT_EQ(record.field("a"), "0");
    EXPECT_EQ(record.field("g"), "0");
    EXPECT_EQ(record.field("s"), c.status);
  }
}

}  // namespace

namespace {

// From the menu: the mode button opens the city panel, whose city button leads on.
TEST(LevelMapScene, TheMenuLeadsThroughTheCityPanelToTheMapOrTheTutorial) {
  // Each row pairs a menu button with whether the mixed city is offered and the scene that the
  // city button then opens. Only the level mode hides the mixed city.
  const struct {
    void (UIMainmenue::*mode)();
    bool mixShown;
    const char* next;
  } cases[] = {{&UIMainmenue::LoadLevelMode, false, "select level"},
               {&UIMainmenue::LoadInfinityMode, true, "howtoplay_run"},
               {&UIMainmenue::LoadInfinityFPSMode, true, "Game"}};
  for (const auto& c : cases) {
    engine::testing::HeadlessApp h(options());
    engine::installUiServices(h.app());
    scenes::registerBuildList(h.app().scenes());
    h.app().scenes().loadScene("MainMenue");
    h.step();
    auto* menu = engine::findObjectOfType<UIMainmenue>();
    ASSERT_NE(menu, nullptr);
    (menu->*c.mode)();
    Object* panel = menu->SelectCity.get();
    ASSERT_TRUE(panel && panel->activeInHierarchy());
    auto* choose = panel->getComponent<ChooseCity>();
    EXPECT_EQ(choose->MixCity->activeSelf(), c.mixShown);
    for (const engine::Handle<Object>& lock : {choose->LockChina, choose->LockIttaly, choose->LOckMix})
      EXPECT_FALSE(lock->activeSelf()) << "every city is open";
    choose->ItalyRun();
    h.step();
    EXPECT_EQ(h.app().scenes().activeScene().name, c.next);
    // City 2 is stored by the panel's button; the default of -9 is no city's number, so a missing
    // key can't pass.
    EXPECT_EQ(engine::prefs().getInt("CityID", -9), 2);
  }
}

}  // namespace
