// The banners on the road of a run: the launch scene's manager puts the ADX banner at the
// bottom of the menu; the privacy menu and the spinner hold it, and a withdrawal brings a
// fresh manager.
#include <gtest/gtest.h>

#include "ads/QuorzelAdsManagerFlags.hpp"
#include "ads/QuorzelAdxAdapter.hpp"
#include "ads/SimulatedAdSdk.hpp"
#include "engine/core/Object.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Gui.hpp"
#include "engine/ui/UiServices.hpp"
#include "launch/OptimizeScreen.hpp"
#include "launch/QZGDPR.hpp"
#include "launch/loadingActivityIndicator.hpp"
#include "launch/Peformance.hpp"
#include "launch/QZSave.hpp"
#include "scenes/BuildList.hpp"
#include "tests/scenes/LaunchRoadFixture.hpp"

namespace {

class BannerRoad : public LaunchRoadFixture {
 protected:
  void TearDown() override {
    QuorzelAdsManagerFlags::dontShowBannerLoading = false;
    LaunchRoadFixture::TearDown();
  }
  void startGame() { LaunchRoadFixture::startGame({{"ads.latency", "0"}}); }
  QuorzelAdxAdapter* adx() {
    engine::Object* m = engine::find("QuorzelAdsManager");
    engine::Object* c = m ? m->findChild("AdxBanner") : nullptr;
    return c ? c->getComponent<QuorzelAdxAdapter>() : nullptr;
  }
  // The menu, stepped until the ADX banner is on the screen and not a frame longer.
  void toMenuWithBanner() {
    startGame();
    ASSERT_TRUE(app->stepUntil([&] { return app->scenes().activeScene().name == "MainMenue"; }, 1500));
    ASSERT_TRUE(app->stepUntil([&] { return adxUp() && bannerDrawn(); }, 600));
  }
  static bool bannerDrawn() { return engine::Gui::find("TEST BANNER") != nullptr; }
  static int sdkCalls(const std::string& call) {
    int n = 0;
    for (const auto& c : SimulatedAdSdk::get().calls()) n += c.call == call && c.network == "adx";
    return n;
  }
  // Read from the adapter's flags: its CheckAd is the manager's poll and rebuilds a removed banner.
  bool adxUp() { return adx() && adx()->adOK && adx()->adLoaded; }
};

TEST_F(BannerRoad, TheMenuShowsTheAdxBannerAtTheBottom) {
  toMenuWithBanner();
  EXPECT_GT(engine::Gui::find("TEST BANNER")->rect.y, float(engine::Screen::height()) / 2);
  EXPECT_EQ(adx()->bannerView->position(), adsdk::AdPosition::Bottom);
}

// The privacy menu opened in the frame after the banner came up, before the manager has stepped
// with it up, still takes it off; closing the menu brings it back.
TEST_F(BannerRoad, ThePrivacyMenuHoldsTheBannerWhileOpen) {
  toMenuWithBanner();
  auto* settings = engine::findObjectsOfType<QuorzelGDPR::QZGDPRSettings>()[0];
  settings->activateSettings();
  for (int frame = 0; frame < 30; ++frame) {
    app->step();
    ASSERT_FALSE(adx()->adOK) << frame;
    ASSERT_FALSE(bannerDrawn()) << frame;
  }
  settings->exit();
  EXPECT_TRUE(app->stepUntil([&] { return adxUp(); }, 600));
}

TEST_F(BannerRoad, TheSpinnerHoldsTheBannerWhileItTurns) {
  toMenuWithBanner();
  auto* spinner = engine::findObjectsOfType<loadingActivityIndicator>()[0];
  spinner->timerRunning = true;
  app->step();  // the spinner raises its flag in its own step, which may come after the manager's
  for (int frame = 0; frame < 30; ++frame) {
    app->step();
    ASSERT_FALSE(adx()->adOK) << frame;
    ASSERT_FALSE(bannerDrawn()) << frame;
  }
  spinner->timerRunning = false;
  EXPECT_TRUE(app->stepUntil([&] { return adxUp(); }, 600));
}

// A consent withdrawal starts the launch over: the old manager and its view go with the reload,
// the launch scene brings a fresh manager, and no banner stays on the birth-year gate.
TEST_F(BannerRoad, AWithdrawalBringsAFreshManager) {
  toMenuWithBanner();
  const int before = engine::find("QuorzelAdsManager")->instanceId();
  const int destroyed = sdkCalls("destroy");
  auto* settings = engine::findObjectsOfType<QuorzelGDPR::QZGDPRSettings>()[0];
  settings->activateSettings();
  settings->activateWithdrawPanel();
  settings->OnClick();
  ASSERT_TRUE(app->stepUntil([&] { return app->scenes().activeScene().name == "PrePostAd"; }, 60));
  EXPECT_GT(sdkCalls("destroy"), destroyed) << "the old manager's view went with it";
  app->steps(3);
  EXPECT_FALSE(bannerDrawn());
  ASSERT_NE(engine::find("QuorzelAdsManager"), nullptr);
  EXPECT_NE(engine::find("QuorzelAdsManager")->instanceId(), before);
}

}  // namespace
