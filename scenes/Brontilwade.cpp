// "Brontilwade": the boat game. A cat steers its boat over a sunny sea; the screens fade over the
// water, the store sells a credit doubler and two more boats.
//
// Index: the scene's services (central loop, sound, manager); camera and sea; the boat; the
// canvas with the main, pause, restart and store screens, the HUD, the popup and the fader.
#include "engine/core/Object.hpp"
#include "engine/render/Antialiasing.hpp"
#include "engine/render/Blur.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/MotionBlur.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "menus/LoadScene.hpp"
#include "minigames/boat/PWLTCreditMultiplier.hpp"
#include "minigames/boat/PWLTGameSpaceRacerManager.hpp"
#include "minigames/boat/PWLTHUD.hpp"
#include "minigames/boat/PWLTInfoPopup.hpp"
#include "minigames/boat/PWLTLevelXManager.hpp"
#include "minigames/boat/PWLTMenuSystem.hpp"
#include "minigames/boat/PWLTPlayerControl.hpp"
#include "minigames/boat/PWLTPowerupManager.hpp"
#include "minigames/boat/PWLTRestartMenu.hpp"
#include "minigames/boat/PWLTShipSkin.hpp"
#include "minigames/boat/PWLTShipSkinMenuItem.hpp"
#include "minigames/boat/PWLTSoundManager.hpp"
#include "minigames/boat/PWLTStoreMenu.hpp"
#include "runner/UpdateManager.hpp"
#include "scenes/BuildList.hpp"
#include "scenes/boat/BoatContent.hpp"
#include "scenes/boat/BoatUi.hpp"
#include "scenes/boat/BoatWorld.hpp"

namespace scenes {
namespace {

using boat::button;
using boat::label;
using boat::panel;
using engine::Color;
using engine::Object;
using engine::Vec2;

constexpr Color kStart{0.2f, 0.72f, 0.3f, 1};
constexpr Color kStore{0.98f, 0.62f, 0.12f, 1};
constexpr Color kLeave{0.85f, 0.3f, 0.35f, 1};
constexpr Color kPlain{0.25f, 0.55f, 0.9f, 1};
constexpr Color kCard{1.0f, 0.97f, 0.9f, 0.94f};
constexpr Color kInk{0.15f, 0.2f, 0.35f, 1};
constexpr Vec2 kCentre{0.5f, 0.5f};

// A screen of the menu system: full-screen, with its canvas group.
template <class Screen = PWLTMenuScreen>
Screen* screen(Object* canvas, const char* name) {
  // The panel is clear, so a screen that should dim the sea adds an Image of its own, as the pause
  // and store screens do.
  Object* o = panel(canvas, name, {0, 0, 0, 0});
  o->addComponent<engine::CanvasGroup>();
  return o->addComponent<Screen>();
}

// The title is centred 50 below the card's top and is 70 high, so it fills 15 to 85; other content
// has to start below that. Offsets grow downwards, and a negative one from a bottom anchor goes
// up.
Object* card(Object* parent, Vec2 size, const char* title) {
  Object* c = boat::box(parent, "Card", kCentre, {0, 0}, size, kCard);
  label(c, "Title", title, 52, {0.5f, 0.0f}, {0, 50}, {size.x, 70}, kInk);
  return c;
}

void buildMainMenu(Object* canvas, PWLTGameSpaceRacerManager* manager, LoadScene* leave) {
  auto* menu = screen(canvas, "MainMenu");
  Object* o = &menu->obj();
  // Sized to hold both title and subtitle: centred 20 below the title's centre and 190 high, it
  // reaches from -75 to 115, while the texts span -55 to 98.
  boat::box(o, "Banner", {0.5f, 0.22f}, {0, 20}, {1280, 190}, {0.05f, 0.2f, 0.45f, 0.55f});
  // Made before the title and shifted by 4 to the right and down, so the title is drawn over it
  // and only an edge shows.
  label(o, "TitleShadow", "Whisker Boat", 84, {0.5f, 0.22f}, {4, 4}, {900, 110}, {0.05f, 0.15f, 0.35f, 0.8f});
  label(o, "Title", "Whisker Boat", 84, {0.5f, 0.22f}, {0, 0}, {900, 110}, {1.0f, 0.85f, 0.3f, 1});
  label(o, "Subtitle", "Steer with the arrow keys, collect credits, beat your record!", 26, {0.5f, 0.22f}, {0, 78},
        {1000, 40}, Color::white());
  // Kept in a variable, unlike the other two buttons, because it is also the screen's default item
  // below. Each screen in this scene names one such item.
  auto* start = button(o, "Start", "START", kCentre, {0, 20}, {320, 84}, kStart, 40);
  start->onClick.bind(manager, &PWLTGameSpaceRacerManager::OnStartGamePressed);
  button(o, "Store", "STORE", kCentre, {0, 125}, {320, 74}, kStore)
      ->onClick.bind(manager, &PWLTGameSpaceRacerManager::OnShowStorePressed);
  button(o, "Leave", "LEAVE", kCentre, {0, 220}, {320, 74}, kLeave)->onClick.bind(leave, &LoadScene::LoadMainmenue);
  menu->defaultUIItem = &start->obj();
}

void buildPauseMenu(Object* canvas, PWLTGameSpaceRacerManager* manager) {
  auto* pause = screen(canvas, "PauseMenu");
  Object* o = &pause->obj();
  // Covers the whole screen at 0.45 opacity, so the halted game stays visible but dimmed behind
  // the card.
  o->addComponent<engine::Image>()->color = {0.05f, 0.1f, 0.2f, 0.45f};
  Object* c = card(o, {480, 300}, "PAUSED");
  auto* resume = button(c, "Resume", "RESUME", {0.5f, 0.5f}, {0, 40}, {300, 84}, kStart, 40);
  resume->onClick.bind(manager, &PWLTGameSpaceRacerManager::ResumeGame);
  pause->defaultUIItem = &resume->obj();
}

void buildRestartMenu(Object* canvas, PWLTGameSpaceRacerManager* manager, PWLTMenuSystem* menus) {
  auto* restart = screen<PWLTRestartMenu>(canvas, "RestartMenu");
  Object* o = &restart->obj();
  // The card sits at the screen's centre, so an offset from the centre means the same spot in c
  // and in o. That lets the numbers be children of o and the buttons children of c and still line
  // up. The numbers are made after the card, so they are drawn over it.
  Object* c = card(o, {620, 480}, "SPLASH!");
  // The two views of the numbers, one shown at a time, and the credits of the game.
  Object* normal = boat::box(o, "NormalScreen", kCentre, {0, -118}, {600, 96}, {0, 0, 0, 0});
  normal->addComponent<engine::CanvasGroup>();
  label(normal, "DistanceLabel", "Distance", 24, {0.25f, 0.5f}, {0, -24}, {260, 34}, kInk);
  label(normal, "DistanceMeters", "0m", 44, {0.25f, 0.5f}, {0, 16}, {260, 52}, kPlain);
  label(normal, "RecordLabel", "Best", 24, {0.75f, 0.5f}, {0, -24}, {260, 34}, kInk);
  label(normal, "RecordMeters", "0m", 44, {0.75f, 0.5f}, {0, 16}, {260, 52}, {0.9f, 0.55f, 0.05f, 1});
  Object* record = boat::box(o, "NewRecordScreen", kCentre, {0, -118}, {600, 96}, {0, 0, 0, 0});
  // Lies on exactly the same spot as NormalScreen and starts invisible, so that the two do not
  // show through each other. Keep the position and size of both boxes equal.
  record->addComponent<engine::CanvasGroup>()->alpha = 0.0f;
  label(record, "NewRecordLabel", "NEW RECORD!", 30, kCentre, {0, -26}, {560, 40}, {0.9f, 0.3f, 0.35f, 1});
  label(record, "NewRecordMeters", "0m", 48, kCentre, {0, 18}, {560, 56}, {0.9f, 0.55f, 0.05f, 1});
  label(o, "CreditScore", "+0", 36, kCentre, {40, -48}, {200, 44}, {0.9f, 0.55f, 0.05f, 1}, engine::TextAnchor::MiddleLeft);
  label(o, "CreditLabel", "Credits", 26, kCentre, {-70, -48}, {200, 40}, kInk, engine::TextAnchor::MiddleRight);
  auto* again = button(c, "Restart", "PLAY AGAIN", kCentre, {-140, 20}, {260, 80}, kStart, 32);
  again->onClick.bind(manager, &PWLTGameSpaceRacerManager::OnReStartGamePressed);
  auto* more = button(c, "ContinueButton", "1x Continue", kCentre, {140, 20}, {260, 80}, kStore, 30);
  more->onClick.bind(manager, &PWLTGameSpaceRacerManager::OnContinuePressed);
  // The button is shared out: the manager gets its text, the menu system the whole object. The
  // lookup depends on button() naming its text child "Label" and is not checked for null, so that
  // name must stay in step.
  manager->continueButtonText = more->obj().findChild("Label")->getComponent<engine::Text>();
  menus->ContinueButton = &more->obj();
  button(c, "Main", "MENU", kCentre, {-140, 125}, {260, 74}, kPlain)
      ->onClick.bind(manager, &PWLTGameSpaceRacerManager::OnShowMainMenu);
  button(c, "Store", "STORE", kCentre, {140, 125}, {260, 74}, kStore)
      ->onClick.bind(manager, &PWLTGameSpaceRacerManager::OnShowStorePressed);
  restart->defaultUIItem = &again->obj();
}

// One row of the store: its name, status, price and the overlay over what cannot be bought.
template <class Row>
void storeRow(Object* list, int index, const char* title, engine::Template item) {
  // Rows are named from 1, so index 0 is "Row1". Their centres lie 60 apart at a height of 54,
  // which leaves a gap of 6; the fifth row is centred at 276 and ends at 303, inside the list's
  // 320. A sixth would be centred at 336 and fall out of it.
  Object* r = boat::box(list, std::string("Row") + std::to_string(index + 1), {0.5f, 0.0f},
                        {0, 36.0f + float(index) * 60.0f}, {640, 54}, {0.8f, 0.9f, 1.0f, 1});
  r->addComponent<engine::Button>();
  // Behind the texts, so that a status in white stays readable on it.
  Object* overlay = panel(r, "DisabledOverlay", {0.1f, 0.12f, 0.2f, 0.6f});
  // The overlay covers the whole row, so it must not take the presses meant for the row's button.
  overlay->getComponent<engine::Image>()->raycastTarget = false;
  label(r, "Name", title, 28, {0.0f, 0.5f}, {175, 0}, {320, 60}, kInk, engine::TextAnchor::MiddleLeft);
  label(r, "StatusText", "", 22, {1.0f, 0.5f}, {-220, 0}, {200, 60}, kInk);
  label(r, "CostText", "Credits", 18, {1.0f, 0.5f}, {-60, -14}, {120, 24}, kInk);
  label(r, "CostNumber", "", 24, {1.0f, 0.5f}, {-60, 12}, {120, 30}, kInk);
  // Added after the texts and the overlay, so the row's children are all there when the component
  // arrives.
  auto* row = r->addComponent<Row>();
  // The template is moved out of the parameter, so item must not be used after this line.
  row->itemPrefab = std::move(item);
  // The cast to the base lets one line serve both row kinds, as OnPressed is named through
  // PWLTShopMenuItem. Another Row type has to derive from that class, or this does not compile.
  r->getComponent<engine::Button>()->onClick.bind(static_cast<PWLTShopMenuItem*>(row), &PWLTShopMenuItem::OnPressed);
}

engine::Template skinItem(const char* id, int cost, bool ownByDefault, engine::Template model) {
  // Captures by copy, since the template is run long after this function has returned. For id only
  // the pointer is copied, so callers must pass text that lives as long as the template, such as a
  // literal. The model is copied into each skin, which leaves the captured one intact for the next
  // run.
  return {id, [=](Object& o) {
            auto* skin = o.addComponent<PWLTShipSkin>();
            skin->itemID = id;
            skin->cost = cost;
            skin->ownByDefault = ownByDefault;
            skin->modelPrefab = model;
          }};
}

void buildStoreMenu(Object* canvas) {
  auto* store = screen<PWLTStoreMenu>(canvas, "StoreMenu");
  Object* o = &store->obj();
  o->addComponent<engine::Image>()->color = {0.05f, 0.1f, 0.2f, 0.35f};
  Object* c = card(o, {720, 560}, "BOAT STORE");
  // The store finds its credit text as a child of its own.
  label(o, "CreditText", "0", 34, kCentre, {230, -172}, {260, 44}, {0.9f, 0.55f, 0.05f, 1},
        engine::TextAnchor::MiddleLeft);
  // Sits level with the number, although the two have different parents: the card is 560 high, so
  // 108 below its top is 172 above the centre, the offset used for CreditText. Moving one or
  // resizing the card means adjusting the other.
  label(c, "CreditLabel", "Your credits:", 26, {0.5f, 0.0f}, {-60, 108}, {300, 40}, kInk, engine::TextAnchor::MiddleRight);
  // Centred 300 below the card's top and 320 high, the list takes 140 to 460; the Back button
  // begins at 468, so there is little room to grow.
  Object* list = boat::box(c, "Rows", {0.5f, 0.0f}, {0, 300}, {640, 320}, {0, 0, 0, 0});
  // The only item that is not a boat, hence the plain row type and a template written out here
  // instead of skinItem. It is also the only one marked as consumable.
  storeRow<PWLTShopMenuItem>(list, 0, "Double credits", {"CreditDoubler", [](Object& item) {
                                                                   auto* x2 = item.addComponent<PWLTCreditMultiplier>();
                                                                   x2->itemID = "PWLTItemCreditDoubler";
                                                                   x2->cost = 1000;
                                                                   x2->isConsumable = true;
                                                                 }});
  // Costs nothing and is owned from the start, so there is a boat to use before any purchase. Its
  // model is also the control's defaultShipPrefab in buildBrontilwade; change the two together.
  storeRow<PWLTShipSkinMenuItem>(list, 1, "Classic boat", skinItem("PWLTItemBoatClassic", 0, true, boat::classicBoat()));
  storeRow<PWLTShipSkinMenuItem>(list, 2, "Duck boat", skinItem("PWLTItemBoatDuck", 2000, false, boat::duckBoat()));
  storeRow<PWLTShipSkinMenuItem>(list, 3, "Tug boat", skinItem("PWLTItemBoatTug", 3500, false, boat::tugBoat()));
  storeRow<PWLTShipSkinMenuItem>(list, 4, "Amphibious car",
                                 skinItem("PWLTItemBoatAmphibious", 5000, false, boat::amphibiousCar()));
  auto* exit = button(c, "Exit", "BACK", {0.5f, 1.0f}, {0, -55}, {260, 74}, kPlain);
  // Bound to the store itself rather than to the manager, which is why this function needs no
  // manager.
  exit->onClick.bind(store, &PWLTStoreMenu::ExitStore);
  store->defaultUIItem = &exit->obj();
}

void buildHud(Object* canvas, PWLTGameSpaceRacerManager* manager) {
  // Full-screen, so that its slide moves the numbers and the pause button together.
  Object* hud = panel(canvas, "HUD", {0, 0, 0, 0});
  hud->addComponent<engine::CanvasGroup>();
  hud->addComponent<PWLTHUD>();
  // A backing for the three lines of numbers: centred at 170, 90 and sized 280 by 132, it spans 30
  // to 310 across and 24 to 156 down. The texts come later and are drawn over it.
  boat::box(hud, "Back", {0.0f, 0.0f}, {170, 90}, {280, 132}, {0.05f, 0.15f, 0.3f, 0.45f});
  label(hud, "DistanceMeters", "0m", 44, {0.0f, 0.0f}, {180, 56}, {280, 56}, Color::white(), engine::TextAnchor::MiddleLeft);
  label(hud, "RecordLabel", "Best", 22, {0.0f, 0.0f}, {90, 102}, {100, 30}, {1.0f, 0.9f, 0.5f, 1}, engine::TextAnchor::MiddleLeft);
  label(hud, "RecordMeters", "0m", 26, {0.0f, 0.0f}, {205, 102}, {200, 30}, {1.0f, 0.9f, 0.5f, 1}, engine::TextAnchor::MiddleLeft);
  label(hud, "LifesLabel", "Continues", 22, {0.0f, 0.0f}, {110, 136}, {140, 30}, Color::white(), engine::TextAnchor::MiddleLeft);
  label(hud, "LifesAmount", "1", 26, {0.0f, 0.0f}, {205, 136}, {60, 30}, Color::white(), engine::TextAnchor::MiddleLeft);
  // The pause button rides with the HUD; pausing acts only while a game runs.
  Object* pause = boat::box(hud, "PauseButton", {1.0f, 0.0f}, {-60, 60}, {76, 76}, {0.05f, 0.15f, 0.3f, 0.5f});
  pause->addComponent<engine::Button>()->onClick.bind(manager, &PWLTGameSpaceRacerManager::PauseGame);
  // The bars are decoration over the button and leave the presses to it. Each is 14 wide and 12
  // off the centre, which gives a gap of 10 between them.
  boat::box(pause, "BarL", kCentre, {-12, 0}, {14, 40}, Color::white())->getComponent<engine::Image>()->raycastTarget = false;
  boat::box(pause, "BarR", kCentre, {12, 0}, {14, 40}, Color::white())->getComponent<engine::Image>()->raycastTarget = false;
}

void buildPopup(Object* canvas, PWLTPlayerControl* boatControl) {
  Object* popup = boat::box(canvas, "InfoPopup", {0.5f, 0.0f}, {0, 150}, {520, 80}, {1.0f, 0.97f, 0.85f, 0.92f});
  // Neither the image nor, through the group below, its children may catch a press, because the
  // popup can lie over the game and its screens.
  popup->getComponent<engine::Image>()->raycastTarget = false;
  popup->addComponent<engine::CanvasGroup>()->blocksRaycasts = false;
  auto* info = popup->addComponent<PWLTInfoPopup>();
  label(popup, "Message", "", 34, kCentre, {0, -8}, {500, 50}, kInk);
  Object* icon = boat::box(popup, "Icon", {0.0f, 0.5f}, {42, -4}, {60, 60}, Color::white());
  icon->getComponent<engine::Image>()->raycastTarget = false;
  // Switched off here and handed to the popup, so no blank white square shows before there is a
  // picture for it.
  icon->setActive(false);
  info->popuppic = icon;
  info->sprites = boat::popupIcons();
  info->playercontrol = boatControl;
  Object* countdown = boat::box(popup, "Countdown", {0.5f, 1.0f}, {0, -12}, {440, 10}, {0.8f, 0.8f, 0.8f, 1});
  countdown->addComponent<engine::CanvasGroup>();
  Object* bar = boat::box(countdown, "Progress", {0.0f, 0.5f}, {220, 0}, {440, 10}, {0.2f, 0.72f, 0.3f, 1});
  // Shrinks towards its left end.
  auto* barRect = bar->getComponent<engine::RectTransform>();
  // Moving the pivot to the left end makes the width shrink towards it. The position has to change
  // as well: with a centred pivot 220, half of 440, filled the track, and with a left pivot 0
  // covers the same span.
  barRect->pivot = {0, 0.5f};
  barRect->anchoredPosition = {0, 0};
}

}  // namespace

void buildBrontilwade() {
  // The central loop comes first, so everything that registers with it finds it awake.
  Object::create("UpdateManager")->addComponent<UpdateManager>();

  Object* sound = Object::create("SoundManager");
  auto* player = sound->addComponent<PWLTSoundManager>();
  player->sounds = boat::boatSounds().effects;
  player->music = boat::boatSounds().music;

  Object* game = Object::create("GameManager");
  auto* manager = game->addComponent<PWLTGameSpaceRacerManager>();
  manager->gameclips = boat::gameTunes();
  game->addComponent<PWLTPowerupManager>();
  // Serves the main menu's Leave button, so it has to exist before that menu is built.
  auto* leave = Object::create("SceneLoader")->addComponent<LoadScene>();

  Object* track = Object::create("Track");
  boat::buildTrack(track->addComponent<PWLTLevelXManager>());

  // A reference, so the lines below change the engine's shared settings directly and not a copy.
  auto& look = engine::RenderSettings::get();
  look.skyTopColor = {0.3f, 0.6f, 0.95f, 1};
  look.skyHorizonColor = {0.85f, 0.94f, 1.0f, 1};
  look.ambientSkyColor = {0.7f, 0.78f, 0.9f, 1};
  look.fog = true;
  // The same colour as the horizon, so far things melt into the sky instead of standing out
  // against it. It is copied once; a later change to the horizon does not carry over.
  look.fogColor = look.skyHorizonColor;
  look.fogStartDistance = 120.0f;
  look.fogEndDistance = 300.0f;

  Object* camera = Object::create("Main Camera");
  camera->setTag("MainCamera");
  camera->addComponent<engine::Camera>();
  camera->setPosition({0.0f, 4.5f, -9.0f});
  // Comes after setPosition, because the direction is worked out from where the camera stands. It
  // drops 3.5 over a distance of 19, so the view tilts down by about 10 degrees.
  camera->lookAt({0.0f, 1.0f, 10.0f});
  camera->addComponent<engine::MotionBlur>()->blurAmount = 0.35f;
  auto* blur = camera->addComponent<engine::Blur>();
  blur->iterations = 2;
  camera->addComponent<engine::Antialiasing>();

  Object* sun = Object::create("Sun");
  sun->addComponent<engine::Light>();
  sun->setEulerAngles({45.0f, -35.0f, 0.0f});

  boat::buildWorld();

  Object* ship = Object::create("Boat");
  // Made before the canvas, because the popup is given this control.
  auto* control = ship->addComponent<PWLTPlayerControl>();
  control->defaultShipPrefab = boat::classicBoat();
  control->rotateroot = true;
  control->tiltAngle = 12.0f;
  boat::buildRider(ship);
  boat::fitBoat(control);

  Object::create("EventSystem")->addComponent<engine::EventSystem>();
  Object* canvas = Object::create("Canvas");
  canvas->addComponent<engine::RectTransform>();
  auto* c = canvas->addComponent<engine::Canvas>();
  c->scaleMode = engine::CanvasScaleMode::ScaleWithScreenSize;
  // The offsets and sizes of the interface are in units of this 1280 by 720 screen. A 2560 by 1440
  // window doubles them all; with another shape, 0.5 weighs width and height equally.
  c->referenceResolution = {1280, 720};
  c->matchWidthOrHeight = 0.5f;
  // Must come before the screens: buildRestartMenu stores its continue button in it.
  auto* menus = canvas->addComponent<PWLTMenuSystem>();

  // The order of these calls is the drawing order: later children lie on top, so the HUD is lowest
  // and the store covers the other screens.
  buildHud(canvas, manager);
  buildPopup(canvas, control);
  buildMainMenu(canvas, manager, leave);
  buildPauseMenu(canvas, manager);
  buildRestartMenu(canvas, manager, menus);
  buildStoreMenu(canvas);

  // Last, so it lies over everything; while it is on it takes every press.
  Object* fade = panel(canvas, "ScreenFade", {0.02f, 0.05f, 0.12f, 1});
  // The panel's own colour is opaque, so how much of the scene shows through depends on this
  // group's alpha.
  auto* group = fade->addComponent<engine::CanvasGroup>();
  group->blocksRaycasts = true;
}

}  // namespace scenes
