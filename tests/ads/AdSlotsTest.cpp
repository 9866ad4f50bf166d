// The network slots of the full-screen ad service against the stand-in network: the shared
// load schedule, retries, request extras, ad units, the two calls of a network advert in every
// order of the stand-in's events, the walk, rotation, restart and release.
#include "ads/AdOrder.hpp"
#include "ads/AdxCodeChanger.hpp"
#include "ads/SimulatedAdSdk.hpp"
#include "ads/example.hpp"
#include "engine/platform/DateTime.hpp"
#include "engine/platform/Device.hpp"
#include "tests/ads/AdServiceFixture.hpp"

using engine::Object;
using engine::testing::LoopbackReply;

namespace {

// Slot names in the comma-separated form the server sends. makeAllOn parses this text into the
// service's own list and also scripts it as the server's reply, so the order is the same before
// and after the order request.
const char* kAllNetworks = "admobinterstitial,admobincentive,adxinterstitial,adxinterstitial1,adxinterstitial2,quorzelinterstitial";

// Runs the service against a fixed clock and reads the results from the simulated SDK's call log.
// The tests compare counts in that log before and after an action, so a baseline has to be taken
// before the action starts.
class AdSlotsTest : public AdServiceFixture {
 protected:
  void SetUp() override {
    AdServiceFixture::SetUp();
    // The age rules depend on the current year, so it is pinned to 2026: birth year 2012 gives 14
    // and 2010 gives 16 whenever the tests run.
    engine::DateTime::setNowSource([] { return *engine::DateTime::fromParts(2026, 6, 1, 12); });
  }
  void TearDown() override {
    // The clock source is static and would outlive this test, so the pinned one is taken out
    // again.
    engine::DateTime::setNowSource({});
    AdServiceFixture::TearDown();
  }

  SimulatedAdSdk& sdk() { return SimulatedAdSdk::get(); }

  // Returns copies in log order, which the schedule test relies on. An empty unit matches every
  // unit, so calls("load") counts the loads of all networks together.
  std::vector<SimulatedAdSdk::Call> calls(const std::string& call, const std::string& unit = "") {
    std::vector<SimulatedAdSdk::Call> out;
    for (const auto& c : sdk().calls())
      if (c.call == call && (unit.empty() || c.unit == unit)) out.push_back(c);
    return out;
  }

  // Every network slot on, ADX 1 with a unit and ADX 2 without; `more` adds its own set-up.
  void makeAllOn(const std::string& reply = kAllNetworks,
                 const std::function<void(Object&, AdPlayer&)>& more = {}) {
    // With a latency of half a second a load is still pending for some frames, so tests step about
    // a second or more before they expect an advert to be ready.
    make(adorder::parse(reply), {{"ads.latency", "0.5"}}, [&](Object& root, AdPlayer& a) {
      a.AdmobIncentiveActive = true;
      a.adMobPublisherId = "am-int";
      a.adMobIncentivePublisherId = "am-rew";
      a.adxPublisherId = "adx-0";
      a.adxPublisherId1 = "adx-1";
      if (more) more(root, a);
    });
    // The replies are scripted after make, because make clears the server's scripts and would drop
    // them.
    server->script(kOrder, LoopbackReply::text(reply));
    server->script(kLog, LoopbackReply::text("0"));
  }
};

TEST_F(AdSlotsTest, StartupLoadsAreSpacedInCreationOrder) {
  makeAllOn();
  startUp();
  app->stepFor(2);
  const auto creates = calls("create");
  std::vector<std::string> created;
  for (const auto& c : creates) created.push_back(c.unit);
  EXPECT_EQ(created, (std::vector<std::string>{"am-int", "adx-0", "adx-1"}));  // ADX 2 has no unit
  const auto loads = calls("load");
  // Four loads stand against three creates: the rewarded slot am-rew loads without a create call
  // of its own. That is why creates and destroys are counted in threes and loads in fours in the
  // tests below.
  ASSERT_EQ(loads.size(), 4u);
  std::vector<std::string> loaded;
  for (const auto& c : loads) loaded.push_back(c.unit);
  EXPECT_EQ(loaded, (std::vector<std::string>{"am-int", "am-rew", "adx-0", "adx-1"}));
  const double t0 = creates[0].realTime;
  // The loads share one schedule with 0.2 s between them, counted from the first create: am-int at
  // 0.2, am-rew at 0.4, adx-0 at 0.6 and adx-1 at 0.8 s. The tolerance is one frame at 60 frames a
  // second, since a load can only start on a frame.
  for (size_t i = 0; i < loads.size(); ++i)
    EXPECT_NEAR(loads[i].realTime - t0, 0.2 * double(i + 1), 1.0 / 60 + 1e-6) << i;
  EXPECT_EQ(loads[0].request.extra("max_ad_content_rating"), "MA");
  EXPECT_TRUE(ads->adMobInterstitial->isLoaded());
  EXPECT_TRUE(ads->adMobIncentive->isLoaded());
}

TEST_F(AdSlotsTest, FailingNetworkRetriesFiveTimesPerSlot) {
  makeAllOn();
  sdk().setFill("admob", {SimulatedAdSdk::Fill::Fail, "No fill"});
  sdk().setFill("adx", {SimulatedAdSdk::Fill::Fail, "No fill"});
  startUp();
  app->stepFor(20);
  // One first load and five retries make six. The exact count also catches a seventh attempt
  // within the 20 seconds.
  for (const char* unit : {"am-int", "am-rew", "adx-0", "adx-1"}) EXPECT_EQ(calls("load", unit).size(), 6u) << unit;
  EXPECT_EQ(ads->correctErrorsTimesAdmobIncentive, 5);
  // An interstitial is made anew for each attempt, and the failed one is destroyed first: six
  // creates, five destroys, with the last failed object left in place.
  EXPECT_EQ(calls("create", "am-int").size(), 6u);
  EXPECT_EQ(calls("destroy", "am-int").size(), 5u);
}

// Age is 2026 minus the birth year. 2020 gives 6: child-directed, rated G. 2012 gives 14: under
// the age of consent, rated T. 2010 gives 16: still T, but without the consent extra. With the
// gate off the rating is MA, and the shared child tag or the family flag adds its own mark without
// changing that rating.
TEST_F(AdSlotsTest, AgeAndFamilyExtras) {
  struct Case {
    int birthYear;  // 0: no birth-year gate
    bool sharedChildTag;
    bool family;
    bool childDirected;
    const char* underAge;
    const char* rating;
  } cases[] = {
      {2020, false, false, true, "", "G"},  {2012, false, false, false, "true", "T"},
      {2010, false, false, false, "", "T"}, {0, false, false, false, "", "MA"},
      {0, true, false, true, "", "MA"},     {0, false, true, false, "", "MA"},
  };
  for (const Case& c : cases) {
    makeAllOn();
    // These fields are set between makeAllOn, which creates a new GlobalVariables, and startUp,
    // during which the first requests are built from them.
    global->ageVerification = c.birthYear != 0;
    global->ageVerifYear = c.birthYear;
    global->TagForChildDirectedTreatment = c.sharedChildTag;
    global->familyApp = c.family;
    startUp();
    app->stepFor(1);
    const auto loads = calls("load", "am-int");
    ASSERT_FALSE(loads.empty()) << c.birthYear;
    const adsdk::AdRequest& r = loads[0].request;
    EXPECT_EQ(r.childDirected, c.childDirected) << c.birthYear;
    EXPECT_EQ(r.extra("tag_for_under_age_of_consent"), c.underAge) << c.birthYear;
    EXPECT_EQ(r.extra("max_ad_content_rating"), c.rating) << c.birthYear;
    EXPECT_EQ(r.extra("is_designed_for_families"), c.family ? "true" : "") << c.birthYear;
    // The app is taken down at the end of the case so that the next makeAllOn starts from a new
    // one.
    app.reset();
  }
}

TEST_F(AdSlotsTest, AdUnitsByBuildDeviceAndLanguage) {
  // The build id picks the AdMob unit, and huawei wins when amazon is in the id too. A device at
  // or below a limit takes the bad-device unit: 2 cores or 1024 MB is enough, while 4 cores with
  // 1025 MB keeps am-int. If that unit is empty the normal one stays. The language picks the ADX
  // unit, unless testAdx replaces it with the test unit.
  struct Case {
    const char* buildId;
    int cores;
    int memoryMB;
    const char* badDeviceUnit;
    engine::SystemLanguage language;
    bool testAdx;
    const char* admobUnit;
    const char* adxUnit;
  } cases[] = {
      {"com.quorzel.amazon.huawei", 8, 4096, "", engine::SystemLanguage::English, false, "am-huawei", "first"},
      {"com.quorzel.amazon", 8, 4096, "", engine::SystemLanguage::Japanese, false, "am-amazon", "first"},
      {"com.quorzel", 2, 4096, "am-bad", engine::SystemLanguage::Korean, false, "am-bad", "second"},
      {"com.quorzel", 8, 1024, "am-bad", engine::SystemLanguage::Portuguese, false, "am-bad", "third"},
      {"com.quorzel", 4, 1025, "am-bad", engine::SystemLanguage::Portuguese, false, "am-int", "third"},
      {"com.quorzel", 2, 4096, "", engine::SystemLanguage::Japanese, true, "am-int",
       AdPlayer::kAdxTestUnit.data()},
  };
  for (const Case& c : cases) {
    makeAllOn(kAllNetworks, [&](Object& root, AdPlayer& a) {
      auto& device = engine::app().service<engine::Device>().info();
      device.processorCount = c.cores;
      device.systemMemoryMB = c.memoryMB;
      device.systemLanguage = c.language;
      a.StopProcessorLimit = 2;
      a.StopMemoryLimit = 1024;
      a.AdmobCodeForBadDeviceAndroid = c.badDeviceUnit;
      a.adMobPublisherIdAmazon = "am-amazon";
      a.adMobPublisherIdHuawei = "am-huawei";
      a.testAdx = c.testAdx;
      auto* changer = root.addComponent<AdxCodeChanger>();
      changer->firstWorldCode = "first";
      changer->secondWorldCode = "second";
      changer->thirdWorldCode = "third";
    });
    global->global_app_build_id = c.buildId;
    startUp();
    EXPECT_EQ(ads->adMobPublisherId, c.admobUnit) << c.buildId << " " << c.cores;
    EXPECT_EQ(ads->adxPublisherId, c.adxUnit) << c.buildId << " " << c.cores;
    // Looks past the field to the unit the interstitial was really created with. The unit am-bad
    // is expected once in two cases, so the SDK's log has to start afresh with each app.
    EXPECT_EQ(calls("create", c.admobUnit).size(), 1u) << c.buildId << " " << c.cores;
    app.reset();
  }
}

TEST_F(AdSlotsTest, BuiltInUnitsAndBadDeviceExclusions) {
  make({"admobinterstitial"}, {}, [](Object&, AdPlayer& a) {
    auto& device = engine::app().service<engine::Device>().info();
    device.processorCount = 1;
    a.StopProcessorLimit = 2;
    // The rewarded slot is switched on for both platforms and ADX 1 gets a unit, so that their
    // absence later can come from the bad-device exclusion and not from a missing setting.
    a.AdmobIncentiveActive = a.AdmobIncentiveActiveIOS = true;
    a.AdxExcludeWithBadDevice = a.AdmobIncentiveExcludeWithBadDevices = true;
    a.adxPublisherId1 = "adx-1";
  });
  // The built-in units are already in place before the start-up runs, because the ids were left
  // blank.
  EXPECT_EQ(ads->adMobPublisherId, AdPlayer::kBuiltInAdmobUnit);
  EXPECT_EQ(ads->adMobPublisherIdSamsung, AdPlayer::kBuiltInAdmobUnit);
  EXPECT_EQ(ads->adxPublisherId, AdPlayer::kBuiltInAdxUnit);
  server->script(kOrder, LoopbackReply::text("admobinterstitial,admobincentive,adxinterstitial,adxinterstitial1"));
  startUp();
  EXPECT_FALSE(ads->AdxActive || ads->AdxActive1 || ads->AdmobIncentiveActive || ads->AdmobIncentiveActiveIOS);
  EXPECT_TRUE(ads->AdmobActive);
  // The server's order names four slots, yet one create is logged: an excluded slot stays off even
  // when the downloaded order asks for it.
  EXPECT_EQ(calls("create").size(), 1u);
  EXPECT_EQ(calls("create")[0].network, "admob");
}

// One network advert, from the request to the answer, in each order the stand-in can deliver
// "closed", the reward and the app's resume.
TEST_F(AdSlotsTest, SecondCallComesOnceInEveryOrderOfEvents) {
  // The script decides which of "closed", the reward and the resume comes first, and -1 means that
  // "closed" does not come. For an interstitial the resume alone is then enough for a true answer.
  // A rewarded advert answers true after its reward and false without it, even if the reward
  // arrives some frames after the resume.
  struct Case {
    const char* name;
    bool rewarded;
    SimulatedAdSdk::ShowScript script;
    bool answer;
  } cases[] = {
      {"closed before the resume", false, {}, true},
      {"closed right after the resume", false, {.closedBeforeResume = false, .closedFramesAfterResume = 0}, true},
      {"closed 5 frames after", false, {.closedBeforeResume = false, .closedFramesAfterResume = 5}, true},
      {"closed never", false, {.closedBeforeResume = false, .closedFramesAfterResume = -1}, true},
      {"no pause", false, {.pausesApp = false}, true},
      {"rewarded", true, {}, true},
      {"rewarded without reward", true, {.reward = false}, false},
      {"reward after the resume", true,
       {.closedBeforeResume = false, .closedFramesAfterResume = 5, .rewardAfterResume = true}, true},
      {"reward 1 frame after the resume", true,
       {.closedBeforeResume = false, .closedFramesAfterResume = 1, .rewardAfterResume = true}, true},
      {"rewarded, no pause", true, {.pausesApp = false}, true},
  };
  for (const Case& c : cases) {
    const char* keyword = c.rewarded ? "admobincentive" : "admobinterstitial";
    const std::string unit = c.rewarded ? "am-rew" : "am-int";
    // An order of one slot keeps the other networks and the house advert out of the walk, so the
    // answer can come from this slot alone.
    makeAllOn(keyword);
    startUp();
    ASSERT_TRUE(app->stepUntil([&] { return !calls("load", unit).empty(); }, 300)) << c.name;
    // One second outlasts the load's latency of half a second, so the advert is ready before it is
    // asked for.
    app->stepFor(1);
    sdk().setShowScript(c.script);
    ask(c.rewarded ? "QuorzelShowVideoAdIncentive" : "QuorzelShowVideoAd");
    ASSERT_TRUE(app->stepUntil([&] { return sdk().showing(); }, 300)) << c.name;
    EXPECT_TRUE(ads->adStarted) << c.name;
    EXPECT_TRUE(engine::AudioListener::pause()) << c.name;
    // Counted while the advert is on screen, so the one extra load expected at the end is the one
    // that follows its closing.
    const size_t loadsBefore = calls("load", unit).size();
    sdk().closeShown();
    // Sound has to stay paused on each frame until the answer is in, otherwise the game would be
    // heard between the advert's closing and the answer. The bound of 120 frames ends the loop if
    // no answer comes.
    for (int i = 0; i < 120 && probe->answers.empty(); ++i) {
      EXPECT_TRUE(engine::AudioListener::pause()) << c.name << " frame " << i;
      app->step();
    }
    // Two more seconds let the events that trail by up to five frames arrive. A second answer
    // would make the vector longer than one entry and fail the comparison below.
    app->stepFor(2);
    EXPECT_EQ(probe->answers, std::vector<bool>{c.answer}) << c.name;
    EXPECT_FALSE(engine::AudioListener::pause()) << c.name;
    EXPECT_FALSE(ads->adStarted || ads->showingAd) << c.name;
    ASSERT_TRUE(app->stepUntil([&] { return server->requestsTo(kLog).size() >= 1; }, 300)) << c.name;
    // The wait above stops at the first log request, so thirty more frames give a duplicate time
    // to reach the server before the count is checked.
    app->steps(30);
    ASSERT_EQ(server->requestsTo(kLog).size(), 1u) << c.name;
    EXPECT_EQ(server->requestsTo(kLog)[0].field("ad_network"), "admob") << c.name;
    EXPECT_EQ(server->requestsTo(kLog)[0].field("ad_id"), "") << c.name;
    EXPECT_EQ(calls("load", unit).size(), loadsBefore + 1) << c.name;  // ready for the next one
    app.reset();
  }
}

TEST_F(AdSlotsTest, BackdropOnlyWhileNetworkAdvertRuns) {
  makeAllOn("admobinterstitial");
  ads->blackTexture = std::make_shared<engine::Texture>();
  startUp();
  app->stepFor(2);
  ask();
  ASSERT_TRUE(app->stepUntil([&] { return sdk().showing(); }, 300));
  // The backdrop is judged by two flags: adStarted is set and interstitialNoBackground clear while
  // the advert shows, and adStarted is clear once the answer is in.
  EXPECT_TRUE(ads->adStarted && !ads->interstitialNoBackground);
  sdk().closeShown();
  ASSERT_TRUE(app->stepUntil([&] { return !probe->answers.empty(); }, 300));
  EXPECT_FALSE(ads->adStarted);
}

TEST_F(AdSlotsTest, WalkCreatesAMissingObjectAndFallsThroughToTheHouseAdvert) {
  makeAllOn("admobinterstitial,quorzelinterstitial");
  servePictures();
  // With this fill the load neither succeeds nor fails, so the slot has an object that is not
  // ready and the walk has to pass it by.
  sdk().setFill("admob", {SimulatedAdSdk::Fill::Never, ""});
  startUp();
  // The house pictures must have been downloaded before the request, or the walk would have
  // nothing to fall back on.
  ASSERT_TRUE(app->stepUntil([&] { return !house->isReady.empty(); }, 600));
  // Not loaded: the house advert plays; a resume during it ends it once.
  ask();
  ASSERT_TRUE(app->stepUntil([&] { return house->readyToShow; }, 600));
  app->app().setApplicationPaused(true);
  app->step();
  app->app().setApplicationPaused(false);
  app->steps(10);
  EXPECT_EQ(probe->answers, std::vector<bool>{true});
  ASSERT_TRUE(app->stepUntil([&] { return server->requestsTo(kLog).size() >= 1; }, 300));
  app->steps(30);
  ASSERT_EQ(server->requestsTo(kLog).size(), 1u);
  EXPECT_EQ(server->requestsTo(kLog)[0].field("ad_network"), "quorzelinterstitial");

  // Missing: made and loaded by the walk, which goes on.
  ads->adMobInterstitial->destroy();
  ads->adMobInterstitial.reset();
  const size_t creates = calls("create", "am-int").size();
  ads->timeToWaitTillNewList = 0;
  // With the house slot off and AdMob not filling, the second walk finds nothing to play. The
  // probe must still get its second answer, or the screen that asked would wait without end.
  ads->QuorzelInterstitialActive = false;
  ask();
  ASSERT_TRUE(app->stepUntil([&] { return probe->answers.size() == 2; }, 600));
  EXPECT_EQ(calls("create", "am-int").size(), creates + 1);
  EXPECT_TRUE(ads->adMobInterstitial);
}

TEST_F(AdSlotsTest, RotationRemakesSlotsOutsideTheLaunchScene) {
  makeAllOn();
  app->scenes().registerScene("Launch", 0, [] {});
  app->scenes().registerScene("Menu", 1, [] {});
  startUp();
  app->stepFor(2);
  // The baseline is taken after the start-up schedule has run out, so later differences come from
  // the rotation.
  const size_t creates = calls("create").size(), loads = calls("load").size();
  app->scenes().loadNow("Launch");
  engine::Screen::setOrientation(engine::ScreenOrientation::Portrait);
  app->steps(5);
  EXPECT_EQ(calls("create").size(), creates);  // left for the next scene
  app->scenes().loadNow("Menu");
  app->steps(2);
  // The three interstitials are destroyed and made again once a scene other than the launch scene
  // is active. The rewarded slot has no create or destroy call but does load again, hence four
  // more loads below.
  EXPECT_EQ(calls("create").size(), creates + 3);
  EXPECT_EQ(calls("destroy").size(), 3u);
  app->stepFor(2);
  EXPECT_EQ(calls("load").size(), loads + 4);
  app->steps(5);
  EXPECT_EQ(calls("create").size(), creates + 3);  // once per change
}

TEST_F(AdSlotsTest, RestartOnlyAfterAStop) {
  makeAllOn();
  startUp();
  app->stepFor(2);
  const size_t creates = calls("create").size();
  // Without a stop before it the restart does nothing; otherwise the live interstitials would be
  // made a second time. StopAllInterstitial sets adstopped, which lets the next restart through,
  // and that restart clears it again.
  ads->RestartAllInterstitial();
  EXPECT_EQ(calls("create").size(), creates);
  ads->StopAllInterstitial();
  EXPECT_EQ(calls("destroy").size(), 3u);
  EXPECT_TRUE(ads->adstopped);
  ads->RestartAllInterstitial();
  EXPECT_EQ(calls("create").size(), creates + 3);
  EXPECT_FALSE(ads->adstopped);
}

TEST_F(AdSlotsTest, DestroyedServiceReleasesItsAdvertsAndHearsNoLateEvent) {
  makeAllOn();
  startUp();
  app->stepFor(2);
  ask("QuorzelShowVideoAdIncentive");
  ASSERT_TRUE(app->stepUntil([&] { return sdk().showing(); }, 300));
  // The service goes while its rewarded advert is on screen. The ads pointer must not be used from
  // here on; the checks use the SDK and the probe, which sits on an object of its own.
  engine::destroy(&ads->obj());
  app->step();
  EXPECT_EQ(calls("destroy").size(), 3u);  // the AdMob and ADX 0 and 1 interstitials
  sdk().closeShown();                      // reward and closed reach nobody
  app->steps(10);
  EXPECT_TRUE(probe->answers.empty());
  // The rewarded object is reached through the SDK and outlives the service. Its handlers have to
  // be emptied, or a late event would call into a destroyed component.
  EXPECT_FALSE(sdk().rewardedVideo("admob").events.closed);
}

TEST_F(AdSlotsTest, QuitReleasesTheAdverts) {
  makeAllOn();
  startUp();
  app->stepFor(2);
  // Quitting has to release as much as destroying the service does: three interstitials destroyed
  // and the rewarded handlers emptied.
  app->app().quit();
  app->app().run(1);  // the quit: objects are told, then torn down
  EXPECT_EQ(calls("destroy").size(), 3u);
  EXPECT_FALSE(sdk().rewardedVideo("admob").events.rewarded);
}

TEST_F(AdSlotsTest, DemoButtonsAskTheService) {
  make({"admobinterstitial"}, {{"screen.width", "1280"}, {"screen.height", "1000"}});
  startUp();
  auto* demo = Object::create("demo")->addComponent<example>();
  // Press and release are fed in separate frames, 20 pixels inside the rectangle's corner, so the
  // button sees a whole click.
  auto click = [&](const engine::Rect& r) {
    engine::Input::feedMouse(r.x + 20, r.y + 20, true);
    app->step();
    engine::Input::feedMouse(r.x + 20, r.y + 20, false);
    app->step();
  };
  // The start-up has already asked for the order, so the click is measured as one request more
  // than this count.
  const size_t orders = server->requestsTo(kOrder).size();
  click(example::kShowRect);
  EXPECT_TRUE(ads->showingAd);
  EXPECT_EQ(ads->MessageBackObject.get(), &demo->obj());
  // The first request must be over before the second click, otherwise showingAd would still be set
  // from the first and prove nothing about the timed button.
  ASSERT_TRUE(app->stepUntil([&] { return !ads->showingAd; }, 600));
  EXPECT_EQ(server->requestsTo(kOrder).size(), orders + 1);
  ads->waitStartTimeSave = -1000;  // the timed wait is over
  click(example::kTimedRect);
  EXPECT_TRUE(ads->showingAd);
}

TEST_F(AdSlotsTest, DemoAnswerLoadsTheMenuScene) {
  makeAllOn("admobinterstitial");
  bool built = false;
  app->scenes().registerScene("Menu", 2, [&] { built = true; });
  startUp();
  app->stepFor(2);
  auto* demo = Object::create("demo")->addComponent<example>();
  // The answer is sent straight to the demo, without an advert, to test its reaction alone.
  demo->obj().sendMessage("QuorzelVideoAdFinished", true);
  app->steps(2);
  EXPECT_TRUE(built);
  EXPECT_EQ(app->scenes().activeScene().buildIndex, 2);
}

}  // namespace
