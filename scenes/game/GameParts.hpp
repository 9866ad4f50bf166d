#pragma once
// The parts of the run scene "Game", city 0: the look (shared materials and painted
// pictures), the sounds, the street's blocks with their obstacles and pickups, the track
// data, and the cat with its dog and cameras. Everything is made of primitives in code.
#include <functional>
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
#include "runner/clsItemsManagement.hpp"
#include "runner/enumItemType.hpp"

class LevelManager;
class WorldFactoryForward;
class ActivateIntro;
namespace engine {
class Animator;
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
constexpr int kLevelCount = 60;  // levels of each city's level table, one stage each on the level map

// ---- look ----
// Forgets the shared materials and pictures of an earlier build (a new scene, a new app).
void resetLook();
// One shared material per colour (and picture).
std::shared_ptr<engine::Material> material(engine::Color colour, const std::shared_ptr<engine::Texture>& picture = {});
// A primitive under `parent` at a local place and scale, painted with the shared material.
engine::Object* part(engine::Object* parent, const char* name, engine::PrimitiveType type, engine::Vec3 at,
                     engine::Vec3 scale, engine::Color colour, const std::shared_ptr<engine::Texture>& picture = {});

struct Pictures {
  // Dashed lanes: three looks of the default city, then two of the China city and two of the
  // Italy city.
  std::shared_ptr<engine::Texture> road[7];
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

// ---- blocks of every city (Street.cpp, Cities.cpp) ----
constexpr int kTunnelLayer = 10;  // tunnel roofs and mouths: what the flying camera's ray meets
struct StreetPoint {
  float lane;  // x
  float z;
  std::vector<engine::Template> obstacles;
};
// A block 50 long of `city`'s street: its ground (road, pavements, houses of the city), the
// obstacle points and the item points; `fixed` keeps the middle lanes clear and places each
// point's first obstacle always (the first level).
engine::Template block(const char* name, int look, std::vector<StreetPoint> points, std::vector<float> itemLanes,
                       bool fixed, std::function<void(engine::Object&)> extra = {}, int city = 0);
void groundOf(engine::Object& b, int look, int city);
// City 0's endless blocks by kind (0 street, 1 crossing, 2 market, 3 roadworks).
engine::Template streetBlockOf(int kind, bool fixed);
engine::Template streetBarrier();
engine::Template streetLowBar();
void streetTree(engine::Object* block, float x, float z);
void streetLamp(engine::Object* block, float x, float z);
engine::Template streetCoins();
engine::Template streetSpecial(const char* name, enumItemType type, engine::Color colour, engine::PrimitiveType shape);
clsItemsManagement itemRow(enumItemType type, engine::Template item, int percent, int startAt = -1, int max = -1,
                           int minDistance = -1);
engine::Animator* homeAtTheEnd(engine::Object& b);
// The last stretch of a level in `city`: the ground, the win line across the road and the home.
void homeStretch(engine::Object& b, int city);

// A one-shot burst of sparks on `o` that removes its object once every spark has died
// (Tolvarine_CFX_AutoDestructShuriken).
void oneShotSparks(engine::Object& o, engine::Color colour, int count, float lifetime);

// ---- the cities (Cities.cpp): 0 default, 1 China, 2 Italy ----
constexpr int kCityCount = 3;
engine::Color cityPavement(int city);
// SwitchTown on a block every city shares: lanterns in the China city, cypresses and columns
// in the Italy city, bunting in the mixed city, benches everywhere but the default city.
void dressForCity(engine::Object& b);
// A house of the China or Italy city along the street (as the default city's house()).
void cityHouse(engine::Object* block, int city, float side, float z, float width, int index);
// Every endless block of every city, each entry with its CityID: at least six per city, a
// tunnel entry followed by its exit, one block that is never pooled; each city's tunnel exit
// carries SwitchGroup (a mixed run may change city there).
std::vector<clsBlockProperties> cityEndlessBlocks();
// A city's level blocks by kind (0 .. cityBlockKinds() - 1), `fixed` for the first level.
int cityBlockKinds(int city);
engine::Template cityLevelBlock(int city, int kind, bool fixed);
engine::Template cityStartBlock(int city);
engine::Template cityEndBlock(int city);
// The Italy city's evening: a sunset sky, rain following the player and lightning now and
// then (the sun flares, the sky flashes white).
void buildRainyEvening(engine::Object& player, engine::Object& sun);
// The China and Italy cities' intro objects under `intro`, handed to its ActivateIntro.
void buildCityIntros(engine::Object* intro, ActivateIntro& chooser);
// Single props of the cities under `block` at (x, z) on the pavement.
void cityLantern(engine::Object* block, float x, float z);
void cityCypress(engine::Object* block, float x, float z);
void cityColumn(engine::Object* block, float x, float z);
// The menu's backdrop: a street of the three cities' pieces under "WorldFactory", streaming
// past `traveller` (which gets the MoveForward).
WorldFactoryForward* buildMenuBackdrop(engine::Object& traveller);
// The road looks of a city (-1: every city's).
std::vector<std::shared_ptr<engine::Texture>> cityRoads(int city);

// ---- the level table and the endless stages (Levels.cpp) ----
// Endless: speed stages (cities 1 and 2 start on their own start block) and item stages, with
// power-ups commoner the farther the run goes, the last holding. Levels: kLevelCount per city.
void fillStages(LevelManager& track);
void fillLevels(LevelManager& track);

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
// The catalogue's karts: how many there are, and kart n under `mount`, hidden, its wheels on
// the runner's ground (1 below the mount).
int kartModelCount();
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
