// The main menu "MainMenue", which follows the launch scene: a camera over a small street
// corner where a cat-coloured block turns, the game's title and the three mode buttons; each
// opens the city panel, whose city button starts the run. Its optimizer re-applies the lowered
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
#include "engine/ui/Button.hpp"
#include "menus/UIMainmenue.hpp"
#include "scenes/BuildList.hpp"
#include "scenes/CityPanel.hpp"
#include "scenes/QuitMenu.hpp"
#include "scenes/PrivacyScreens.hpp"
#include "scenes/game/GameParts.hpp"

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

// The title, the mode buttons and the city panel.
void buildMenu() {
  using namespace game;
  const engine::Color ink{0.18f, 0.2f, 0.3f, 1}, orange{0.98f, 0.62f, 0.22f, 1}, green{0.35f, 0.75f, 0.45f, 1},
      blue{0.35f, 0.6f, 0.95f, 1};
  ui::ensureEventSystem();
  engine::Object* canvas = ui::canvas("Menu Canvas", 10);
  ui::label(canvas, "Title", {0.5f, 1}, {0, -110}, {900, 120}, "Whisker Dash", 96, ink);
  auto* menu = canvas->addComponent<UIMainmenue>();
  ui::button(canvas, "LevelMode", {0.5f, 0}, {-330, 120}, {300, 90}, "Levels", green)
      ->onClick.bind(menu, &UIMainmenue::LoadLevelMode);
  ui::button(canvas, "InfinityMode", {0.5f, 0}, {0, 120}, {300, 90}, "Endless", orange)
      ->onClick.bind(menu, &UIMainmenue::LoadInfinityMode);
  ui::button(canvas, "InfinityFPSMode", {0.5f, 0}, {330, 120}, {300, 90}, "Cat's eyes", blue)
      ->onClick.bind(menu, &UIMainmenue::LoadInfinityFPSMode);

  menu->SelectCity = buildCityPanel(canvas);
}

}  // namespace

void buildMainMenue() {
  buildSoundAndWallet();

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

  buildMenu();
  buildPrivacyMenu();
  buildQuitMenu();
}

}  // namespace scenes
