#pragma once
// The banner manager as the launch scene builds it (its five providers as children), the shared
// settings filled, three scenes ("PrePostAd" without banners, a menu and a game scene), the
// SDK answering at once, and the loopback server as the ad server.
#include <gtest/gtest.h>

#include "ads/QuorzelAdMobAndroidIOSAdapter.hpp"
#include "ads/QuorzelAdsManager.hpp"
#include "ads/QuorzelAdxAdapter.hpp"
#include "ads/QuorzelBanner.hpp"
#include "ads/QuorzelBannerController.hpp"
#include "ads/QuorzelHouseAd.hpp"
#include "ads/QuorzelWindowsPhoneAdapter.hpp"
#include "ads/SimulatedAdSdk.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Picture.hpp"
#include "engine/platform/Reachability.hpp"
#include "engine/platform/UrlOpener.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Gui.hpp"
#include "engine/ui/UiServices.hpp"
#include "launch/GlobalVariables.hpp"
#include "launch/QZNetwork.hpp"
#include "tests/launch/WebFixture.hpp"

inline constexpr const char* kBannerPicture = "/android/ad/houseads/houseads.pl";
inline constexpr const char* kBannerRedirect = "/android/ad/appspot/redirect.pl";

inline std::vector<std::uint8_t> png(int w, int h) {
  std::vector<std::uint8_t> rgba(size_t(w * h * 4), 180);
  return engine::encodePng(w, h, rgba, true);
}

class BannerFixture : public WebFixture {
 protected:
  void TearDown() override {
    QuorzelAdsManagerFlags::dontShowBannerLoading = false;
    WebFixture::TearDown();
  }

  // The menu scene carries a Bottom controller and the game scene a NoBanner one unless
  // menuController is false.
  void make(Settings extra = {}, bool withManager = true) {
    Settings s{{"ads.latency", "0"}};
    for (auto& [k, v] : extra) s[k] = v;
    makeApp(s);
    engine::installUiServices(app->app());
    // A phone held upright: its window is the whole 1080 x 1920 screen (the picture is not scaled,
    // so a tap lands where the banner is drawn).
    engine::Screen::get().setWindowSize(1080, 1920);
    engine::Screen::get().setDpi(420);
    engine::UrlOpener::global().clearRequests();
    auto& scenes = app->scenes();
    scenes.registerScene("PrePostAd", 0, [] {});
    scenes.registerScene("MainMenue", 1, [this] {
      if (menuController) engine::Object::create("Banner Controller")->addComponent<QuorzelBannerController>();
    });
    scenes.registerScene("Game", 2, [this] {
      if (!menuController) return;
      auto* c = engine::Object::create("Banner Controller")->addComponent<QuorzelBannerController>();
      c->adPlacement = QuorzelBannerController::myPlacement::NoBanner;
      c->applyPlacement();
    });
    engine::Object* g = engine::Object::create(std::string(GlobalVariables::kObjectName));
    global = g->addComponent<GlobalVariables>();
    global->global_app_name = "whiskerdash";
    global->global_app_query = "app_name=whiskerdash&cpus=4";
    engine::dontDestroyOnLoad(g);
    if (withManager) makeManager();
  }

  void makeManager() {
    engine::Object* root = engine::Object::create("QuorzelAdsManager");
    root->setActive(false);
    windows = engine::Object::create("WindowsBanner", root)->addComponent<QuorzelWindowsPhoneAdapter>();
    qzBanner = engine::Object::create("QuorzelBanner", root)->addComponent<QuorzelBanner>();
    qzBanner->MiddleBottom = true;
    house = engine::Object::create("QuorzelHouseMultiAd", root)->addComponent<QuorzelHouseAd>();
    for (int i = 0; i < 3; ++i) {
      house->bannerAndroid.push_back(std::make_shared<engine::Texture>(320, 50));
      house->bannerAndroidLink.push_back("com.quorzel.app" + std::to_string(i));
    }
    admob = engine::Object::create("AdMobBanner Android IOS", root)->addComponent<QuorzelAdMobAndroidIOSAdapter>();
    adx = engine::Object::create("AdxBanner", root)->addComponent<QuorzelAdxAdapter>();
    manager = root->addComponent<QuorzelAdsManager>();
    manager->priorityAdsProviderCodeArray = std::vector<int>(7, 0);
    manager->dontShowBannerOnLevel = {0};
    root->setActive(true);
    house->seed(7);
  }

  // Loads the menu and lets the first list start run.
  void toMenu() {
    app->step();  // the manager's start keeps it across loads
    app->scenes().loadScene(1);
    app->steps(3);
  }

  SimulatedAdSdk& sdk() { return SimulatedAdSdk::get(); }
  int count(const std::string& call, const std::string& network) {
    int n = 0;
    for (const auto& c : sdk().calls())
      if (c.call == call && c.network == network && c.kind == adsdk::AdKind::Banner) ++n;
    return n;
  }
  // Sets every network's fill, and makes the server banner fail.
  void allFail() {
    sdk().setFill("admob", {SimulatedAdSdk::Fill::Fail, "No fill"});
    sdk().setFill("adx", {SimulatedAdSdk::Fill::Fail, "No fill"});
    server->script(kBannerPicture, engine::testing::LoopbackReply::notFound());
  }

  bool menuController = true;
  GlobalVariables* global = nullptr;
  QuorzelAdsManager* manager = nullptr;
  QuorzelWindowsPhoneAdapter* windows = nullptr;
  QuorzelBanner* qzBanner = nullptr;
  QuorzelHouseAd* house = nullptr;
  QuorzelAdMobAndroidIOSAdapter* admob = nullptr;
  QuorzelAdxAdapter* adx = nullptr;
};
