// The full-screen ad service against the loopback server: requests and their answers, the
// order and log exchanges, the house interstitial end to end and the offline wait screen.
#include "tests/ads/AdServiceFixture.hpp"

using engine::Object;
using engine::testing::LoopbackReply;

namespace {

using AdPlayerTest = AdServiceFixture;

// A second AdPlayer does not outlive the next step. The first one stays, and the lookup by name
// still finds its object.
TEST_F(AdPlayerTest, ObjectIsNamedAndKeptOnce) {
  make();
  EXPECT_EQ(ads->obj().name(), "QuorzelVideoAds");
  Object* second = Object::create("copy");
  second->addComponent<AdPlayer>();
  app->step();
  EXPECT_EQ(engine::findObjectsOfType<AdPlayer>(true).size(), 1u);
  EXPECT_EQ(engine::find("QuorzelVideoAds"), &ads->obj());
}

TEST_F(AdPlayerTest, StartupOrderFieldsAndSwitches) {
  make({"quorzelinterstitial"});
  // The reply has to be scripted before startUp(), which sends the order request.
  server->script(kOrder, LoopbackReply::text("DONTgetPrioList,admobinterstitial"));
  startUp();
  const auto requests = server->requestsTo(kOrder);
  ASSERT_EQ(requests.size(), 1u);
  // The getPrioList field belongs to the start-up request; the order request sent for an ad later
  // goes without it.
  EXPECT_EQ(requests[0].fieldNames(), (std::vector<std::string>{"own_apps", "app_name", "cpus", "getPrioList"}));
  EXPECT_FALSE(ads->getPrioList);
  EXPECT_EQ(ads->adOrder[0], "");
  EXPECT_EQ(ads->adOrder[1], "admobinterstitial");
  EXPECT_TRUE(ads->AdmobActive);  // named by the order
  EXPECT_FALSE(ads->AdxActive);   // not named: off for the run
  // No later request asks for a list.
  ask();
  // Five steps give a stray order request time to reach the server. The count must stay at the one
  // from start-up, and the requester still gets its answer, false.
  app->steps(5);
  EXPECT_EQ(server->requestsTo(kOrder).size(), 1u);
  EXPECT_EQ(probe->answers, std::vector<bool>{false});
}

TEST_F(AdPlayerTest, PremiumAnswersFalseAtOnce) {
  make();
  startUp();
  // Counted after startUp() so that the start-up request does not blur the comparison below.
  const size_t before = server->requestsTo(kOrder).size();
  global->premiumApp = true;
  ask();
  EXPECT_EQ(probe->answers, std::vector<bool>{false});  // inside the send
  app->steps(5);
  EXPECT_EQ(server->requestsTo(kOrder).size(), before);
}

TEST_F(AdPlayerTest, WaitWindowRefusesOrdinaryButServesInstant) {
  make();
  startUp();
  server->script(kOrder, LoopbackReply::text("admobinterstitial:30,adxinterstitial,quorzelinterstitial"));
  ask();
  app->stepUntil([&] { return !probe->answers.empty(); }, 600);
  ASSERT_EQ(probe->answers, std::vector<bool>{false});  // nothing ready
  // The 30 comes from the first slot, "admobinterstitial:30", and counts from the arrival of the
  // reply. The window opens even though no ad could be shown, and the tolerance of a second covers
  // the steps in between.
  EXPECT_NEAR(ads->timeToWaitTillNewList, now() + 30, 1.0);
  const auto request = server->requestsTo(kOrder).back();
  EXPECT_EQ(request.fieldNames(), (std::vector<std::string>{"own_apps", "app_name", "cpus"}));

  const size_t before = server->requestsTo(kOrder).size();
  ask();
  EXPECT_EQ(probe->answers, (std::vector<bool>{false, false}));  // refused at once
  // A refused request must not leave the game's sound paused.
  EXPECT_FALSE(engine::AudioListener::pause());
  EXPECT_EQ(server->requestsTo(kOrder).size(), before);

  // The instant kind passes the window that has just refused the ordinary one, and its order
  // request carries the field s with the value y.
  ask("QuorzelShowVideoAdInstant");
  app->stepUntil([&] { return probe->answers.size() == 3; }, 600);
  EXPECT_EQ(server->requestsTo(kOrder).size(), before + 1);
  EXPECT_EQ(server->requestsTo(kOrder).back().field("s"), "y");
}

TEST_F(AdPlayerTest, TimedRequestWaitsItsDraw) {
  make();
  startUp();
  ads->videoTimedMinWait = 200;
  ads->videoTimedMaxWait = 500;
  // With the clock just started, the elapsed time is below the minimum of 200, so the request is
  // refused whatever wait is drawn and the test does not depend on chance.
  ads->waitStartTimeSave = float(now());
  ads->QuorzelShowVideoAdTimed(engine::Handle<Object>(&probe->obj()));
  app->steps(3);
  EXPECT_FALSE(ads->showingAd);
  EXPECT_TRUE(probe->answers.empty());  // no answer at all
  // Here 500 seconds have passed, the upper end of the range, so any draw lets the request
  // through.
  ads->waitStartTimeSave = float(now()) - 500;
  ads->QuorzelShowVideoAdTimed(engine::Handle<Object>(&probe->obj()));
  EXPECT_TRUE(ads->showingAd);
  app->stepUntil([&] { return !probe->answers.empty(); }, 600);
  EXPECT_EQ(probe->answers, std::vector<bool>{false});
  // A range given the wrong way round waits its lower end.
  ads->videoTimedMinWait = 50;
  ads->videoTimedMaxWait = 10;
  // Forty-nine seconds is more than 10 but less than 50. Waiting for the maximum, or for a draw
  // between the two values, could start an ad here; waiting for the minimum of 50 cannot.
  ads->waitStartTimeSave = float(now()) - 49;
  ads->QuorzelShowVideoAdTimed(engine::Handle<Object>(&probe->obj()));
  EXPECT_FALSE(ads->showingAd);
}

TEST_F(AdPlayerTest, TwoRequestsAnswerTheSecondOnceAndDestroyedRequesterGetsNothing) {
  make();
  startUp();
  // The order names the house ad, but no pictures are served in this test, so nothing is ready and
  // the outcome is false.
  server->script(kOrder, LoopbackReply::text("quorzelinterstitial"));
  Probe* first = Object::create("First")->addComponent<Probe>();
  askForFullScreenAd(first->obj());
  // The later request takes over both the requester and the kind while the first is still in
  // progress, so there is a single answer and it goes to the probe.
  ask("QuorzelShowVideoAdIncentive");
  app->stepUntil([&] { return !probe->answers.empty(); }, 600);
  app->steps(10);
  EXPECT_TRUE(first->answers.empty());
  EXPECT_EQ(probe->answers, std::vector<bool>{false});
  EXPECT_FALSE(ads->isRewarded);  // answered for the second request's kind: rewarded, no reward

  ask();
  // The requester goes away with its request still open. The service must finish without anyone to
  // answer, or showingAd would stay set and block later requests.
  engine::destroy(&probe->obj());
  app->steps(60);
  EXPECT_FALSE(ads->showingAd);  // the service is free again
}

TEST_F(AdPlayerTest, AnswerMayAskAgainInsideIt) {
  make();
  startUp();
  server->script(kOrder, LoopbackReply::text("quorzelinterstitial"));
  // Asks again from inside its own answer handler, once only, so the exchange ends at two answers.
  // This works only if the service has finished with the first request before it sends the answer;
  // clearing its state afterwards would wipe out the new request.
  struct Again : engine::Component {
    int answers = 0;
    void got(bool) {
      if (++answers == 1) askForFullScreenAd(obj(), "QuorzelShowVideoAdInstant");
    }
    bool onMessage(const engine::Message& m) override { return m.route("QuorzelVideoAdFinished", this, &Again::got); }
  };
  Again* again = Object::create("Again")->addComponent<Again>();
  askForFullScreenAd(again->obj(), "QuorzelShowVideoAdInstant");
  app->stepUntil([&] { return again->answers >= 2; }, 1200);
  EXPECT_EQ(again->answers, 2);
  EXPECT_FALSE(ads->showingAd);
}

TEST_F(AdPlayerTest, HouseInterstitialEndToEnd) {
  make({"admobinterstitial", "quorzelinterstitial"});
  // The first entry has nothing to show, so the service moves on to the house ad in the second
  // slot.
  server->script(kOrder, LoopbackReply::text("admobinterstitial,quorzelinterstitial"));
  server->script(kLog, LoopbackReply::text("45"));
  servePictures();
  startUp();
  // isReady stays empty until the picture has loaded and then holds the ad's id, which is later
  // sent as ad_id in the log request.
  ASSERT_TRUE(app->stepUntil([&] { return !house->isReady.empty(); }, 600));
  EXPECT_EQ(house->isReady, "hid42");
  EXPECT_FALSE(house->ImagePortrait);  // a landscape screen loads the landscape picture only
  const auto list = server->requestsTo(kHouseList);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].field("pl"), "y");
  EXPECT_TRUE(std::filesystem::exists(QZSave::createdirectories("interstitial") / "hid42_landscape.jpg"));

  // These objects exist before the request so that the service can find them, switch them off
  // while the ad is up and bring them back after it closes.
  Object* quitMenu = Object::create("Quit Menu");
  quitMenu->addComponent<quitMenuFlags>();
  Object* quitController = Object::create("QuitController");
  auto* raycaster = Object::create("ui")->addComponent<engine::GraphicRaycaster>();
  ask();
  ASSERT_TRUE(app->stepUntil([&] { return house->readyToShow; }, 600));
  EXPECT_FALSE(quitMenu->activeSelf());
  EXPECT_FALSE(quitController->activeSelf());
  EXPECT_FALSE(raycaster->enabled());
  EXPECT_TRUE(engine::AudioListener::pause());
  // The zoom ends at its 38th step, no earlier than 1.11 s after the first.
  app->stepFor(1.0);
  // One second is short of the 1.11 the zoom needs, so the size is still above 1; the further 0.3
  // takes it past the end, where it must be exactly 1.
  EXPECT_GT(house->sizeInterstitial, 1.0f);
  app->stepFor(0.3);
  EXPECT_EQ(house->sizeInterstitial, 1.0f);
  EXPECT_TRUE(probe->answers.empty());
  engine::Input::feedKey(engine::Key::Escape, true);
  app->step();
  EXPECT_TRUE(house->readyToShow);  // pressing alone does not close
  engine::Input::feedKey(engine::Key::Escape, false);
  app->step();
  EXPECT_FALSE(house->readyToShow);
  // The answer, the raycaster and the sound are all back in the step that closes the ad. The quit
  // objects are given another half second below.
  EXPECT_EQ(probe->answers, std::vector<bool>{true});
  EXPECT_TRUE(raycaster->enabled());
  EXPECT_FALSE(engine::AudioListener::pause());
  app->stepFor(0.5);
  EXPECT_TRUE(quitMenu->activeSelf());
  EXPECT_FALSE(quitMenu->getComponent<quitMenuFlags>()->doNotShowResume);  // restored
  EXPECT_TRUE(quitController->activeSelf());
  ASSERT_TRUE(app->stepUntil([&] { return server->requestsTo(kLog).size() == 1; }, 600));
  // The server has seen the log request, but its reply still has to come back and be read before
  // the 45 second window can be checked.
  app->steps(5);
  const auto log = server->requestsTo(kLog)[0];
  EXPECT_EQ(log.fieldNames(), (std::vector<std::string>{"ad_network", "ad_id", "app_name", "cpus"}));
  EXPECT_EQ(log.field("ad_network"), "quorzelinterstitial");
  EXPECT_EQ(log.field("ad_id"), "hid42");
  EXPECT_NEAR(ads->timeToWaitTillNewList, now() + 45, 1.0);
  const auto& events = app->app().service<engine::Analytics>().recorded();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back(), (engine::AnalyticsEvent{"interstitial", "ad_network", "quorzelinterstitial"}));
  // Checked again at the end, since neither the log exchange nor the restored menu may cause a
  // second answer.
  EXPECT_EQ(probe->answers.size(), 1u);
}

TEST_F(AdPlayerTest, LogReplySetsTheWindow) {
  struct Case {
    // A positive number opens a window of that many seconds, surrounding spaces ignored. Zero,
    // negative or unreadable text opens none, and a failed request falls back to 7 seconds.
    LoopbackReply reply;
    double window;  // seconds from now; -1: none
  } cases[] = {{LoopbackReply::text("45"), 45}, {LoopbackReply::text("-3"), -1}, {LoopbackReply::text("abc"), -1},
               {LoopbackReply::text("00"), -1}, {LoopbackReply::text("5 "), 5},   {LoopbackReply::notFound(), 7}};
  for (const Case& c : cases) {
    make({"quorzelinterstitial"});
    // Drops earlier requests so that the wait for exactly one log request below counts this case
    // alone.
    server->clearRequests();
    server->script(kOrder, LoopbackReply::text("quorzelinterstitial"));
    server->script(kLog, c.reply);
    servePictures();
    startUp();
    ASSERT_TRUE(app->stepUntil([&] { return !house->isReady.empty(); }, 600));
    ask();
    ASSERT_TRUE(app->stepUntil([&] { return house->readyToShow; }, 600));
    house->onApplicationPause(false);  // the return from a page closes it
    ASSERT_EQ(probe->answers, std::vector<bool>{true});
    ASSERT_TRUE(app->stepUntil([&] { return server->requestsTo(kLog).size() == 1; }, 600));
    app->steps(5);
    if (c.window < 0)
      EXPECT_EQ(ads->timeToWaitTillNewList, 0.0f);
    else
      EXPECT_NEAR(ads->timeToWaitTillNewList, now() + c.window, 1.0);
    // Ends this case's app so that make() starts the next one with fresh state and no window left
    // over.
    app.reset();
  }
}

TEST_F(AdPlayerTest, HouseRejectsUnsafeIdsAndUndecodablePictures) {
  // The id becomes part of a file name, as in hid42_landscape.jpg, so separators and ".." are
  // refused. The last id shows that two dots are enough even without a separator.
  for (const char* id : {"../evil", "a/b", "a\\b", "x..y"}) {
    make();
    servePictures(id);
    startUp();
    // Nothing signals a rejection, so the test gives loading ample steps and then checks that
    // isReady is still empty.
    app->steps(60);
    EXPECT_TRUE(house->isReady.empty()) << id;
    app.reset();
  }
  make();
  servePictures("broken");
  // Four bytes that do not decode as a picture: the ad must not become ready, and no file may be
  // left in the folder.
  server->script("/l.jpg", LoopbackReply::bytes({1, 2, 3, 4}));
  startUp();
  app->steps(60);
  EXPECT_TRUE(house->isReady.empty());
  EXPECT_FALSE(std::filesystem::exists(QZSave::createdirectories("interstitial") / "broken_landscape.jpg"));
}

TEST_F(AdPlayerTest, OfflineScreenAnswersOrdinaryTrueAndRewardedFalse) {
  for (const char* kind : {"QuorzelShowVideoAd", "QuorzelShowVideoAdIncentive"}) {
    make();
    engine::Reachability::setOverride(false);
    QZNetwork::resetForNewRun();
    startUp();
    ask(kind);
    app->step();
    EXPECT_TRUE(panel->activeSelf()) << kind;
    // The default countdown lies between these checks: the screen is still up after 14 seconds and
    // gone by 15.5.
    app->stepFor(14.0);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(probe->answers.empty());
    app->stepFor(1.5);
    EXPECT_FALSE(panel->activeSelf());
    // Sitting out the screen counts as a shown ad for the ordinary kind but earns no reward for
    // the incentive kind.
    EXPECT_EQ(probe->answers, std::vector<bool>{std::string(kind) == "QuorzelShowVideoAd"}) << kind;
    app->steps(10);
    EXPECT_TRUE(server->requestsTo(kLog).empty());  // nothing is logged offline
    EXPECT_FALSE(ads->showingAd);
    app.reset();
  }
}

TEST_F(AdPlayerTest, OfflineScreenEndsWhenTheNetworkReturns) {
  make();
  engine::Reachability::setOverride(false);
  QZNetwork::resetForNewRun();
  startUp();
  ask();
  // Four seconds is well short of the full countdown, so the close below can only come from the
  // network's return.
  app->stepFor(4.0);
  EXPECT_TRUE(panel->activeSelf());
  engine::Reachability::setOverride(true);
  app->steps(3);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(probe->answers, std::vector<bool>{true});
}

TEST_F(AdPlayerTest, OfflineWhilePausedAnswersFalseAtOnce) {
  make();
  engine::Reachability::setOverride(false);
  QZNetwork::resetForNewRun();
  startUp();
  // With game time stopped, the wait screen is not opened at all and the requester is released
  // with false.
  engine::Time::setTimeScale(0);
  ask();
  app->step();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(probe->answers, std::vector<bool>{false});
  EXPECT_FALSE(ads->showingAd);
  // The time scale is static and would otherwise carry over into later tests.
  engine::Time::setTimeScale(1);
}

TEST_F(AdPlayerTest, OfflineWithoutTheSlotAnswersFalseAtOnce) {
  make();
  ads->QuorzelNoConnectionActive = false;
  engine::Reachability::setOverride(false);
  QZNetwork::resetForNewRun();
  startUp();
  ask();
  // No step runs between the request and this check, so the answer must come from inside the call.
  EXPECT_EQ(probe->answers, std::vector<bool>{false});
}

}  // namespace

namespace {

TEST_F(AdPlayerTest, OfflineScreenPauseRestartsTheCountdownAndTheTimerFollowsItsLength) {
  make();
  // Set before the request because the timer copies this length when the screen opens.
  offline->timerSeconds = 5;
  auto* fill = offline->timer->addComponent<engine::Image>();
  fill->fillAmount = 0;
  engine::Reachability::setOverride(false);
  QZNetwork::resetForNewRun();
  startUp();
  ask();
  app->step();
  EXPECT_EQ(offline->timer->getComponent<quorzelTimer>()->time, 5.0f);
  app->stepFor(3.0);
  // Three of five seconds is a fill of 0.6, and the bounds leave room for step timing.
  EXPECT_GT(fill->fillAmount, 0.5f);
  EXPECT_LT(fill->fillAmount, 0.7f);
  app->app().setApplicationPaused(true);
  app->step();
  app->app().setApplicationPaused(false);
  // Without the restart, 3 + 4 = 7 seconds would have passed the 5 second limit. Counted from the
  // resume it is only 4, so the screen stays up, and the next 1.5 seconds bring it to 5.5 and
  // close it.
  app->stepFor(4.0);  // the countdown started over at its full length
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_TRUE(probe->answers.empty());
  app->stepFor(1.5);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(probe->answers, std::vector<bool>{true});
}

}  // namespace
