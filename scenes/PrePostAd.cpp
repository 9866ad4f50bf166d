// The launch scene "PrePostAd" (build index 0): the launch controller on "PreAd" with the
// app's identity and editions, the framework version record "About", the template of the
// shared settings object, the device-speed optimizer with its frame counter and the camera
// and light it measures under, the app-wide loading spinner, and the launch screen's own
// pictures (a soft background, the turning spinner, a soft round backdrop and the exit
// button), painted here in code and shared by everything that shows them.
//
// The birth-year gate and the consent screen are on canvases of their own (PrivacyScreens).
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
#include "scenes/BuildList.hpp"
#include "scenes/Painter.hpp"
#include "scenes/PrivacyScreens.hpp"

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
  launch->ageVerification = true;
  launch->debugOn = false;
  launch->backgroundTexture = launchBackground();
  launch->loadingImage = spinner;
  launch->exitButton = launchExitButton();
  buildAgeGate(*launch);
}

}  // namespace scenes
