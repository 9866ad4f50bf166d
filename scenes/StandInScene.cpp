/*
 * Assembles a placeholder scene from shared parts: sound and wallet, a camera, an event system,
 * and a canvas whose card shows the caller's title and note above one button that leaves through
 * LoadScene.
 */
#include "scenes/StandInScene.hpp"

#include "engine/core/Object.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "menus/LoadScene.hpp"
#include "scenes/BuildList.hpp"
#include "scenes/MenuLook.hpp"
#include "scenes/game/GameParts.hpp"

namespace scenes {

void buildStandInScene(const char* title, const char* note) {
  namespace ui = game::ui;
  buildSoundAndWallet();
  engine::Object::create("Main Camera")->addComponent<engine::Camera>();
  ui::ensureEventSystem();
  engine::Object* canvas = ui::canvas("Canvas", 10);
  // Sits on the canvas that also holds the card, so the button's handler belongs to the same
  // object tree as the button.
  auto* leave = canvas->addComponent<LoadScene>();
  engine::Object* card = look::card(canvas, "Card", {0.5f, 0.5f}, {0, 0}, {620, 380}, look::kCream);
  ui::label(card, "Title", {0.5f, 0.5f}, {0, 100}, {580, 80}, title, 54, look::kOrange)->fontStyle =
      engine::FontStyle::Bold;
  ui::label(card, "Note", {0.5f, 0.5f}, {0, 20}, {580, 60}, note, 30, look::kInk);
  look::iconButton(card, "LoadMainmenue", {0.5f, 0}, {0, 40}, {260, 84}, "Menu", look::Icon::Home, look::kGreen)
      ->onClick.bind(leave, &LoadScene::LoadMainmenue);
}

}  // namespace scenes
