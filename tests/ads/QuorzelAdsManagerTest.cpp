#include "tests/ads/BannerFixture.hpp"

#include <algorithm>

class BannerManager : public BannerFixture {
 protected:
  bool adxUp() { return adx->CheckAd() == "adOK" && adx->adLoaded; }
};

TEST_F(BannerManager, ProviderCodesByScenePriorityArray) {
  make();
  struct Case {
    size_t length;
    int code;
    int index;
  } cases[] = {{0, 7, 0}, {0, 2, 0}, {0, 1, 0}, {7, 7, 6}, {7, 1, 0}, {7, 2, 1}, {7, 5, 4},
               {7, 8, 0}, {2, 3, 0}, {7, 0, -1}, {7, -3, -1}};
  for (const Case& c : cases) {
    manager->priorityAdsProviderCodeArray.assign(c.length, 0);
    EXPECT_EQ(manager->providerIndex(c.code), c.index) << c.length << " " << c.code;
  }
  EXPECT_EQ(manager->checkOf(5), "OSnotSupported");
  EXPECT_EQ(manager->checkOf(2), "");
  EXPECT_EQ(manager->checkOf(9), "");
}

TEST_F(BannerManager, MenuShowsAdxAndAsksAgainAfterSecondsToWait) {
  make();
  toMenu();
  ASSERT_TRUE(app->stepUntil([&] { return adxUp(); }, 300));
  EXPECT_EQ(manager->activeBanner, 6);
  EXPECT_EQ(adx->bannerView->position(), adsdk::AdPosition::Bottom);
  const int loads = count("load", "adx");
  app->stepFor(55);
  EXPECT_EQ(count("load", "adx"), loads);
  app->stepFor(6);
  EXPECT_GT(count("load", "adx"), loads);
  EXPECT_TRUE(adxUp());
}

TEST_F(BannerManager, ALoadingProviderIsLeftAfterFiveSecondsOfGameTime) {
  make();
  sdk().setFill("adx", {SimulatedAdSdk::Fill::Never});
  toMenu();
  engine::Time::setTimeScale(0);
  app->stepFor(10);
  EXPECT_EQ(manager->activeBanner, 6) << "no allowance runs while the game stands still";
  engine::Time::setTimeScale(1);
  app->stepFor(4.5);
  EXPECT_EQ(manager->activeBanner, 6);
  app->stepFor(1);
  EXPECT_EQ(manager->activeBanner, 0);
  EXPECT_TRUE(app->stepUntil([&] { return admob->CheckAd() == "adOK"; }, 120));
}

TEST_F(BannerManager, AFailedRoundWalksEveryCodeThenWaitsLongerEachRound) {
  make();
  allFail();
  app->step();
  app->scenes().loadScene(1);
  std::vector<int> seen{manager->activeBanner};
  ASSERT_TRUE(app->stepUntil(
      [&] {
        if (manager->activeBanner != seen.back()) seen.push_back(manager->activeBanner);
        return manager->nextRoundAt() > 0;
      },
      2000));
  EXPECT_EQ(seen, (std::vector<int>{0, 6, 0, 1, 2, 3, 5}));
  EXPECT_NEAR(manager->nextRoundAt() - now(), 30, 0.5);
  const int creates = count("create", "adx");
  app->stepFor(29);
  EXPECT_EQ(count("create", "adx"), creates) << "no provider is asked while the round waits";
  app->stepFor(2);
  EXPECT_GT(count("create", "adx"), creates) << "the order starts again with ADX";
  // The second round failed within the last stepped seconds.
  ASSERT_TRUE(app->stepUntil([&] { return manager->nextRoundAt() > 0; }, 2000));
  EXPECT_GT(manager->nextRoundAt() - now(), 57);
  EXPECT_LE(manager->nextRoundAt() - now(), 60);
  // A banner resets the wait.
  sdk().setFill("adx", {SimulatedAdSdk::Fill::Ok});
  app->stepFor(61);
  ASSERT_TRUE(app->stepUntil([&] { return adxUp(); }, 600));
  sdk().setFill("adx", {SimulatedAdSdk::Fill::Fail});
  app->stepFor(61);
  ASSERT_TRUE(app->stepUntil([&] { return manager->nextRoundAt() > 0; }, 2000));
  EXPECT_GT(manager->nextRoundAt() - now(), 25);
  EXPECT_LE(manager->nextRoundAt() - now(), 30);
}

TEST_F(BannerManager, EitherSuppressFlagRemovesTheBannerOnceAndResumes) {
  for (bool spinner : {false, true}) {
    make();
    toMenu();
    ASSERT_TRUE(app->stepUntil([&] { return adxUp(); }, 300));
    auto suppress = [&](bool on) {
      if (spinner) QuorzelAdsManagerFlags::dontShowBannerLoading = on;
      else manager->dontShowBannerNow = on;
    };
    const int hides = count("hide", "adx");
    suppress(true);
    app->steps(30);
    EXPECT_EQ(count("hide", "adx"), hides + 1) << spinner;
    EXPECT_EQ(manager->waitTimeToChangeAd, 0) << spinner;
    EXPECT_FALSE(adx->adOK);
    const int creates = count("create", "adx");
    suppress(false);
    EXPECT_TRUE(app->stepUntil([&] { return adxUp(); }, 300)) << spinner;
    EXPECT_GT(count("create", "adx"), creates) << "the removed banner is rebuilt at the first check";
    app.reset();
    QuorzelAdsManagerFlags::dontShowBannerLoading = false;
  }
}

TEST_F(BannerManager, SuppressedFirstFrameRemovesNothing) {
  make();
  manager->checkAds(7);
  app->steps(2);
  const int hides = count("hide", "adx");
  QuorzelAdsManagerFlags::dontShowBannerLoading = true;
  app->steps(2);
  EXPECT_EQ(count("hide", "adx"), hides + 1);
  EXPECT_TRUE(manager->levelNoAds);
  app.reset();
  // A fresh manager whose first frame is suppressed has nothing to remove.
  make();
  QuorzelAdsManagerFlags::dontShowBannerLoading = true;
  manager->readyToShowAds = true;
  app->steps(2);
  EXPECT_EQ(count("hide", "adx"), 0);
}

// The ad service answering while the spinner holds the banners: activateAds puts the banner
// up again at once, after the step has already removed everything for this stretch; the next
// suppressed frame still takes it off.
TEST_F(BannerManager, ABannerStartedWhileSuppressedIsRemovedAtTheNextFrame) {
  make();
  toMenu();
  ASSERT_TRUE(app->stepUntil([&] { return adxUp(); }, 300));
  QuorzelAdsManagerFlags::dontShowBannerLoading = true;
  app->steps(2);
  ASSERT_FALSE(adx->adOK);
  manager->activateAds();
  ASSERT_TRUE(adx->adOK) << "a re-shown view counts as up at once";
  const int hides = count("hide", "adx");
  app->step();
  EXPECT_EQ(count("hide", "adx"), hides + 1);
  EXPECT_FALSE(adx->adOK);
  app->steps(5);
  EXPECT_EQ(count("hide", "adx"), hides + 1) << "removed once";
}

TEST_F(BannerManager, AnExcludedSceneRemovesTheBannersOnce) {
  make();
  toMenu();
  ASSERT_TRUE(app->stepUntil([&] { return adxUp(); }, 300));
  const double refresh = manager->waitTimeToChangeAd;
  const int hides = count("hide", "adx");
  app->scenes().loadScene(0);
  app->steps(30);
  EXPECT_EQ(count("hide", "adx"), hides + 1);
  EXPECT_EQ(manager->waitTimeToChangeAd, refresh);
}

TEST_F(BannerManager, DeactivateThenActivateStartsTheOrderAgain) {
  make();
  toMenu();
  ASSERT_TRUE(app->stepUntil([&] { return adxUp(); }, 300));
  manager->activeBanner = 0;
  manager->obj().sendMessage("deactivateAds");
  EXPECT_FALSE(manager->readyToShowAds);
  EXPECT_FALSE(adx->adOK);
  manager->obj().sendMessage("activateAds");
  EXPECT_TRUE(manager->readyToShowAds);
  EXPECT_EQ(manager->activeBanner, 6);
  EXPECT_EQ(manager->actualPriorityBannerPosition, 0);
  EXPECT_TRUE(app->stepUntil([&] { return adxUp(); }, 300));
}

TEST_F(BannerManager, PremiumDeactivateLeavesNoManagerToFind) {
  make();
  toMenu();
  global->premiumApp = true;
  manager->deactivateAds();
  app->step();
  EXPECT_EQ(engine::find("QuorzelAdsManager"), nullptr);
}

TEST_F(BannerManager, OfflineShowsTheHouseBannerUntilTheFirstBanner) {
  make();
  toMenu();
  ASSERT_TRUE(app->stepUntil([&] { return adxUp(); }, 300));
  engine::Reachability::setOverride(false);
  QZNetwork::resetForNewRun();
  app->steps(3);
  EXPECT_TRUE(house->showHouseAdBanner);
  EXPECT_FALSE(adx->adOK);
  app->step();
  EXPECT_NE(engine::Gui::find("qha"), nullptr);
  // A new menu visit resets the flag, so a new pick goes up.
  house->showHouseAdBanner = false;
  app->scenes().loadScene(1);
  app->steps(3);
  EXPECT_TRUE(house->showHouseAdBanner);
  engine::Reachability::setOverride(true);
  QZNetwork::resetForNewRun();
  ASSERT_TRUE(app->stepUntil([&] { return adxUp(); }, 300));
  app->step();
  EXPECT_FALSE(house->showHouseAdBanner);
  EXPECT_FALSE(manager->showHouseAdBanner);
}

TEST_F(BannerManager, GameSceneShowsNoneAndTheMenuBringsItBack) {
  make();
  toMenu();
  ASSERT_TRUE(app->stepUntil([&] { return adxUp(); }, 300));
  app->scenes().loadScene(2);
  app->steps(5);
  EXPECT_TRUE(manager->dontShowBannerNow);
  EXPECT_FALSE(adx->adOK);
  EXPECT_TRUE(qzBanner->MiddleBottom) << "no banner leaves the server banner's place";
  app->scenes().loadScene(1);
  app->steps(2);
  EXPECT_FALSE(manager->dontShowBannerNow);
  EXPECT_TRUE(app->stepUntil([&] { return adxUp(); }, 300));
}

TEST_F(BannerManager, ControllerPlacementTexts) {
  make();
  toMenu();
  auto* c = engine::findObjectsOfType<QuorzelBannerController>()[0];
  struct Case {
    const char* text;
    QuorzelBannerController::myPlacement placement;
    adsdk::AdPosition anchor;
  } cases[] = {{"top", QuorzelBannerController::myPlacement::Top, adsdk::AdPosition::Top},
               {"sideways", QuorzelBannerController::myPlacement::Top, adsdk::AdPosition::Top},
               {"bottom", QuorzelBannerController::myPlacement::Bottom, adsdk::AdPosition::Bottom},
               {"nobanner", QuorzelBannerController::myPlacement::NoBanner, adsdk::AdPosition::Bottom}};
  for (const Case& k : cases) {
    c->SetPlacement(k.text);
    EXPECT_EQ(c->adPlacement, k.placement) << k.text;
    EXPECT_EQ(adx->placement, k.anchor) << k.text;
  }
  EXPECT_TRUE(manager->dontShowBannerNow);
  EXPECT_FALSE(manager->levelNoAds);
  EXPECT_TRUE(qzBanner->MiddleBottom);
  EXPECT_EQ(house->placement, QuorzelHouseAd::placementList::MiddleBottom);
  c->SetPlacement("top");
  EXPECT_TRUE(qzBanner->MiddleTop);
  EXPECT_EQ(house->placement, QuorzelHouseAd::placementList::MiddleTop);
  EXPECT_EQ(windows->alignment, "top");
}

TEST_F(BannerManager, FamilyEditionSceneAsksForNoBanner) {
  make();
  global->familyApp = true;
  engine::Object* o = engine::Object::create("controller");
  o->setActive(false);
  auto* c = o->addComponent<QuorzelBannerController>();
  c->DeactivateOnFamilyApp = true;
  o->setActive(true);
  EXPECT_EQ(c->adPlacement, QuorzelBannerController::myPlacement::NoBanner);
}

TEST_F(BannerManager, ASecondManagerRemovesItselfAndViewsGoWithTheObject) {
  make();
  toMenu();
  ASSERT_TRUE(app->stepUntil([&] { return adxUp(); }, 300));
  QuorzelAdsManager* first = manager;
  makeManager();
  app->step();
  EXPECT_EQ(engine::findObjectsOfType<QuorzelAdsManager>().size(), 1u);
  EXPECT_EQ(engine::findObjectsOfType<QuorzelAdsManager>()[0], first);
  const int destroys = count("destroy", "adx");
  engine::destroy(&first->obj());
  app->step();
  EXPECT_EQ(count("destroy", "adx"), destroys + 1);
}
