/*
 * Creates the quit dialog's object, adds its component, fills in three pictures and the layout
 * settings, and returns the component, which belongs to that object.
 */
#include "scenes/QuitMenu.hpp"

#include <memory>
#include <string>

#include "engine/core/Object.hpp"
#include "engine/platform/Resources.hpp"
#include "engine/render/Texture.hpp"
#include "engine/render/TextureFiles.hpp"
#include "promotion/quitMenu.hpp"

namespace scenes {
namespace {

// A picture painted by tools/make_quit_pictures.sh; none when the file is missing or broken.
std::shared_ptr<engine::Texture> quitPicture(const std::string& name) {
  // The name is relative to the quit folder. Unreadable bytes and a failed decode both end as
  // null, so the menu may be given a picture that is not there.
  auto bytes = engine::app().service<engine::Resources>().bytes("quit/" + name);
  auto texture = bytes ? engine::decodeTexture(*bytes) : std::nullopt;
  return texture ? std::make_shared<engine::Texture>(std::move(*texture)) : nullptr;
}

}  // namespace

quitMenu* buildQuitMenu() {
  engine::Object* o = engine::Object::create(std::string(quitMenu::kObjectName));
  auto* menu = o->addComponent<quitMenu>();
  menu->imageBackground = quitPicture("quit_dialog.png");
  menu->imageBackgroundPremium = quitPicture("quit_dialog_premium.png");
  menu->imageBackgroundResume = quitPicture("resume.png");
  menu->Middle = true;
  menu->imageSizeLandscape = 1.2f;
  menu->imageSizePortrait = 1.6f;
  menu->gotoQuitLevel = 0;
  menu->rayban = true;
  return menu;
}

}  // namespace scenes
