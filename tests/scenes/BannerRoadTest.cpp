// The banners on the road of a run: the launch scene's manager puts the ADX banner at the
// bottom of the menu.
#include <gtest/gtest.h>

#include "ads/QuorzelAdsManagerFlags.hpp"
#include "ads/QuorzelAdxAdapter.hpp"
#include "ads/SimulatedAdSdk.hpp"
#include "engine/core/Object.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/ui/UiServices.hpp"
#include "launch/OptimizeScreen.hpp"
#include "launch/Peformance.hpp"
#include "launch/QZSave.hpp"
#include "scenes/BuildList.hpp"
#include "tests/launch/WebFixture.hpp"

namespace {

class BannerRoad : public WebFixture {
 protected:
  void SetUp() override {
    WebFixture::SetUp();
    QZSave::resetForNewRun();
    OptimizeScreen::resetForNewRun();
    Peformance::isLowEndDevice = false;
  }
  void TearDown() override {
    QuorzelAdsManagerFlags::dontShowBannerLoading = false;
    WebFixture::TearDown();
    QZSave::resetForNewRun();
    OptimizeScreen::resetForNewRun();
    Peformance::isLowEndDevice = false;
  }
  void startGame() {
    makeApp({{"ads.latency", "0"}});
    engine::Prefs& prefs = engine::prefs(app->app());
    prefs.setInt("QZAVerification", 1990);
    prefs.setInt("QZGDPRset", 1);
    engine::installUiServices(app->app());
    scenes::registerBuildList(app->scenes());
    app->scenes().loadScene(0);
    app->step();
  }
  QuorzelAdxAdapter* adx() {
    engine::Object* m = engine::find("QuorzelAdsManager");
    engine::Object* c = m ? m->findChild("AdxBanner") : nullptr;
    return c ? c->getComponent<QuorzelAdxAdapter>() : nullptr;
  }
  bool adxUp() { return adx() && adx()->CheckAd() == "adOK" && adx()->adLoaded; }
};

TEST_F(BannerRoad, TheMenuShowsTheAdxBannerAtTheBottom) {
  startGame();
  ASSERT_TRUE(app->stepUntil([&] { return app->scenes().activeScene().name == "MainMenue"; }, 1500));
  ASSERT_TRUE(app->stepUntil([&] { return adxUp(); }, 600));
  EXPECT_EQ(adx()->bannerView->position(), adsdk::AdPosition::Bottom);
}

}  // namespace
