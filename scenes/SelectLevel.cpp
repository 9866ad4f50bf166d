// The level map "select level": a meadow with a winding stepping-stone path, one stage pad per
// level of the run scene's level table, the cat walking from pad to pad with the camera riding
// behind it, and on screen the selected level's number, a strip of level buttons (locked ones
// grey with a padlock), the paging and play buttons and the way back to the main menu.
#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/AnimationCurve.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/anim/NavAgent.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "launch/QuorzelLevelLogs.hpp"
#include "menus/UILevelSelection.hpp"
#include "runner/LevelSelection.hpp"
#include "runner/LevelSelectionController.hpp"
#include "scenes/BuildList.hpp"
#include "scenes/Painter.hpp"
#include "scenes/game/GameParts.hpp"

namespace scenes {
namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;
using engine::Vec3;
using P = engine::PrimitiveType;
using namespace game;

const Color kInk{0.18f, 0.2f, 0.3f, 1};
const Color kGrass{0.55f, 0.82f, 0.45f};
const Color kStone{0.93f, 0.88f, 0.76f};

// Turns the cat's figure the way it walks and swings its legs while it does.
class MapCatPose : public engine::Component {
 public:
  engine::Handle<engine::NavAgent> agent;
  CatFigure figure;

  // Reads the agent's velocity every frame and turns only the figure's model. The object that
  // carries the agent keeps its own rotation, which matters because the camera is its child.
  void update() override {
    const engine::NavAgent* a = agent.get();
    if (!a || !figure.model) return;
    const Vec3 v = a->velocity();
    const bool walking = glm::length(v) > 0.1f;
    if (walking) {
      // atan2(x, z) measures the turn from +z, and 57.29578 converts radians to degrees: a
      // velocity of (1, 0, 0) gives 90 degrees and (0, 0, 1) gives 0.
      figure.model->setLocalEulerAngles(Vec3(0, std::atan2(v.x, v.z) * 57.29578f, 0));
      phase_ += engine::Time::deltaTime() * 10;
    }
    // The legs drop straight to 0 when the cat stops. The phase is kept, so the next walk goes on
    // from the same point of the swing.
    const float swing = walking ? std::sin(phase_) * 30.0f : 0.0f;
    // Legs 0 and 3 swing together and legs 1 and 2 go the opposite way, by at most 30 degrees.
    for (int i = 0; i < 4; ++i) figure.legs[i]->setLocalEulerAngles(Vec3((i == 0 || i == 3) ? swing : -swing, 0, 0));
  }

 private:
  float phase_ = 0;
};

// Where stage k lies on the winding path.
Vec3 stagePlace(int k) { return Vec3(std::sin(float(k) * 0.9f) * 4.5f, 0, float(k) * 5.0f); }

struct MapPictures {
  std::shared_ptr<engine::Texture> open, locked, padlock;
};
const MapPictures& mapPictures() {
  // Painted once, on the first call, and kept for the rest of the program, because the sprites of
  // the level buttons are made from raw pointers to these textures.
  static const MapPictures p = [] {
    MapPictures m;
    Painter open(64, 64, {1, 1, 1, 0});
    open.disc(32, 32, 30, {1, 1, 1, 1});
    // The coloured disc is smaller and sits 4 pixels higher than the white one. It covers rows 2
    // to 54 of 2 to 62, which leaves a white rim that is thickest at the bottom.
    open.disc(32, 28, 26, {0.98f, 0.62f, 0.22f, 1});
    m.open = open.texture("LevelButton");
    Painter locked(64, 64, {1, 1, 1, 0});
    locked.disc(32, 32, 30, {1, 1, 1, 1});
    locked.disc(32, 28, 26, {0.6f, 0.62f, 0.66f, 1});
    m.locked = locked.texture("LevelButtonLocked");
    Painter lock(32, 32, {1, 1, 1, 0});
    // The shackle is drawn before the body, so that the body, starting at row 14, covers the
    // shackle's lower ends at row 15. The keyhole comes last, on top of both.
    lock.line(11, 15, 11, 8, 3, {0.3f, 0.3f, 0.35f, 1});
    lock.line(21, 15, 21, 8, 3, {0.3f, 0.3f, 0.35f, 1});
    lock.line(11, 7, 21, 7, 3, {0.3f, 0.3f, 0.35f, 1});
    lock.roundRect(6, 14, 26, 29, 3, {1, 0.82f, 0.15f, 1});
    lock.disc(16, 21, 2.5f, {0.3f, 0.3f, 0.35f, 1});
    m.padlock = lock.texture("Padlock");
    return m;
  }();
  return p;
}

// Two states switched by the "speed" parameter, which has to be set from outside. Both conditions
// are strict, so a speed of exactly 0.1 keeps the current state.
std::shared_ptr<const engine::AnimatorController> walkOrIdle() {
  auto bob = std::make_shared<engine::AnimationClip>("Bob");
  // The clip finds its target by the name "Figure", the name buildSelectLevel gives the cat's
  // figure; renaming one without the other loses the bob. It lifts the figure by 0.12 at 0.2
  // seconds and sets it down at 0.4.
  bob->setCurve("Figure", engine::ClipProperty::LocalPosition, 1,
                engine::AnimationCurve({{0, 0}, {0.2f, 0.12f}, {0.4f, 0}}));
  auto c = std::make_shared<engine::AnimatorController>();
  c->addParameter({"speed", engine::AnimatorParameterType::Float});
  c->addState({.name = "Idle", .length = 1, .loop = true});
  c->addState({.name = "Walk", .loop = true, .clip = bob});
  c->addTransition({.from = "Idle", .to = "Walk", .conditions = {{"speed", engine::ConditionMode::Greater, 0.1f}}});
  c->addTransition({.from = "Walk", .to = "Idle", .conditions = {{"speed", engine::ConditionMode::Less, 0.1f}}});
  return c;
}

// Lays out everything that depends on the number of levels: ground, stage points, stones and
// trees. Only the stage points go under the given parent, in level order, because that parent is
// later handed to the map controller as its list of stops.
void buildMeadow(Object* stages) {
  // The ground ends 20 past the last pad. With sixty levels that pad lies at z 295 and far is 315;
  // the centre and length below then make the ground run from z -10 to z 315.
  const float far = stagePlace(kLevelCount - 1).z + 20;
  part(nullptr, "Meadow", P::Plane, Vec3(0, 0, far / 2 - 5), Vec3(36, 1, far + 10), kGrass);
  for (int k = 0; k < kLevelCount; ++k) {
    Object* point = Object::create("Stage " + std::to_string(k + 1), stages);
    point->setPosition(stagePlace(k));
    part(point, "Pad", P::Cylinder, Vec3(0, 0.05f, 0), Vec3(2.2f, 0.05f, 2.2f), {0.98f, 0.62f, 0.22f});
    if (k + 1 < kLevelCount)
      for (int s = 1; s < 4; ++s) {
        // Gives 0.25, 0.5 and 0.75, three stones on the straight line between two pads. The ends
        // are left out because the pads are there, and the last level has no stones after it.
        const float t = float(s) / 4;
        const Vec3 at = glm::mix(stagePlace(k), stagePlace(k + 1), t);
        part(nullptr, "Stone", P::Cylinder, at + Vec3(0, 0.03f, 0), Vec3(0.9f, 0.03f, 0.9f), kStone);
      }
  }
  // Trees stand every 3.5 along z, left and right in turn. Their distance from the middle cycles
  // through 9, 11 and 13, which keeps the trunks off the path, since that swings no further than
  // 4.5 to either side.
  for (int i = 0; float(i) * 3.5f < far; ++i) {
    const float side = i % 2 == 0 ? -1.0f : 1.0f;
    const Vec3 at(side * (9 + float(i % 3) * 2), 0, float(i) * 3.5f);
    part(nullptr, "Trunk", P::Cylinder, at + Vec3(0, 0.8f, 0), Vec3(0.3f, 0.8f, 0.3f), {0.55f, 0.36f, 0.2f});
    part(nullptr, "Crown", P::Sphere, at + Vec3(0, 2.3f, 0), Vec3(2, 2, 2), {0.25f, 0.6f, 0.3f});
  }
}

}  // namespace

void buildSelectLevel() {
  resetLook();
  placeBanner(QuorzelBannerController::myPlacement::Bottom);
  buildSoundAndWallet();
  Object* sun = Object::create("Directional Light");
  sun->addComponent<engine::Light>();
  sun->setEulerAngles({50.0f, -30.0f, 0.0f});

  Object* stages = Object::create("StagePoints");
  buildMeadow(stages);

  // The cat, with the camera riding behind and above it.
  Object* cat = Object::create("MapCat");
  // The cat starts on the first pad; from here on the controller gets hold of it through the agent
  // and the animator.
  cat->setPosition(stagePlace(0));
  auto* agent = cat->addComponent<engine::NavAgent>();
  agent->speed = 6;
  // The agent must not turn the cat's object, or the camera below it would swing round at every
  // bend. MapCatPose turns the figure instead.
  agent->updateRotation = false;
  auto* catAnim = cat->addComponent<engine::Animator>();
  catAnim->setController(walkOrIdle());
  auto* pose = cat->addComponent<MapCatPose>();
  pose->agent = agent;
  pose->figure = catFigure(cat, "Figure");
  Object* camera = Object::create("Main Camera", cat);
  camera->setTag("MainCamera");
  auto* lens = camera->addComponent<engine::Camera>();
  lens->backgroundColor = {0.7f, 0.86f, 1, 1};
  lens->clearFlags = engine::CameraClearFlags::SolidColor;
  camera->setLocalPosition(Vec3(0, 7, -9));
  // Aims only after the camera has its place, because the direction is worked out from there. It
  // looks at a point 4 ahead of the cat, so more of the coming path than of the path behind is in
  // view.
  camera->lookAt(cat->position() + Vec3(0, 0.5f, 4));

  auto* map = Object::create("LevelSelectionController")->addComponent<LevelSelectionController>();
  map->stagePoints = stages;
  map->cat = agent;
  map->catAnim = catAnim;
  map->log = QuorzelLevelLogs::defaultTemplate();

  ui::ensureEventSystem();
  Object* canvas = ui::canvas("Map Canvas", 10);
  auto* screen = canvas->addComponent<UILevelSelection>();
  const Color blue{0.35f, 0.6f, 0.95f, 1}, green{0.35f, 0.75f, 0.45f, 1};
  Object* banner = ui::panel(canvas, "Banner", {0.5f, 1}, {0, -20}, {420, 90}, {1, 0.97f, 0.9f, 0.95f});
  map->levelNumber = ui::label(banner, "levelNumber", {0.5f, 0.5f}, {0, 0}, {400, 80}, "Level 1", 54, kInk);
  ui::button(canvas, "Back", {0, 1}, {30, -30}, {160, 70}, "Back", blue)->onClick.bind(screen, &UILevelSelection::LoadMainMenue);
  ui::button(canvas, "PreviousStage", {0.5f, 0}, {-260, 40}, {150, 90}, "<", blue)
      ->onClick.bind(map, &LevelSelectionController::PreviousStage);
  ui::button(canvas, "ResumeGame", {0.5f, 0}, {0, 40}, {300, 100}, "Play!", green)
      ->onClick.bind(map, &LevelSelectionController::ResumeGame);
  ui::button(canvas, "NextStage", {0.5f, 0}, {260, 40}, {150, 90}, ">", blue)
      ->onClick.bind(map, &LevelSelectionController::NextStage);

  // The level buttons: filled in while their strip is hidden, so that each works out its state
  // from its own level when the strip shows.
  const MapPictures& pics = mapPictures();
  // Sixty stages in rows of twelve, read like a book from the top left.
  constexpr int kPerRow = 12;
  constexpr float kStep = 70;
  // Division rounded up, so a part-filled row still gets its height: 60 levels give 71 / 12 = 5
  // rows, 61 would give 72 / 12 = 6.
  const int rows = (kLevelCount + kPerRow - 1) / kPerRow;
  Object* strip = ui::panel(canvas, "Levels", {0.5f, 1}, {0, -130}, {kPerRow * kStep + 20, float(rows) * kStep + 10},
                            {1, 1, 1, 0.35f});
  strip->setActive(false);
  for (int k = 0; k < kLevelCount; ++k) {
    const std::string name = std::to_string(k + 1);
    // The remainder picks the column and the whole quotient the row. Level index 13 is column 1 of
    // row 1 and lands at x 84, y -80.
    const Vec2 at{14 + float(k % kPerRow) * kStep, -10 - float(k / kPerRow) * kStep};
    engine::Button* b = ui::button(strip, name.c_str(), {0, 1}, at, {60, 60}, name, Color::white());
    auto* image = b->obj().getComponent<engine::Image>();
    // Every button starts with the open picture; LevelSelection receives the grey one and the
    // padlock further down, for a level that is locked.
    image->sprite = engine::Sprite::of(pics.open.get());
    Object* lock = ui::panel(&b->obj(), "Lock", {1, 0}, {6, -6}, {28, 28}, Color::white());
    lock->getComponent<engine::Image>()->sprite = engine::Sprite::of(pics.padlock.get());
    auto* level = b->obj().addComponent<LevelSelection>();
    // Counted from 0, while the button's name and text count from 1: the button "1" carries level
    // 0.
    level->LevelNo = k;
    level->lockedSprite = engine::Sprite::of(pics.locked.get());
    level->Lock = lock;
    level->img = image;
    level->levelController = map;
    b->onClick.bind(level, &LevelSelection::StartGame);
  }
  strip->setActive(true);
}

}  // namespace scenes
