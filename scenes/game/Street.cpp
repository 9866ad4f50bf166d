// The street of city 0: blocks 50 long along +z ("BP" at z 0, "FP" at z 50), a road 12 wide
// with four lanes, pavements, pastel houses with windows, trees and lamps; the obstacles the
// blocks' points place; the pickups; and the track builder's data.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/AnimationCurve.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "launch/QuorzelLevelLogs.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/anim/Animation.hpp"
#include "engine/anim/AnimationClip.hpp"
#include "runner/AtlesCHanges.hpp"
#include "runner/AutoRotate.hpp"
#include "runner/CoinSetRotationDelay.hpp"
#include "runner/DependenceScript.hpp"
#include "runner/EndAnimationEvents.hpp"
#include "runner/GroupItemPoint.hpp"
#include "runner/GroupPoint.hpp"
#include "runner/Items.hpp"
#include "runner/LevelManager.hpp"
#include "engine/platform/Prefs.hpp"
#include "runner/MagnetMovement.hpp"
#include "runner/WinTrigger.hpp"
#include "scenes/game/GameParts.hpp"

namespace scenes::game {
namespace {

using engine::Color;
using engine::Object;
using engine::Template;
using engine::Vec3;
using P = engine::PrimitiveType;

// Builds city 0's street out of Templates, whose lambdas hold the building steps, so calling
// barrier() or streetBlock() only prepares a recipe. The block kinds meet in block(): it lays the
// ground, turns the point list into GroupPoint objects that carry obstacle recipes, turns the item
// lanes into GroupItemPoint objects, and then runs the block's own extras. The end of the run is
// built by homeStretch, where the finish line and the home share one Animator for the door.
// fillTrack hands the LevelManager its stages, levels, road looks and special pickups.
const Color kHouseColours[] = {{1.0f, 0.80f, 0.80f}, {0.80f, 0.90f, 1.0f}, {1.0f, 0.95f, 0.70f},
                               {0.80f, 1.0f, 0.85f}, {0.93f, 0.82f, 1.0f}, {1.0f, 0.87f, 0.72f}};
const Color kPavement{0.86f, 0.84f, 0.80f};
const Color kRoof{0.80f, 0.36f, 0.30f};
const Color kTrunk{0.55f, 0.38f, 0.22f};
const Color kLeaves{0.45f, 0.78f, 0.38f};
const Color kMetal{0.35f, 0.38f, 0.42f};
const Color kGold{1.0f, 0.82f, 0.15f};

}  // namespace

// Adds one more box on every call, placed in the object's own space. It sets neither tag nor
// layer: obstacleRoot adds those for obstacles, while trigger zones call this alone.
engine::BoxCollider* solid(Object* o, Vec3 center, Vec3 size, bool trigger) {
  auto* c = o->addComponent<engine::BoxCollider>();
  c->setCenter(center);
  c->setSize(size);
  c->setIsTrigger(trigger);
  return c;
}

// ---- obstacles: the collider on the root (the sweep's layer), the look in children ----

Object* obstacleRoot(Object& o, const char* tag, Vec3 center, Vec3 size) {
  o.setTag(tag);
  o.setLayer(kObstacleLayer);
  solid(&o, center, size);
  return &o;
}

namespace {

Template barrier() {
  return {"Barrier", [](Object& o) {
            obstacleRoot(o, "Obstacles", Vec3(0, 0.6f, 0), Vec3(2.6f, 1.2f, 0.4f));
            // Stripes stand at x -0.9, 0 and 0.9, each 0.85 wide, so the outer edges reach 1.325,
            // close to the box's 1.3. The i % 2 test paints the middle one white and the outer two
            // red.
            for (int i = 0; i < 3; ++i)
              part(&o, "Stripe", P::Cube, Vec3(-0.9f + 0.9f * i, 0.85f, 0), Vec3(0.85f, 0.4f, 0.3f),
                   i % 2 ? Color{1, 1, 1} : Color{0.95f, 0.3f, 0.25f});
            for (float x : {-1.1f, 1.1f}) part(&o, "Leg", P::Cube, Vec3(x, 0.35f, 0), Vec3(0.2f, 0.7f, 0.3f), kMetal);
          }};
}

// A bar from 1.0 to 1.4 above the road on posts outside the lane: slide under it or jump it.
Template lowBar() {
  return {"LowBar", [](Object& o) {
            obstacleRoot(o, "Obstacles", Vec3(0, 1.2f, 0), Vec3(2.8f, 0.4f, 0.3f));
            part(&o, "Bar", P::Cube, Vec3(0, 1.2f, 0), Vec3(2.8f, 0.4f, 0.3f), {1.0f, 0.6f, 0.15f});
            for (float x : {-1.45f, 1.45f}) part(&o, "Post", P::Cube, Vec3(x, 0.7f, 0), Vec3(0.12f, 1.4f, 0.12f), kMetal);
          }};
}

// ---- pickups ----

Object* pickup(Object* parent, const char* name, enumItemType type, Vec3 at, float radius) {
  // Makes the still part of a pickup: tag, trigger ball and type. The caller adds the look as a
  // child, and a coin's value and sound as well.
  Object* o = Object::create(name, parent);
  o->setLocalPosition(at);
  o->setTag("Items");
  auto* s = o->addComponent<engine::SphereCollider>();
  s->setRadius(radius);
  s->setIsTrigger(true);
  auto* item = o->addComponent<Items>();
  item->ItemsType = type;
  return o;
}

// A coin's turn: once round a second, played by its MagnetMovement after its delay.
std::shared_ptr<const engine::AnimationClip> coinSpin() {
  // The static is built on the first call and shared from then on, so a row of six coins needs one
  // clip and not six. It is const because a change would show on every coin.
  static const auto clip = [] {
    auto c = std::make_shared<engine::AnimationClip>("CoinSpin", engine::WrapMode::Loop);
    // The last key is 360 and not 0: both are the same pose, so the loop restarts without a jump
    // and the turn keeps its direction.
    c->setKeys("", engine::ClipProperty::LocalEulerAngles, {{0, {0, 0, 0}}, {0.5f, {0, 180, 0}}, {1, {0, 360, 0}}});
    return c;
  }();
  return clip;
}

// The turning look of a pickup: the pickup's own object, with its trigger, stays still, so
// the physics has nothing to follow while a coin spins.
AutoRotate* spinner(Object* pickup) { return Object::create("Spin", pickup)->addComponent<AutoRotate>(); }

Template coinRow() {
  return {"CoinRow", [](Object& o) {
            auto* row = o.addComponent<CoinSetRotationDelay>();
            for (int i = 0; i < 6; ++i) {
              // Coins lie 2 apart from the row's own origin, at z 0, 2, 4, 6, 8 and 10, so a row
              // reaches 10 ahead of where it is placed.
              Object* coin = pickup(&o, "Coin", enumItemType::Coin, Vec3(0, 1.0f, 2.0f * i), 0.6f);
              Items* item = coin->getComponent<Items>();
              item->Coins = 1;
              item->clip = sounds().coin;
              Object* spin = Object::create("Spin", coin);
              auto* clip = spin->addComponent<engine::Animation>();
              clip->clip = coinSpin();
              // The start is left to MagnetMovement, which gets this object as Child and a delay
              // from 0 to 0.4 seconds below. Playing by itself, the clip would ignore that delay.
              clip->playAutomatically = false;
              // The cylinder is squashed to a thin disc and tipped a quarter turn about x, so its
              // flat faces look along the street. The turn sits on the face because the clip
              // writes the angles of its parent, Spin.
              part(spin, "Face", P::Cylinder, Vec3(0, 0, 0), Vec3(0.8f, 0.06f, 0.8f), kGold)
                  ->setLocalEulerAngles(Vec3(90, 0, 0));
              auto* magnet = coin->addComponent<MagnetMovement>();
              magnet->Child = spin;
              magnet->delay = 0.08f * float(i);  // the row's coins turn one after another
              row->Coins.push_back(coin);
            }
          }};
}

Template special(const char* name, enumItemType type, Color colour, P shape) {
  // Type, colour and shape are captured by value, since the lambda runs long after this call has
  // returned.
  return {name, [=](Object& o) {
            Object* p = pickup(&o, "Pickup", type, Vec3(0, 1.1f, 0), 0.7f);
            Object* spin = spinner(p)->object();
            part(spin, "Look", shape, Vec3(0, 0, 0), Vec3(0.8f, 0.8f, 0.8f), colour);
            // The ribbon is 0.85 wide and high against the box's 0.8, so it stands out by 0.025 on
            // each side and is not hidden inside the cube.
            if (type == enumItemType::Gift)
              part(spin, "Ribbon", P::Cube, Vec3(0, 0, 0), Vec3(0.85f, 0.85f, 0.2f), {1, 0.9f, 0.3f});
          }};
}

// ---- blocks ----

using PointSpec = StreetPoint;

// A house of `width` along the street at x `side` (its near wall at |x| 9), facing the road.
void house(Object* block, float side, float z, float width, Color colour) {
  const float sign = side < 0 ? -1.0f : 1.0f;
  // The height follows from z alone, so a rebuilt block looks the same. For z 8.5, 8.5 * 0.37 is
  // 3.145, the remainder by 2 is 1.145 and the house is 6.145 high; for z from 0 up it stays
  // between 5 and 7.
  const float depth = 6, height = 5 + std::fmod(z * 0.37f, 2.0f);
  Object* h = Object::create("House", block);
  // The centre lies at 9 + 3 = 12 from the middle of the street, so the walls run from 9 to 15 and
  // start where the pavement ends.
  h->setLocalPosition(Vec3(sign * (9 + depth / 2), 0, z));
  part(h, "Walls", P::Cube, Vec3(0, kRoadTop + height / 2, 0), Vec3(depth, height, width), colour);
  part(h, "Roof", P::Cube, Vec3(0, kRoadTop + height + 0.25f, 0), Vec3(depth + 0.4f, 0.5f, width + 0.4f), kRoof);
  // Windows go on the wall facing the road, at -sign * 3 from the house's centre. For a width of
  // 14 they sit 3.5 to either side, in rows 1.8 and 3.6 above the road.
  for (float wz : {-width / 4, width / 4})
    for (float wy : {1.8f, 3.6f})
      part(h, "Window", P::Cube, Vec3(-sign * depth / 2, kRoadTop + wy, wz), Vec3(0.08f, 1.1f, 1.1f), Color::white(),
           pictures().window);
}

void tree(Object* block, float x, float z) {
  Object* t = Object::create("Tree", block);
  t->setLocalPosition(Vec3(x, kRoadTop, z));
  part(t, "Trunk", P::Cylinder, Vec3(0, 0.8f, 0), Vec3(0.3f, 0.8f, 0.3f), kTrunk);
  // The crown's top is at 2.2 + 0.9 = 3.1 above the road. birds() sets its birds at 3.15, so a
  // change of size here has to be carried over there.
  part(t, "Crown", P::Sphere, Vec3(0, 2.2f, 0), Vec3(1.8f, 1.8f, 1.8f), kLeaves);
}

void lamp(Object* block, float x, float z) {
  Object* l = Object::create("Lamp", block);
  l->setLocalPosition(Vec3(x, kRoadTop, z));
  part(l, "Pole", P::Cylinder, Vec3(0, 1.6f, 0), Vec3(0.15f, 1.6f, 0.15f), kMetal);
  part(l, "Light", P::Sphere, Vec3(0, 3.3f, 0), Vec3(0.45f, 0.45f, 0.45f), {1, 0.96f, 0.75f});
}

// The ground every block shares: back and front points, the road (its top at kRoadTop, on
// the street layer) with its changing look, the pavements and the houses.
void ground(Object& b, int look, int city = 0) {
  Object::create("BP", &b);
  Object::create("FP", &b)->setLocalPosition(Vec3(0, 0, kBlockLength));
  // The cube is 1 thick and its centre is 0.5 below kRoadTop, which puts its upper face exactly at
  // kRoadTop, the height where points and props are placed.
  Object* road = part(&b, "Road", P::Cube, Vec3(0, kRoadTop - 0.5f, kBlockLength / 2), Vec3(12, 1, kBlockLength),
                      Color::white(), pictures().road[city == 0 ? 0 : city == 1 ? 1 : 2]);
  road->setLayer(kStreetLayer);
  road->addComponent<engine::BoxCollider>();
  road->addComponent<AtlesCHanges>();
  for (float sign : {-1.0f, 1.0f}) {
    // The pavement covers x 6 to 9 on its side, right beside the road's edge at 6. Its centre is
    // 0.1 higher than the road's, which gives a kerb of 0.1.
    Object* walk = part(&b, "Pavement", P::Cube, Vec3(sign * 7.5f, kRoadTop - 0.4f, kBlockLength / 2),
                        Vec3(3, 1, kBlockLength), city == 0 ? kPavement : cityPavement(city));
    walk->setLayer(kStreetLayer);
    walk->addComponent<engine::BoxCollider>();
    for (int i = 0; i < 3; ++i) {
      // The right side is one step ahead of the left, so facing houses differ: look 0 gives 0, 1,
      // 2 on the left and 1, 2, 3 on the right. City 0 wraps the index at its six colours, so look
      // 2 starts again at colour 0; cityHouse gets the index unwrapped.
      const int index = look * 3 + i + (sign > 0 ? 1 : 0);
      if (city == 0)
        house(&b, sign, 8.5f + 16.5f * i, 14, kHouseColours[index % 6]);
      else
        cityHouse(&b, city, sign, 8.5f + 16.5f * i, 14, index);
    }
  }
}

}  // namespace

Template block(const char* name, int look, std::vector<PointSpec> points, std::vector<float> itemLanes,
               bool fixed, std::function<void(Object&)> extra, int city) {
  // The lambda keeps its own copies of the points, lanes and extras, so the recipe can be run many
  // times after the caller's lists are gone. Extras run last, on a block that already has its
  // ground and points.
  return {name, [=](Object& b) {
            ground(b, look, city);
            for (const PointSpec& s : points) {
              // The test looks at the distance from the middle only, so a point on the pavement,
              // such as the cow's at -7.4, stays in the fixed street too.
              if (fixed && std::fabs(s.lane) < 3) continue;  // the fixed street keeps the middle lanes clear
              Object* o = Object::create("GroupPoint", &b);
              o->setLocalPosition(Vec3(s.lane, kRoadTop, s.z));
              auto* g = o->addComponent<GroupPoint>();
              // A fixed point uses the head of its list, so the order of the obstacles in the
              // block tables matters and the list must not be empty. Otherwise the whole list goes
              // to the GroupPoint as its choice.
              g->Obsticals = fixed ? std::vector<Template>{s.obstacles.front()} : s.obstacles;
              g->SpawnObjectAllways = fixed;
            }
            // Item points stand at z 6, 22 and 38. A fourth lane would land at 54, past the
            // block's 50 and inside the next one.
            float z = 6;
            for (float lane : itemLanes) {
              Object* o = Object::create("GroupItemPoint", &b);
              o->setLocalPosition(Vec3(lane, kRoadTop, z));
              o->addComponent<GroupItemPoint>();
              z += 16;
            }
            // Calling an empty std::function throws, so a block without extras may pass none.
            if (extra) extra(b);
          }};
}

namespace {

// The four endless blocks; `fixed` gives level 0's version: each point places its first
// obstacle, always, and the first obstacles stand in the outer lanes only.
Template streetBlock(bool fixed) {
  // The entries are x, z and the obstacles to choose from. In the fixed version the points in the
  // two middle lanes are dropped, which leaves the red and the blue car.
  return block("Street", 0, {{kLanes[0], 14, {car("CarRed", {0.92f, 0.3f, 0.3f}), barrier(), ball()}},
                             {kLanes[3], 30, {car("CarBlue", {0.3f, 0.55f, 0.95f}), bus(), trashCan()}},
                             {kLanes[1], 44, {trashCan(), barrier(), lowBar(), manhole(false), chicken()}},
                             {kLanes[2], 24, {manhole(true), ball(), roadBlock()}}},
               {kLanes[1], kLanes[2], kLanes[1]}, fixed,
               [](Object& b) {
                 for (float sign : {-1.0f, 1.0f}) {
                   tree(&b, sign * 7.2f, 10);
                   // The birds further down are set at x 7.2, z 35, on the right-hand tree of this
                   // pair, so the two places have to move together.
                   tree(&b, sign * 7.2f, 35);
                   lamp(&b, sign * 6.4f, 22);
                   roadsideProp(&b, sign * 6.6f, 28);
                 }
                 ramp(&b, kLanes[0], 6);  // the red car waits before it
                 birds(&b, 7.2f, 35);
               });
}

Template crossingBlock(bool fixed) {
  std::vector<PointSpec> points = {{kLanes[3], 12, {barrier(), car("CarYellow", {1.0f, 0.8f, 0.25f})}},
                                   {kLanes[0], 26, {lowBar(), trashCan(), chicken()}},
                                   {kLanes[2], 40, {car("CarGreen", {0.4f, 0.8f, 0.45f}), barrier(), bus()}},
                                   {kLanes[1], 40, {trashCan(), manhole(true)}}};
  // At x 8 this point would pass the fixed street's check for the middle lanes, so it has to be
  // kept out here for level 0.
  if (!fixed) points.push_back({8.0f, 31, {crossingVan()}});  // from the pavement, across every lane
  return block("Crossing", 1, points,
               {kLanes[2], kLanes[1]}, fixed, [](Object& b) {
                 // Zebra stripes across the road.
                 for (int i = 0; i < 6; ++i)
                   part(&b, "Zebra", P::Cube, Vec3(-5 + 2.0f * i, kRoadTop + 0.01f, 20), Vec3(1.1f, 0.02f, 3),
                        Color::white());
                 lamp(&b, -6.4f, 18);
                 lamp(&b, 6.4f, 22);
                 // The zone and the zebra stripes share z 20 and are both 3 deep, so moving one
                 // means moving the other.
                 stopZone(&b, 20);  // the traffic waits for good at the zebra
               });
}

Template marketBlock(bool fixed) {
  return block("Market", 2, {{kLanes[0], 16, {trashCan(), barrier(), ball()}},
                             {kLanes[3], 32, {trashCan(), car("CarRed", {0.92f, 0.3f, 0.3f})}},
                             {kLanes[2], 20, {manhole(false), roadBlock(), chicken()}},
                             {-7.4f, 30, {cow()}}},
               {kLanes[1], kLanes[2], kLanes[2]}, fixed, [](Object& b) {
                 // Striped stalls on both pavements.
                 const Color awning[] = {{1.0f, 0.5f, 0.5f}, {0.5f, 0.75f, 1.0f}, {1.0f, 0.85f, 0.4f}};
                 for (float sign : {-1.0f, 1.0f})
                   for (int i = 0; i < 3; ++i) {
                     // Stalls stand at z 8, 24 and 40. The cow at 30 on the left and the roadside
                     // prop at 16 on the right fit in the gaps between them.
                     const float z = 8 + 16.0f * i;
                     part(&b, "Stall", P::Cube, Vec3(sign * 7.5f, kRoadTop + 0.5f, z), Vec3(1.6f, 1, 3), kTrunk);
                     part(&b, "Awning", P::Cube, Vec3(sign * 7.5f, kRoadTop + 2.1f, z), Vec3(2, 0.15f, 3.4f),
                          awning[i]);
                   }
                 parkedCar(&b, kLanes[3], 46);
                 ramp(&b, kLanes[0], 40);
                 roadsideProp(&b, 6.6f, 16);
               });
}

Template roadworksBlock(bool fixed) {
  // After the roadworks comes a quiet street.
  return block("Roadworks", 1, {{kLanes[0], 12, {barrier(), lowBar()}},
                                {kLanes[3], 12, {barrier()}},
                                {kLanes[2], 28, {lowBar(), barrier()}},
                                {kLanes[1], 42, {barrier(), trashCan()}}},
               {kLanes[1], kLanes[2]}, fixed, [fixed](Object& b) {
                 // The same flag is passed on, so the street that follows a fixed roadworks block
                 // is the fixed one as well.
                 b.addComponent<DependenceScript>()->Dependence = {streetBlock(fixed)};
                 // Cones stand at z 6, 18, 30 and 42, just beyond the road's edge at 6, so they
                 // mark the side without taking up a lane.
                 for (int i = 0; i < 4; ++i)
                   part(&b, "Cone", P::Cylinder, Vec3(6.2f, kRoadTop + 0.35f, 6 + 12.0f * i), Vec3(0.4f, 0.35f, 0.4f),
                        {1.0f, 0.55f, 0.1f});
               });
}

clsItemsManagement row(enumItemType type, Template item, int percent, int startAt = -1, int max = -1,
                       int minDistance = -1) {
  // Only these six fields are filled; the others keep the defaults of the type. A limit the caller
  // leaves out goes in as -1.
  clsItemsManagement r;
  r.ItemType = type;
  r.Item = std::move(item);
  r.SpawnPercentage = percent;
  r.StartAt = startAt;
  r.Max = max;
  r.MinDistance = minDistance;
  return r;
}

}  // namespace

// ---- what the other cities' streets share with this one ----
void groundOf(Object& b, int look, int city) { ground(b, look, city); }
Template streetBarrier() { return barrier(); }
Template streetLowBar() { return lowBar(); }
void streetTree(Object* block, float x, float z) { tree(block, x, z); }
void streetLamp(Object* block, float x, float z) { lamp(block, x, z); }
Template streetCoins() { return coinRow(); }
Template streetSpecial(const char* name, enumItemType type, Color colour, P shape) {
  return special(name, type, colour, shape);
}
clsItemsManagement itemRow(enumItemType type, Template item, int percent, int startAt, int max, int minDistance) {
  return row(type, std::move(item), percent, startAt, max, minDistance);
}
Template streetBlockOf(int kind, bool fixed) {
  using MakeBlock = Template (*)(bool);
  const MakeBlock kinds[] = {streetBlock, crossingBlock, marketBlock, roadworksBlock};
  // The remainder lets callers count on past the four kinds: 5 gives 1, the crossing. The kind
  // must not be negative, because % keeps the sign and -1 would index before the table.
  return kinds[kind % 4](fixed);
}

Template startBlock() {
  return {"StartBlock", [](Object& b) {
            ground(b, 0);
            // This needs the finished ground, so it follows ground(). The start has no GroupPoint,
            // so no obstacle is placed where the run begins.
            dressForCity(b);
            for (float sign : {-1.0f, 1.0f}) {
              tree(&b, sign * 7.2f, 20);
              lamp(&b, sign * 6.4f, 40);
            }
            fountain(&b, -7.5f, 30);
            birds(&b, 7.2f, 20);
          }};
}

Template emptyBlock() {
  return {"EmptyBlock", [](Object& b) {
            ground(b, 2);
            dressForCity(b);
            tree(&b, -7.2f, 25);
            tree(&b, 7.2f, 25);
          }};
}

std::vector<clsBlockProperties> endlessBlocks() {
  return {{0, 0, streetBlock(false)}, {0, 0, crossingBlock(false)}, {0, 0, marketBlock(false)},
          {0, 0, roadworksBlock(false)}};
}

// The home at the street's end: its door opens for the cat and closes behind it; then the
// camera goes to the camera point and a cat pops up over the roof.
engine::Animator* homeAtTheEnd(Object& b) {
  Object* home = Object::create("Home", &b);
  home->setLocalPosition(Vec3(0, kRoadTop, 42));
  part(home, "Walls", P::Cube, Vec3(0, 3, 2), Vec3(10, 6, 4), {1.0f, 0.78f, 0.55f});
  part(home, "Roof", P::Cube, Vec3(0, 6.3f, 2), Vec3(10.6f, 0.6f, 4.6f), kRoof);
  part(home, "Doorway", P::Cube, Vec3(0, 1.25f, -0.02f), Vec3(1.7f, 2.5f, 0.06f), {0.25f, 0.16f, 0.12f});
  Object* hinge = Object::create("DoorHinge", home);
  // The hinge sits at the door's left edge and the door hangs 0.8 to its right, half its width of
  // 1.6. Turning the hinge therefore swings the door about its edge and not about its middle.
  hinge->setLocalPosition(Vec3(-0.8f, 0, -0.1f));
  part(hinge, "Door", P::Cube, Vec3(0.8f, 1.2f, 0), Vec3(1.6f, 2.4f, 0.1f), {0.55f, 0.32f, 0.2f});
  part(hinge, "Knob", P::Sphere, Vec3(1.35f, 1.15f, -0.08f), Vec3(0.15f, 0.15f, 0.1f), kGold);
  for (float x : {-3.2f, 3.2f})
    part(home, "Window", P::Cube, Vec3(x, 3, -0.05f), Vec3(1.4f, 1.4f, 0.08f), Color::white(), pictures().window);

  // Opening and closing swing the door on its hinge; the end of the closing reports it.
  const auto swing = [](const char* name, float from, float to) {
    auto clip = std::make_shared<engine::AnimationClip>(name);
    // The curve drives component 1, the y angle, of the child named "DoorHinge" over 0.6 seconds.
    // The name must match the object made above, or the clip finds nothing to turn.
    clip->setCurve("DoorHinge", engine::ClipProperty::LocalEulerAngles, 1, engine::AnimationCurve::linear(0, from, 0.6f, to));
    return clip;
  };
  auto closing = swing("Closing", -110, 0);
  // The event lies on the last key, when the angle has come back to 0, so the report comes with
  // the door shut.
  closing->addEvent(0.6f, "DoorClosed");
  auto c = std::make_shared<engine::AnimatorController>();
  c->addParameter({"Open", engine::AnimatorParameterType::Trigger});
  c->addParameter({"Close", engine::AnimatorParameterType::Trigger});
  c->addState({.name = "Closed", .length = 1, .loop = true});
  c->addState({.name = "Opening", .clip = swing("Opening", 0, -110)});
  c->addState({.name = "Opened", .length = 1, .loop = true});
  c->addState({.name = "Closing", .clip = closing});
  // The four states form a ring. The resting ones, Closed and Opened, wait for a trigger, and the
  // moving ones go on by exit time, so the door swings once per trigger.
  c->addTransition({.from = "Closed", .to = "Opening", .conditions = {{"Open"}}});
  c->addTransition({.from = "Opening", .to = "Opened", .hasExitTime = true});
  c->addTransition({.from = "Opened", .to = "Closing", .conditions = {{"Close"}}});
  c->addTransition({.from = "Closing", .to = "Closed", .hasExitTime = true});
  auto* anm = home->addComponent<engine::Animator>();
  anm->setController(c);

  // The cat is home once it reaches the doorstep.
  solid(home, Vec3(0, 1, -1.2f), Vec3(3, 2, 1), true);
  // The trigger box is on this same object and spans z 40.3 to 41.3 in the block, just before the
  // door. The component gets the door's Animator, the hidden cat and the camera point here.
  auto* end = home->addComponent<EndAnimationEvents>();
  end->House = anm;
  end->log = QuorzelLevelLogs::defaultTemplate();
  Object* chimney = Object::create("CatSpot", home);
  chimney->setLocalPosition(Vec3(0, 4.1f, 1.2f));  // the cat comes up through the roof
  Object* cat = Object::create("HomeCat", chimney);
  cat->setLocalEulerAngles(Vec3(0, 180, 0));
  catFigure(cat, "Figure").model->setLocalScale(Vec3(1.6f, 1.6f, 1.6f));
  cat->setActive(false);
  end->Cat = cat;
  Object* view = Object::create("CamerMOvePoint", &b);
  // The point hangs on the block and not on the home, so it is measured from the block's start: 15
  // before the front wall at z 42 and above its roof line of 6.
  view->setLocalPosition(Vec3(0, 6.5f, 27));
  end->CamerMOvePoint = view;
  return anm;
}

void homeStretch(Object& b, int city) {
  ground(b, 0, city);
  // The home comes first because WinTrigger needs its Animator. EndAnimationEvents holds the same
  // one as House, so the finish line and the doorstep act on one door.
  engine::Animator* anm = homeAtTheEnd(b);
  Object* goTo = Object::create("GoToPoint", &b);
  // z 40.6 lies inside the doorstep trigger, which spans 40.3 to 41.3. A point short of 40.3 could
  // leave the cat standing before the trigger.
  goTo->setLocalPosition(Vec3(0, kSnapHeight, 40.6f));

  Object* line = Object::create("WinTrigger", &b);
  line->setTag("WinTrigger");
  line->setLocalPosition(Vec3(0, kRoadTop + 1.5f, 20));
  // The box is as wide as the road and 3 high from its surface, so a cat in any of the lanes runs
  // into it.
  solid(line, Vec3(0, 0, 0), Vec3(12, 3, 1), true);
  auto* win = line->addComponent<WinTrigger>();
  win->GoToPoint = goTo;
  win->Anm = anm;
  part(&b, "FinishLine", P::Cube, Vec3(0, kRoadTop + 0.01f, 20), Vec3(12, 0.02f, 1), {1, 1, 1});
}

Template endBlock() {
  return {"EndBlock", [](Object& b) {
            homeStretch(b, 0);
            for (float x : {-6.3f, 6.3f}) part(&b, "Flag", P::Cube, Vec3(x, kRoadTop + 1.5f, 20), Vec3(0.2f, 3, 0.2f), kGold);
          }};
}

void fillTrack(LevelManager& track) {
  fillStages(track);
  fillLevels(track);

  // The road looks of the city the run is in (all of them in the mixed city).
  track.BlockMaterials.clear();
  // The city is read once, while the track is filled, so a later change of CityID shows only after
  // another call. The list was emptied first, or a second call would add to the old looks.
  for (const auto& look : cityRoads(engine::prefs().getInt("CityID", 0))) track.BlockMaterials.push_back({{look}});
  track.GiftBox = special("GiftBox", enumItemType::Gift, {0.95f, 0.35f, 0.55f}, P::Cube);
  track.Potion = special("Potion", enumItemType::Potion, {0.55f, 0.4f, 0.95f}, P::Capsule);
  track.Robot = special("Robot", enumItemType::Robots, {0.7f, 0.75f, 0.8f}, P::Cube);
}

}  // namespace scenes::game
