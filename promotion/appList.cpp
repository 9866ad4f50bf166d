/*
 * Opens an app's store page on a click and lets the back key press a button.
 */
#include "promotion/appList.hpp"

#include "engine/core/Object.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/UrlOpener.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

void appListLoadGame::onClick(const std::string& app) {
  // The argument is const, so the sprite's name replaces a copy.
  std::string id = app;
  if (id.empty())
    if (engine::Image* image = obj().getComponent<engine::Image>()) id = image->sprite.name;
  engine::openURL(std::string(kStoreLink) + id);
}

void appListExit::update() {
  if (!engine::Input::keyPressed(engine::Key::Escape)) return;
  if (engine::Button* button = obj().getComponent<engine::Button>()) button->press();
}
