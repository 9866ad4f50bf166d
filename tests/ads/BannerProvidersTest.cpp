/*
 * Drives the banner providers directly through ShowAd, CheckAd, SetPosition and RemoveAd, and
 * reads the outcome from their flags, the SDK's call log, the loopback server and the drawn GUI
 * elements. The manager matters mostly for its activeBanner, where 0 stands for AdMob and 6 for
 * ADX: a network banner that loads while another is active hides itself. Tests that use a provider
 * call make and step a frame first. CheckAd is more than a query, since it also rebuilds a network
 * banner after a turn or a scene load.
 */
#include "tests/ads/BannerFixture.hpp"

#include "engine/input/Input.hpp"
#include "engine/input/InputScript.hpp"

namespace {

// Searches from the newest entry back and returns a pointer into the SDK's log, or null if no
// banner call matches. Read it at once rather than keep it, because the next SDK call adds to that
// log.
const SimulatedAdSdk::Call* lastCall(const std::string& call, const std::string& network) {
  const auto& calls = SimulatedAdSdk::get().calls();
  for (auto it = calls.rbegin(); it != calls.rend(); ++it)
    if (it->call == call && it->network == network && it->kind == adsdk::AdKind::Banner) return &*it;
  return nullptr;
}

}  // namespace

class BannerProviders : public BannerFixture {};

TEST_F(BannerProviders, AgeAndFamilyExtras) {
  // No manager is needed: setAgePermissions is static and works on the builder, the shared
  // settings and the year passed in.
  make({}, false);
  // With 2026 as the year, 2020 gives 6 (G) and 2017 gives 9 (PG), both child-directed; 2012 gives
  // 14 (T, with the consent extra), 2010 gives 16 (T) and 2007 gives 19 (MA). With the gate off
  // the birth year is ignored and no rating is sent, unlike in the full-screen service, which then
  // sends MA. Without shared settings nothing is added.
  struct Case {
    int birthYear;
    bool gate, family, shared;
    bool childDirected;
    std::vector<std::pair<std::string, std::string>> extras;
  } cases[] = {
      {2020, true, false, true, true, {{"max_ad_content_rating", "G"}}},
      {2017, true, false, true, true, {{"max_ad_content_rating", "PG"}}},
      {2012, true, false, true, false, {{"tag_for_under_age_of_consent", "true"}, {"max_ad_content_rating", "T"}}},
      {2010, true, false, true, false, {{"max_ad_content_rating", "T"}}},
      {2007, true, false, true, false, {{"max_ad_content_rating", "MA"}}},
      {2000, true, false, true, false, {{"max_ad_content_rating", "MA"}}},
      {0, true, false, true, false, {{"max_ad_content_rating", "MA"}}},
      {2020, false, true, true, false, {{"is_designed_for_families", "true"}}},
      {2020, false, false, false, false, {}},
  };
  for (const Case& c : cases) {
    global->ageVerifYear = c.birthYear;
    global->ageVerification = c.gate;
    global->familyApp = c.family;
    adsdk::AdRequestBuilder b;
    QuorzelNetworkBanner::setAgePermissions(b, c.shared ? global : nullptr, 2026);
    const adsdk::AdRequest r = b.build();
    EXPECT_EQ(r.childDirected, c.childDirected) << c.birthYear;
    // The extras are compared as a list, so their order counts: the consent extra comes before the
    // rating.
    EXPECT_EQ(r.extras, c.extras) << c.birthYear;
  }
  // The shared child tag makes any age child-directed.
  global->ageVerifYear = 2000;
  global->ageVerification = true;
  global->TagForChildDirectedTreatment = true;
  adsdk::AdRequestBuilder b;
  // Birth year 2000 gives 26, which is no child's age, so the flag can come from the shared tag
  // alone.
  QuorzelNetworkBanner::setAgePermissions(b, global, 2026);
  EXPECT_TRUE(b.build().childDirected);
}

TEST_F(BannerProviders, TestRequestsAndStoreUnits) {
  make();
  app->step();
  // A test request replaces the usual extras: AdMob's names one test device and carries none,
  // while ADX's carries the background colour and names no device.
  admob->testAdMob = true;
  admob->ShowAd();
  ASSERT_NE(lastCall("load", "admob"), nullptr);
  EXPECT_EQ(lastCall("load", "admob")->request.testDevices.size(), 1u);
  EXPECT_TRUE(lastCall("load", "admob")->request.extras.empty());
  adx->testAdx = true;
  adx->ShowAd();
  EXPECT_EQ(lastCall("load", "adx")->request.extras,
            (std::vector<std::pair<std::string, std::string>>{{"color_bg", "FF0000"}}));
  EXPECT_TRUE(lastCall("load", "adx")->request.testDevices.empty());

  admob->adMobPublisherId = "android";
  admob->adMobPublisherIdAmazon = "amazon";
  admob->adMobPublisherIdSamsung = "";
  admob->adMobPublisherIdHuawei = "huawei";
  EXPECT_EQ(admob->storeUnit("com.quorzel.run"), "android");
  EXPECT_EQ(admob->storeUnit("com.quorzel.run.amazon"), "amazon");
  EXPECT_EQ(admob->storeUnit("com.quorzel.samsung"), "android") << "an empty unit is not taken";
  // The store is found by a name inside the build id. When two names are present, huawei wins over
  // amazon.
  EXPECT_EQ(admob->storeUnit("amazon.huawei"), "huawei");
  global->global_app_build_id = "com.quorzel.run.huawei";
  // Moving the banner makes a new view, and the unit is chosen at that moment from the current
  // build id.
  admob->SetPosition("top");
  EXPECT_EQ(lastCall("create", "admob")->unit, "huawei");
  EXPECT_EQ(lastCall("create", "admob")->request.extras.size(), 0u);
}

TEST_F(BannerProviders, RebuildAfterATurnAndASceneLoad) {
  make();
  app->step();
  // ADX has to be the active provider, or its banner would hide itself on loading and CheckAd
  // would not answer "adOK".
  manager->activeBanner = 6;
  adx->ShowAd();
  ASSERT_TRUE(app->stepUntil([&] { return adx->adLoaded; }, 60));
  EXPECT_EQ(adx->CheckAd(), "adOK");
  const int creates = count("create", "adx"), destroys = count("destroy", "adx");
  // The fixture's screen is upright, so this is a turn. The next CheckAd notices it and rebuilds
  // once; the one after that finds nothing changed and leaves the view alone.
  engine::Screen::setResolution(1920, 1080);
  EXPECT_EQ(adx->CheckAd(), "adOK") << "the check still answers from adOK";
  EXPECT_EQ(count("create", "adx"), creates + 1);
  EXPECT_EQ(count("destroy", "adx"), destroys + 1) << "the old view goes before the new one comes";
  EXPECT_EQ(adx->CheckAd(), "adOK");
  EXPECT_EQ(count("create", "adx"), creates + 1);
  // A new scene also calls for a rebuild, even though the screen has kept its shape. It happens in
  // the next CheckAd, not during the load.
  app->scenes().loadScene(2);
  app->step();
  adx->CheckAd();
  EXPECT_EQ(count("create", "adx"), creates + 2);
  // A square screen matches no case.
  engine::Screen::setResolution(1000, 1000);
  adx->CheckAd();
  EXPECT_EQ(count("create", "adx"), creates + 2);
}

TEST_F(BannerProviders, SetPositionToEachSide) {
  make();
  app->step();
  adx->ShowAd();
  const int creates = count("create", "adx");
  adx->SetPosition("bottom");
  EXPECT_EQ(count("create", "adx"), creates) << "already at the bottom";
  adx->SetPosition("top");
  EXPECT_EQ(count("create", "adx"), creates + 1);
  EXPECT_EQ(adx->bannerView->position(), adsdk::AdPosition::Top);
  EXPECT_TRUE(adx->adOK);
  const int hides = count("hide", "adx");
  // Hiding keeps the placement at Top, so the later "bottom" still counts as a change and brings
  // the banner back at the other edge.
  adx->SetPosition("nobanner");
  EXPECT_EQ(count("hide", "adx"), hides + 1);
  EXPECT_EQ(adx->placement, adsdk::AdPosition::Top);
  adx->SetPosition("bottom");
  EXPECT_EQ(adx->bannerView->position(), adsdk::AdPosition::Bottom);
}

TEST_F(BannerProviders, FailureThenErrorAndStaleViewsAreNotHeard) {
  // The latency keeps a load pending for half a second, which leaves time to replace the view
  // before its outcome arrives.
  make({{"ads.latency", "0.5"}});
  app->step();
  manager->activeBanner = 6;
  sdk().setFill("adx", {SimulatedAdSdk::Fill::Fail, "No fill"});
  adx->ShowAd();
  app->stepFor(1);
  EXPECT_EQ(adx->CheckAd(), "error");
  // A failed load gives up the view as well, so a later ShowAd starts from nothing.
  EXPECT_FALSE(adx->_bannerCreated);
  EXPECT_EQ(adx->bannerView, nullptr);
  // A view that will fail is replaced by one that loads: the late failure of the old view
  // must not take down the new banner.
  adx->ShowAd();
  // The order of these calls matters: the first view is requested under the failing fill, and the
  // one made by SetPosition under the filling one. After a second both outcomes are due, and the
  // new banner must still stand.
  sdk().setFill("adx", {SimulatedAdSdk::Fill::Ok});
  adx->SetPosition("top");
  app->stepFor(1);
  EXPECT_EQ(adx->CheckAd(), "adOK");
  EXPECT_TRUE(adx->adLoaded);
  EXPECT_NE(adx->bannerView, nullptr);
}

TEST_F(BannerProviders, ALateLoadHidesItself) {
  make();
  app->step();
  manager->activeBanner = 0;
  adx->ShowAd();
  ASSERT_TRUE(app->stepUntil([&] { return adx->adLoaded; }, 60));
  // The two flags differ here: adLoaded records that the SDK delivered, adOK that the banner may
  // be shown.
  EXPECT_FALSE(adx->adOK) << "ADX loaded after the rotation moved to AdMob";
  app->step();
  EXPECT_EQ(engine::Gui::find("xda"), nullptr);
}

TEST_F(BannerProviders, NetworkMarkAtTheAnchor) {
  make();
  app->step();
  admob->ShowAd();
  ASSERT_TRUE(app->stepUntil([&] { return admob->adLoaded; }, 60));
  app->step();
  const engine::GuiElement* mark = engine::Gui::find("mda");
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->depth, -99999999);
  // The mark's top is its font size and one more pixel above the bottom edge: 1920 - 27 - 1 =
  // 1892.
  EXPECT_EQ(mark->rect.y, 1920 - 27 - 1);  // font size min(27, 48)
}

class ServerBanner : public BannerFixture {
 protected:
  // The download takes two steps: the first reply gives the picture's address, and the second, at
  // that address, gives the bytes. Both are built from the same name so that they meet.
  void serve(const std::string& name = "banner42.png") {
    server->script(kBannerPicture, engine::testing::LoopbackReply::address(https("promo-ssl.test", "/pics/" + name)));
    server->script("/pics/" + name, engine::testing::LoopbackReply::bytes(png(320, 50), "image/png"));
  }
  // True once the download has ended either way, since "error" also differs from "adNotOK". A test
  // that needs success must check CheckAd itself.
  bool finished() { return qzBanner->CheckAd() != "adNotOK" && !qzBanner->loadingStatus; }
};

TEST_F(ServerBanner, DownloadsWithTheDeviceQueryAndDraws) {
  make();
  serve();
  app->step();
  qzBanner->ShowAd();
  ASSERT_TRUE(app->stepUntil([&] { return finished(); }, 600));
  EXPECT_EQ(qzBanner->CheckAd(), "adOK");
  const auto requests = server->requestsTo(kBannerPicture);
  ASSERT_EQ(requests.size(), 1u);
  // The first two fields come from the shared app query, and pl is added by the banner's own
  // request.
  EXPECT_EQ(requests[0].fieldNames(), (std::vector<std::string>{"app_name", "cpus", "pl"}));
  EXPECT_EQ(requests[0].field("pl"), "y");
  EXPECT_EQ(qzBanner->myPictureName, "banner42.png");
  EXPECT_TRUE(qzBanner->showBanner);
  app->step();
  EXPECT_NE(engine::Gui::find("qzi"), nullptr);
  // The picture of 320 x 50 is scaled by 1080 / 320 = 3.375, which gives a width of 1080 and a
  // height of 168.75. It rests on the bottom edge because the fixture sets MiddleBottom.
  EXPECT_NEAR(qzBanner->rectBanner.width, 1080, 0.01f);
  EXPECT_NEAR(qzBanner->rectBanner.y, 1920 - 168.75f, 0.01f);
}

TEST_F(ServerBanner, RemovedDuringTheDownloadStaysHidden) {
  make();
  serve();
  app->step();
  qzBanner->ShowAd();
  // Removed before a frame has passed, while the request is still open. The download runs to its
  // end and sets adOK, but showBanner stays false, so the late picture does not appear.
  qzBanner->RemoveAd();
  ASSERT_TRUE(app->stepUntil([&] { return qzBanner->adOK; }, 600));
  EXPECT_FALSE(qzBanner->showBanner);
  app->step();
  EXPECT_EQ(engine::Gui::find("qzi"), nullptr);
}

TEST_F(ServerBanner, FailureAndUnsafeNames) {
  make();
  app->step();
  server->script(kBannerPicture, engine::testing::LoopbackReply::notFound());
  qzBanner->ShowAd();
  ASSERT_TRUE(app->stepUntil([&] { return finished(); }, 600));
  EXPECT_EQ(qzBanner->CheckAd(), "error");
  // No size is left behind by the failure, and a picture without a size lays out nothing.
  EXPECT_EQ(qzBanner->imageWidth, 0);
}

TEST_F(ServerBanner, TapOpensTheServersAddressThroughTheOpenerRules) {
  make();
  app->step();
  // The opener drops the slash before the query of a market address. The script address is
  // recorded too, but as refused, which is why the wait below ends in both cases.
  struct Case {
    const char* reply;
    const char* opened;
    bool accepted;
  } cases[] = {{"market://details/?id=x", "market://details?id=x", true},
               {"javascript:alert(1)", "javascript:alert(1)", false}};
  for (const Case& c : cases) {
    engine::UrlOpener::global().clearRequests();
    // Both logs are emptied for each case, because the checks read the first entry.
    server->clearRequests();
    server->script(kBannerRedirect, engine::testing::LoopbackReply::text(c.reply));
    qzBanner->startRoutine(qzBanner->getRedirect(qzBanner->myRedirectURL, "banner42.png"));
    ASSERT_TRUE(app->stepUntil([&] { return !engine::UrlOpener::global().requests().empty(); }, 600)) << c.reply;
    EXPECT_EQ(engine::UrlOpener::global().requests()[0].url, c.opened);
    EXPECT_EQ(engine::UrlOpener::global().requests()[0].accepted, c.accepted);
    const auto requests = server->requestsTo(kBannerRedirect);
    ASSERT_EQ(requests.size(), 1u);
    // The picture's name goes out twice, as the address's query and as the field redirect_id.
    EXPECT_EQ(requests[0].query, "banner42.png");
    EXPECT_EQ(requests[0].fieldNames(), (std::vector<std::string>{"app_name", "cpus", "redirect_id", "pl"}));
    EXPECT_EQ(requests[0].field("redirect_id"), "banner42.png");
  }
  // A name that is not a plain file name asks nothing.
  server->clearRequests();
  qzBanner->startRoutine(qzBanner->getRedirect(qzBanner->myRedirectURL, "../etc"));
  app->steps(30);
  EXPECT_TRUE(server->requestsTo(kBannerRedirect).empty());
}

TEST_F(ServerBanner, PremiumDrawsNothing) {
  make();
  serve();
  global->premiumApp = true;
  app->step();
  qzBanner->ShowAd();
  // Premium holds back the drawing, not the state: CheckAd still moves on from "adNotOK", so the
  // wait comes to an end.
  ASSERT_TRUE(app->stepUntil([&] { return finished(); }, 600));
  app->step();
  EXPECT_EQ(engine::Gui::find("qzi"), nullptr);
}

TEST_F(BannerProviders, HouseBannerListsAndResize) {
  make();
  app->step();
  house->ShowAd();
  EXPECT_EQ(house->CheckAd(), "adOK");
  // The pick is one of three apps, so the check covers the part their identifiers share.
  EXPECT_EQ(house->singleHouseAdBannerLink.rfind("com.quorzel.app", 0), 0u);
  app->step();
  EXPECT_NEAR(house->rectBanner.x, 0, 0.01f);
  const engine::GuiElement* mark = engine::Gui::find("qha");
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->depth, -90000000);
  engine::Screen::setResolution(1920, 1080);
  app->step();
  // The place is worked out again when the screen changes, without another ShowAd: (1920 - 1080) /
  // 2 = 420.
  EXPECT_NEAR(house->rectBanner.x, 420, 0.01f);
  house->RemoveAd();
  // Lists without a picture or identifier for the pick show nothing.
  house->houseAdBanner.clear();
  house->ShowAd();
  EXPECT_EQ(house->CheckAd(), "adNotOK");
  house->houseAdBanner = {std::make_shared<engine::Texture>(320, 50)};
  house->houseAdBannerLink.clear();
  house->ShowAd();
  EXPECT_EQ(house->CheckAd(), "adNotOK");
}

// A tap on the house picture opens the store's page of the app it shows: the settings' details
// address, else the default one, followed by the app's identifier.
TEST_F(BannerProviders, HouseBannerTapOpensTheStorePageOfItsApp) {
  struct Case {
    const char* detailsUrl;  // nullptr: not set
    const char* prefix;
  } cases[] = {{nullptr, QuorzelHouseAd::kDefaultDetailsUrl},
               {"https://store.example.invalid/app?id=", "https://store.example.invalid/app?id="}};
  for (const Case& c : cases) {
    Settings settings;
    // For nullptr the key is left out of the settings, which is what brings in the default
    // address.
    if (c.detailsUrl) settings["store.detailsUrl"] = c.detailsUrl;
    make(settings);
    app->step();
    house->ShowAd();
    // The rectangle is read after a drawn frame, so the tap at its centre lands on the banner as
    // it is shown.
    app->step();
    const engine::Rect r = house->rectBanner;
    ASSERT_GT(r.width, 0);
    engine::UrlOpener::global().clearRequests();
    engine::Input::get().play(engine::InputScript().tap(0, {r.x + r.width / 2, r.y + r.height / 2}));
    app->steps(4);
    // Exactly one request: the press and the release together must not open the page twice.
    ASSERT_EQ(engine::UrlOpener::global().requests().size(), 1u) << c.prefix;
    EXPECT_EQ(engine::UrlOpener::global().requests()[0].url, c.prefix + house->singleHouseAdBannerLink);
    app.reset();
  }
}
