// The desktop window under a private X server (Xvfb) with Mesa's software GL: a scene of a few
// primitives and a GUI texture is drawn, captured to a PNG and read back. Built into the
// windowed test program, which runs without the leak check (see tests/CMakeLists.txt).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Files.hpp"
#include "engine/render/Antialiasing.hpp"
#include "engine/render/Blur.hpp"
#include "engine/render/TextureFiles.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DrawList2D.hpp"
#include "engine/desktop/GlBackend.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/MotionBlur.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/Primitives.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/Texture.hpp"
#include "engine/testing/Probe.hpp"
#include "engine/testing/TempDir.hpp"
#include "engine/testing/VirtualDisplay.hpp"
#include "engine/ui/Gui.hpp"
#include "engine/ui/UiServices.hpp"

using namespace engine;

namespace {

constexpr Color32 kMagenta{255, 0, 255, 255};
constexpr Color32 kCyan{0, 255, 255, 255};
constexpr Color kSkyBlue{0.2f, 0.4f, 0.8f, 1.0f};

// Paints a GUI picture each frame, the way the immediate-mode GUI hands its quads over.
class GuiPicture : public Component {
 public:
  GuiPicture(const Texture* texture, Rect rect) : texture_(texture), rect_(rect) {}
  void update() override {
    DrawQuad q;
    q.texture = texture_;
    q.rect = rect_;
    q.color = Color::white();
    App::current().service<DrawList2D>().add(q);
  }

 private:
  const Texture* texture_;
  Rect rect_;
};

// Paints a picture it owns, then lets it go in the same frame: destroys its own object (and
// the picture with it) before the frame is painted, or frees the picture right after the GUI
// call that drew it.
class VanishingGuiPicture : public Component {
 public:
  explicit VanishingGuiPicture(bool freeInGui) : freeInGui_(freeInGui) {}
  void update() override {
    if (freeInGui_) return;
    DrawQuad q;
    q.texture = &picture();
    q.rect = kRect;
    q.color = Color::white();
    App::current().service<DrawList2D>().add(q);
    destroy(&obj());
  }
  void onGUI() override {
    if (!freeInGui_) return;
    Gui::drawTexture(kRect, &picture());
    picture_.reset();
  }
  static constexpr Rect kRect{100, 100, 40, 40};

 private:
  Texture& picture() {
    picture_ = std::make_unique<Texture>(8, 8);
    picture_->fill({255, 0, 255, 255});
    return *picture_;
  }
  bool freeInGui_;
  std::unique_ptr<Texture> picture_;
};

// A white triangle as a free-shaped quad (a radial fill draws such wedges): corners (600, 300),
// (600, 340), (630, 340), with the last corner repeated.
class GuiWedge : public Component {
 public:
  void update() override {
    DrawQuad q;
    q.freeform = true;
    q.corners[0] = {600, 300};
    q.corners[1] = {600, 340};
    q.corners[2] = {630, 340};
    q.corners[3] = {630, 340};
    q.color = Color::white();
    App::current().service<DrawList2D>().add(q);
  }
};

// A line of text from the immediate-mode GUI (its font atlas is a texture like any other).
class GuiText : public Component {
 public:
  void onGUI() override { Gui::label(Rect{400, 10, 220, 40}, "Whisker Dash"); }
};

class GlWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    display_ = std::make_unique<engine::testing::VirtualDisplay>();
    if (!display_->ok()) GTEST_SKIP() << "windowed test skipped: " << display_->error();
    setLogQuiet(true);
    AppConfig config;
    config.headless = false;
    config.dataDir = temp_.path() / "data";
    config.settings = {{"screen.width", "640"}, {"screen.height", "360"}, {"render.vsync", "0"}};
    auto clock = std::make_unique<ManualClock>(1.0 / 60.0);
    config.clock = std::move(clock);
    app_ = std::make_unique<App>(std::move(config));
    installUiServices(*app_);  // as the game does: input first, then the window
    gl_ = &app_->service<GlBackend>();
    ASSERT_TRUE(gl_->ok()) << gl_->error();
  }
  void TearDown() override {
    app_.reset();
    display_.reset();
  }

  // Two bands, so a picture turned upside down shows: the top half magenta, the bottom cyan.
  void makeGuiTexture() {
    std::vector<Color32> px(8 * 8);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) px[size_t(y * 8 + x)] = y >= 4 ? kMagenta : kCyan;  // bottom row first
    guiTexture_ = std::make_unique<Texture>(8, 8, std::move(px));
    guiTexture_->setFilterMode(TextureFilter::Point);
  }

  Camera* makeScene() {
    Object* camObj = Object::create("Main Camera");
    camObj->setTag("MainCamera");
    camObj->setPosition({0, 2, -6});
    camObj->lookAt({0, 0, 0});
    Camera* cam = camObj->addComponent<Camera>();
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = kSkyBlue;

    Object* sun = Object::create("Sun");
    sun->setEulerAngles({50, -30, 0});
    sun->addComponent<Light>();

    auto tint = [](Object* o, Color c) { o->getComponent<MeshRenderer>()->material()->color = c; };
    Object* cube = createPrimitive(PrimitiveType::Cube);
    tint(cube, Color(0.9f, 0.1f, 0.1f));
    cube->setEulerAngles({0, 30, 0});
    Object* ball = createPrimitive(PrimitiveType::Sphere);
    ball->setPosition({2, 0, 0});
    tint(ball, Color(1.0f, 0.85f, 0.1f));
    Object* ground = createPrimitive(PrimitiveType::Plane);
    ground->setPosition({0, -0.5f, 0});
    tint(ground, Color(0.3f, 0.8f, 0.3f));
    Object* pillar = createPrimitive(PrimitiveType::Cylinder);
    pillar->setPosition({-2, 0.5f, 1});
    Object* bean = createPrimitive(PrimitiveType::Capsule);
    bean->setPosition({-1, 0.5f, 3});
    Object* sparkle = Object::create("Sparkle");
    sparkle->addComponent<ParticleSystem>()->bursts = {{0.0f, 20}};

    makeGuiTexture();
    Object* gui = Object::create("GUI");
    gui->addComponent<GuiPicture>(guiTexture_.get(), Rect{20, 20, 64, 64});
    gui->addComponent<GuiWedge>();
    gui->addComponent<GuiText>();
    return cam;
  }

  // Steps `frames` frames, capturing the last into a PNG, and reads the PNG back.
  std::optional<Texture> captureAfter(int frames) {
    const auto file = temp_.path() / "shot.png";
    for (int i = 0; i < frames; ++i) {
      if (i == frames - 1) Screen::captureScreenshot(file);
      app_->step();
    }
    if (!Screen::get().lastCaptureWritten()) return std::nullopt;
    const auto bytes = Files::readBytes(file);
    if (!bytes) return std::nullopt;
    return decodeTexture(*bytes);
  }

  // The pixel at (x, y) counted from the top left, as the player sees it.
  static Color32 at(const Texture& t, int x, int y) { return t.getPixel(x, t.height() - 1 - y); }
  static Color32 atScreenPoint(const Texture& t, const Vec3& s) {
    return t.getPixel(int(s.x), int(s.y));  // screen points count from the bottom left
  }

  engine::testing::TempDir temp_{"wd-gl"};
  std::unique_ptr<engine::testing::VirtualDisplay> display_;
  std::unique_ptr<App> app_;
  GlBackend* gl_ = nullptr;
  std::unique_ptr<Texture> guiTexture_;
};

TEST_F(GlWindow, DrawsTheSceneAndTheGuiTextureIntoTheCapture) {
  Camera* cam = makeScene();
  auto shot = captureAfter(3);
  ASSERT_TRUE(shot) << "the capture was written and is a PNG";
  ASSERT_EQ(shot->width(), 640);
  ASSERT_EQ(shot->height(), 360);

  // Not blank: the background and many shades of the lit shapes.
  std::set<std::uint32_t> colours;
  for (const Color32& c : shot->pixels()) colours.insert(std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b);
  EXPECT_GT(colours.size(), 50u);
  EXPECT_EQ(at(*shot, 630, 5), (Color32{51, 102, 204, 255})) << "the camera's background colour";

  // The GUI picture at its place, the right way up, over the scene.
  EXPECT_EQ(at(*shot, 52, 24), kMagenta);
  EXPECT_EQ(at(*shot, 52, 50), kMagenta);
  EXPECT_EQ(at(*shot, 52, 54), kCyan);
  EXPECT_EQ(at(*shot, 22, 82), kCyan);
  EXPECT_NE(at(*shot, 52, 88), kCyan) << "nothing below the picture's rectangle";
  EXPECT_NE(at(*shot, 88, 52), kCyan) << "nothing right of it";
  EXPECT_EQ(at(*shot, 603, 336), (Color32{255, 255, 255, 255})) << "inside the free-shaped wedge";
  int inked = 0;
  for (int y = 10; y < 50; ++y)
    for (int x = 400; x < 620; ++x) inked += at(*shot, x, y) != (Color32{51, 102, 204, 255});
  EXPECT_GT(inked, 40) << "the GUI label's letters";
  EXPECT_LT(inked, 220 * 40 / 2) << "letters, not a filled box";
  EXPECT_NE(at(*shot, 627, 303), (Color32{255, 255, 255, 255})) << "outside its slanted side";

  // The shapes where the camera says they are.
  const Color32 cube = atScreenPoint(*shot, cam->worldToScreenPoint({0, 0, 0}));
  EXPECT_GT(cube.r, cube.g + 60) << "the red cube";
  EXPECT_GT(cube.r, cube.b + 60);
  const Color32 ball = atScreenPoint(*shot, cam->worldToScreenPoint({2, 0, -0.45f}));
  EXPECT_GT(ball.r, ball.b + 60) << "the yellow ball";
  EXPECT_GT(ball.g, ball.b + 60);
  const Color32 grass = atScreenPoint(*shot, cam->worldToScreenPoint({3.5f, -0.5f, -3.5f}));
  EXPECT_GT(grass.g, grass.r + 40) << "the green ground";

  const RenderStats s = gl_->stats();
  EXPECT_EQ(s.cameras, 1);
  EXPECT_GE(s.drawCalls, 5);
  EXPECT_GT(s.quads2D, 2) << "the picture, the wedge and a quad per letter";
  EXPECT_EQ(s.particles, 20);
}

TEST_F(GlWindow, LowerResolutionRendersSmallerAndKeepsTheWindow) {
  makeScene();
  Screen::setResolution(320, 180, true);
  app_->step();
  auto shot = captureAfter(2);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width(), 320);
  EXPECT_EQ(shot->height(), 180);
  EXPECT_EQ(gl_->windowWidth(), 640) << "the window keeps its size";
  EXPECT_EQ(gl_->windowHeight(), 360);
  EXPECT_FALSE(gl_->fullscreen()) << "a phone's full-screen flag does not take over the desktop";
  EXPECT_EQ(at(*shot, 52, 24), kMagenta) << "the GUI lays out in the lower resolution's pixels";
  EXPECT_EQ(at(*shot, 52, 54), kCyan);
}

TEST_F(GlWindow, PictureGoneBeforeThePaintIsLeftOut) {
  makeScene();
  app_->step();  // the scene's own pictures are uploaded
  for (bool freeInGui : {false, true}) {
    Object* o = Object::create("vanishing");
    o->addComponent<VanishingGuiPicture>(freeInGui);
    auto shot = captureAfter(1);
    ASSERT_TRUE(shot);
    EXPECT_NE(at(*shot, 120, 120), kMagenta) << "a picture gone before the paint paints nothing (" << freeInGui << ")";
    EXPECT_EQ(at(*shot, 52, 24), kMagenta) << "the other GUI picture still shows";
    if (freeInGui) destroyImmediate(o);
  }
}

// A texture that takes the place of another (the same object, or one made at a freed one's
// address) shows its own pixels, also when its size and version match the old one's.
TEST_F(GlWindow, NewPictureInTheSamePlaceShowsItsOwnPixels) {
  // The old picture is all cyan; the new one differs from it in every pixel but each fourth.
  std::vector<Color32> oldPixels(8 * 8, kCyan), newPixels(8 * 8, kCyan);
  for (size_t i = 0; i < newPixels.size(); ++i)
    if (i % 4 != 0) newPixels[i] = kMagenta;
  struct Case {
    const char* name;
    std::function<void(std::optional<Texture>&, Texture)> replace;
  };
  const Case cases[] = {
      {"made anew where the old one was", [](std::optional<Texture>& slot, Texture t) { slot.reset(); slot.emplace(std::move(t)); }},
      {"assigned over the old one", [](std::optional<Texture>& slot, Texture t) { *slot = t; }},
  };
  for (const Case& c : cases) {
    std::optional<Texture> slot;
    slot.emplace(8, 8, oldPixels);
    slot->setFilterMode(TextureFilter::Point);
    Object* gui = Object::create("GUI");
    gui->addComponent<GuiPicture>(&*slot, Rect{20, 20, 64, 64});
    app_->step();  // the old picture is uploaded
    Texture fresh(8, 8, newPixels);
    fresh.setFilterMode(TextureFilter::Point);
    c.replace(slot, std::move(fresh));
    auto shot = captureAfter(1);
    ASSERT_TRUE(shot) << c.name;
    // Texel (1, 0), the bottom row's second, is at x 28..36, y 76..84 on the screen.
    EXPECT_EQ(at(*shot, 32, 80), kMagenta) << c.name;
    EXPECT_EQ(at(*shot, 24, 80), kCyan) << c.name;
    destroyImmediate(gui);
  }
}

TEST_F(GlWindow, CaptureToAnUnwritablePlaceFails) {
  LogCapture log;
  Screen::captureScreenshot(temp_.path() / "missing" / "folder" / "shot.png");
  app_->step();
  EXPECT_FALSE(Screen::get().lastCaptureWritten());
  EXPECT_TRUE(log.contains("cannot write"));
}

TEST_F(GlWindow, FocusAndMinimisePauseTheAppLikeAPhone) {
  auto journal = engine::testing::makeJournal();
  Object::create("listener")->addComponent<engine::testing::Probe>(journal, "p");
  app_->step();
  app_->step();
  auto pauses = [&] {
    std::vector<std::string> out;
    for (const auto& e : *journal)
      if (e == "p.pause" || e == "p.resume") out.push_back(e);
    return out;
  };
  journal->clear();
  using E = GlBackend::WindowEvent;
  struct Case {
    E event;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {E::FocusLost, {"p.pause"}},
      {E::Minimized, {}},    // already paused
      {E::FocusGained, {}},  // still minimised
      {E::Restored, {"p.resume"}},
      {E::Minimized, {"p.pause"}},
      {E::Restored, {"p.resume"}},
  };
  for (const Case& c : cases) {
    journal->clear();
    gl_->post(c.event);
    app_->step();
    EXPECT_EQ(pauses(), c.expected) << "window event " << int(c.event);
  }
}

TEST_F(GlWindow, F11TogglesFullScreen) {
  auto pressF11 = [&] { gl_->post(GlBackend::WindowEvent::F11); };
  pressF11();
  app_->step();
  EXPECT_TRUE(gl_->fullscreen());
  EXPECT_TRUE(Screen::get().fullscreen());
  EXPECT_TRUE(Input::keyPressed(Key::F11)) << "the key also reaches the game's input in the same frame";
  pressF11();
  app_->step();
  EXPECT_FALSE(gl_->fullscreen());
}

// Our X server has no window manager, so a switch to full screen is never carried out: the
// window keeps its size, and the picture must keep fitting it, through both switches.
TEST_F(GlWindow, FullScreenSwitchKeepsThePictureTheSizeOfTheWindow) {
  makeScene();
  for (bool fullscreen : {true, false}) {
    SCOPED_TRACE(fullscreen ? "to full screen" : "back to the window");
    gl_->post(GlBackend::WindowEvent::F11);
    app_->step();
    ASSERT_EQ(gl_->fullscreen(), fullscreen);
    auto shot = captureAfter(3);
    ASSERT_TRUE(shot);
    if (display_->started()) {
      EXPECT_EQ(gl_->windowWidth(), 640) << "no window manager took the switch up";
      EXPECT_EQ(gl_->windowHeight(), 360);
    }
    EXPECT_EQ(Screen::get().windowWidth(), gl_->windowWidth());
    EXPECT_EQ(Screen::get().windowHeight(), gl_->windowHeight());
    EXPECT_EQ(Screen::width(), gl_->windowWidth()) << "the scene is drawn for the window it is shown in";
    EXPECT_EQ(Screen::height(), gl_->windowHeight());
    EXPECT_EQ(shot->width(), gl_->windowWidth());
    EXPECT_EQ(shot->height(), gl_->windowHeight());
    EXPECT_EQ(at(*shot, 52, 24), kMagenta) << "the GUI picture where it was";
  }
}

TEST_F(GlWindow, CloseButtonQuits) {
  app_->step();
  EXPECT_FALSE(app_->quitRequested());
  gl_->post(GlBackend::WindowEvent::Close);
  EXPECT_EQ(app_->run(100), 1) << "the frame loop ends after the frame that saw the close";
  EXPECT_TRUE(app_->quitRequested());
}

// A picture drawn in the GUI whose owner lets it go later in the same frame: dropped in the
// GUI pass itself (after it was drawn), or with its object at the end of the frame.
class PassingPicture : public Component {
 public:
  bool dropInPass = false;
  std::unique_ptr<Texture> picture;
  void onGUI() override {
    if (!picture) return;
    Gui::drawTexture({100, 100, 64, 64}, picture.get());
    if (dropInPass)
      picture.reset();
    else
      destroy(&obj());
  }
};

TEST_F(GlWindow, GuiPictureGoneBeforeThePaintIsLeftOut) {
  makeScene();
  for (bool inPass : {true, false}) {
    Object* o = Object::create("Passing");
    auto* p = o->addComponent<PassingPicture>();
    p->dropInPass = inPass;
    p->picture = std::make_unique<Texture>(8, 8);
    p->picture->fill(kMagenta);
    p->picture->apply();
    auto shot = captureAfter(2);
    ASSERT_TRUE(shot);
    EXPECT_NE(at(*shot, 130, 130), kMagenta) << (inPass ? "dropped in the pass" : "destroyed with its object");
    app_->step();
  }
}

// A white square on black seen straight on by an orthographic camera (36 pixels a unit): its
// left edge is at x 248 of the 640 x 360 picture, its centre at (320, 180).
Camera* squareOnBlack(float turnDegrees = 0) {
  Object* camObj = Object::create("Main Camera");
  camObj->setTag("MainCamera");
  camObj->setPosition({0, 0, -10});
  Camera* cam = camObj->addComponent<Camera>();
  cam->orthographic = true;
  cam->clearFlags = CameraClearFlags::SolidColor;
  cam->backgroundColor = Color::black();
  Object* square = createPrimitive(PrimitiveType::Cube);
  square->setLocalScale({4, 4, 1});
  square->setEulerAngles({0, 0, turnDegrees});
  square->getComponent<MeshRenderer>()->setSharedMaterial(std::make_shared<Material>(Shader::find("Unlit/Color")));
  return cam;
}

TEST_F(GlWindow, ImageEffectsChangeThePictureOnlyWhileSwitchedOn) {
  Camera* cam = squareOnBlack();
  auto* blur = cam->obj().addComponent<Blur>();
  auto* motion = cam->obj().addComponent<MotionBlur>();
  blur->setEnabled(false);
  motion->setEnabled(false);
  auto sharp = captureAfter(2);
  ASSERT_TRUE(sharp);
  EXPECT_EQ(at(*sharp, 240, 180), (Color32{0, 0, 0, 255})) << "8 pixels left of the square";
  EXPECT_EQ(at(*sharp, 320, 180), (Color32{255, 255, 255, 255}));
  EXPECT_EQ(gl_->stats().effectPasses, 0);

  const struct {
    const char* what;
    std::function<void()> set;
    bool soft;  // the pixel beside the edge turns grey
  } cases[] = {
      {"menu blur on", [&] { blur->setEnabled(true); }, true},
      {"menu blur off again", [&] { blur->setEnabled(false); }, false},
      {"motion blur previewing a sideways motion",
       [&] {
         motion->setEnabled(true);
         motion->preview = true;
         motion->previewScale = {10, 0, 0};
       },
       true},
      {"motion blur previewing no motion", [&] { motion->previewScale = {0, 0, 0}; }, false},
  };
  for (const auto& c : cases) {
    c.set();
    auto shot = captureAfter(1);
    ASSERT_TRUE(shot) << c.what;
    const Color32 beside = at(*shot, 240, 180);
    if (c.soft) {
      EXPECT_GT(beside.r, 10) << c.what;
      EXPECT_LT(beside.r, 245) << c.what;
    } else {
      EXPECT_EQ(beside, (Color32{0, 0, 0, 255})) << c.what;
    }
    EXPECT_GT(at(*shot, 320, 180).r, 245) << c.what << ": the middle of the square stays white";
    EXPECT_EQ(at(*shot, 20, 20), (Color32{0, 0, 0, 255})) << c.what << ": far from the square stays black";
  }
  EXPECT_GT(gl_->stats().effectPasses, 0) << "the previewing motion blur still runs (and copies back)";
}

TEST_F(GlWindow, AnEffectOfALaterCameraTakesInWhatTheCamerasBeforeItDrew) {
  squareOnBlack();
  Object* over = Object::create("Overlay Camera");
  over->setPosition({0, 0, -10});
  Camera* overlay = over->addComponent<Camera>();
  overlay->depth = 1;
  overlay->clearFlags = CameraClearFlags::Depth;
  overlay->cullingMask = 0;  // draws nothing of its own
  over->addComponent<Blur>();
  auto shot = captureAfter(2);
  ASSERT_TRUE(shot);
  EXPECT_GT(at(*shot, 320, 180).r, 245) << "the first camera's square is still there";
  const Color32 beside = at(*shot, 240, 180);
  EXPECT_GT(beside.r, 10) << "and blurred by the later camera's effect";
  EXPECT_LT(beside.r, 245);
}

TEST_F(GlWindow, AntialiasingSoftensOnlyTheEdges) {
  Camera* cam = squareOnBlack(30);  // slanted edges are stair steps without it
  auto greys = [](const Texture& t) {
    int n = 0;
    for (const Color32& c : t.pixels()) n += c.r > 20 && c.r < 235;
    return n;
  };
  auto off = captureAfter(2);
  ASSERT_TRUE(off);
  cam->obj().addComponent<Antialiasing>();
  auto on = captureAfter(1);
  ASSERT_TRUE(on);
  EXPECT_GT(greys(*on), greys(*off) + 50) << "blended pixels along the slanted edges";
  EXPECT_EQ(at(*on, 320, 180), (Color32{255, 255, 255, 255}));
  EXPECT_EQ(at(*on, 20, 20), (Color32{0, 0, 0, 255}));
}

TEST_F(GlWindow, TheSkyIsTintedByItsMaterial) {
  Object* camObj = Object::create("Main Camera");
  camObj->addComponent<Camera>()->clearFlags = CameraClearFlags::Skybox;
  RenderSettings& rs = RenderSettings::get();
  rs.skyHorizonColor = Color(0.2f, 0.3f, 0.4f);
  rs.skyTopColor = Color(0.2f, 0.3f, 0.4f);  // one colour everywhere: easy to read
  rs.skybox = std::make_shared<Material>(Shader::skybox());
  const struct {
    Color tint;
    Color32 expected;
  } cases[] = {{{0.5f, 0.5f, 0.5f}, {51, 77, 102, 255}}, {{1, 1, 1}, {102, 153, 204, 255}}};
  for (const auto& c : cases) {
    rs.skybox->setColor("_Tint", c.tint);
    auto shot = captureAfter(1);
    ASSERT_TRUE(shot);
    const Color32 p = at(*shot, 320, 180);
    EXPECT_NEAR(p.r, c.expected.r, 2);
    EXPECT_NEAR(p.g, c.expected.g, 2);
    EXPECT_NEAR(p.b, c.expected.b, 2);
  }
}

}  // namespace
