// The visual mesh explosion as the player sees it: in a window under a private X server
// (Xvfb, Mesa's software GL), a camera looking at an exploding ball; two captured frames show
// the pieces in different places.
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
#include "engine/render/Light.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Primitives.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/Texture.hpp"
#include "engine/render/TextureFiles.hpp"
#include "engine/testing/TempDir.hpp"
#include "engine/testing/VirtualDisplay.hpp"
#include "launch/QZBasicMeshExploder.hpp"

namespace {

using namespace engine;

// Serves as both the camera's clear colour and the reference for isSky, so the two cannot drift
// apart. The ball's orange has to stay well away from it, or pieces would be counted as sky.
constexpr Color kSky{0.60f, 0.82f, 0.97f, 1.0f};

class MeshExplosionWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    display_ = std::make_unique<engine::testing::VirtualDisplay>(640, 360);
    // GTEST_SKIP returns from SetUp and the test body is not run, but TearDown still is, so it has
    // to cope with an empty app_.
    if (!display_->ok()) GTEST_SKIP() << "windowed test skipped: " << display_->error();
    setLogQuiet(true);
    AppConfig config;
    config.headless = false;
    config.seed = 7;
    config.dataDir = temp_.path() / "data";
    config.settings = {{"screen.width", "320"}, {"screen.height", "180"}, {"render.vsync", "0"}};
    config.clock = std::make_unique<ManualClock>(1.0 / 30.0);
    app_ = std::make_unique<App>(std::move(config));
    gl_ = &app_->service<GlBackend>();
    ASSERT_TRUE(gl_->ok()) << gl_->error();
  }
  void TearDown() override {
    // The app goes before the display because its window lives there; the X server must still be
    // running while the app closes.
    app_.reset();
    display_.reset();
  }

  // The frame drawn in the next step, read back from its PNG.
  std::optional<Texture> capture(const char* name) {
    const auto file = temp_.path() / name;
    // The request is made before the step that draws the frame, so every capture also moves the
    // scene on by one step.
    Screen::captureScreenshot(file);
    app_->step();
    if (!Screen::get().lastCaptureWritten()) return std::nullopt;
    const auto bytes = Files::readBytes(file);
    if (!bytes) return std::nullopt;
    return decodeTexture(*bytes);
  }

  engine::testing::TempDir temp_{"wd-explosion"};
  std::unique_ptr<engine::testing::VirtualDisplay> display_;
  std::unique_ptr<App> app_;
  GlBackend* gl_ = nullptr;
};

bool isSky(Color32 c) {
  const auto near = [](std::uint8_t v, float f) { return std::abs(int(v) - int(f * 255.0f + 0.5f)) <= 3; };
  return near(c.r, kSky.r) && near(c.g, kSky.g) && near(c.b, kSky.b);
}

TEST_F(MeshExplosionWindow, TwoFramesShowThePiecesFlyingApart) {
  Object* camera = Object::create("Launch Camera");
  camera->setPosition({0, 0, -6});
  camera->lookAt({0, 0, 0});
  auto* lens = camera->addComponent<Camera>();
  lens->clearFlags = CameraClearFlags::SolidColor;
  lens->backgroundColor = kSky;
  Object::create("Launch Light")->addComponent<Light>();

  Object* ball = Object::create("Exploding Object");
  ball->addComponent<MeshFilter>()->setSharedMesh(Primitives::make(PrimitiveType::Sphere));
  ball->addComponent<MeshRenderer>()->setSharedMaterial(
      std::make_shared<Material>("orange", Shader::find("Diffuse")));
  ball->getComponent<MeshRenderer>()->sharedMaterial()->color = Color(0.98f, 0.55f, 0.15f);
  auto* exploder = ball->addComponent<QZBasicMeshExploder>();
  // This step comes before Explode so that the exploder can prepare; the assertion below checks
  // that startMesh is there by then.
  app_->step();
  ASSERT_TRUE(exploder->preparation.startMesh);
  ASSERT_NE(exploder->Explode(), nullptr);
  // Removes the intact ball, so that it cannot account for the non-sky pixels counted below.
  destroy(ball);

  auto early = capture("early.png");
  // These two steps and the one inside the second capture put the frames three steps apart.
  app_->step();
  app_->step();
  auto later = capture("later.png");
  ASSERT_TRUE(early && later);
  // The loop below reads both frames with the bounds of the first, so the sizes must match.
  ASSERT_EQ(early->width(), later->width());
  ASSERT_EQ(early->height(), later->height());
  int piecesEarly = 0, piecesLater = 0, changed = 0;
  for (int y = 0; y < early->height(); ++y)
    for (int x = 0; x < early->width(); ++x) {
      const Color32 a = early->getPixel(x, y), b = later->getPixel(x, y);
      piecesEarly += !isSky(a);
      piecesLater += !isSky(b);
      // An exact comparison, unlike isSky, so a piece that only changes shade also counts; hence a
      // separate, lower threshold.
      changed += !(a == b);
    }
  const int all = early->width() * early->height();
  // At 320 x 180 there are 57600 pixels: each frame needs more than 1152 off the sky colour, and
  // more than 576 must differ.
  EXPECT_GT(piecesEarly, all / 50) << "the pieces are drawn";
  EXPECT_GT(piecesLater, all / 50);
  EXPECT_GT(changed, all / 100) << "and they have moved between the two frames";
}

}  // namespace
