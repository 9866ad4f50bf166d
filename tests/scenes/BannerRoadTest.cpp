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
  bool adxUp() { return adx() && adx()->CheckAd() == "adOK" && adx()->adLoaded; }
};

TEST_F(BannerRoad, TheMenuShowsTheAdxBannerAtTheBottom) {
  startGame();
  ASSERT_TRUE(app->stepUntil([&] { return app->scenes().activeScene().name == "MainMenue"; }, 1500));
  ASSERT_TRUE(app->stepUntil([&] { return adxUp(); }, 600));
  EXPECT_EQ(adx()->bannerView->position(), adsdk::AdPosition::Bottom);
}

}  // namespace
