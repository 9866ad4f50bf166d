// The launch controller: what it writes when it wakes and starts, the editions and the
// birth-year and consent presets, the "pread" and "postad" modes, the back key, resume, and
// how it leaves the launch scene (once).
#include "engine/core/Log.hpp"
#include "engine/platform/DateTime.hpp"
#include "engine/testing/Probe.hpp"
#include "tests/launch/LaunchSceneFixture.hpp"

namespace {

using engine::Object;
using engine::Vec2;

class CallJavaBridgeTest : public LaunchSceneFixture {
 protected:
  // Plain stand-ins for the birth-year gate's and the consent screen's canvases.
  void withPrivacyCanvases() {
    extraObjects = [] {
      Object::create("Quorzel Age Verification")->setActive(false);
      Object::create("Consent Canvas")->setActive(false);
    };
    const auto previous = configure;
    configure = [previous](CallJavaBridge& c) {
      c.GDPRCanvas = engine::findIncludingInactive("Consent Canvas");
      previous(c);
    };
  }
  static bool active(const char* name) { return engine::find(name) != nullptr; }
  // Landscape 1280 x 720 with the shipped 480 x 320 picture: p = 2.25.
  static constexpr Vec2 kExitButton{1280 - 11 * 2.25f, 11 * 2.25f};
  static constexpr Vec2 kLowerHalf{640, 600};

  void answerWithShippedPicture(const char* path = kPicturePath) {
    answerPictureRequest(pictureAddress("com.quorzel.whiskerdash_pp_landscape.jpg"), path);
  }
  void makeSharedObjectFirst() {
    beforeBuild = [] {
      Object* o = Object::create(std::string(GlobalVariables::kObjectName));
      o->addComponent<GlobalVariables>();
      engine::dontDestroyOnLoad(o);
    };
  }
};

TEST_F(CallJavaBridgeTest, FirstEntryMakesTheSharedSettingsAndOpensTheNextScene) {
  answerPictureRequest("no picture");
  beforeBuild = [&] {
    prefs().setInt("qzratingNoMoreSession", 1);
    prefs().setInt("HomeButtonPressedInGame", 1);
  };
  extraObjects = [] {
    Object::create("Optimize Screen Resolution");
    Object::create("Background Screen Optimizer");
  };
  start();
  CallJavaBridge* c = launch();
  GlobalVariables* g = shared();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(c->prePostAd, "pread");
  EXPECT_EQ(g->global_postpread, "pread");
  EXPECT_EQ(g->global_app_name, "whiskerdash");
  EXPECT_EQ(g->global_app_build_id, "com.quorzel.whiskerdash");
  EXPECT_FALSE(g->premiumApp);
  EXPECT_FALSE(g->familyApp);
  EXPECT_FALSE(g->ageVerification);
  EXPECT_EQ(c->versionQuorzel, "V145.4");
  EXPECT_EQ(c->versionPatch, "145.4");
  EXPECT_EQ(prefs().getInt("qzratingNoMoreSession", -1), 0);
  EXPECT_FALSE(active("Optimize Screen Resolution")) << "switched off without the optimizer";
  EXPECT_FALSE(active("Background Screen Optimizer"));

  app->step();
  EXPECT_EQ(c->VDMVersion, "15") << "the shipped text without its line feed";
  EXPECT_EQ(prefs().getInt("HomeButtonPressedInGame", -1), 0);
  ASSERT_TRUE(stepUntilScene("MainMenue"));
  ASSERT_EQ(requestsTo(kPicturePath).size(), 1u);
  EXPECT_EQ(requestsTo(kPicturePath)[0].form, pictureForm("l"));
  EXPECT_EQ(shared(), g) << "kept across the scene load";
  EXPECT_TRUE(noRequestObjects());
}

TEST_F(CallJavaBridgeTest, MissingIdentitySettingsAreWarnedAndDefaulted) {
  engine::LogCapture log;
  answerPictureRequest("no picture");
  configure = [](CallJavaBridge& c) {
    c.myAppName.clear();
    c.myAppVersion.clear();
    c.myBundleIdentifierAndroid.clear();
    c.myBundleVersion.clear();
    c.myBundleVersionCode = 0;
    c.debugOn = false;
  };
  start();
  for (const char* field : {"myBundleIdentifierAndroid", "myAppVersion", "myBundleVersion", "myBundleVersionCode",
                            "myAppName"})
    EXPECT_TRUE(log.contains("NO " + std::string(field) + " in CallJavaBridge FOUND!!!! - Setting id to standard id."))
        << field;
  ASSERT_TRUE(stepUntilScene("MainMenue"));
  const auto form = requestsTo(kPicturePath).at(0);
  EXPECT_EQ(form.field("app_name"), "test");
  EXPECT_EQ(form.field("app_ver"), "1.0");
  EXPECT_EQ(form.field("app_id"), "com.quorzel.app");
  EXPECT_EQ(form.field("app_code"), "0");
  EXPECT_FALSE(log.contains("Pread -----")) << "debug lines only with the debug switch";
}

// Premium and family editions ask the server but show no picture.
TEST_F(CallJavaBridgeTest, EditionsWithoutAPicture) {
  struct Row {
    const char* name;
    std::function<void(CallJavaBridge&)> configure;
    std::function<void(engine::Prefs&)> stored;
    bool premium, family, ageVerification;
  } rows[] = {
      {"premium",
       [](CallJavaBridge& c) {
         c.premiumApp = true;
         c.familyApp = true;
         c.ageVerification = true;
       },
       [](engine::Prefs&) {}, true, false, false},
      {"family, gate off", [](CallJavaBridge& c) { c.familyApp = true; }, [](engine::Prefs&) {}, false, true, false},
      {"family, gate on, consent stored",
       [](CallJavaBridge& c) {
         c.familyApp = true;
         c.ageVerification = true;
       },
       [](engine::Prefs& p) {
         p.setInt("QZAVerification", 1990);
         p.setInt("QZGDPRset", 1);
       },
       false, true, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    server->clearRequests();
    answerWithShippedPicture();
    configure = r.configure;
    beforeBuild = [&] { r.stored(prefs()); };
    start();
    EXPECT_EQ(shared()->premiumApp, r.premium);
    EXPECT_EQ(shared()->familyApp, r.family);
    EXPECT_EQ(shared()->ageVerification, r.ageVerification);
    bool drewPicture = false;
    ASSERT_TRUE(stepUntil([&] {
      drewPicture = drewPicture || pictureDrawn();
      return activeScene() == "MainMenue";
    }));
    EXPECT_FALSE(drewPicture);
    ASSERT_EQ(requestsTo(kPicturePath).size(), 1u) << "the server is still asked";
    EXPECT_EQ(requestsTo(kPicturePath)[0].form, pictureForm("l"));
    EXPECT_EQ(server->requestCount(), 1u) << "nothing is downloaded";
    EXPECT_TRUE(events().empty()) << "no prepostAd event";
    if (r.ageVerification) {
      EXPECT_EQ(shared()->ageVerifYear, 1990);
    }
    EXPECT_TRUE(noRequestObjects());
    app.reset();
    QZSave::resetForNewRun();
  }
}

TEST_F(CallJavaBridgeTest, AnUndergroundIdentifierDropsFamilyAndGateButIsNoPremium) {
  answerWithShippedPicture();
  withPrivacyCanvases();
  configure = [prev = configure](CallJavaBridge& c) {
    prev(c);
    c.myBundleIdentifierAndroid = "com.quorzel.underground.whiskerdash";
    c.familyApp = true;
    c.ageVerification = true;
  };
  start();
  EXPECT_FALSE(shared()->premiumApp);
  EXPECT_FALSE(shared()->familyApp);
  EXPECT_FALSE(shared()->ageVerification);
  EXPECT_FALSE(active("Quorzel Age Verification"));
  ASSERT_TRUE(stepUntilPictureShown()) << "the picture is shown as in the plain edition";
  EXPECT_EQ(requestsTo(kPicturePath)[0].field("app_id"), "com.quorzel.underground.whiskerdash");
  tap(kLowerHalf);
  ASSERT_TRUE(stepUntilScene("MainMenue")) << "no consent check";
}

TEST_F(CallJavaBridgeTest, ChildDirectedBuildsPresetTheKeysAndNeverShowTheGate) {
  answerWithShippedPicture();
  withPrivacyCanvases();
  configure = [prev = configure](CallJavaBridge& c) {
    prev(c);
    c.TagForChildDirectedTreatment = true;
    c.ageVerification = true;
  };
  start();
  app->step();
  const int year = engine::DateTime::now().year() - 4;
  EXPECT_EQ(prefs().getInt("QZAVerification"), year);
  EXPECT_EQ(prefs().getInt("QZGDPRset"), 1);
  EXPECT_EQ(prefs().getInt("QZmyAgeSelection"), 4);
  EXPECT_EQ(shared()->ageVerifYear, year);
  EXPECT_TRUE(shared()->TagForChildDirectedTreatment);
  ASSERT_TRUE(stepUntilPictureShown()) << "no wait for the gate";
  EXPECT_FALSE(active("Quorzel Age Verification")) << "the picture switches the privacy canvases off";
  EXPECT_FALSE(active("Consent Canvas"));
  tap(kLowerHalf);
  ASSERT_TRUE(stepUntilScene("MainMenue")) << "the consent check goes straight on";
}

TEST_F(CallJavaBridgeTest, NoAgeGateShowStoresTheAdultYearAndAsksOnlyForConsent) {
  answerWithShippedPicture();
  withPrivacyCanvases();
  configure = [prev = configure](CallJavaBridge& c) {
    prev(c);
    c.noAgeGateShow = true;
    c.ageVerification = true;
  };
  beforeBuild = [&] { prefs().setInt("QZmyAgeSelection", 30); };
  start();
  EXPECT_TRUE(active("Quorzel Age Verification")) << "the gate's canvas is switched on when the controller wakes";
  app->step();
  EXPECT_EQ(prefs().getInt("QZAVerification"), 1900);
  EXPECT_EQ(shared()->ageVerifYear, 1900);
  EXPECT_FALSE(prefs().hasKey("QZmyAgeSelection"));
  EXPECT_FALSE(prefs().hasKey("QZGDPRset"));
  ASSERT_TRUE(stepUntilPictureShown());
  EXPECT_EQ(requestsTo(kPicturePath)[0].form, pictureForm("l"));

  tap(kExitButton);
  ASSERT_TRUE(stepUntil([&] { return active("Consent Canvas"); }));
  EXPECT_FALSE(active("Quorzel Age Verification"));
  EXPECT_TRUE(launch()->stopGUI);
  EXPECT_EQ(launch()->preAdImage, nullptr) << "the picture is dropped";
  app->step();
  EXPECT_TRUE(drawn().empty()) << "the consent screen has taken over";
  pressBack();
  app->steps(5);
  EXPECT_EQ(activeScene(), "PrePostAd") << "no back key while the privacy screens run";
}

TEST_F(CallJavaBridgeTest, AStoredBirthYearWithoutConsentIsAskedAgainAndThenGoesStraightOn) {
  answerWithShippedPicture();
  withPrivacyCanvases();
  configure = [prev = configure](CallJavaBridge& c) {
    prev(c);
    c.ageVerification = true;
  };
  beforeBuild = [&] {
    prefs().setInt("QZAVerification", 2001);
    prefs().setInt("QZGDPRset", 0);
    prefs().setInt("QZmyAgeSelection", 24);
  };
  start();
  app->steps(20);
  EXPECT_FALSE(prefs().hasKey("QZAVerification"));
  EXPECT_FALSE(prefs().hasKey("QZGDPRset"));
  EXPECT_FALSE(prefs().hasKey("QZmyAgeSelection"));
  EXPECT_TRUE(active("Quorzel Age Verification"));
  EXPECT_TRUE(launch()->stopGUI);
  EXPECT_TRUE(drawn().empty()) << "nothing is drawn while the gate asks";
  EXPECT_EQ(server->requestCount(), 0u) << "the picture routine waits for the gate";

  // The gate and the consent screen are answered.
  prefs().setInt("QZAVerification", 2001);
  prefs().setInt("QZGDPRset", 1);
  shared()->ageVerifYear = 2001;
  bool drewPicture = false;
  ASSERT_TRUE(stepUntil([&] {
    drewPicture = drewPicture || pictureDrawn();
    return activeScene() == "MainMenue";
  }));
  EXPECT_FALSE(drewPicture) << "after a first-time gate no picture is shown";
  ASSERT_EQ(requestsTo(kPicturePath).size(), 1u) << "but the server is still asked";
  EXPECT_EQ(requestsTo(kPicturePath)[0].form, pictureForm("l"));
}

TEST_F(CallJavaBridgeTest, TheBackKeyLeavesAtOnceEvenBeforeThePicture) {
  server->script(kPicturePath, engine::testing::LoopbackReply::neverAnswer());
  start();
  ASSERT_TRUE(stepUntil([&] { return server->requestCount() == 1; }));
  EXPECT_TRUE(spinnerDrawn());
  pressBack();
  ASSERT_TRUE(stepUntilScene("MainMenue"));
  app->step();
  EXPECT_TRUE(noRequestObjects());
  EXPECT_EQ(requestsTo(kPicturePath)[0].form, pictureForm("l"));
}

TEST_F(CallJavaBridgeTest, PostadModeQuitsWhenThePictureIsLeft) {
  answerWithShippedPicture(kPostPicturePath);
  makeSharedObjectFirst();
  start();
  EXPECT_EQ(launch()->prePostAd, "postad");
  EXPECT_EQ(shared()->global_postpread, "postad");
  EXPECT_TRUE(launch()->myPreADUrl.ends_with("/android/ad/postad/postad.pl"));
  ASSERT_TRUE(stepUntilPictureShown());
  EXPECT_TRUE(requestsTo(kPicturePath).empty());
  ASSERT_EQ(requestsTo(kPostPicturePath).size(), 1u);
  EXPECT_EQ(requestsTo(kPostPicturePath)[0].form, pictureForm("l"));
  EXPECT_EQ(events(), (std::vector<engine::AnalyticsEvent>{{"prepostAd", "prepostad", "postad"}}));
  tap(kExitButton);
  ASSERT_TRUE(stepUntil([&] { return app->app().quitRequested(); }));
  EXPECT_TRUE(launch()->dieApp);
  EXPECT_EQ(activeScene(), "PrePostAd");
}

TEST_F(CallJavaBridgeTest, AResumeTurnsTheQuitIntoOpeningTheNextScene) {
  answerWithShippedPicture(kPostPicturePath);
  makeSharedObjectFirst();
  start();
  ASSERT_TRUE(stepUntilPictureShown());
  app->app().setApplicationPaused(true);
  app->app().setApplicationPaused(false);
  EXPECT_EQ(launch()->prePostAd, "pread");
  EXPECT_EQ(shared()->global_postpread, "postad") << "the shared mode stays";
  tap(kLowerHalf);
  ASSERT_TRUE(stepUntilScene("MainMenue"));
  EXPECT_FALSE(app->app().quitRequested());
}

TEST_F(CallJavaBridgeTest, ASecondLaunchControllerStepsAsideForTheFirst) {
  answerPictureRequest("no picture");
  controllers = 2;
  start();
  const std::vector<CallJavaBridge*> both = engine::findObjectsOfType<CallJavaBridge>(true);
  ASSERT_EQ(both.size(), 2u);
  EXPECT_TRUE(both[0]->enabled());
  EXPECT_FALSE(both[1]->enabled()) << "the later copy does nothing";
  app->step();
  EXPECT_EQ(engine::findObjectsOfType<CallJavaBridge>(true), std::vector<CallJavaBridge*>{both[0]});
  ASSERT_TRUE(stepUntilScene("MainMenue")) << "the first one carries the launch";
  EXPECT_EQ(requestsTo(kPicturePath).size(), 1u);
}

TEST_F(CallJavaBridgeTest, TheSceneIsLeftOnceThroughTheOptimizer) {
  auto journal = engine::testing::makeJournal();
  answerWithShippedPicture();
  extraObjects = [journal] {
    Object::create("Optimize Screen Resolution")->addComponent<engine::testing::Probe>(journal, "optimizer");
    Object::create("Background Screen Optimizer");
  };
  configure = [](CallJavaBridge& c) { c.useOptimizer = true; };
  start();
  EXPECT_TRUE(active("Background Screen Optimizer"));
  ASSERT_TRUE(stepUntilPictureShown());
  auto messages = [&] {
    std::vector<std::string> m;
    for (const std::string& line : *journal)
      if (line.find(".msg:") != std::string::npos) m.push_back(line);
    return m;
  };
  EXPECT_EQ(messages(), (std::vector<std::string>{"optimizer.msg:LoadLevel(1)"})) << "pre-load while the picture is up";
  // The exit button and the back key in the same frame, then the lower half.
  play(engine::InputScript().tap(0, kExitButton).pressKey(0, engine::Key::Escape));
  app->steps(4);
  tap(kLowerHalf);
  app->steps(4);
  EXPECT_EQ(messages(), (std::vector<std::string>{"optimizer.msg:LoadLevel(1)", "optimizer.msg:LoadLevelAndOptimize(1)"}));
  EXPECT_TRUE(launch()->hasLeft());
}

TEST_F(CallJavaBridgeTest, OtherPlatformsHaveTheirOwnLaunchController) {
  answerPictureRequest("no picture");
  start(1280, 720, {{"platform", "IPhone"}});
  app->steps(10);
  EXPECT_FALSE(launch()->enabled());
  EXPECT_EQ(shared(), nullptr);
  EXPECT_EQ(server->requestCount(), 0u);
}

}  // namespace
