// The two promotion spots as the player sees them: in a window under a private X server, the
// app spot (immediate GUI, top right) and the shop spot's raw-image button (retained UI, left)
// show the shipped pictures the stored list names, over the sky.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/App.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/desktop/GlBackend.hpp"
#include "engine/platform/Files.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/Texture.hpp"
#include "engine/render/TextureFiles.hpp"
#include "engine/testing/TempDir.hpp"
#include "engine/testing/VirtualDisplay.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiServices.hpp"
#include "launch/GlobalVariables.hpp"
#include "launch/QZSave.hpp"
#include "promotion/appSpot.hpp"
#include "promotion/shopSpot.hpp"

namespace {

using namespace engine;

constexpr Color kSky{0.60f, 0.82f, 0.97f, 1.0f};

// Runs a real window for the spots. SetUp brings up the display, then the app on it, then the UI
// services; TearDown takes the app and the display down in reverse. The saved state is reached
// through static calls and so outlives the fixture, which is why it is reset at both ends.
class PromotionSpotsWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    display_ = std::make_unique<engine::testing::VirtualDisplay>(640, 360);
    if (!display_->ok()) GTEST_SKIP() << "windowed test skipped: " << display_->error();
    setLogQuiet(true);
    QZSave::resetForNewRun();
    AppConfig config;
    config.headless = false;
    config.seed = 7;
    config.dataDir = temp_.path() / "data";
    config.settings = {{"screen.width", "640"}, {"screen.height", "360"}, {"render.vsync", "0"}};
    config.clock = std::make_unique<ManualClock>(1.0 / 30.0);
    app_ = std::make_unique<App>(std::move(config));
    // A failed assertion here leaves SetUp and keeps the test body from running, so the UI
    // services are installed only once the backend has started.
    ASSERT_TRUE(app_->service<GlBackend>().ok()) << app_->service<GlBackend>().error();
    installUiServices(*app_);
  }
  void TearDown() override {
    app_.reset();
    display_.reset();
    QZSave::resetForNewRun();
  }

  std::optional<Texture> capture(const char* name) {
    const auto file = temp_.path() / name;
    // Ask first, then step: the step draws the frame that is written, and only after it does
    // lastCaptureWritten tell about this request.
    Screen::captureScreenshot(file);
    app_->step();
    if (!Screen::get().lastCaptureWritten()) return std::nullopt;
    const auto bytes = Files::readBytes(file);
    if (!bytes) return std::nullopt;
    return decodeTexture(*bytes);
  }

  engine::testing::TempDir temp_{"wd-spots"};
  std::unique_ptr<engine::testing::VirtualDisplay> display_;
  std::unique_ptr<App> app_;
};

// Each channel may be off by 3 of 255. Green 0.82 rounds to 209, so 206 to 212 still count as sky.
bool isSky(Color32 c) {
  const auto near = [](std::uint8_t v, float f) { return std::abs(int(v) - int(f * 255.0f + 0.5f)) <= 3; };
  return near(c.r, kSky.r) && near(c.g, kSky.g) && near(c.b, kSky.b);
}

// The share of pixels in the box (top-left origin) that are not sky.
float covered(const Texture& frame, int x0, int y0, int x1, int y1) {
  // The box is half open, so x1 and y1 are not read, and an empty box gives 0. Texture rows run
  // from the bottom, hence the flip: in a frame 360 high, y = 0 reads row 359. The box is not
  // clipped, so callers must keep it inside the frame.
  int hits = 0, all = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x, ++all) hits += !isSky(frame.getPixel(x, frame.height() - 1 - y));
  return all ? float(hits) / float(all) : 0;
}

TEST_F(PromotionSpotsWindow, BothSpotsShowTheirPictures) {
  Object* camera = Object::create("Main Camera");
  auto* lens = camera->addComponent<Camera>();
  lens->clearFlags = CameraClearFlags::SolidColor;
  lens->backgroundColor = kSky;

  auto* global = Object::create(std::string(GlobalVariables::kObjectName))->addComponent<GlobalVariables>();
  // One name in each list leaves a single candidate, so the test knows which picture each spot has
  // to show.
  global->appSpotlistArrayAndroid = {"pawpaddle"};
  global->shopSpotlistArrayAndroid = {"fishfeast"};

  auto* spot = Object::create("App Spot Android")->addComponent<appSpot>();
  spot->RightTop = true;
  spot->iconSize = 40;
  // The pulse is off so that the icon's size does not keep changing while it is measured.
  spot->IconPulseON = false;

  Object* canvas = Object::create("Canvas");
  canvas->addComponent<RectTransform>();
  canvas->addComponent<Canvas>();
  Object* face = Object::create("Shop Spot Button", canvas);
  face->addComponent<RectTransform>()->place({0, 0.5f}, {20, 0}, {100, 100});
  auto* image = face->addComponent<Image>();
  Object* shopObject = Object::create("Shop Spot Android");
  // The object is inactive while the component is added, so that shopSpotButton is already set
  // when the spot becomes active.
  shopObject->setActive(false);
  auto* shop = shopObject->addComponent<shopSpot>();
  shop->shopSpotButton = image;
  shopObject->setActive(true);

  // Waits for both spots and for the icon to stop growing, but at most 150 steps, so a spot that
  // never appears fails the assertion below instead of hanging the test.
  for (int i = 0; i < 150 && !(spot->appSpotShow && !spot->IconGrowLoadON && shop->setShopSpot); ++i) app_->step();
  ASSERT_TRUE(spot->appSpotShow && shop->setShopSpot);
  app_->step();
  auto frame = capture("spots.png");
  ASSERT_TRUE(frame);
  const engine::Rect icon = spot->rectIcon;
  // The box checked next is drawn in by 4 pixels on each side; a width above 20 keeps it more than
  // 12 pixels wide.
  ASSERT_GT(icon.width, 20);
  EXPECT_GT(covered(*frame, int(icon.x) + 4, int(icon.y) + 4, int(icon.x + icon.width) - 4, int(icon.y + icon.height) - 4),
            0.9f)
      << "the app spot's picture";
  // The box is 80 x 80, smaller than the 100 x 100 button so its edges do not matter; more than
  // 5760 of the 6400 pixels must be covered.
  EXPECT_GT(covered(*frame, 30, 140, 110, 220), 0.9f) << "the shop spot's picture";
  // Guards against a picture or backdrop that fills the window, which would pass both checks
  // above.
  EXPECT_LT(covered(*frame, 250, 150, 390, 210), 0.05f) << "sky between them";
}

}  // namespace
