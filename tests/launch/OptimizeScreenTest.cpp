// The device-speed optimizer on its own: what one measurement chooses for frame times set by
// the test, the quality level by processor count, and the running-scene check.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/platform/Device.hpp"
#include "engine/render/QualitySettings.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/Texture.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "engine/ui/Gui.hpp"
#include "engine/ui/UiServices.hpp"
#include "launch/GlobalVariables.hpp"
#include "launch/OptimizeScreen.hpp"

namespace {

constexpr const char* kWarning = "testSlowVersion is still active for test in Optimize Screen Resolution!!!!";

// The app does not exist until a test calls `start`, so each test picks its own screen size,
// platform and optimizer fields first. `shared()` and the `optimizer` pointer are usable only
// after that call.
class OptimizeScreenTest : public ::testing::Test {
 protected:
  // The optimizer keeps static state such as its pending load, which would carry over into the
  // next run, so it is cleared before the app goes. The table tests also call this by hand after
  // each row; the framework then calls it once more with `app` already null, where resetting the
  // pointer does nothing.
  void TearDown() override {
    OptimizeScreen::resetForNewRun();
    app.reset();
  }
  // A running scene "Level" (build index 1) with the optimizer, set by `configure` before it
  // wakes, and the shared settings object, kept across loads as in the game.
  void start(int width, int height, std::string platform = "Android",
             std::function<void(OptimizeScreen&)> configure = [](OptimizeScreen&) {}) {
    engine::testing::HeadlessOptions options;
    options.settings = {{"screen.width", std::to_string(width)},
                        {"screen.height", std::to_string(height)},
                        {"platform", platform}};
    app = std::make_unique<engine::testing::HeadlessApp>(options);
    engine::installUiServices(app->app());
    app->scenes().registerScene("PrePostAd", 0, [] {});
    // The builder runs again when "Level" is loaded a second time, long after `start` has
    // returned, so it holds its own copy of `configure`. What a test's lambda captures by
    // reference must live until then.
    app->scenes().registerScene("Level", 1, [this, configure] {
      // The settings object survives loads, so a second load finds the first one and must not
      // create another beside it.
      if (!shared()) {
        engine::Object* o = engine::Object::create(std::string(GlobalVariables::kObjectName));
        o->addComponent<GlobalVariables>();
        engine::dontDestroyOnLoad(o);
      }
      optimizer = engine::Object::create(std::string(OptimizeScreen::kObjectName))->addComponent<OptimizeScreen>();
      configure(*optimizer);
    });
    app->scenes().loadNow("Level");
  }
  // Writes the clock's two frame times directly, in seconds. The tests measure straight
  // afterwards, with no frame in between, so the measurement works on exactly these values.
  void setFrameTimes(float smoothed, float last) {
    app->app().time().smoothDeltaTime = smoothed;
    app->app().time().deltaTime = last;
  }
  GlobalVariables* shared() { return GlobalVariables::find(); }

  std::unique_ptr<engine::testing::HeadlessApp> app;
  OptimizeScreen* optimizer = nullptr;
};

struct Measurement {
  const char* name;
  int width, height;
  float smoothed, last;
  int testLevel;         // 0: no test flag
  // Set on the optimizer only, not on the shared object, which is why the shared flag stays false
  // in such rows.
  bool alreadySlow;
  const char* platform;
  int expectWidth, expectHeight;  // 0 x 0: nothing chosen
  bool expectSlow;
};

TEST_F(OptimizeScreenTest, OneMeasurementChoosesTheDividerOfTheHighestLevelReached) {
  // Expected sizes are the screen size over a divider with the fraction cut off: 1280 / 1.5 =
  // 853.3 gives 853, 1080 / 2.5 gives 432, and 1280 / 1.1 = 1163.6 gives 1163 on the iPhone. A
  // frame time must exceed a threshold, so 0.04 itself chooses nothing. On Windows Store 0.075
  // leads to 1.5, where Android uses 2.5 for the same time.
  const Measurement cases[] = {
      {"exactly the first threshold", 1280, 720, 0.04f, 0.04f, 0, false, "Android", 0, 0, false},
      {"just above it: level 1", 1280, 720, 0.041f, 0.041f, 0, false, "Android", 853, 480, true},
      {"sizes are cut, not rounded", 1366, 768, 0.041f, 0.041f, 0, false, "Android", 910, 512, true},
      {"levels 1 to 3: level 3", 1280, 720, 0.065f, 0.065f, 0, false, "Android", 640, 360, true},
      {"level 4 on a tall phone", 1080, 1920, 0.08f, 0.08f, 0, false, "Android", 432, 768, true},
      {"no smoothed time yet: the last frame", 1280, 720, 0.0f, 0.055f, 0, false, "Android", 640, 360, true},
      {"test flag on a fast device", 1280, 720, 0.01f, 0.01f, 2, false, "Android", 640, 360, true},
      {"test flag once slow: nothing again", 1280, 720, 0.01f, 0.01f, 2, true, "Android", 0, 0, true},
      {"slow already: nothing again", 1280, 720, 0.08f, 0.08f, 0, true, "Android", 0, 0, true},
      {"iPhone dividers", 1280, 720, 0.041f, 0.041f, 0, false, "IPhone", 1163, 654, true},
      {"Windows Store dividers", 1280, 720, 0.075f, 0.075f, 0, false, "WindowsStoreArm", 853, 480, true},
  };
  for (const Measurement& c : cases) {
    SCOPED_TRACE(c.name);
    start(c.width, c.height, c.platform, [&](OptimizeScreen& o) {
      o.testSlowVersionLevel1 = c.testLevel == 1;
      o.testSlowVersionLevel2 = c.testLevel == 2;
      o.testSlowVersionLevel3 = c.testLevel == 3;
      o.testSlowVersionLevel4 = c.testLevel == 4;
    });
    optimizer->optimizeAppSlow = c.alreadySlow;
    setFrameTimes(c.smoothed, c.last);
    engine::LogCapture log;
    optimizer->calculateOptimization();
    EXPECT_EQ(optimizer->calculatedWidth, c.expectWidth);
    EXPECT_EQ(optimizer->calculatedHeight, c.expectHeight);
    EXPECT_EQ(optimizer->optimizeAppSlow, c.expectSlow);
    // Only the call that makes the choice sets the shared flag. Rows that begin slow skip the
    // choice, so false is expected there although the optimizer's own flag is true.
    EXPECT_EQ(shared()->optimizeAppSlow, c.expectSlow && !c.alreadySlow) << "the shared state is set with the choice";
    EXPECT_EQ(log.count(kWarning), c.testLevel > 0 ? 1u : 0u) << "the test-flag warning is always written";
    EXPECT_EQ(engine::Screen::width(), c.width) << "measuring switches nothing";
    TearDown();
  }
}

TEST_F(OptimizeScreenTest, TheDebugSwitchWritesTheChosenLevel) {
  start(1280, 720, "Android", [](OptimizeScreen& o) { o.debugShowSpeed = true; });
  setFrameTimes(0.075f, 0.075f);
  engine::LogCapture log;
  optimizer->calculateOptimization();
  EXPECT_TRUE(log.contains("----------> calculateOptimization: I'm using Level 4 and the divider is 2.5 <----------"));
  EXPECT_TRUE(log.contains("processorCount: "));
}

TEST_F(OptimizeScreenTest, WithEveryLevelSwitchedOffATestFlagStoresTheSizeButNeverSwitches) {
  start(1280, 720, "Android", [](OptimizeScreen& o) {
    o.activateLevel1 = o.activateLevel2 = o.activateLevel3 = o.activateLevel4 = false;
    o.testSlowVersionLevel2 = true;
  });
  // 0.09 s is slow enough for level 4, whose divider 2.5 would give 512. The expected 640 is 1280
  // / 2, so the size comes from the level 2 test flag and not from the frame time.
  setFrameTimes(0.09f, 0.09f);
  optimizer->calculateOptimization();
  EXPECT_EQ(optimizer->calculatedWidth, 640);
  optimizer->LoadLevelAndOptimize(1);
  app->steps(10);
  EXPECT_EQ(shared()->newResolutionWidth, 640);
  EXPECT_EQ(shared()->newResolutionHeight, 360);
  EXPECT_EQ(shared()->optimizeOriginalWidth, 1280);
  EXPECT_EQ(engine::Screen::width(), 1280);
  EXPECT_EQ(engine::Screen::height(), 720);
}

TEST_F(OptimizeScreenTest, WithoutAPendingLoadTheOverlayCoversTheLoadUntilTheSwitch) {
  auto picture = std::make_shared<engine::Texture>(100, 50);
  auto backdrop = std::make_shared<engine::Texture>(8, 8);
  start(1280, 720, "Android", [&](OptimizeScreen& o) {
    o.loadImage = picture;
    o.backgroundTexture = backdrop;
  });
  setFrameTimes(0.055f, 0.055f);
  optimizer->calculateOptimization();  // no launch controller here: nothing is pre-loaded
  ASSERT_FALSE(OptimizeScreen::hasPendingLoad());
  optimizer->LoadLevelAndOptimize(1);
  EXPECT_TRUE(optimizer->showOptimize);
  const auto overlayDrawn = [&] {
    for (const engine::GuiElement& e : engine::Gui::elements())
      if (e.texture == picture.get()) return true;
    return false;
  };
  bool drawn = false;
  for (int f = 0; f < 3; ++f) {
    app->step();
    for (const engine::GuiElement& e : engine::Gui::elements())
      if (e.texture == picture.get()) {
        EXPECT_EQ(e.depth, -10000000);
        // Fit 12.8 x 14.4 -> 12.8; a fifth of the picture's size, centred.
        EXPECT_FLOAT_EQ(e.rect.width, 100 * 12.8f / 5);
        EXPECT_FLOAT_EQ(e.rect.height, 50 * 12.8f / 5);
        EXPECT_FLOAT_EQ(e.rect.x, 640 - 128);
        EXPECT_FLOAT_EQ(e.rect.y, 360 - 64);
        // Without this flag the checks above could pass by not running, as nothing else notices
        // three frames without the overlay.
        drawn = true;
      }
  }
  EXPECT_TRUE(drawn) << "the overlay draws while the load is started";
  ASSERT_TRUE(OptimizeScreen::hasPendingLoad()) << "the load it started waits for the switch";
  EXPECT_FALSE(OptimizeScreen::async->allowSceneActivation);
  // The load brings back "Level" under the same name, so the id is what tells the old scene from
  // the new one.
  const int sceneId = app->scenes().activeScene().id;
  // Kept because the builder points `optimizer` at the new component when the scene is built
  // again.
  OptimizeScreen* first = optimizer;
  ASSERT_TRUE(app->stepUntil([] { return engine::Screen::width() == 640; }, 20));
  EXPECT_EQ(app->scenes().activeScene().id, sceneId) << "switched before the scene activates";
  EXPECT_TRUE(first->RemoveGUI);
  EXPECT_FALSE(overlayDrawn());
  app->steps(5);
  EXPECT_NE(app->scenes().activeScene().id, sceneId) << "then the loaded scene activates";
  EXPECT_EQ(engine::Screen::width(), 640);
}

struct QualityCase {
  const char* name;
  int processors;
  bool low, middle, high;
  const char* lowName;
  const char* expect;  // null: unchanged
};

TEST_F(OptimizeScreenTest, TheQualityLevelFollowsTheProcessorCount) {
  // The rows set only the low name; "Simple" and "Good" are names the component brings itself.
  // Eight processors with only high allowed change nothing, while allowing low as well gives
  // "Good".
  const QualityCase cases[] = {
      {"two processors, low allowed", 2, true, false, false, "Fastest", "Fastest"},
      {"two processors, only middle allowed", 2, false, true, false, "Fastest", "Simple"},
      {"eight processors, only high allowed", 8, false, false, true, "Fastest", nullptr},
      {"eight processors, high and low allowed", 8, true, false, true, "Fastest", "Good"},
      {"a name no level has", 2, true, false, false, "Ultra", nullptr},
  };
  for (const QualityCase& c : cases) {
    SCOPED_TRACE(c.name);
    start(1280, 720, "Android", [&](OptimizeScreen& o) {
      o.androidLowActive = c.low;
      o.androidMiddleActive = c.middle;
      o.androidHighActive = c.high;
      o.androidLowQualitySettingName = c.lowName;
    });
    // Each `start` makes a new app with its own device record, so the count is set after it and
    // before the measurement.
    app->app().service<engine::Device>().info().processorCount = c.processors;
    // No row expects "Beautiful" as a choice, so finding it afterwards shows that the level was
    // left alone.
    engine::QualitySettings::setQualityLevel("Beautiful");
    setFrameTimes(0.01f, 0.01f);
    optimizer->calculateOptimization();
    EXPECT_EQ(engine::QualitySettings::current().name, c.expect ? c.expect : "Beautiful");
    TearDown();
  }
}

TEST_F(OptimizeScreenTest, OnlyAndroidAndTheWindowsEditorPickAQualityLevel) {
  // Two processors with low allowed choose "Fastest" on Android in the table above; here the
  // platform is what differs.
  start(1280, 720, "IPhone", [](OptimizeScreen& o) { o.androidLowActive = true; });
  app->app().service<engine::Device>().info().processorCount = 2;
  engine::QualitySettings::setQualityLevel("Beautiful");
  optimizer->calculateOptimization();
  EXPECT_EQ(engine::QualitySettings::current().name, "Beautiful");
}

TEST_F(OptimizeScreenTest, TheRunningSceneCheckHasNoFallbackForASmoothedTimeOfZero) {
  start(1280, 720);
  // The same times make `calculateOptimization` choose 640 x 360, because it then uses the last
  // frame's 0.055 s. This check takes the zero as it is, which lies below the first threshold.
  setFrameTimes(0.0f, 0.055f);
  optimizer->optimizeScreenResolutionNow();
  EXPECT_FALSE(optimizer->optimizeAppSlow);
  app->steps(10);
  EXPECT_EQ(engine::Screen::width(), 1280);
}

TEST_F(OptimizeScreenTest, TheRunningSceneCheckLowersOnceAndKeepsTheScene) {
  start(1280, 720);
  const int sceneId = app->scenes().activeScene().id;
  setFrameTimes(0.055f, 0.055f);
  optimizer->optimizeScreenResolutionNow();
  EXPECT_TRUE(optimizer->optimizeAppSlow);
  EXPECT_TRUE(shared()->optimizeAppSlow);
  app->steps(10);
  EXPECT_EQ(engine::Screen::width(), 640);
  EXPECT_EQ(engine::Screen::height(), 360);
  EXPECT_EQ(app->scenes().activeScene().id, sceneId) << "switched without reloading the scene";
  EXPECT_FALSE(app->scenes().loading());
  EXPECT_EQ(shared()->optimizeOriginalWidth, 1280);
  EXPECT_EQ(shared()->newResolutionWidth, 640);
  // A second check in the same process never lowers a lowered screen again.
  setFrameTimes(0.08f, 0.08f);
  // 0.08 s alone would reach level 4 and its divider 2.5, but the width stays 640: neither 1280 /
  // 2.5 = 512 nor 640 / 2.5 = 256.
  optimizer->optimizeScreenResolutionNow();
  app->steps(10);
  EXPECT_EQ(engine::Screen::width(), 640);
}

TEST_F(OptimizeScreenTest, InTheLaunchSceneTheRunningSceneCheckOnlyMarksItself) {
  start(1280, 720);
  // Registers the launch scene anew, now with an optimizer in it; `start` gave it an empty
  // builder.
  app->scenes().registerScene("PrePostAd", 0, [this] {
    optimizer = engine::Object::create(std::string(OptimizeScreen::kObjectName))->addComponent<OptimizeScreen>();
  });
  // The shared object is kept across this load, so `shared()` still finds it below.
  app->scenes().loadNow("PrePostAd");
  setFrameTimes(0.055f, 0.055f);
  optimizer->optimizeScreenResolutionNow();
  EXPECT_TRUE(optimizer->optimizeAppSlow);
  EXPECT_FALSE(shared()->optimizeAppSlow);
  app->steps(10);
  EXPECT_EQ(engine::Screen::width(), 1280);
}

}  // namespace
