// "fortuneWheel", opened from the main menu: the prize wheel on its own, without the run's
// countdown; the back button and the back key return to "MainMenue".
#include "engine/core/Object.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Button.hpp"
#include "menus/Wheel.hpp"
#include "scenes/BuildList.hpp"
#include "scenes/game/GameParts.hpp"

namespace scenes {

void buildFortuneWheel() {
  using namespace game;
  resetLook();
  buildSoundAndWallet();
  engine::Object* camera = engine::Object::create("Main Camera");
  camera->setTag("MainCamera");
  auto* sky = camera->addComponent<engine::Camera>();
  sky->clearFlags = engine::CameraClearFlags::SolidColor;
  sky->backgroundColor = {0.55f, 0.8f, 1, 1};
  ui::ensureEventSystem();
  engine::Object* canvas = ui::canvas("Wheel Canvas", 10);
  engine::Object* root = ui::panel(canvas, "WhelRoot2", {0.5f, 0.5f}, {0, 0}, {1280, 720}, {0, 0, 0, 0});
  PrizeWheel wheel = buildPrizeWheel(root, false);
  ui::button(wheel.wheelPart, "Back", {0, 1}, {110, -60}, {180, 80}, "Back", {0.98f, 0.62f, 0.22f, 1})
      ->onClick.bind(wheel.wheel, &Wheel::LoadMainmenue);
}

}  // namespace scenes
