// "KartShowcase", a tool scene outside the game's road (started with --scene): the camera
// circles one kart after the other for the garage's pictures ("<" and ">" pick the kart, F12
// saves "car<n>.png" in the data folder); the back icon returns to the main menu.
#include <string>

#include "engine/core/Object.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "runner/CamSmoothFollow.hpp"
#include "runner/IconBackToMenu.hpp"
#include "scenes/BuildList.hpp"
#include "scenes/game/GameParts.hpp"

namespace scenes {

void buildKartShowcase() {
  using namespace game;
  using engine::Object;
  using engine::Vec3;
  resetLook();
  Object* sun = Object::create("Directional Light");
  sun->addComponent<engine::Light>();
  sun->setEulerAngles({50.0f, -30.0f, 0.0f});

  Object* camera = Object::create("Main Camera");
  camera->setTag("MainCamera");
  auto* lens = camera->addComponent<engine::Camera>();
  lens->clearFlags = engine::CameraClearFlags::SolidColor;
  lens->backgroundColor = {0.86f, 0.93f, 1, 1};
  camera->setPosition(Vec3(0, 4, -10));
  auto* show = camera->addComponent<CamSmoothFollow>();

  // Each kart on its own round stage, far enough apart that one fills the picture.
  for (int n = 0; n < kartModelCount(); ++n) {
    Object* stage = Object::create("Stage " + std::to_string(n + 1));
    stage->setPosition(Vec3(60.0f * float(n), 0, 0));
    part(stage, "Floor", engine::PrimitiveType::Cylinder, Vec3(0, -0.05f, 0), Vec3(7, 0.05f, 7), {1, 0.92f, 0.75f});
    part(stage, "Rim", engine::PrimitiveType::Cylinder, Vec3(0, -0.1f, 0), Vec3(7.4f, 0.05f, 7.4f), {0.98f, 0.62f, 0.22f});
    Object* kart = kartModel(stage, n);
    kart->setLocalPosition(Vec3(0, 1, 0));  // wheels on the stage
    kart->setActive(true);
    show->CarList.push_back(kart);
  }
  Object::create("BackToMenu")->addComponent<IconBackToMenu>()->HomeLevelNumber = 1;  // "MainMenue"
}

}  // namespace scenes
