/*
 * Runs the promotion code in a stepped app and reads back what it did: scripted replies feed a
 * spot, steps let it load and draw, and the helpers look at the drawn elements, the recorded
 * events, the opened links and the requests. A test calls make() before the helpers that use the
 * app, because it builds the app and empties the logs of links and requests. Tests switch `global`
 * while a spot runs, for example to turn premium on.
 */
#pragma once
// A headless app on the loopback server (the promotion server) with the shared settings
// object filled, the media cache fresh, and helpers that serve the spot calls, make spots the
// way the scenes do and tap them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/Object.hpp"
#include "engine/platform/Analytics.hpp"
#include "engine/platform/Picture.hpp"
#include "engine/platform/UrlOpener.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Gui.hpp"
#include "engine/platform/Files.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiServices.hpp"
#include "launch/GlobalVariables.hpp"
#include "launch/QZSave.hpp"
#include "promotion/appSpot.hpp"
#include "promotion/shopSpot.hpp"
#include "tests/launch/WebFixture.hpp"

inline constexpr const char* kAppList = "/android/ad/appspot/appspot_list.pl";
inline constexpr const char* kShopList = "/android/ad/shopspot/shopspot_list.pl";
inline constexpr const char* kAppRedirect = "/android/ad/appspot/redirect.pl";
inline constexpr const char* kShopRedirect = "/android/ad/shopspot/redirect.pl";

// A w x h PNG of one colour.
inline std::vector<std::uint8_t> png(int w = 128, int h = 128) {
  // Four bytes a pixel, so the default size takes 128 * 128 * 4 = 65536 bytes.
  std::vector<std::uint8_t> rgba(size_t(w * h * 4), 180);
  return engine::encodePng(w, h, rgba, true);
}

class SpotFixture : public WebFixture {
 protected:
  // Without a settings object `global` keeps its old value, so a loop that calls make() more than
  // once must run such a round before one with settings.
  void make(Settings extra = {}, bool settingsObject = true) {
    makeApp(extra);
    server->clearRequests();
    engine::installUiServices(app->app());
    QZSave::resetForNewRun();
    engine::UrlOpener::global().clearRequests();
    if (settingsObject) {
      global = engine::Object::create(std::string(GlobalVariables::kObjectName))->addComponent<GlobalVariables>();
      // Tests compare the posted fields by name and order, beginning with these three.
      global->global_app_query = "app_name=whiskerdash&user_id=u42&cpus=4";
    }
  }

  appSpot* makeAppSpot(const std::string& name = "App Spot Android") {
    auto* s = engine::Object::create(name)->addComponent<appSpot>();
    s->RightTop = true;
    s->iconSize = 20;
    // A texture of its own lets a test tell the spinner from the other elements by pointer.
    s->loadImage = std::make_shared<engine::Texture>(64, 64);
    s->backgroundTexture = std::make_shared<engine::Texture>(64, 64);
    return s;
  }

  shopSpot* makeShopSpot(const std::string& name = "Shop Spot Android") {
    engine::Object* face = engine::Object::create("Shop Button");
    face->addComponent<engine::RectTransform>();
    buttonImage = face->addComponent<engine::Image>();
    engine::Object* o = engine::Object::create(name);
    // Off while it is wired, so the component finds its button when it wakes.
    o->setActive(false);
    auto* s = o->addComponent<shopSpot>();
    s->shopSpotButton = buttonImage;
    o->setActive(true);
    return s;
  }

  std::filesystem::path appCache(const std::string& file) { return QZSave::createdirectories("appspot") / file; }
  std::filesystem::path shopCache(const std::string& file) { return QZSave::createdirectories("shopspot") / file; }
  static void write(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }

  std::vector<engine::AnalyticsEvent> events(const std::string& event) {
    std::vector<engine::AnalyticsEvent> out;
    for (const auto& e : app->app().service<engine::Analytics>().recorded())
      if (e.event == event) out.push_back(e);
    return out;
  }
  std::vector<std::string> opened() {
    std::vector<std::string> out;
    for (const auto& r : engine::UrlOpener::global().requests()) out.push_back(r.url);
    return out;
  }
  size_t requestsTo(const std::string& path) { return server->requestsTo(path).size(); }

  void tapAt(float x, float y) {
    engine::Input::feedMouse(x, y, true);
    // Press and release get a step apiece, so the app sees the button down in one frame and up in
    // the next.
    app->step();
    engine::Input::feedMouse(x, y, false);
    app->step();
  }
  // Taps the middle of the app spot's drawn icon.
  void tapIcon(const appSpot* spot) {
    const engine::GuiElement* icon = nullptr;
    for (const engine::GuiElement& e : engine::Gui::elements())
      if (e.owner == spot && e.kind == engine::GuiKind::Button) icon = &e;
    ASSERT_TRUE(icon);
    // Copied out, because the steps in tapAt() draw again and `icon` points into the list of the
    // last drawing.
    const engine::Rect b = icon->bounds;
    tapAt(b.x + b.width / 2, b.y + b.height / 2);
  }
  bool iconDrawn(const appSpot* spot) {
    for (const engine::GuiElement& e : engine::Gui::elements())
      if (e.owner == spot && e.kind == engine::GuiKind::Button) return true;
    return false;
  }

  // Null until make() has created a settings object.
  GlobalVariables* global = nullptr;
  engine::Image* buttonImage = nullptr;
};
