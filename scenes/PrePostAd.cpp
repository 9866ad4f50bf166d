// The launch scene "PrePostAd" (build index 0): the launch controller on "PreAd" with the
// app's identity and editions, the framework version record "About", the template of the
// shared settings object, the device-speed optimizer with its frame counter and the camera
// and light it measures under (with the ball that explodes there while it measures), the
// app-wide loading spinner, and the launch screen's own pictures (a soft background, the
// turning spinner, a soft round backdrop and the exit button), painted here in code and shared
// by everything that shows them.
//
// The scene also carries the full-screen ad service "QuorzelVideoAds" (addVideoAds) and the
// banner manager "QuorzelAdsManager" with its five providers (addBannerManager).
//
// The birth-year gate and the consent screen are on canvases of their own (PrivacyScreens).
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "ads/AdPlayer.hpp"
#include "ads/AdxCodeChanger.hpp"
#include "ads/QuorzelAdMobAndroidIOSAdapter.hpp"
#include "ads/QuorzelAdsManager.hpp"
#include "ads/QuorzelAdxAdapter.hpp"
#include "ads/QuorzelBanner.hpp"
#include "ads/QuorzelHouseAd.hpp"
#include "ads/QuorzelWindowsPhoneAdapter.hpp"
#include "ads/quorzelInterstitial.hpp"
#include "ads/quorzelNoConnection.hpp"
#include "engine/core/Object.hpp"
#include "engine/platform/PhoneServices.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Font.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "launch/About.hpp"
#include "launch/CallJavaBridge.hpp"
#include "launch/CheckOptimization.hpp"
#include "launch/GlobalVariables.hpp"
#include "launch/OptimizeScreen.hpp"
#include "launch/Peformance.hpp"
#include "launch/QZBasicMeshExploder.hpp"
#include "launch/QZCallStateBridge.hpp"
#include "launch/QZExplode.hpp"
#include "launch/loadingActivityIndicator.hpp"
#include "launch/undergroundSettings.hpp"
#include "scenes/BuildList.hpp"
#include "scenes/Painter.hpp"
#include "scenes/PrivacyScreens.hpp"
#include "scenes/RatePrompt.hpp"
#include "scenes/Spinner.hpp"

namespace scenes {
namespace {

// The launch screen paints with the scenes' painter.
using Canvas = Painter;

// A calm sky-blue wash behind everything the launch screen shows.
std::shared_ptr<engine::Texture> launchBackground() {
  Canvas c(64, 128);
  c.fillRows({0.60f, 0.82f, 0.97f, 1}, {0.99f, 0.93f, 0.80f, 1});
  return c.texture("launch background");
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

// A ball striped like a beach ball: eight wedges from pole to pole, orange and cream by turns,
// one sub-mesh for each colour. Each face looks outwards (clockwise seen from outside).
std::shared_ptr<engine::Mesh> makeLaunchBall() {
  constexpr int kSegments = 48, kRings = 32, kWedges = 8;
  constexpr float kPi = 3.14159265f;
  std::vector<engine::Vec3> positions, normals;
  std::vector<engine::Vec2> uv;
  for (int r = 0; r <= kRings; ++r) {
    const float polar = kPi * float(r) / kRings;
    for (int s = 0; s <= kSegments; ++s) {
      const float around = 2 * kPi * float(s) / kSegments;
      const engine::Vec3 n(std::sin(polar) * std::cos(around), std::cos(polar), std::sin(polar) * std::sin(around));
      positions.push_back(n);
      normals.push_back(n);
      uv.push_back({float(s) / kSegments, 1 - float(r) / kRings});
    }
  }
  std::vector<int> stripes[2];
  const auto at = [](int r, int s) { return r * (kSegments + 1) + s; };
  const auto add = [&](std::vector<int>& list, int a, int b, int c) {
    const engine::Vec3& pa = positions[size_t(a)];
    const engine::Vec3 face = glm::cross(positions[size_t(b)] - pa, positions[size_t(c)] - pa);
    if (glm::dot(face, pa + positions[size_t(b)] + positions[size_t(c)]) < 0) std::swap(b, c);
    list.insert(list.end(), {a, b, c});
  };
  for (int r = 0; r < kRings; ++r)
    for (int s = 0; s < kSegments; ++s) {
      std::vector<int>& list = stripes[(s * kWedges / kSegments) % 2];
      if (r > 0) add(list, at(r, s), at(r, s + 1), at(r + 1, s));          // none at the top pole
      if (r < kRings - 1) add(list, at(r, s + 1), at(r + 1, s + 1), at(r + 1, s));  // nor at the bottom
    }
  auto ball = std::make_shared<engine::Mesh>("launch ball");
  ball->setVertices(std::move(positions));
  ball->setNormals(std::move(normals));
  ball->setUv(std::move(uv));
  ball->setSubMeshCount(2);
  ball->setTriangles(std::move(stripes[0]), 0);
  ball->setTriangles(std::move(stripes[1]), 1);
  return ball;
}

// One ball for the whole run, so its explosion is prepared once however often the launch
// scene is entered.
const std::shared_ptr<engine::Mesh>& launchBall() {
  static const std::shared_ptr<engine::Mesh> ball = makeLaunchBall();
  return ball;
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
  ads->adMobPublisherId = "whiskerdash-admob-interstitial";
  ads->adMobIncentivePublisherId = "whiskerdash-admob-rewarded";
  ads->adxPublisherId = "whiskerdash-adx-interstitial";
  root->addComponent<AdxCodeChanger>();  // after the service: it replaces the ADX unit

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

// A 320 x 50 house banner for one of the maker's apps: a coloured strip, a round app icon and
// a play button, painted in code.
std::shared_ptr<engine::Texture> houseBanner(const char* name, Rgba strip, Rgba icon) {
  Canvas c(320, 50, strip);
  c.roundRect(4, 4, 46, 46, 8, {1, 1, 1, 1});
  c.disc(25, 25, 16, icon);
  c.roundRect(60, 14, 220, 22, 4, {1, 1, 1, 0.9f});
  c.roundRect(60, 28, 180, 36, 4, {1, 1, 1, 0.6f});
  c.roundRect(250, 10, 312, 40, 10, {1, 1, 1, 1});
  c.triangle(273, 16, 273, 34, 290, 25, icon);
  return c.texture(name);
}

// "QuorzelAdsManager": the banner manager and its providers. Like the ad service, its first
// copy stays across scene loads and the copy of a later launch removes itself.
void addBannerManager() {
  static const std::vector<std::shared_ptr<engine::Texture>> pictures = {
      houseBanner("house banner kart", {0.95f, 0.45f, 0.20f, 1}, {0.20f, 0.35f, 0.85f, 1}),
      houseBanner("house banner puzzle", {0.30f, 0.70f, 0.40f, 1}, {0.95f, 0.75f, 0.15f, 1}),
      houseBanner("house banner farm", {0.45f, 0.35f, 0.80f, 1}, {0.90f, 0.30f, 0.45f, 1})};
  engine::Object* root = engine::Object::create(std::string(QuorzelAdsManager::kObjectName));
  // The providers first, so the manager finds them when it wakes.
  root->setActive(false);
  engine::Object::create("WindowsBanner", root)->addComponent<QuorzelWindowsPhoneAdapter>();
  auto* server = engine::Object::create("QuorzelBanner", root)->addComponent<QuorzelBanner>();
  server->MiddleBottom = true;
  auto* house = engine::Object::create("QuorzelHouseMultiAd", root)->addComponent<QuorzelHouseAd>();
  house->bannerAndroid = pictures;
  house->bannerAndroidLink = {"com.quorzel.kartparty", "com.quorzel.puzzlepaws", "com.quorzel.tinyfarm"};
  engine::Object::create("AdMobBanner Android IOS", root)->addComponent<QuorzelAdMobAndroidIOSAdapter>();
  engine::Object::create("AdxBanner", root)->addComponent<QuorzelAdxAdapter>();
  auto* manager = root->addComponent<QuorzelAdsManager>();
  if (manager) {
    manager->priorityAdsProviderCodeArray = std::vector<int>(7, 0);
    manager->dontShowBannerOnLevel = {0};
    manager->secondsToWaitCheck = 60;
  }
  root->setActive(true);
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

  // The ball that bursts in front of that camera from the first frame, so the measurement sees
  // the device drawing something; the frame counter removes the explosion, or its fade does.
  engine::Object* ball = engine::Object::create("Exploding Object");
  ball->setParent(stage);
  ball->addComponent<engine::MeshFilter>()->setSharedMesh(launchBall());
  auto paint = [](const char* name, engine::Color colour) {
    auto m = std::make_shared<engine::Material>(name, engine::Shader::find("Diffuse"));
    m->color = colour;
    return m;
  };
  ball->addComponent<engine::MeshRenderer>()->setSharedMaterials(
      {paint("ball orange", {0.98f, 0.55f, 0.15f, 1.0f}), paint("ball cream", {0.99f, 0.93f, 0.80f, 1.0f})});
  ball->addComponent<QZBasicMeshExploder>();
  ball->addComponent<QZExplode>();

  engine::Object* preAd = engine::Object::create(std::string(CallJavaBridge::kObjectName));
  auto* launch = preAd->addComponent<CallJavaBridge>();
  launch->GlobalVariables = engine::Template{std::string(GlobalVariables::kObjectName), [](engine::Object& o) {
                                               o.addComponent<GlobalVariables>();
                                               o.addComponent<QZCallStateBridge>();
                                             }};
  // Phone calls pause the sound: the platform reports the call state to the shared settings
  // object, which lives for the whole run.
  engine::App::current().service<engine::PhonePlatform>().setCallStateObject(std::string(GlobalVariables::kObjectName));
  // No underground build of ours presets values; the component stays for such builds.
  engine::Object::create("Underground Settings")->addComponent<undergroundSettings>();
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
  launch->ageVerification = true;
  launch->debugOn = false;
  launch->backgroundTexture = launchBackground();
  launch->loadingImage = spinner;
  launch->exitButton = launchExitButton();
  buildAgeGate(*launch);

  addVideoAds();
  addBannerManager();
  // The star popup opens by itself on the way out of the app, the first time.
  buildStarPopup(false);
}

}  // namespace scenes
