#pragma once
// The parts of the run scene "Game", city 0: the look (shared materials and painted
// pictures), the sounds, the street's blocks with their obstacles and pickups, the track
// data, and the cat with its dog and cameras. Everything is made of primitives in code.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/AnimationCurve.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Primitives.hpp"
#include "engine/render/Texture.hpp"
#include "runner/clsAudio.hpp"
#include "runner/clsBlockProperties.hpp"
#include "runner/enumItemType.hpp"

class LevelManager;
namespace engine {
class BoxCollider;
}
class BlockList;
class MyCharacter;
class SmoothFollow;
class SmoothFollow2;
class GUIScript;
class Wheel;
class WheelGIfts;
class CountDownWheel;
namespace engine {
class Text;
class Button;
}  // namespace engine

namespace scenes::game {

constexpr int kStreetLayer = 8;    // road and pavements: outside the forward sweep
constexpr int kObstacleLayer = 9;  // what the forward sweep meets
constexpr float kRoadTop = 0.6f;
constexpr float kSnapHeight = 1.67933f;  // the runner's height standing on the road
constexpr float kBlockLength = 50;
constexpr float kLanes[4] = {-4.5f, -1.5f, 1.5f, 4.5f};
constexpr int kLevelCount = 10;  // levels of the level table, one stage each on the level map

// ---- look ----
// Forgets the shared materials and pictures of an earlier build (a new scene, a new app).
void resetLook();
// One shared material per colour (and picture).
std::shared_ptr<engine::Material> material(engine::Color colour, const std::shared_ptr<engine::Texture>& picture = {});
// A primitive under `parent` at a local place and scale, painted with the shared material.
engine::Object* part(engine::Object* parent, const char* name, engine::PrimitiveType type, engine::Vec3 at,
                     engine::Vec3 scale, engine::Color colour, const std::shared_ptr<engine::Texture>& picture = {});

struct Pictures {
  std::shared_ptr<engine::Texture> road[3];  // dashed lanes, three looks
  std::shared_ptr<engine::Texture> window;
};
const Pictures& pictures();

// ---- sounds ----
struct Sounds {
  clsAudio coin, jump, slide, lane, hit, bark, trashCan, crash, die, jingle;
};
const Sounds& sounds();

// ---- street ----
// A box collider on `o` (a trigger when asked).
engine::BoxCollider* solid(engine::Object* o, engine::Vec3 center, engine::Vec3 size, bool trigger = false);
// An obstacle's root: its tag, the forward sweep's layer and its collider.
engine::Object* obstacleRoot(engine::Object& o, const char* tag, engine::Vec3 center, engine::Vec3 size);
engine::Template startBlock();
engine::Template emptyBlock();
// The four endless blocks of city 0: street, crossing, market, roadworks.
std::vector<clsBlockProperties> endlessBlocks();
// The block that closes a level: the win trigger across the road and the house at its end.
engine::Template endBlock();
// Speed and item stages, the ten levels, the road looks and the specials of the builder.
void fillTrack(LevelManager& track);

// ---- traffic and props (Traffic.cpp) ----
engine::Template car(const char* name, engine::Color paint);  // waits, then drives at the cat
engine::Template bus();
engine::Template crossingVan();  // drives across the street, from the right pavement
engine::Template ball();
engine::Template chicken();
engine::Template cow();
engine::Template trashCan();
engine::Template manhole(bool randomize);
engine::Template roadBlock();
void parkedCar(engine::Object* block, float x, float z);
void ramp(engine::Object* block, float x, float z);
void stopZone(engine::Object* block, float z);
void roadsideProp(engine::Object* block, float x, float z);
void fountain(engine::Object* block, float x, float z);
void birds(engine::Object* block, float x, float z);
void clouds();  // scene roots over the start
const clsAudio& streetMusic();

// ---- the cat, its dog and cameras ----
struct Cat {
  MyCharacter* runner = nullptr;
  engine::Object* dog = nullptr;
  engine::Object* mainCamera = nullptr;
  engine::Object* fpsCamera = nullptr;
  engine::Object* busStop = nullptr;  // part of the intro
};
Cat buildCat();
// The cat's figure of primitives (feet at its origin, facing +z) under `parent`.
struct CatFigure {
  engine::Object* model = nullptr;
  engine::Object* legs[4] = {};
  engine::Object* tail = nullptr;
};
CatFigure catFigure(engine::Object* parent, const char* name);

// ---- the level-start cutscene (part of the intro) ----
engine::Object* buildCutscene();
// A clip that moves one axis (0 x, 1 y, 2 z) of a property of the object at `path` (""
// for the animated object itself) through (time, value) keys.
std::shared_ptr<engine::AnimationClip> axisClip(const char* name, const char* path, engine::ClipProperty property,
                                                int axis, std::vector<engine::Keyframe> keys);
// The cat's body under `root`; with a runner its legs and tail move as it runs.
engine::Object* catModel(engine::Object* root, MyCharacter* runner);

// ---- screens ----
struct Screens {
  GUIScript* gui = nullptr;
  engine::Object* canvas = nullptr;  // the heads-up display, hidden during the intro
  engine::Object* reviewRoot = nullptr;
  engine::Object* giftRoot = nullptr;
  engine::Object* wheelRoot = nullptr;
  engine::Object* gameOverRoot = nullptr;
  engine::Object* gameWin = nullptr;    // "GameOverWin"
  engine::Object* introSign = nullptr;  // the intro's canvas with the get-ready sign
  engine::Object* playMode = nullptr;   // the play-mode panel of endless runs
};
// The display and the screens, linked to the runner.
Screens buildScreens(MyCharacter& runner);
// The display's lives, power-up buttons, vehicle icon, pause screen and countdown.
void buildHud(engine::Object* hud, GUIScript& gui);
// The runner's power-up rig: bubble, magnet, plane, karts, vehicles, shoes, sparkles, markers.
void buildPowerUpRig(MyCharacter& runner);
// Kart n of the catalogue under `mount`, hidden (the runner's karts and the garage's models).
engine::Object* kartModel(engine::Object* mount, int n);
// The pickups of the power-ups and of lives, as the item tables place them.
engine::Template powerUpPickup(enumItemType type);

// The gift screen under its root, whose way on is the wheel's root.
void buildGiftScreen(engine::Object* giftRoot, engine::Object* wheelRoot);
// The prize wheel under a screen root: the wheel's own part (its 3D stage, hints, spin button),
// the counters and the prize display; in the run with the countdown on "txtTime".
struct PrizeWheel {
  engine::Object* wheelPart = nullptr;
  engine::Object* stage = nullptr;
  engine::Object* counters = nullptr;
  Wheel* wheel = nullptr;
  WheelGIfts* display = nullptr;
  CountDownWheel* countdown = nullptr;
};
PrizeWheel buildPrizeWheel(engine::Object* screenRoot, bool inRun);

// Small retained-UI helpers: placed at `anchor` of the parent with the pivot there too, read
// bottom-up (anchor (0.5, 1) is the middle of the top edge; positive y goes up).
namespace ui {
engine::Object* canvas(const char* name, int sortOrder);
void ensureEventSystem();
engine::Object* panel(engine::Object* parent, const char* name, engine::Vec2 anchor, engine::Vec2 at, engine::Vec2 size,
                      engine::Color colour);
engine::Text* label(engine::Object* parent, const char* name, engine::Vec2 anchor, engine::Vec2 at, engine::Vec2 size,
                    std::string text, int fontSize, engine::Color colour);
engine::Button* button(engine::Object* parent, const char* name, engine::Vec2 anchor, engine::Vec2 at,
                       engine::Vec2 size, std::string text, engine::Color colour);
}  // namespace ui

}  // namespace scenes::game
