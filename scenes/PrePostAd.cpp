// The launch scene "PrePostAd" (build index 0): the launch controller on "PreAd" with the
// app's identity and editions, the framework version record "About", the template of the
// shared settings object, the device-speed optimizer with its frame counter and the camera
// and light it measures under, the app-wide loading spinner, and the launch screen's own
// pictures (a soft background, the turning spinner, a soft round backdrop and the exit
// button), painted here in code and shared by everything that shows them.
//
// The scene also carries the full-screen ad service "QuorzelVideoAds" (addVideoAds).
//
// The birth-year gate is not in the game yet, so the controller's switch for it is off.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Font.hpp"
#include "launch/About.hpp"
#include "launch/CallJavaBridge.hpp"
#include "launch/CheckOptimization.hpp"
#include "launch/GlobalVariables.hpp"
#include "launch/OptimizeScreen.hpp"
#include "launch/Peformance.hpp"
#include "launch/loadingActivityIndicator.hpp"
#include "ads/AdPlayer.hpp"
#include "ads/quorzelInterstitial.hpp"
#include "ads/quorzelNoConnection.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "scenes/BuildList.hpp"

namespace scenes {
namespace {

// ---- a tiny painter: top-left origin, soft edges, straight alpha ----

struct Rgba {
  float r, g, b, a;
};

class Canvas {
 public:
  Canvas(int w, int h) : w_(w), h_(h), px_(size_t(w * h), Rgba{0, 0, 0, 0}) {}

  // Paints `colour` over the pixel with coverage `cover` (0..1).
  void blend(int x, int y, Rgba colour, float cover) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_ || cover <= 0) return;
    Rgba& d = px_[size_t(y * w_ + x)];
    const float a = std::clamp(colour.a * cover, 0.0f, 1.0f);
    const float out = a + d.a * (1 - a);
    if (out <= 0) return;
    d.r = (colour.r * a + d.r * d.a * (1 - a)) / out;
    d.g = (colour.g * a + d.g * d.a * (1 - a)) / out;
    d.b = (colour.b * a + d.b * d.a * (1 - a)) / out;
    d.a = out;
  }
  // A disc of radius r around (cx, cy), with a one-pixel soft edge.
  void disc(float cx, float cy, float r, Rgba colour) {
    for (int y = int(cy - r - 1); y <= int(cy + r + 1); ++y)
      for (int x = int(cx - r - 1); x <= int(cx + r + 1); ++x) {
        const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
        blend(x, y, colour, std::clamp(r - d + 0.5f, 0.0f, 1.0f));
      }
  }
  // A thick line from (x0, y0) to (x1, y1) with round ends.
  void line(float x0, float y0, float x1, float y1, float thickness, Rgba colour) {
    const float half = thickness / 2;
    const int minX = int(std::min(x0, x1) - half - 1), maxX = int(std::max(x0, x1) + half + 1);
    const int minY = int(std::min(y0, y1) - half - 1), maxY = int(std::max(y0, y1) + half + 1);
    const float dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
    for (int y = minY; y <= maxY; ++y)
      for (int x = minX; x <= maxX; ++x) {
        const float px = x + 0.5f, py = y + 0.5f;
        const float t = len2 > 0 ? std::clamp(((px - x0) * dx + (py - y0) * dy) / len2, 0.0f, 1.0f) : 0.0f;
        const float d = std::hypot(px - (x0 + t * dx), py - (y0 + t * dy));
        blend(x, y, colour, std::clamp(half - d + 0.5f, 0.0f, 1.0f));
      }
  }
  void fillRows(Rgba top, Rgba bottom) {
    for (int y = 0; y < h_; ++y) {
      const float t = h_ > 1 ? float(y) / float(h_ - 1) : 0.0f;
      const Rgba c{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t,
                   top.a + (bottom.a - top.a) * t};
      for (int x = 0; x < w_; ++x) px_[size_t(y * w_ + x)] = c;
    }
  }

  // The texture, bottom row first as the renderer wants it.
  std::shared_ptr<engine::Texture> texture(const char* name) const {
    std::vector<engine::Color32> pixels(px_.size());
    auto byte = [](float v) { return std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) {
        const Rgba& c = px_[size_t(y * w_ + x)];
        pixels[size_t((h_ - 1 - y) * w_ + x)] = {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
      }
    auto t = std::make_shared<engine::Texture>(w_, h_, std::move(pixels));
    t->setWrapMode(engine::TextureWrap::Clamp);
    t->name = name;
    return t;
  }

 private:
  int w_, h_;
  std::vector<Rgba> px_;
};

// A calm sky-blue wash behind everything the launch screen shows.
std::shared_ptr<engine::Texture> launchBackground() {
  Canvas c(64, 128);
  c.fillRows({0.60f, 0.82f, 0.97f, 1}, {0.99f, 0.93f, 0.80f, 1});
  return c.texture("launch background");
}

// Twelve paw-orange dots on a ring, fading round: turned step by step it reads as a spinner.
std::shared_ptr<engine::Texture> launchSpinner() {
  constexpr int kSize = 256;
  Canvas c(kSize, kSize);
  constexpr float kPi = 3.14159265f;
  for (int i = 0; i < 12; ++i) {
    const float angle = float(i) * 2 * kPi / 12;
    const float cx = kSize / 2.0f + std::sin(angle) * 96, cy = kSize / 2.0f - std::cos(angle) * 96;
    c.disc(cx, cy, 10.0f + float(i) * 0.9f, {0.98f, 0.55f, 0.15f, 0.25f + 0.75f * float(i) / 11.0f});
  }
  return c.texture("launch spinner");
}

// A soft white disc that fades to nothing at its rim: the calm ground behind a spinner.
std::shared_ptr<engine::Texture> launchSpinnerBackdrop() {
  constexpr int kSize = 128;
  Canvas c(kSize, kSize);
  for (int r = 60; r > 0; r -= 4) c.disc(kSize / 2.0f, kSize / 2.0f, float(r), {1, 1, 1, 0.12f});
  return c.texture("launch spinner backdrop");
}

// A white round button with a dark cross.
std::shared_ptr<engine::Texture> launchExitButton() {
  constexpr int kSize = 64;
  Canvas c(kSize, kSize);
  c.disc(32, 32, 30, {0.15f, 0.15f, 0.2f, 0.85f});
  c.disc(32, 32, 26, {1, 1, 1, 1});
  c.line(21, 21, 43, 43, 6, {0.15f, 0.15f, 0.2f, 1});
  c.line(43, 21, 21, 43, 6, {0.15f, 0.15f, 0.2f, 1});
  return c.texture("launch exit button");
}

// ---- the full-screen ad service ----

// A solid black square: the backdrop behind a network advert.
std::shared_ptr<engine::Texture> blackBackdrop() {
  Canvas c(4, 4);
  c.fillRows({0, 0, 0, 1}, {0, 0, 0, 1});
  return c.texture("ads black backdrop");
}

// A soft ring: the countdown of the offline wait screen fills it radially.
std::shared_ptr<engine::Texture> countdownRing() {
  constexpr int kSize = 128;
  Canvas c(kSize, kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const float d = std::hypot(x + 0.5f - kSize / 2.0f, y + 0.5f - kSize / 2.0f);
      c.blend(x, y, {0.98f, 0.55f, 0.15f, 1}, std::clamp(8.0f - std::fabs(d - 52.0f), 0.0f, 1.0f));
    }
  return c.texture("offline countdown ring");
}

// The offline wait screen: a calm panel, its two lines and the countdown ring.
engine::Object* offlinePanel(engine::Object* parent, engine::Object*& ring) {
  static const std::shared_ptr<engine::Texture> ringPicture = countdownRing();
  engine::Object* panel = engine::Object::create("No Connection Canvas", parent);
  panel->addComponent<engine::RectTransform>();
  panel->addComponent<engine::Canvas>()->sortOrder = 30000;
  auto* ground = panel->addComponent<engine::Image>();
  ground->color = {0.60f, 0.82f, 0.97f, 1.0f};
  auto line = [&](const char* name, const char* words, float y, int size) {
    engine::Object* o = engine::Object::create(name, panel);
    o->addComponent<engine::RectTransform>()->place({0.5f, 0.5f}, {0, y}, {900, 90});
    auto* t = o->addComponent<engine::Text>();
    t->text = words;
    t->fontSize = size;
    t->alignment = engine::TextAnchor::MiddleCenter;
    t->color = {0.15f, 0.15f, 0.2f, 1};
  };
  line("Title", "No internet right now", -160, 54);
  line("Subtitle", "The game goes on in a moment", -80, 34);
  ring = engine::Object::create("Countdown", panel);
  ring->addComponent<engine::RectTransform>()->place({0.5f, 0.5f}, {0, 90}, {200, 200});
  auto* fill = ring->addComponent<engine::Image>();
  fill->texture = ringPicture.get();
  fill->type = engine::ImageType::Filled;
  fill->fillMethod = engine::FillMethod::Radial360;
  fill->fillAmount = 0;
  ring->addComponent<quorzelTimer>()->time = 15;
  panel->setActive(false);
  return panel;
}

// "QuorzelVideoAds": the service with its house interstitial and offline wait screen. It
// keeps its first copy across scene loads; the copy of a later launch removes itself.
void addVideoAds() {
  static const std::shared_ptr<engine::Texture> black = blackBackdrop();
  static const std::shared_ptr<engine::Texture> closeFace = launchExitButton();
  engine::Object* root = engine::Object::create(std::string(AdPlayer::kObjectName));
  auto* ads = root->addComponent<AdPlayer>();
  if (!ads) return;
  ads->adOrder = {"admobincentive", "admobinterstitial", "adxinterstitial", "quorzelinterstitial"};
  ads->adOrder.resize(30);
  ads->AdmobIncentiveActive = true;
  ads->QuorzelInterstitialActive = true;
  ads->QuorzelNoConnectionActive = true;
  ads->blackTexture = black;

  engine::Object* house = engine::Object::create("Quorzel Interstitial Android", root);
  auto* interstitial = house->addComponent<quorzelInterstitial>();
  interstitial->autoRotateScreenOrientation = false;
  interstitial->myGuiStyle.normal.background = closeFace.get();

  engine::Object* offline = engine::Object::create("Quorzel No Connection", root);
  auto* wait = offline->addComponent<quorzelNoConnection>();
  engine::Object* ring = nullptr;
  wait->adCanvas = engine::Handle<engine::Object>(offlinePanel(offline, ring));
  wait->timer = engine::Handle<engine::Object>(ring);
  wait->timerSeconds = 15;
}

}  // namespace

void buildPrePostAd() {
  const std::shared_ptr<engine::Texture> spinner = launchSpinner();
  const std::shared_ptr<engine::Texture> backdrop = launchSpinnerBackdrop();

  engine::Object* about = engine::Object::create(std::string(CallJavaBridge::kAboutObject));
  about->addComponent<About>();

  // The app-wide loading spinner; it stays for the whole run.
  engine::Object* indicator = engine::Object::create(std::string(CallJavaBridge::kLoadingIndicatorObject));
  auto* loading = indicator->addComponent<loadingActivityIndicator>();
  loading->loadImage = spinner;
  loading->backgroundTexture = backdrop;
  loading->fullScreenBackground = false;
  loading->myFont = &engine::Font::standard();

  // The device-speed optimizer with every quality choice allowed.
  engine::Object* optimizerObject = engine::Object::create(std::string(OptimizeScreen::kObjectName));
  auto* optimizer = optimizerObject->addComponent<OptimizeScreen>();
  optimizer->loadImage = spinner;
  optimizer->backgroundTexture = backdrop;
  optimizer->androidLowActive = true;
  optimizer->androidMiddleActive = true;
  optimizer->androidHighActive = true;
  optimizerObject->addComponent<Peformance>();

  // Counts the frames of the measurement; it removes itself.
  engine::Object::create("Check Optimization")->addComponent<CheckOptimization>();

  // What the measurement draws: the launch camera and its light, where the mesh explosion plays.
  engine::Object* stage = engine::Object::create(std::string(CallJavaBridge::kOptimizerBackgroundObject));
  engine::Object* camera = engine::Object::create("Launch Camera");
  camera->setParent(stage);
  auto* lens = camera->addComponent<engine::Camera>();
  lens->clearFlags = engine::CameraClearFlags::SolidColor;
  lens->backgroundColor = {0.60f, 0.82f, 0.97f, 1.0f};
  camera->setPosition({0.0f, 0.0f, -6.0f});
  camera->lookAt({0.0f, 0.0f, 0.0f});
  engine::Object* light = engine::Object::create("Launch Light");
  light->setParent(stage);
  light->addComponent<engine::Light>();
  light->setEulerAngles({50.0f, -30.0f, 0.0f});

  engine::Object* preAd = engine::Object::create(std::string(CallJavaBridge::kObjectName));
  auto* launch = preAd->addComponent<CallJavaBridge>();
  launch->GlobalVariables = engine::Template{std::string(GlobalVariables::kObjectName),
                                             [](engine::Object& o) { o.addComponent<GlobalVariables>(); }};
  launch->myAppName = "Whisker Dash";
  launch->myAppVersion = "1.0";
  launch->myBundleIdentifierAndroid = "com.quorzel.whiskerdash";
  launch->myBundleVersion = "1.0";
  launch->myBundleVersionCode = 1;
  launch->nextLevel = 1;
  launch->premiumApp = false;
  launch->familyApp = false;
  launch->TagForChildDirectedTreatment = false;
  launch->noAgeGateShow = false;
  launch->useOptimizer = true;
  launch->ageVerification = false;  // on once the birth-year gate is in the scene
  launch->debugOn = false;
  launch->backgroundTexture = launchBackground();
  launch->loadingImage = spinner;
  launch->exitButton = launchExitButton();

  addVideoAds();
}

}  // namespace scenes
