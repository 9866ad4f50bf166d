// The loading spinner frame by frame: when it draws and when it holds the banner flag, for
// scene loads, timers, timeOut and copies; and its layout.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "ads/QuorzelAdsManagerFlags.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/Texture.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "engine/ui/Font.hpp"
#include "engine/ui/Gui.hpp"
#include "engine/ui/UiServices.hpp"
#include "launch/loadingActivityIndicator.hpp"

namespace {

class Caller : public engine::Component {};

class SpinnerTest : public ::testing::Test {
 public:
  void SetUp() override { QuorzelAdsManagerFlags::dontShowBannerLoading = false; }
  void TearDown() override {
    app.reset();
    QuorzelAdsManagerFlags::dontShowBannerLoading = false;
  }

  void start(int width = 1280, int height = 720) {
    engine::testing::HeadlessOptions options;
    options.settings = {{"screen.width", std::to_string(width)}, {"screen.height", std::to_string(height)}};
    app = std::make_unique<engine::testing::HeadlessApp>(options);
    engine::installUiServices(app->app());
    app->scenes().registerScene("First", 0, [this] {
      spinner = makeSpinner();
      caller = engine::Object::create("Caller")->addComponent<Caller>();
    });
    app->scenes().registerScene("Second", 1, [] { engine::Object::create("Second scene"); });
    app->scenes().loadNow("First");
  }
  loadingActivityIndicator* makeSpinner() {
    auto* s = engine::Object::create("Loading Indicator")->addComponent<loadingActivityIndicator>();
    s->loadImage = picture;
    return s;
  }
  bool drawn() const {
    for (const engine::GuiElement& e : engine::Gui::elements())
      if (e.texture == picture.get()) return true;
    return false;
  }

  std::shared_ptr<engine::Texture> picture = std::make_shared<engine::Texture>(512, 512);
  std::unique_ptr<engine::testing::HeadlessApp> app;
  loadingActivityIndicator* spinner = nullptr;
  Caller* caller = nullptr;
};

struct Trace {
  const char* name;
  // Called before each frame with the frame's number (0 first).
  std::function<void(SpinnerTest&, int)> act;
  const char* drawn;   // per frame: X drawn, . not
  const char* banner;  // per frame: B the banner flag is set, . not
};

TEST_F(SpinnerTest, WhenItDrawsAndHoldsTheBannerFlag) {
  const Trace traces[] = {
      // The load asked for before frame 0 ends in frame 1; two frames of tail.
      {"a scene load", [](SpinnerTest& t, int f) { if (f == 0) t.app->scenes().loadSceneAsync("Second"); },
       "XXX.......", "BBB......."},
      {"a timer of 0.04 s", [](SpinnerTest& t, int f) {
         if (f == 0) t.caller->startRoutine(t.spinner->loadingTimer(0.04f));
       }, "XXXX......", "BBBB......"},
      {"a timer of 0 s", [](SpinnerTest& t, int f) {
         if (f == 0) t.caller->startRoutine(t.spinner->loadingTimer(0.0f));
       }, "XX........", "BB........"},
      {"a timer while the game stands still", [](SpinnerTest& t, int f) {
         if (f == 0) {
           engine::Time::setTimeScale(0);
           t.caller->startRoutine(t.spinner->loadingTimer(0.0f));
         }
       }, "XXXXXXXXXX", "BBBBBBBBBB"},
      {"two timers: the shorter one ends both", [](SpinnerTest& t, int f) {
         if (f == 0) t.caller->startRoutine(t.spinner->loadingTimer(0.5f));
         if (f == 1) t.caller->startRoutine(t.spinner->loadingTimer(0.03f));
       }, "XXXX......", "BBBB......"},
      {"timeOut during a long load", [](SpinnerTest& t, int f) {
         if (f == 0) t.app->scenes().loadSceneAsync("Second")->allowSceneActivation = false;
         if (f == 2) t.spinner->timeOut = true;
       }, "XX...XXXXX", "BBBBBBBBBB"},
      {"switched off", [](SpinnerTest& t, int f) {
         if (f == 0) {
           t.spinner->setEnabled(false);
           t.app->scenes().loadSceneAsync("Second");
         }
       }, "..........", ".........."},
      {"the timer's caller goes away", [](SpinnerTest& t, int f) {
         if (f == 0) t.caller->startRoutine(t.spinner->loadingTimer(5.0f));
         if (f == 2) engine::destroy(t.caller->object());
       }, "XXXX......", "BBBB......"},
      {"a later copy steps aside", [](SpinnerTest& t, int f) {
         if (f == 0) {
           loadingActivityIndicator* copy = t.makeSpinner();
           EXPECT_FALSE(copy->enabled());
           t.app->scenes().loadSceneAsync("Second");
         }
       }, "XXX.......", "BBB......."},
  };
  for (const Trace& trace : traces) {
    SCOPED_TRACE(trace.name);
    start();
    app->steps(6);  // idle
    std::string drawnTrace, bannerTrace;
    for (int f = 0; f < 10; ++f) {
      trace.act(*this, f);
      app->step();
      drawnTrace += drawn() ? 'X' : '.';
      bannerTrace += QuorzelAdsManagerFlags::dontShowBannerLoading ? 'B' : '.';
    }
    EXPECT_EQ(drawnTrace, trace.drawn);
    EXPECT_EQ(bannerTrace, trace.banner);
    EXPECT_EQ(engine::findIncludingInactive("Loading Indicator"), spinner->object()) << "one spinner, kept across loads";
    TearDown();
  }
}

TEST_F(SpinnerTest, ItSitsInTheMiddleSizedByThePicture) {
  start(1080, 1920);
  spinner->myFont = &engine::Font::standard();
  spinner->backgroundTexture = std::make_shared<engine::Texture>(8, 8);
  app->steps(3);
  app->scenes().loadSceneAsync("Second")->allowSceneActivation = false;
  app->step();
  EXPECT_FLOAT_EQ(spinner->myProportion, 2.109375f);
  const engine::GuiElement* turned = nullptr;
  const engine::GuiElement* backdrop = nullptr;
  for (const engine::GuiElement& e : engine::Gui::elements()) {
    if (e.texture == picture.get()) turned = &e;
    if (e.texture == spinner->backgroundTexture.get()) backdrop = &e;
  }
  ASSERT_NE(turned, nullptr);
  EXPECT_FLOAT_EQ(turned->rect.width, 216);
  EXPECT_FLOAT_EQ(turned->rect.height, 216);
  EXPECT_FLOAT_EQ(turned->rect.x, 540 - 108);
  EXPECT_FLOAT_EQ(turned->rect.y, 960 - 108);
  EXPECT_EQ(turned->depth, -3000000);
  ASSERT_NE(backdrop, nullptr);
  EXPECT_FLOAT_EQ(backdrop->rect.x, turned->rect.x) << "the backdrop sits unturned behind the picture";
  EXPECT_FLOAT_EQ(backdrop->rect.width, turned->rect.width);
  EXPECT_EQ(backdrop->matrix, glm::mat3(1.0f));
  const engine::GuiElement* label = engine::Gui::find("LOADING ...");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->fontSize, 14);
  EXPECT_EQ(label->font, &engine::Font::standard());
  EXPECT_FLOAT_EQ(label->rect.x, 540 - 20 * 2.109375f);
  EXPECT_FLOAT_EQ(label->rect.y, 960 + 18 * 2.109375f);

  // Without a font there is no label, only the pictures.
  spinner->myFont = nullptr;
  app->step();
  EXPECT_EQ(engine::Gui::find("LOADING ..."), nullptr);
  EXPECT_TRUE(drawn());
}

TEST_F(SpinnerTest, ThePictureTurnsInRealTime) {
  start();
  app->steps(3);
  app->scenes().loadSceneAsync("Second")->allowSceneActivation = false;
  engine::Time::setTimeScale(0);
  app->step(0.05);
  const float first = spinner->rotAngle;
  app->step(0.05);
  app->step(0.06);
  EXPECT_FLOAT_EQ(spinner->rotAngle, first + 30) << "one step of 30 degrees per 0.1 s, also while paused";
  for (int i = 0; i < 11; ++i) app->step(0.11);
  EXPECT_LT(spinner->rotAngle, 360.0f);
}

}  // namespace
