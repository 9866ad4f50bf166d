// "Mewpass", the road-crossing game: a sunny town road of five lanes, the cat on the near
// pavement with its basket, fish treats over the lanes and the far pavement, cars, vans and
// taxis entering at both ends, bombs thrown in from the far side, and the panel on top.
//
// The road runs along x: lanes at z = -6, -3, 0, 3, 6, pavements at z = -9 (the start) and +9.
// Cars enter at x = +16 (odd lane points, driving -x) and x = -16 (even ones, driving +x),
// outside the camera's view; the play area ends at |x| = 11 and |z| = 12.
#include <string>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioListener.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Object.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Joystick.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "launch/QuorzelLevelLogs.hpp"
#include "minigames/crossing/CarManager.hpp"
#include "minigames/crossing/CrossGame.hpp"
#include "minigames/crossing/ExplodeParticle.hpp"
#include "minigames/crossing/Mewpasser.hpp"
#include "minigames/crossing/OutOfBounds.hpp"
#include "minigames/crossing/PickPoint.hpp"
#include "minigames/crossing/ReturnPoint.hpp"
#include "scenes/BuildList.hpp"
#include "scenes/crossing/CrossingParts.hpp"

namespace scenes {
namespace {

using crossing::part;
using engine::Color;
using engine::Object;
using engine::PrimitiveType;
using engine::Vec2;
using engine::Vec3;

// Lane centres, 3 apart. The road width, the lane marks and the treat positions repeat this
// spacing by hand, so moving a lane means changing those as well.
constexpr float kLanes[] = {-6, -3, 0, 3, 6};
constexpr float kLaneEnd = 16.0f;

// Makes a child placed inside its parent. Unlike the menus' helpers, y counts downward here:
// anchor 0 is the top edge and a positive offset goes down, as with the top bar at {0.5, 0}, {0,
// 12}.
Object* uiElement(Object* parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size) {
  Object* o = Object::create(name, parent);
  o->addComponent<engine::RectTransform>()->place(anchor, position, size);
  return o;
}

// Text takes no raycasts, so a label spread across a button, as in roundButton, leaves the press
// to the button's image.
engine::Text* label(Object* parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size, int fontSize,
                    Color color, engine::TextAnchor align) {
  auto* t = uiElement(parent, name, anchor, position, size)->addComponent<engine::Text>();
  t->fontSize = fontSize;
  t->color = color;
  t->alignment = align;
  t->raycastTarget = false;
  return t;
}

engine::Button* roundButton(Object* parent, const char* name, const char* text, Vec2 position, Color face) {
  Object* o = uiElement(parent, name, {0.5f, 0.5f}, position, {200, 64});
  auto* image = o->addComponent<engine::Image>();
  image->color = face;
  auto* button = o->addComponent<engine::Button>();
  auto* t = label(o, "Text", {0.5f, 0.5f}, {0, 0}, {200, 64}, 28, Color::white(), engine::TextAnchor::MiddleCenter);
  t->text = text;
  return button;
}

// Lays out the scenery with y = 0 as the ground's top: the slab is 1 high and centred at -0.5. The
// tops of the flat pieces differ slightly so that overlapping ones do not flicker: road 0.01, lane
// marks 0.017, zebra 0.018, pavement 0.02.
void buildTown(Object* town) {
  // Ground under lanes and pavements: one solid slab the cars drive on and the lane test sees.
  Object* ground = part(town, PrimitiveType::Cube, "Ground", {0, -0.5f, 0}, {48, 1, 30}, {0.45f, 0.75f, 0.35f});
  ground->addComponent<engine::BoxCollider>()->setMaterial({0.1f, 0.0f});  // smooth tarmac
  part(town, PrimitiveType::Cube, "Road", {0, 0.005f, 0}, {48, 0.01f, 15}, {0.36f, 0.38f, 0.44f});
  for (float z : {-9.0f, 9.0f})
    part(town, PrimitiveType::Cube, "Pavement", {0, 0.01f, z}, {48, 0.02f, 3}, {0.8f, 0.72f, 0.62f});
  for (float z : {-4.5f, -1.5f, 1.5f, 4.5f})
    for (int i = -8; i <= 8; ++i)
      part(town, PrimitiveType::Cube, "Lane Mark", {float(i) * 3.0f, 0.012f, z}, {1.4f, 0.01f, 0.15f},
           {1.0f, 1.0f, 0.95f});
  for (float z : {-7.6f, 7.6f})
    part(town, PrimitiveType::Cube, "Kerb", {0, 0.03f, z}, {48, 0.06f, 0.2f}, {0.95f, 0.95f, 0.95f});
  // Zebra stripes at the cat's crossing.
  for (int i = 0; i < 7; ++i)
    part(town, PrimitiveType::Cube, "Zebra", {-1.2f + 0.4f * float(i), 0.013f, -6.9f}, {0.22f, 0.01f, 1.0f},
         {1.0f, 1.0f, 1.0f});

  const Color walls[] = {{1.0f, 0.8f, 0.6f}, {0.7f, 0.85f, 1.0f}, {1.0f, 0.7f, 0.75f}, {0.85f, 1.0f, 0.7f},
                         {1.0f, 0.95f, 0.6f}};
  const Color roofs[] = {{0.85f, 0.3f, 0.25f}, {0.3f, 0.45f, 0.8f}, {0.6f, 0.35f, 0.7f}};
  // Walls repeat after 5 and roofs after 3, so no colour pair occurs twice in seven houses. (i *
  // 7) % 3 equals i % 3, so the last argument follows the roofs: 2.2, 2.7, 3.2, then again.
  for (int i = 0; i < 7; ++i)
    crossing::makeHouse(town, {-15.0f + float(i) * 5.0f, 0, 13.5f}, walls[i % 5], roofs[i % 3],
                        2.2f + float((i * 7) % 3) * 0.5f);
  for (int i = 0; i < 6; ++i) {
    crossing::makeTree(town, {-12.5f + float(i) * 5.0f, 0, 11.0f}, 0.8f + 0.1f * float(i % 2));
    crossing::makeTree(town, {-12.5f + float(i) * 5.0f, 0, -11.5f}, 0.7f + 0.1f * float(i % 3));
  }
}

// Makes one edge of the play area. It has to stay a trigger: cars start at |x| = 16, beyond the
// side walls, and a solid box would stop them on their way in.
void boundsWall(Object* manager, Object* joystick, Vec3 centre, Vec3 size) {
  Object* wall = Object::create("Out Of Bounds");
  wall->setPosition(centre);
  auto* box = wall->addComponent<engine::BoxCollider>();
  box->setSize(size);
  box->setIsTrigger(true);
  auto* out = wall->addComponent<OutOfBounds>();
  out->manager = manager;
  out->joystick = joystick;
}

}  // namespace

// Builds the scene in dependency order: the manager comes before the cat, treats, basket and walls
// that point to it, and the joystick before the cat. CrossGame and CarManager are attached early
// and get their fields bit by bit further down, so they cannot rely on those while being attached.
void buildMewpass() {
  placeBanner(QuorzelBannerController::myPlacement::NoBanner);
  engine::RenderSettings& look = engine::RenderSettings::get();
  look.ambientSkyColor = {0.75f, 0.82f, 0.95f, 1};
  look.ambientGroundColor = {0.5f, 0.48f, 0.4f, 1};
  look.ambientIntensity = 0.8f;

  Object* camera = Object::create("Main Camera");
  camera->setTag("MainCamera");
  auto* cam = camera->addComponent<engine::Camera>();
  cam->fieldOfView = 45.0f;
  cam->backgroundColor = {0.55f, 0.8f, 0.98f, 1};
  // The position comes first because lookAt turns the camera from where it stands. It looks down
  // at about 34 degrees from behind the near pavement, so crossing takes the cat away from the
  // viewer, towards +z.
  camera->setPosition({0.0f, 12.0f, -19.0f});
  camera->lookAt({0.0f, 0.0f, -1.0f});
  camera->addComponent<engine::AudioListener>();

  Object* sun = Object::create("Sun");
  sun->addComponent<engine::Light>()->intensity = 0.9f;
  sun->setEulerAngles({55.0f, -35.0f, 0.0f});

  buildTown(Object::create("Town"));

  // ---- the game object: rules, traffic and their sounds ----
  Object* manager = Object::create("Mewpass Game");
  auto* game = manager->addComponent<CrossGame>();
  auto* traffic = manager->addComponent<CarManager>();
  manager->addComponent<engine::AudioSource>()->playOnAwake = false;
  game->log = QuorzelLevelLogs::defaultTemplate();
  // The list has no keys, so position tells the sounds apart: pick is 0, level is 1. Their tones
  // add up to 0.17 and 0.38 seconds.
  game->gameSounds = {
      engine::AudioClip::sequence("pick", {engine::AudioClip::tone("pick a", 880, 0.07f, engine::Waveform::Triangle),
                                           engine::AudioClip::tone("pick b", 1320, 0.1f, engine::Waveform::Triangle)}),
      engine::AudioClip::sequence("level", {engine::AudioClip::tone("level a", 523, 0.1f, engine::Waveform::Square, 0.2f),
                                            engine::AudioClip::tone("level b", 659, 0.1f, engine::Waveform::Square, 0.2f),
                                            engine::AudioClip::tone("level c", 784, 0.18f, engine::Waveform::Square, 0.2f)}),
  };

  Object* joystickObject = Object::create("Joystick");
  auto* joystick = joystickObject->addComponent<engine::Joystick>();
  joystick->dynamic = true;
  joystick->keys = true;
  joystick->color = {1, 1, 1, 0.6f};
  joystick->baseTexture = crossing::roundTexture();
  joystick->thumbTexture = crossing::roundTexture();

  Object* cat = crossing::makeCat({0.0f, 0.0f, -9.0f});
  // makeCat has already attached the Mewpasser, so it is fetched, not added. The link runs both
  // ways: the cat holds the joystick, and the joystick gets the cat as a listener.
  auto* mewpasser = cat->getComponent<Mewpasser>();
  mewpasser->joystick = joystickObject;
  mewpasser->menu = manager;
  joystick->addListener(cat);

  // Twelve treats over the lanes and the far pavement, and the basket by the start.
  const Vec3 treats[] = {{-6, 0, -6}, {4, 0, -6}, {-2, 0, -3}, {7, 0, -3}, {-7, 0, 0}, {2, 0, 0},
                         {5, 0, 3},   {-4, 0, 3}, {0, 0, 6},   {-6, 0, 6}, {-3, 0, 9}, {6, 0, 9}};
  Object* treatHolder = Object::create("Treats");
  // Two treats in each of six rows; the 12 must match the array length. A treat is wired from both
  // sides: its PickPoint holds the manager, and CrossGame lists it in pickPoints.
  for (int i = 0; i < 12; ++i) {
    Object* treat = crossing::makeTreat(treatHolder, i, treats[i]);
    treat->addComponent<PickPoint>()->mainStuff = manager;
    game->pickPoints.emplace_back(treat);
  }
  Object* basket = crossing::makeBasket({2.5f, 0.0f, -9.6f});
  basket->addComponent<ReturnPoint>()->mainStuff = manager;
  game->returnPoint = basket;

  // The walls are 1 thick and centred half a unit outside the limit, so their inner faces lie at
  // |x| = 11 and |z| = 12. The side walls run on to |z| = 12.5, past those end faces, which closes
  // the corners.
  boundsWall(manager, joystickObject, {11.5f, 2, 0}, {1, 4, 25});
  boundsWall(manager, joystickObject, {-11.5f, 2, 0}, {1, 4, 25});
  boundsWall(manager, joystickObject, {0, 2, 12.5f}, {22, 4, 1});
  boundsWall(manager, joystickObject, {0, 2, -12.5f}, {22, 4, 1});

  // ---- traffic ----
  Object* lanes = Object::create("Lane Points");
  // The side alternates with the index: lane 0 starts at x = -16, lane 1 at +16, so neighbouring
  // lanes run opposite ways. The height of 0.6 puts the points above the ground's top at y = 0.
  for (int i = 0; i < 5; ++i) {
    Object* point = Object::create("Lane " + std::to_string(i), lanes);
    point->setPosition({i % 2 == 1 ? kLaneEnd : -kLaneEnd, 0.6f, kLanes[i]});
    traffic->instancePoints.emplace_back(point);
  }
  traffic->cars = {crossing::carTemplate(), crossing::vanTemplate(), crossing::taxiTemplate()};
  traffic->instancesPerObject = 4;
  traffic->minMaxCarVelocity = {4, 8};
  traffic->minMaxInstanceTime = {0.8f, 2.0f};
  traffic->minMaxBombTime = {4, 8};
  traffic->instanceHolder = Object::create("Traffic");
  for (int i = 0; i < 5; ++i) traffic->bombs.emplace_back(crossing::makeBomb(i));

  // Nothing in this function hands out a pointer to this object, so look for uses of its name
  // before changing it.
  Object* carHit = Object::create("CarHit");
  auto* sparks = carHit->addComponent<engine::ParticleSystem>();
  sparks->playOnAwake = false;
  sparks->loop = false;
  sparks->duration = 0.3f;
  sparks->rateOverTime = 0;
  // With no steady rate and no loop, one play gives a single burst of 14 sparks, gone after 0.5
  // seconds. World space leaves them where they burst if the emitter moves.
  sparks->bursts = {{0.0f, 14}};
  sparks->startLifetime = 0.5f;
  sparks->startSpeed = 4.0f;
  sparks->startSize = 0.25f;
  sparks->startColor = {1.0f, 0.9f, 0.3f, 1};
  sparks->shape = engine::ParticleShape::Sphere;
  sparks->shapeRadius = 0.3f;
  sparks->simulationSpace = engine::ParticleSpace::World;

  Object* explosion = Object::create("Explosion");
  auto* blast = explosion->addComponent<engine::ParticleSystem>();
  blast->playOnAwake = false;
  blast->loop = false;
  blast->duration = 0.5f;
  blast->rateOverTime = 0;
  // The 40 particles start at time 0 and live 0.7 seconds, longer than the system's duration of
  // 0.5, so the object has to last until then for the fade to zero alpha to finish.
  blast->bursts = {{0.0f, 40}};
  blast->startLifetime = 0.7f;
  blast->startSpeed = 6.0f;
  blast->startSize = 0.8f;
  blast->startColor = {1.0f, 0.6f, 0.15f, 1};
  blast->colorOverLifetime = true;
  blast->endColor = {0.5f, 0.5f, 0.5f, 0};
  blast->shape = engine::ParticleShape::Sphere;
  blast->shapeRadius = 0.5f;
  blast->simulationSpace = engine::ParticleSpace::World;
  auto* boom = explosion->addComponent<engine::AudioSource>();
  boom->setClip(engine::AudioClip::noise("boom", 0.5f, 0.4f));
  boom->playOnAwake = false;
  explosion->addComponent<ExplodeParticle>();

  // ---- the panel ----
  Object::create("EventSystem")->addComponent<engine::EventSystem>();
  Object* canvasObject = Object::create("Canvas");
  canvasObject->addComponent<engine::RectTransform>();
  auto* canvas = canvasObject->addComponent<engine::Canvas>();
  // Sizes and offsets below are in 1280 by 720 units. At 1920 by 1080 both ratios are 1.5, so the
  // 84 unit pause button covers 126 pixels.
  canvas->scaleMode = engine::CanvasScaleMode::ScaleWithScreenSize;
  canvas->referenceResolution = {1280, 720};
  canvas->matchWidthOrHeight = 0.5f;

  const Color ink{0.2f, 0.25f, 0.45f};
  Object* bar = uiElement(canvasObject, "Top Bar", {0.5f, 0}, {0, 12}, {620, 70});
  bar->addComponent<engine::Image>()->color = {1, 1, 1, 0.8f};
  bar->getComponent<engine::Image>()->raycastTarget = false;
  auto* coinIcon = uiElement(bar, "Coin", {0, 0.5f}, {40, 0}, {44, 44})->addComponent<engine::Image>();
  coinIcon->texture = crossing::roundTexture();
  coinIcon->color = {1.0f, 0.8f, 0.15f, 1};
  coinIcon->raycastTarget = false;
  game->totalItemsText = label(bar, "Coins", {0, 0.5f}, {140, 0}, {120, 60}, 34, ink, engine::TextAnchor::MiddleLeft);
  game->itemsRemainingText =
      label(bar, "Treats", {0.5f, 0.5f}, {0, 0}, {160, 60}, 38, {0.1f, 0.5f, 0.85f}, engine::TextAnchor::MiddleCenter);
  game->scoreText = label(bar, "Score", {1, 0.5f}, {-110, 0}, {200, 60}, 34, ink, engine::TextAnchor::MiddleRight);

  // CrossGame keeps both sprites, and its pauseButton is the Image, not the Button, so the picture
  // can be swapped without touching the click binding.
  game->pauseSprite = engine::Sprite::of(crossing::pauseTexture(), "pause");
  game->resumeSprite = engine::Sprite::of(crossing::resumeTexture(), "resume");
  Object* pauseObject = uiElement(canvasObject, "Pause", {1, 0}, {-60, 60}, {84, 84});
  auto* pauseImage = pauseObject->addComponent<engine::Image>();
  pauseImage->sprite = game->pauseSprite;
  pauseObject->addComponent<engine::Button>()->onClick.bind(game, &CrossGame::Pause);
  game->pauseButton = pauseImage;

  Object* panel = uiElement(canvasObject, "Game Over", {0.5f, 0.5f}, {0, 0}, {520, 340});
  panel->addComponent<engine::Image>()->color = {1.0f, 0.97f, 0.9f, 0.95f};
  label(panel, "Title", {0.5f, 0}, {0, 60}, {480, 70}, 48, {0.9f, 0.4f, 0.2f}, engine::TextAnchor::MiddleCenter)->text =
      "Game Over";
  roundButton(panel, "Restart", "Restart", {0, 20}, {0.3f, 0.7f, 0.35f})->onClick.bind(game, &CrossGame::Restart);
  // The trailing 0 is bound as the argument that ToMainMenu gets on a click. Main sits 80 below
  // Restart, which leaves 16 between the 64 high faces.
  roundButton(panel, "Main", "Main", {0, 100}, {0.25f, 0.5f, 0.9f})->onClick.bind(game, &CrossGame::ToMainMenu, 0);
  panel->setActive(false);
  game->gameOverPanel = panel;
}

}  // namespace scenes
