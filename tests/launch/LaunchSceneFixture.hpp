#pragma once
// The launch scene against a loopback promotion server: a headless app whose "PrePostAd"
// (build index 0) holds "About" and the launch controller on "PreAd" with the game's identity,
// changed per test through `configure`, and a stand-in "MainMenue" (build index 1).
//
// The promotion server is "promo-ssl.test" over https (see WebFixture); the device facts are
// fixed so that the device query is the same on every machine.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/InputScript.hpp"
#include "engine/platform/Analytics.hpp"
#include "engine/platform/Device.hpp"
#include "engine/platform/Files.hpp"
#include "engine/platform/HttpForm.hpp"
#include "engine/render/TextureFiles.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/platform/UrlOpener.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Gui.hpp"
#include "engine/ui/UiServices.hpp"
#include "launch/About.hpp"
#include "launch/CallJavaBridge.hpp"
#include "launch/GlobalVariables.hpp"
#include "launch/OptimizeScreen.hpp"
#include "launch/QZSave.hpp"
#include "launch/QueryForm.hpp"
#include "tests/launch/WebFixture.hpp"

class LaunchSceneFixture : public WebFixture {
 protected:
  using Fields = std::vector<std::pair<std::string, std::string>>;

  static constexpr const char* kPicturePath = "/android/ad/pread/pread.pl";
  static constexpr const char* kPostPicturePath = "/android/ad/postad/postad.pl";
  static constexpr const char* kRedirectPath = "/android/ad/pread/redirect.pl";

  void SetUp() override {
    WebFixture::SetUp();
    QZSave::resetForNewRun();
    OptimizeScreen::resetForNewRun();
    engine::UrlOpener::global().clearRequests();
  }
  void TearDown() override {
    WebFixture::TearDown();
    QZSave::resetForNewRun();
    OptimizeScreen::resetForNewRun();
    engine::UrlOpener::global().clearRequests();
  }

  // Scene settings of the launch controller, changed by each test before start().
  std::function<void(CallJavaBridge&)> configure = [](CallJavaBridge&) {};
  // The objects of the stand-in "MainMenue".
  std::function<void()> menuScene = [] { engine::Object::create("Menu"); };
  // Extra objects of the launch scene (made before "PreAd").
  std::function<void()> extraObjects = [] {};
  int controllers = 1;

  // Makes the app (screen w x h), the scenes, and builds the launch scene at once.
  void start(int width = 1280, int height = 720, Settings extra = {}, double frameTime = 1.0 / 60.0) {
    extra["screen.width"] = std::to_string(width);
    extra["screen.height"] = std::to_string(height);
    makeApp(extra, frameTime);
    engine::DeviceInfo& info = app->app().service<engine::Device>().info();
    info.deviceName = "Test Phone";
    info.deviceModel = "WD-1";
    info.deviceType = engine::DeviceType::Handheld;
    info.operatingSystem = "Linux 6";
    info.systemLanguage = engine::SystemLanguage::English;
    info.uniqueIdentifier = "0123456789abcdef";
    info.processorCount = 8;
    info.systemMemoryMB = 8000;
    info.graphicsMemoryMB = 1024;
    engine::installUiServices(app->app());
    app->scenes().registerScene("PrePostAd", 0, [this] { buildLaunchScene(); });
    app->scenes().registerScene("MainMenue", 1, [this] { menuScene(); });
    beforeBuild();
    app->scenes().loadNow("PrePostAd");
  }
  // Runs after the app is made and before the launch scene is built.
  std::function<void()> beforeBuild = [] {};

  void buildLaunchScene() {
    engine::Object::create("About")->addComponent<About>();
    extraObjects();
    for (int i = 0; i < controllers; ++i) {
      auto* c = engine::Object::create("PreAd")->addComponent<CallJavaBridge>();
      c->GlobalVariables = {"shared settings", [](engine::Object& o) { o.addComponent<GlobalVariables>(); }};
      c->myAppName = "Whisker Dash";
      c->myAppVersion = "1.0";
      c->myBundleIdentifierAndroid = "com.quorzel.whiskerdash";
      c->myBundleVersion = "1.0";
      c->myBundleVersionCode = 1;
      c->nextLevel = 1;
      c->useOptimizer = false;
      c->ageVerification = false;
      c->debugOn = true;
      c->loadingImage = std::make_shared<engine::Texture>(128, 128);
      c->exitButton = std::make_shared<engine::Texture>(32, 32);
      c->backgroundTexture = std::make_shared<engine::Texture>(16, 16);
      configure(*c);
    }
  }

  CallJavaBridge* launch() {
    engine::Object* o = engine::find("PreAd");
    return o ? o->getComponent<CallJavaBridge>() : nullptr;
  }
  GlobalVariables* shared() { return GlobalVariables::find(); }
  engine::Prefs& prefs() { return engine::prefs(app->app()); }
  const std::string& activeScene() { return app->scenes().activeScene().name; }

  // ---- the promotion server ----

  // The address of a picture on the promotion server, as a reply names it.
  std::string pictureAddress(const std::string& name) { return https("promo-ssl.test", "/android/ad/pread/pp/" + name); }
  // The picture request answers with this text.
  void answerPictureRequest(const std::string& text, const char* path = kPicturePath) {
    server->script(path, engine::testing::LoopbackReply::text(text));
  }
  void servePicture(const std::string& name, std::vector<std::uint8_t> bytes) {
    server->script("/android/ad/pread/pp/" + name, engine::testing::LoopbackReply::bytes(std::move(bytes), "image/jpeg"));
  }
  std::vector<engine::testing::RecordedRequest> requestsTo(const char* path) { return server->requestsTo(path); }

  // The fields the picture request sends: the published query, "r_adtype", then "pl".
  Fields pictureForm(const std::string& adType) {
    engine::HttpForm form;
    addQueryToForm(form, shared()->global_app_query + "&r_adtype=" + adType);
    form.add("pl", "y");
    return form.fields();
  }

  // ---- pictures ----

  static std::vector<std::uint8_t> jpeg(int w, int h) {
    engine::Texture t(w, h);
    t.fill({200, 120, 40, 255});
    return engine::encodeJpeg(t);
  }
  std::filesystem::path cacheFolder() { return QZSave::createdirectories("prepostad"); }
  void writeCached(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    ASSERT_TRUE(engine::Files::writeBytes(cacheFolder() / name, bytes));
  }

  // ---- what is drawn ----

  static std::vector<engine::GuiElement> drawn() { return engine::Gui::elements(); }
  // The launch picture as drawn in the last pass; null when it was not drawn.
  const engine::GuiElement* drawnTexture(const engine::Texture* t) {
    if (!t) return nullptr;
    for (const engine::GuiElement& e : engine::Gui::elements())
      if (e.kind == engine::GuiKind::Texture && e.texture == t) return &e;
    return nullptr;
  }
  // Any element drawn with this picture (a texture, or a button's face).
  const engine::GuiElement* drawnWith(const engine::Texture* t) {
    if (!t) return nullptr;
    for (const engine::GuiElement& e : engine::Gui::elements())
      if (e.texture == t) return &e;
    return nullptr;
  }
  bool pictureDrawn() { return launch() && drawnTexture(launch()->preAdImage.get()) != nullptr; }
  bool spinnerDrawn() { return launch() && drawnTexture(launch()->loadingImage.get()) != nullptr; }

  // ---- stepping ----

  bool stepUntil(const std::function<bool()>& done, int maxFrames = 1500) { return app->stepUntil(done, maxFrames); }
  bool stepUntilScene(const std::string& name) { return stepUntil([&] { return activeScene() == name; }); }
  bool stepUntilPictureShown() { return stepUntil([&] { return pictureDrawn(); }); }

  void play(const engine::InputScript& script) { engine::Input::get().play(script); }
  void tap(engine::Vec2 at) { play(engine::InputScript().tap(0, at)); }
  void pressBack() { play(engine::InputScript().pressKey(0, engine::Key::Escape)); }

  // No request object is left behind.
  static bool noRequestObjects() { return engine::findIncludingInactive("QZWebInstance") == nullptr; }

  std::vector<engine::AnalyticsEvent> events() {
    const auto& recorded = app->app().service<engine::Analytics>().recorded();
    return {recorded.begin(), recorded.end()};
  }
};
