#pragma once
// A headless app on the loopback server with "Quit Menu" as the scenes set it up (pictures of
// the dialog's own sizes), a camera, a build list whose index 0 counts its loads, and helpers
// that press the back key and tap the dialog's buttons.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Gui.hpp"
#include "engine/ui/UiServices.hpp"
#include "promotion/quitMenu.hpp"
#include "tests/launch/WebFixture.hpp"

inline int quitSceneLoads = 0;

class QuitMenuFixture : public WebFixture {
 protected:
  using Picture = std::shared_ptr<engine::Texture>;

  // The app, the build list ("Quit Scene" 0, "Menu" 1, which is loaded) and the dialog.
  void make(Settings extra = {}) {
    makeApp(extra);
    server->clearRequests();
    quitSceneLoads = 0;
    engine::installUiServices(app->app());
    app->scenes().registerScene("Quit Scene", 0, [] { ++quitSceneLoads; });
    app->scenes().registerScene("Menu", 1, [] {});
    app->scenes().loadScene(1);
    app->step();
    engine::Object* camera = engine::Object::create("Main Camera");
    camera->setTag("MainCamera");
    camera->addComponent<engine::Camera>();
    menu = buildMenu();
    app->step();  // started
  }

  quitMenu* buildMenu() {
    auto* m = engine::Object::create("Quit Menu")->addComponent<quitMenu>();
    m->imageBackground = dialogPicture;
    m->imageBackgroundPremium = premiumPicture;
    m->imageBackgroundResume = resumePicture;
    m->Middle = true;
    m->imageSizeLandscape = 1.2f;
    m->imageSizePortrait = 1.6f;
    m->rayban = true;
    return m;
  }

  // The back key goes down in the next frame and up in the one after.
  void escape() {
    engine::Input::feedKey(engine::Key::Escape, true);
    app->step();
    engine::Input::feedKey(engine::Key::Escape, false);
  }
  // Taps the middle of a button given in picture units (down in one frame, up in the next).
  void tap(const engine::Rect& units) {
    const engine::Rect r = menu->buttonRect(units);
    tapAt(r.x + r.width / 2, r.y + r.height / 2);
  }
  void tapAt(float x, float y) {
    engine::Input::feedMouse(x, y, true);
    app->step();
    engine::Input::feedMouse(x, y, false);
    app->step();
  }
  // Opens the dialog and runs its first pass.
  void open() {
    escape();
    app->step();
    ASSERT_TRUE(menu->quitActive);
  }

  // The picture the dialog drew in the last pass (null when none).
  const engine::Texture* drawn() const {
    for (const engine::GuiElement& e : engine::Gui::elements(engine::GuiKind::Texture))
      if (e.owner == menu) return e.texture;
    return nullptr;
  }
  size_t buttons() const {
    size_t n = 0;
    for (const engine::GuiElement& e : engine::Gui::elements(engine::GuiKind::Button)) n += e.owner == menu;
    return n;
  }
  static engine::Object* blocker() { return engine::find(quitMenu::kBlockerName); }

  Picture dialogPicture = std::make_shared<engine::Texture>(512, 256);
  Picture premiumPicture = std::make_shared<engine::Texture>(512, 256);
  Picture resumePicture = std::make_shared<engine::Texture>(512, 256);
  quitMenu* menu = nullptr;
};
