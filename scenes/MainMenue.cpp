// The scene that follows the launch scene. A stand-in named "MainMenue" until the main menu is
// built: a camera over a small street corner where a cat-coloured block turns, so that leaving
// the launch scene lands somewhere the player can see. Its optimizer re-applies the lowered
// resolution of a slow device and may lower a scene that starts slowly. Its settings button
// opens the privacy menu.
#include <cmath>

#include "ads/QuorzelBannerController.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Primitives.hpp"
#include "launch/OptimizeScreen.hpp"
#include "launch/StartOptimization.hpp"
#include "scenes/BuildList.hpp"
#include "scenes/PrivacyScreens.hpp"

namespace scenes {
namespace {

class Turner : public engine::Component {
 public:
  void update() override {
    angle_ += 90.0f * engine::Time::deltaTime();
    obj().setLocalEulerAngles({0.0f, angle_, 0.0f});
    obj().setLocalPosition({0.0f, 0.75f + 0.25f * std::sin(float(engine::Time::time()) * 2.0f), 0.0f});
  }

 private:
  float angle_ = 0.0f;
};

void paint(engine::Object* o, engine::Color c) {
  if (auto* r = o->getComponent<engine::MeshRenderer>()) r->material()->color = c;
}

}  // namespace

void buildMainMenue() {
  engine::Object::create("MainMenue placeholder");

  // The menu's banner goes to the bottom of the screen.
  engine::Object::create("Banner Controller")->addComponent<QuorzelBannerController>();

  engine::Object* optimizer = engine::Object::create(std::string(OptimizeScreen::kObjectName));
  optimizer->addComponent<OptimizeScreen>();
  optimizer->addComponent<StartOptimization>();

  engine::Object* camera = engine::Object::create("Main Camera");
  camera->setTag("MainCamera");
  camera->addComponent<engine::Camera>();
  camera->setPosition({0.0f, 2.5f, -5.0f});
  camera->lookAt({0.0f, 0.75f, 0.0f});

  engine::Object* sun = engine::Object::create("Directional Light");
  sun->addComponent<engine::Light>();
  sun->setEulerAngles({50.0f, -30.0f, 0.0f});

  engine::Object* street = engine::createPrimitive(engine::PrimitiveType::Plane);
  street->setName("Street");
  paint(street, {0.55f, 0.58f, 0.62f});

  engine::Object* cat = engine::createPrimitive(engine::PrimitiveType::Cube);
  cat->setName("Cat Block");
  cat->addComponent<Turner>();
  paint(cat, {1.0f, 0.62f, 0.2f});

  buildPrivacyMenu();
}

}  // namespace scenes
