// The run scene "Game" with its power-ups: the display's buttons and pause screen, the
// runner's rig, the magnet button pulling the street's coins, and a restart from the pause
// screen.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "engine/ui/UiServices.hpp"
#include "runner/GUIScript.hpp"
#include "runner/MagnetMovement.hpp"
#include "runner/MyCharacter.hpp"
#include "runner/POwerUpButtons.hpp"
#include "runner/ShopData.hpp"
#include "scenes/Catalogue.hpp"
#include "scenes/BuildList.hpp"

namespace {

using engine::Object;

// Boots the run scene in a headless app and lets each test act on it through the same methods the
// buttons call. The constructor installs the UI services, registers the build list and stores the
// mode and city before it loads "Game", since the scene is found by name and starts from those
// keys. runner() and gui() look the objects up afresh at each call, so after a restart they give
// the new run's objects. Tests that need a moving runner wait on released() first.
struct CityRun {
  engine::testing::HeadlessApp h{options()};
  CityRun() {
    engine::installUiServices(h.app());
    scenes::registerBuildList(h.app().scenes());
    engine::prefs().setInt("IsInfinity", 1);
    engine::prefs().setInt("CityID", 0);
    h.app().scenes().loadScene("Game");
    h.step();
  }
  // Static because h is initialised from it before the constructor body runs.
  static engine::testing::HeadlessOptions options() {
    engine::testing::HeadlessOptions o;
    o.seed = 11;
    o.frameTime = 0.02;
    return o;
  }
  MyCharacter* runner() const { return MyCharacter::Instance.get(); }
  // The runner's display (it becomes Instance once it shows, after the intro).
  GUIScript* gui() const { return runner() ? runner()->GS.get() : nullptr; }
  // At 0.02 s a frame, 1000 steps allow the intro 20 s of game time. The null check comes first,
  // so a frame without a runner counts as not released yet.
  bool released() { return h.stepUntil([&] { return runner() && runner()->StartMovingFromIntro; }, 1000); }
};

TEST(HudScene, TheRunCarriesTheButtonsThePauseScreenAndThePowerUpRig) {
  CityRun r;
  GUIScript* g = r.gui();
  ASSERT_NE(g, nullptr);
  // Takes the address of each handle, so the loop tests only that the field is bound, not whether
  // its object is active.
  for (const auto* image : {&g->SupperPowerImage, &g->SpringShoueImage, &g->MagnetImage, &g->kartImagel, &g->JetIMage,
                            &g->SuperPowerTimer, &g->MagnetTimer, &g->JetTimer, &g->SpringShoueTimer, &g->vehicale,
                            &g->TimerVehicale})
    EXPECT_TRUE(*image);
  ASSERT_TRUE(g->PaueRoot);
  EXPECT_FALSE(g->PaueRoot->activeSelf());
  // find passes over inactive objects, so the two lookups together prove that the object exists
  // and is switched off.
  EXPECT_NE(engine::findIncludingInactive("CountDown"), nullptr);
  EXPECT_EQ(engine::find("CountDown"), nullptr) << "waits inactive";
  MyCharacter* mc = r.runner();
  EXPECT_EQ(mc->kartObject.size(), scenes::kartCatalogue().size()) << "a model for every kart of the garage";
  for (const engine::Handle<Object>& hidden : {mc->MagnetObj, mc->Motor_Bike, mc->JummperBall, mc->Jet_Pack,
                                               mc->JumpBallShoue11, mc->Missile})
    ASSERT_TRUE(hidden && !hidden->activeSelf());
  EXPECT_TRUE(mc->GroundExploation && mc->ShouePartical && mc->JumpBallDestroyeEffect);
  ASSERT_TRUE(r.released());
  EXPECT_FALSE(MagnetMovement::Coins.empty()) << "the street's coins are listed";
}

TEST(HudScene, TheMagnetButtonPullsTheCoinsAhead) {
  CityRun r;
  ASSERT_TRUE(r.released());
  r.h.stepFor(2);
  // One magnet in stock: pressing the button has to use it up, which the stored count of 0
  // confirms below.
  ShopData::MagnetInHjand = 1;
  const int before = MyCharacter::Coins;
  r.gui()->getComponent<POwerUpButtons>()->StartMagnet();
  EXPECT_TRUE(r.runner()->isMagnetStarted);
  EXPECT_EQ(engine::prefs().getInt("MagnetInHjand"), 0);
  EXPECT_TRUE(r.runner()->MagnetObj->activeSelf());
  r.h.stepFor(6);
  EXPECT_GT(MyCharacter::Coins, before + 3) << "coins flew in from the lanes";
  // Together with the 6 s above this makes 7.5 s since the press, by which time the magnet must
  // have run out and its model be hidden again.
  r.h.stepFor(1.5);
  EXPECT_FALSE(r.runner()->isMagnetStarted);
  EXPECT_FALSE(r.runner()->MagnetObj->activeSelf());
}

TEST(HudScene, RestartFromThePauseScreenReachesARunningIntro) {
  CityRun r;
  ASSERT_TRUE(r.released());
  r.gui()->Pause();
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_TRUE(r.gui()->PaueRoot->activeSelf());
  r.h.steps(20);
  // Kept only to compare addresses: the restart replaces the runner, so this pointer must not be
  // followed afterwards.
  const MyCharacter* first = r.runner();
  r.gui()->RestartGame();
  r.h.steps(2);
  EXPECT_NE(r.runner(), first);
  // The time scale is global and outlives the scene. If the restart left it at 0, the new run's
  // intro would never end.
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(r.gui()->PaueRoot->activeSelf());
  ASSERT_TRUE(r.released()) << "the new run's intro ends";
  r.h.stepFor(2);
  EXPECT_GT(MyCharacter::MetersRun, 5);
}

}  // namespace
