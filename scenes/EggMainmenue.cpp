// "EggMainmenue": 25 surprise eggs on a sunny shelf; a tap on one opens it in "GameEgg" after a
// full-screen ad. The back button returns to "MainMenue" the same way.
#include "engine/core/Object.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "menus/EggSelection.hpp"
#include "menus/EggesHome.hpp"
#include "menus/LoadScene.hpp"
#include "menus/LoadSurpriseEgg.hpp"
#include "scenes/BuildList.hpp"
#include "scenes/EggLook.hpp"
#include "scenes/MenuLook.hpp"
#include "scenes/Shapes.hpp"
#include "scenes/game/GameParts.hpp"

namespace scenes {

namespace {

constexpr int kColumns = 5;
constexpr float kColumnStep = 2.2f, kRowStep = 2.05f;

}  // namespace

void buildEggMainmenue() {
  using engine::Object;
  namespace ui = game::ui;
  placeBanner(QuorzelBannerController::myPlacement::Bottom);
  // The camera looks straight ahead from 15 units in front of the eggs, which stand at depth 0.
  eggs::stage({0, -0.4f, -15}, 0, 50, {0.99f, 0.86f, 0.9f, 1});

  // The skins come first, so that their first draw is made before the eggs dress themselves.
  Object* menu = Object::create("LoadSurpriseEgg");
  auto* lse = menu->addComponent<LoadSurpriseEgg>();
  lse->isMain = true;
  lse->Skins = eggs::skins();
  Object* root = Object::create("EggesRoot");
  root->setPosition({0, 0, 0});
  lse->EggesRoot = root;
  auto* home = root->addComponent<EggesHome>();
  for (int slot = 0; slot < LoadSurpriseEgg::kEggs; ++slot) {
    const int row = slot / kColumns, column = slot % kColumns;
    // Slots fill rows from the left, starting at the top. Slot 7 is row 1, column 2, so it stands
    // at x = 0 and y = 2.05 - 0.3 = 1.75; slot 0 is the top left corner at (-4.4, 3.8).
    const engine::Vec3 at{(float(column) - 2) * kColumnStep, (2 - float(row)) * kRowStep - 0.3f, 0};
    // The slot number gives each egg a fixed turn between -30 and 29 degrees and a lean of -6, 0
    // or 6, so the shelf looks uneven but the same on each visit. Slot 7 turns by 259 % 60 - 30 =
    // -11 and doesn't lean.
    Object* egg = placeShape(engine::PrimitiveType::Sphere, root, "Egg " + std::to_string(slot), at,
                             {1.35f, 1.75f, 1.35f}, {8, float(slot * 37 % 60) - 30, float(slot % 3 - 1) * 6});
    egg->addComponent<engine::SphereCollider>();
    // The slot is also the skin's index, so there must not be more slots than the 25 skins.
    egg->getComponent<engine::MeshRenderer>()->material()->setTexture("_MainTex", eggs::skins()[size_t(slot)].texture);
    auto* pick = egg->addComponent<EggSelection>();
    pick->index = slot;
    pick->LSE = lse;
    // Added in slot order, so an egg's place in this list equals its index.
    home->Egges.push_back(egg);
  }
  eggs::music();

  ui::ensureEventSystem();
  Object* canvas = ui::canvas("Canvas", 10);
  // The loader sits on the canvas, so it lives as long as the button bound to it below.
  auto* leave = canvas->addComponent<LoadScene>();
  Object* banner = look::card(canvas, "Title", {0.5f, 1}, {0, -14}, {520, 74}, look::kCream);
  ui::label(banner, "Text", {0.5f, 0.5f}, {0, 0}, {500, 66}, "Pick a surprise egg!", 40, look::kPink)->fontStyle =
      engine::FontStyle::Bold;
  look::iconButton(canvas, "LoadMainmenue", {0, 1}, {24, -16}, {190, 76}, "Menu", look::Icon::Home, look::kGreen)
      ->onClick.bind(leave, &LoadScene::LoadMainmenue);
}

}  // namespace scenes
