// The launch scene with the device-speed optimizer, its frame counter, the spinner and a
// stand-in explosion, on fast (1/60 s) and slow (0.055 s) frames, against the loopback
// promotion server: when the next scene is pre-loaded, when the resolution switches, and what
// later scenes and later launch passes do with the stored sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/render/Screen.hpp"
#include "launch/CheckOptimization.hpp"
#include "launch/OptimizeScreen.hpp"
#include "launch/Peformance.hpp"
#include "launch/PerformanceDeactivator.hpp"
#include "launch/StartOptimization.hpp"
#include "launch/loadingActivityIndicator.hpp"
#include "tests/launch/LaunchSceneFixture.hpp"

namespace {

constexpr double kSlow = 0.055;  // level 2: half the resolution
constexpr const char* kExplosion = "Exploding Object (Mesh Explosion)";

// Adds the optimizer objects to the base fixture through its hooks. SetUp fills extraObjects,
// configure and menuScene, and building the scenes runs them, so a test changes them, or
// startOptimizationFirst, after SetUp and before the scene in question is built.
class LaunchOptimizerTest : public LaunchSceneFixture {
 protected:
  void SetUp() override {
    LaunchSceneFixture::SetUp();
    // This flag is static and outlives the app, so it is cleared here and in TearDown to keep one
    // test's device from leaking into the next.
    Peformance::isLowEndDevice = false;
    extraObjects = [this] {
      auto* s = engine::Object::create("Loading Indicator")->addComponent<loadingActivityIndicator>();
      s->loadImage = spinnerPicture;
      engine::Object* o = engine::Object::create("Optimize Screen Resolution");
      auto* optimizer = o->addComponent<OptimizeScreen>();
      optimizer->loadImage = overlayPicture;
      optimizer->androidLowActive = optimizer->androidMiddleActive = optimizer->androidHighActive = true;
      o->addComponent<Peformance>();
      engine::Object::create("Check Optimization")->addComponent<CheckOptimization>();
      engine::Object::create("Background Screen Optimizer");
      engine::Object::create(kExplosion);
    };
    configure = [](CallJavaBridge& c) { c.useOptimizer = true; };
    // The flag is read when the menu is built and not here, so a test can still set it after
    // SetUp.
    menuScene = [this] { buildMenu(startOptimizationFirst); };
  }
  void TearDown() override {
    LaunchSceneFixture::TearDown();
    Peformance::isLowEndDevice = false;
  }
  // The order in which the two components are added decides which one wakes first. The object has
  // the same name as the launch scene's optimizer object.
  static void buildMenu(bool startOptimizationFirst) {
    engine::Object::create("Menu");
    engine::Object* o = engine::Object::create("Optimize Screen Resolution");
    if (startOptimizationFirst) o->addComponent<StartOptimization>();
    o->addComponent<OptimizeScreen>();
    if (!startOptimizationFirst) o->addComponent<StartOptimization>();
  }

  // The promotion server answers with the shipped landscape picture.
  void servePicture() {
    answerPictureRequest(https("promo-ssl.test", "/android/ad/pread/pp/com.quorzel.whiskerdash_pp_landscape.jpg"));
  }
  void goOn() { tap({640, 600}); }
  // Null when no active object has that name. The tests use it in the menu as well, since the
  // spinner outlives the launch scene.
  loadingActivityIndicator* spinner() {
    engine::Object* o = engine::find("Loading Indicator");
    return o ? o->getComponent<loadingActivityIndicator>() : nullptr;
  }
  bool spinnerShown() {
    for (const engine::GuiElement& e : drawn())
      if (e.texture == spinnerPicture.get()) return true;
    return false;
  }
  // Counts the scene activations from now on.
  void countActivations() {
    // Other scenes are ignored, so going back to PrePostAd does not change the count.
    app->scenes().activeSceneChanged.add(this, [this](const engine::SceneInfo&, const engine::SceneInfo& s) {
      if (s.name == "MainMenue") ++menuActivations;
    });
  }
  std::string screenSize() { return std::to_string(engine::Screen::width()) + "x" + std::to_string(engine::Screen::height()); }
  // The way the privacy menu starts the launch over: the shared settings object goes with the
  // scene and build index 0 loads again.
  void withdrawConsent() {
    // The move has to come first: an object in the active scene goes away with it, and the next
    // pass then makes fresh settings and runs as "pread" instead of "postad".
    app->scenes().moveObjectToActiveScene(engine::find(GlobalVariables::kObjectName));
    app->scenes().loadScene(0);
  }

  std::shared_ptr<engine::Texture> spinnerPicture = std::make_shared<engine::Texture>(256, 256);
  std::shared_ptr<engine::Texture> overlayPicture = std::make_shared<engine::Texture>(64, 64);
  bool startOptimizationFirst = false;
  int menuActivations = 0;
};

TEST_F(LaunchOptimizerTest, TheTenthCountedFrameMeasuresPreLoadsAndRemovesTheExplosion) {
  // With no reply the controller keeps waiting for the picture, so the frame count alone drives
  // what happens.
  server->script(kPicturePath, engine::testing::LoopbackReply::neverAnswer());
  start();
  app->steps(9);
  EXPECT_EQ(OptimizeScreen::async, nullptr);
  EXPECT_NE(engine::find(kExplosion), nullptr);
  EXPECT_NE(engine::find("Check Optimization"), nullptr);
  app->step();
  ASSERT_NE(OptimizeScreen::async, nullptr) << "pre-loaded on the tenth frame";
  // The scene loads in the background but may not take over until this is set to true.
  EXPECT_FALSE(OptimizeScreen::async->allowSceneActivation);
  EXPECT_EQ(OptimizeScreen::async->sceneName(), "MainMenue");
  EXPECT_EQ(engine::find(kExplosion), nullptr);
  EXPECT_EQ(engine::find("Check Optimization"), nullptr);
  EXPECT_FALSE(shared()->optimizeAppSlow);
  app->steps(30);
  EXPECT_EQ(activeScene(), "PrePostAd") << "held back while the picture is awaited";
}

TEST_F(LaunchOptimizerTest, AFastDeviceOpensThePreLoadedSceneOnceAtFullSize) {
  servePicture();
  start();
  countActivations();
  ASSERT_TRUE(stepUntilPictureShown());
  ASSERT_TRUE(stepUntil([&] { return OptimizeScreen::async != nullptr; }));
  const auto preLoad = OptimizeScreen::async;
  app->steps(12);
  EXPECT_EQ(OptimizeScreen::async, preLoad) << "the picture's pre-load request is not a second load";
  EXPECT_FALSE(spinnerShown()) << "no spinner under the picture";
  goOn();
  ASSERT_TRUE(stepUntilScene("MainMenue"));
  app->steps(20);
  EXPECT_EQ(menuActivations, 1);
  EXPECT_EQ(screenSize(), "1280x720");
  EXPECT_FALSE(shared()->optimizeAppSlow);
  EXPECT_FALSE(OptimizeScreen::hasPendingLoad()) << "emptied once its scene is there";
}

TEST_F(LaunchOptimizerTest, ASlowDeviceSwitchesTheResolutionBeforeTheSceneActivates) {
  servePicture();
  // Frames of 0.055 seconds make the measurement choose half size, so 1280x720 becomes 640x360.
  start(1280, 720, {}, kSlow);
  countActivations();
  ASSERT_TRUE(stepUntilPictureShown());
  EXPECT_TRUE(shared()->optimizeAppSlow);
  EXPECT_EQ(screenSize(), "1280x720") << "the picture shows at full size";
  goOn();
  // Frame by frame: the size, the scene, the spinner and its timeOut.
  std::vector<std::string> sizes, scenes;
  std::vector<bool> shown, timeOut;
  for (int i = 0; i < 40; ++i) {
    app->step();
    sizes.push_back(screenSize());
    scenes.push_back(activeScene());
    shown.push_back(spinnerShown());
    // Read in frames after the activation too, which needs the spinner object to survive the
    // change of scene.
    timeOut.push_back(spinner()->timeOut);
  }
  // Gives the list's length when the value never occurs; the two ASSERT_LT checks below catch that
  // for the size and the scene.
  const auto firstOf = [](const auto& list, const auto& value) {
    return int(std::find(list.begin(), list.end(), value) - list.begin());
  };
  const int switched = firstOf(sizes, std::string("640x360"));
  const int activated = firstOf(scenes, std::string("MainMenue"));
  const int told = firstOf(timeOut, true);
  ASSERT_LT(switched, int(sizes.size()));
  ASSERT_LT(activated, int(scenes.size()));
  EXPECT_LT(switched, activated) << "switch and activation in different frames";
  ASSERT_GT(told, 0);
  EXPECT_TRUE(shown[size_t(told)]) << "the spinner shows until it is told";
  for (int f = told + 1; f <= told + 3; ++f) EXPECT_FALSE(shown[size_t(f)]) << "hidden for the switch, frame " << f;
  // A second halving in the menu would give 320x180.
  EXPECT_EQ(sizes.back(), "640x360") << "the menu keeps the lowered size and lowers nothing more";
  EXPECT_EQ(menuActivations, 1);
  EXPECT_EQ(shared()->newResolutionWidth, 640);
  EXPECT_EQ(shared()->optimizeOriginalWidth, 1280);
  EXPECT_EQ(shared()->optimizeOriginalHeight, 720);
}

TEST_F(LaunchOptimizerTest, GoingOnBeforeAnyMeasurementMeasuresFirst) {
  start(1280, 720, {{"server", ""}}, kSlow);
  countActivations();
  // Nobody taps here; the launch goes on by itself, and the single activation shows that measuring
  // late does not open the menu twice.
  ASSERT_TRUE(stepUntilScene("MainMenue"));
  app->steps(20);
  EXPECT_EQ(screenSize(), "640x360");
  EXPECT_EQ(menuActivations, 1);
}

TEST_F(LaunchOptimizerTest, ThePostAdPassRestoresAndTheNextSceneReappliesTheLoweredSize) {
  start(1280, 720, {{"server", ""}}, kSlow);
  ASSERT_TRUE(stepUntilScene("MainMenue"));
  app->steps(10);
  ASSERT_EQ(screenSize(), "640x360");
  // The quit road: the launch scene once more, as "postad".
  app->scenes().loadScene(0);
  ASSERT_TRUE(stepUntilScene("PrePostAd"));
  app->steps(30);
  EXPECT_EQ(shared()->global_postpread, "postad");
  EXPECT_EQ(screenSize(), "1280x720");
  // Restoring the screen must not clear this value, because the menu loaded below goes back to the
  // lowered size.
  EXPECT_EQ(shared()->newResolutionWidth, 640) << "the lowered size stays stored";
  EXPECT_NE(engine::find(kExplosion), nullptr) << "no counting on the post-ad pass";
  EXPECT_NE(engine::find("Check Optimization"), nullptr);
  app->scenes().loadScene(1);
  ASSERT_TRUE(stepUntilScene("MainMenue"));
  app->steps(10);
  EXPECT_EQ(screenSize(), "640x360");
}

TEST_F(LaunchOptimizerTest, ARunningSceneThatStartsSlowlyIsLoweredInPlace) {
  start(1280, 720, {{"server", ""}});
  ASSERT_TRUE(stepUntilScene("MainMenue"));
  app->steps(20, kSlow);
  app->scenes().loadScene(1);  // the menu again, now on slow frames
  // This frame carries out the load, so the id taken next belongs to the new menu. Another reload
  // would keep the name and change only the id.
  app->step(kSlow);
  const int sceneId = app->scenes().activeScene().id;
  app->steps(20, kSlow);
  EXPECT_EQ(screenSize(), "640x360");
  EXPECT_EQ(app->scenes().activeScene().id, sceneId) << "switched without reloading the scene";
  EXPECT_TRUE(shared()->optimizeAppSlow);
}

TEST_F(LaunchOptimizerTest, BothWakeOrdersInTheMenuKeepTheLoweredSize) {
  for (bool first : {false, true}) {
    SCOPED_TRACE(first ? "StartOptimization wakes first" : "OptimizeScreen wakes first");
    startOptimizationFirst = first;
    start(1280, 720, {{"server", ""}}, kSlow);
    ASSERT_TRUE(stepUntilScene("MainMenue"));
    app->steps(20, kSlow);
    EXPECT_EQ(screenSize(), "640x360");
    // A fresh app for the second order. SetUp is called again so that the TearDown run by the test
    // framework after the last round has a matching one; it does not reset startOptimizationFirst,
    // but each round sets that itself.
    TearDown();
    SetUp();
  }
}

TEST_F(LaunchOptimizerTest, ASecondPreAdPassReachesTheNextScene) {
  start(1280, 720, {{"server", ""}});
  countActivations();
  ASSERT_TRUE(stepUntilScene("MainMenue"));
  app->steps(5);
  withdrawConsent();
  ASSERT_TRUE(stepUntilScene("PrePostAd"));
  EXPECT_EQ(shared()->global_postpread, "pread");
  ASSERT_TRUE(stepUntilScene("MainMenue"));
  EXPECT_EQ(menuActivations, 2);
  ASSERT_NE(spinner(), nullptr);
  // The second build makes another "Loading Indicator" next to the surviving one. This lookup also
  // sees inactive objects, and it still has to return the survivor.
  EXPECT_EQ(engine::findIncludingInactive("Loading Indicator"), spinner()->object()) << "the launch scene's copy went";
}

TEST_F(LaunchOptimizerTest, NothingIsCountedOnceTheDeviceIsKnownToBeSlow) {
  server->script(kPicturePath, engine::testing::LoopbackReply::neverAnswer());
  start();
  // Set after start() has created the settings object and before the first frame, so the counter
  // finds it true from its first frame on.
  shared()->optimizeAppSlow = true;
  app->steps(30);
  EXPECT_NE(engine::find(kExplosion), nullptr);
  EXPECT_NE(engine::find("Check Optimization"), nullptr);
  EXPECT_EQ(OptimizeScreen::async, nullptr);
}

TEST_F(LaunchOptimizerTest, WithoutTheOptimizerTheCounterStillRemovesTheExplosion) {
  // The tenth frame still cleans up, so the removal belongs to the counter and not to the
  // measurement.
  configure = [](CallJavaBridge& c) { c.useOptimizer = false; };
  server->script(kPicturePath, engine::testing::LoopbackReply::neverAnswer());
  start();
  app->steps(10);
  EXPECT_EQ(engine::find(kExplosion), nullptr);
  EXPECT_EQ(engine::find("Check Optimization"), nullptr);
  EXPECT_EQ(OptimizeScreen::async, nullptr) << "nothing measured, nothing pre-loaded";
}

TEST_F(LaunchOptimizerTest, WithTheOptimizerSwitchedOnButMissingTheNextSceneLoadsPlainly) {
  // Leaves out the spinner, the optimizer and the counter while useOptimizer stays true, so the
  // controller has to manage without them.
  extraObjects = [] {};
  start(1280, 720, {{"server", ""}});
  ASSERT_TRUE(stepUntilScene("MainMenue"));
}

TEST_F(LaunchOptimizerTest, ALowEndDeviceIsToldByItsMemory) {
  struct Case {
    int memoryMB, processors;
    bool lowEnd;
  };
  // 1024 MB still counts as low-end and 1025 does not, both with 4 processors. The last case has
  // ample memory but reports 0 processors, and counts as low-end too.
  for (const Case& c : {Case{1024, 4, true}, Case{1025, 4, false}, Case{4096, 0, true}}) {
    SCOPED_TRACE(std::to_string(c.memoryMB) + " MB, " + std::to_string(c.processors) + " processors");
    server->script(kPicturePath, engine::testing::LoopbackReply::neverAnswer());
    // start() fills in 8000 MB and 8 processors itself, so the values of the case go in through
    // beforeBuild, which runs after that and before the scene exists.
    beforeBuild = [&] {
      engine::DeviceInfo& info = app->app().service<engine::Device>().info();
      info.systemMemoryMB = c.memoryMB;
      info.processorCount = c.processors;
    };
    // The copy is needed because a lambda calling extraObjects itself would call itself without
    // end. SetUp puts the plain version back after each round, so the wrappers do not pile up.
    const auto objects = extraObjects;
    extraObjects = [objects] {
      objects();
      engine::Object* coins = engine::Object::create("Coin Sparkles");
      engine::Object::create("Sparkle Switch")->addComponent<PerformanceDeactivator>()->g = coins;
    };
    start();
    app->steps(2);
    EXPECT_EQ(Peformance::isLowEndDevice, c.lowEnd);
    EXPECT_EQ(engine::find("Coin Sparkles") == nullptr, c.lowEnd) << "switched off on a low-end device";
    TearDown();
    SetUp();
  }
}

}  // namespace
