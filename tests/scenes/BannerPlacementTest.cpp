// Every scene of the build list tells the banner manager where its banner goes: the menus at the
// bottom, nothing while a game is played.
#include <gtest/gtest.h>

#include <string>

#include "ads/QuorzelAdsManager.hpp"
#include "ads/QuorzelBannerController.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "engine/ui/UiServices.hpp"
#include "scenes/BuildList.hpp"

namespace {

using Placement = QuorzelBannerController::myPlacement;

TEST(BannerPlacement, EachSceneTellsTheManagerWhereItsBannerGoes) {
  const struct {
    const char* scene;
    Placement placement;
  } cases[] = {{"MainMenue", Placement::Bottom},     {"select level", Placement::Bottom},
               {"fortuneWheel", Placement::Bottom},  {"EggMainmenue", Placement::Bottom},
               {"Game", Placement::NoBanner},        {"howtoplay_run", Placement::NoBanner},
               {"Brontilwade", Placement::NoBanner}, {"Mewpass", Placement::NoBanner},
               {"GameEgg", Placement::NoBanner}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    engine::testing::HeadlessApp h;
    engine::installUiServices(h.app());
    scenes::registerBuildList(h.app().scenes());
    // A bare manager, kept across the loads; the suppress flag shows which word it was told.
    auto* manager = engine::Object::create(std::string(QuorzelAdsManager::kObjectName))->addComponent<QuorzelAdsManager>();
    engine::dontDestroyOnLoad(&manager->obj());
    manager->dontShowBannerNow = c.placement != Placement::NoBanner;
    h.app().scenes().loadScene(c.scene);
    h.step();
    const auto controllers = engine::findObjectsOfType<QuorzelBannerController>();
    ASSERT_EQ(controllers.size(), 1u);
    EXPECT_EQ(controllers[0]->adPlacement, c.placement);
    EXPECT_EQ(manager->dontShowBannerNow, c.placement == Placement::NoBanner);
  }
}

}  // namespace
