/*
 * Checks the global state of the engine: the screen's resolution and orientation, quality levels,
 * fog and sky colour. These are reached through static calls or a get() accessor, so the tests
 * construct a HeadlessApp first, passing start values through its options where needed. Many case
 * tables run in sequence on that one state, so a row that expects a refused value to change
 * nothing depends on the row before it.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "engine/render/QualitySettings.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/render/Screen.hpp"
#include "engine/testing/HeadlessApp.hpp"

using namespace engine;
using engine::testing::HeadlessApp;
using engine::testing::HeadlessOptions;

namespace {

TEST(Screen, ResolutionChangeKeepsTheWindowSize) {
  HeadlessApp h;
  Screen& s = Screen::get();
  struct Case {
    int w, h;
    int expectW, expectH;
  };
  const Case cases[] = {
      {853, 480, 853, 480},     // a divider of 1.5
      {640, 360, 640, 360},     // a divider of 2
      {0, 360, 640, 360},       // refused: keeps the last one
      {-5, -5, 640, 360},
      {1280, 720, 1280, 720},   // back to the original
  };
  for (const Case& c : cases) {
    Screen::setResolution(c.w, c.h, true);
    EXPECT_EQ(Screen::width(), c.expectW);
    EXPECT_EQ(Screen::height(), c.expectH);
    EXPECT_EQ(s.windowWidth(), 1280) << "the window keeps its size";
    EXPECT_EQ(s.windowHeight(), 720);
  }
}

TEST(Screen, LoweredResolutionKeepsItsShareOfAResizedWindow) {
  HeadlessApp h;
  Screen::setResolution(640, 360);
  // The resolution is half of the 1280 x 720 window, and that share is what is kept: 1920 / 2 =
  // 960 and 1080 / 2 = 540.
  Screen::get().setWindowSize(1920, 1080);
  EXPECT_EQ(Screen::width(), 960);
  EXPECT_EQ(Screen::height(), 540);
  EXPECT_EQ(Screen::get().windowWidth(), 1920);
}

TEST(Screen, SettingsGiveTheHeadlessScreen) {
  HeadlessOptions o;
  // Settings are text, and they are handed over before the app is constructed. The tall size alone
  // makes the orientation portrait.
  o.settings = {{"screen.width", "1080"}, {"screen.height", "1920"}, {"screen.dpi", "0"}};
  HeadlessApp h(o);
  EXPECT_EQ(Screen::width(), 1080);
  EXPECT_EQ(Screen::height(), 1920);
  EXPECT_EQ(Screen::dpi(), 0.0f);
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
  Screen::setSleepTimeout(Screen::kNeverSleep);
  EXPECT_EQ(Screen::sleepTimeout(), Screen::kNeverSleep);
}

TEST(Screen, OrientationIsARecordedStateTheWindowKeeps) {
  HeadlessApp h;
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft) << "a wide window before any is set";
  Screen::get().setWindowSize(720, 1280);
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait) << "a tall window before any is set";
  const ScreenOrientation kinds[] = {ScreenOrientation::LandscapeRight, ScreenOrientation::PortraitUpsideDown,
                                     ScreenOrientation::AutoRotation, ScreenOrientation::Portrait,
                                     ScreenOrientation::LandscapeLeft};
  for (ScreenOrientation o : kinds) {
    Screen::setOrientation(o);
    // The frame is there to show that the orientation set is not replaced by one derived from the
    // window's shape.
    h.step();
    EXPECT_EQ(Screen::orientation(), o);
    EXPECT_EQ(Screen::width(), 720) << "the window does not turn";
    EXPECT_EQ(Screen::height(), 1280);
  }
  // A resize keeps what was set.
  Screen::get().setWindowSize(1280, 720);
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
  // On a wide window, Portrait can come from the recorded value alone; the shape would give
  // LandscapeLeft.
  Screen::setOrientation(ScreenOrientation::Portrait);
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);

  // The autorotate flags start allowed and keep what the game sets, one by one.
  struct Flag {
    bool (*read)();
    void (*write)(bool);
  } flags[] = {{Screen::autorotateToPortrait, Screen::setAutorotateToPortrait},
               {Screen::autorotateToPortraitUpsideDown, Screen::setAutorotateToPortraitUpsideDown},
               {Screen::autorotateToLandscapeLeft, Screen::setAutorotateToLandscapeLeft},
               {Screen::autorotateToLandscapeRight, Screen::setAutorotateToLandscapeRight}};
  for (size_t i = 0; i < std::size(flags); ++i) {
    EXPECT_TRUE(flags[i].read()) << i;
    flags[i].write(false);
    // After pass i the flags up to i are off and the later ones still on. For i = 1 that is off,
    // off, on, on, so a setter that touched another flag would fail here.
    for (size_t j = 0; j < std::size(flags); ++j) EXPECT_EQ(flags[j].read(), j > i) << i << " " << j;
  }
}

TEST(Screen, HeadlessCaptureWritesNothingAndSaysSo) {
  HeadlessApp h;
  LogCapture log;
  // The call just records a request; the step that follows handles it and logs the message.
  Screen::captureScreenshot("/nonexistent/shot.png");
  h.step();
  EXPECT_TRUE(log.contains("no window"));
  EXPECT_FALSE(Screen::get().lastCaptureWritten());
  h.step();
  EXPECT_EQ(log.count("no window"), 1u) << "the request is dropped, not repeated";
}

TEST(QualitySettings, LevelsByNameAndIndex) {
  HeadlessApp h;
  EXPECT_EQ(QualitySettings::names(),
            (std::vector<std::string>{"Fastest", "Fast", "Simple", "Good", "Beautiful", "Fantastic"}));
  EXPECT_EQ(QualitySettings::current().name, "Good");
  struct Case {
    const char* name;
    bool found;
    int level;
  };
  // Names must match exactly, including case, so "good" is not found. A failed lookup returns
  // false and keeps the level, which is why these rows still expect the 2 set by "Simple".
  const Case cases[] = {{"Fastest", true, 0}, {"Simple", true, 2}, {"Ultra", false, 2}, {"", false, 2},
                        {"good", false, 2}, {"Fantastic", true, 5}};
  for (const Case& c : cases) {
    EXPECT_EQ(QualitySettings::setQualityLevel(c.name), c.found) << c.name;
    EXPECT_EQ(QualitySettings::getQualityLevel(), c.level) << c.name;
  }
  // Unlike an unknown name, an index out of range is not refused but moved to the nearest end of
  // the six levels, 0 to 5.
  QualitySettings::setQualityLevel(99);
  EXPECT_EQ(QualitySettings::getQualityLevel(), 5) << "clamped";
  QualitySettings::setQualityLevel(-3, false);
  EXPECT_EQ(QualitySettings::getQualityLevel(), 0);
  EXPECT_EQ(QualitySettings::antiAliasing(), 0);
}

TEST(QualitySettings, StartLevelFromTheSettings) {
  HeadlessOptions o;
  // Applies when the app is constructed, so it has to be in the options by then; without it the
  // level is "Good", as in the test above.
  o.settings = {{"quality.level", "Beautiful"}};
  HeadlessApp h(o);
  EXPECT_EQ(QualitySettings::current().name, "Beautiful");
  EXPECT_EQ(QualitySettings::antiAliasing(), 4);
}

TEST(RenderSettings, FogAmount) {
  HeadlessApp h;
  RenderSettings& r = RenderSettings::get();
  EXPECT_EQ(r.fogAmount(1000), 0.0f) << "fog off";
  r.fog = true;
  struct Case {
    FogMode mode;
    float start, end, density, distance, amount;
  };
  // Linear fog is (distance - start) / (end - start), held to 0 to 1: (60 - 10) / 100 = 0.5.
  // Exponential fog is 1 - exp(-density * distance), and the squared mode squares that product
  // first: at distance 20 it is 2, giving 1 - exp(-4). At distance 10 the product is 1, so the two
  // modes agree.
  const Case cases[] = {
      {FogMode::Linear, 10, 110, 0, 5, 0.0f},    {FogMode::Linear, 10, 110, 0, 60, 0.5f},
      {FogMode::Linear, 10, 110, 0, 500, 1.0f},  {FogMode::Exponential, 0, 0, 0.1f, 10, 1 - std::exp(-1.0f)},
      {FogMode::ExponentialSquared, 0, 0, 0.1f, 10, 1 - std::exp(-1.0f)},
      {FogMode::ExponentialSquared, 0, 0, 0.1f, 20, 1 - std::exp(-4.0f)},
  };
  for (const Case& c : cases) {
    r.fogMode = c.mode;
    r.fogStartDistance = c.start;
    r.fogEndDistance = c.end;
    r.fogDensity = c.density;
    EXPECT_NEAR(r.fogAmount(c.distance), c.amount, 1e-5f) << int(c.mode) << " at " << c.distance;
  }
}

TEST(RenderSettings, TheSkyMaterialsTintScalesTheSky) {
  HeadlessApp h;
  RenderSettings& r = RenderSettings::get();
  r.skyHorizonColor = Color(0.2f, 0.4f, 0.6f, 1);
  r.skyTopColor = Color(0.1f, 0.2f, 0.3f, 1);
  // The upward vector has length 5, so a direction need not be normalised to give the full top
  // colour.
  const Color horizon = r.skyColor({1, 0, 0}), top = r.skyColor({0, 5, 0});
  EXPECT_EQ(horizon, r.skyHorizonColor);
  EXPECT_EQ(top, r.skyTopColor);
  EXPECT_EQ(r.skyColor({0, -1, 0}), r.skyHorizonColor) << "below the horizon";

  auto sky = std::make_shared<Material>(Shader::skybox());
  ASSERT_TRUE(sky->hasProperty("_Tint"));
  EXPECT_EQ(sky->getColor("_Tint"), Color(0.5f, 0.5f, 0.5f, 1)) << "a new sky material is neutral";
  r.skybox = sky;
  EXPECT_EQ(r.skyColor({1, 0, 0}), horizon);

  // The factor is twice the tint, which makes 0.5 neutral. White doubles the horizon (0.2, 0.4,
  // 0.6) to (0.4, 0.8, 1.2), and the last is cut to 1. In the third row the factors 0.5, 1 and 2
  // give 0.1, 0.4 and again a cut 1.
  const struct {
    Color tint;
    Color horizon;
  } tints[] = {
      {{1, 1, 1, 1}, {0.4f, 0.8f, 1.0f, 1}},  // a flash: twice as bright, at most full
      {{0, 0, 0, 1}, {0, 0, 0, 1}},
      {{0.25f, 0.5f, 1, 1}, {0.1f, 0.4f, 1.0f, 1}},
  };
  for (const auto& t : tints) {
    // Changes the material after it was assigned to the settings: the sky reads the tint through
    // the shared pointer, so no new assignment is needed.
    sky->setColor("_Tint", t.tint);
    const Color c = r.skyColor({1, 0, 0});
    EXPECT_NEAR(c.r, t.horizon.r, 1e-6f);
    EXPECT_NEAR(c.g, t.horizon.g, 1e-6f);
    EXPECT_NEAR(c.b, t.horizon.b, 1e-6f);
  }

  Material plain;
  EXPECT_FALSE(plain.hasProperty("_Tint"));
  // Switching the shader has to bring in the new shader's default tint, because this material had
  // none to keep.
  plain.setShader(Shader::skybox());
  EXPECT_EQ(plain.getColor("_Tint"), Color(0.5f, 0.5f, 0.5f, 1)) << "turned into a sky material";
}

}  // namespace
