// The streets of the three cities. The default city (bright houses, trees and lamps) has its
// blocks in Street.cpp; here are the China city (pagoda houses, red lanterns, arched gates, a
// fire bowl) and the Italy city (terracotta houses, cypresses, columns, a bell tower), every
// city's tunnel pair and quiet park, and the start and end blocks of cities 1 and 2. The start
// and empty blocks carry SwitchTown, so one block dresses itself for the city of the run.
#include <cmath>
#include <memory>
#include <vector>

#include "engine/anim/Animation.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/render/Shader.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "runner/ActivateIntro.hpp"
#include "runner/DependenceScript.hpp"
#include "runner/LightningStrike.hpp"
#include "runner/UpdateRainPosition.hpp"
#include "runner/DontPoolThis.hpp"
#include "runner/SwitchGroup.hpp"
#include "runner/SwitchTown.hpp"
#include "runner/Tolvarine_CFX_AutoDestructShuriken.hpp"
#include "runner/TunnelPushDown.hpp"
#include "runner/fire_wiggle.hpp"
#include "scenes/game/GameParts.hpp"

namespace scenes::game {
namespace {

using engine::Color;
using engine::Object;
using engine::Template;
using engine::Vec3;
using P = engine::PrimitiveType;

// ---- palettes ----
const Color kChinaWalls[] = {{1.0f, 0.88f, 0.80f}, {1.0f, 0.95f, 0.82f}, {0.98f, 0.82f, 0.80f},
                             {0.90f, 0.96f, 0.88f}, {1.0f, 0.90f, 0.70f}, {0.95f, 0.86f, 0.95f}};
const Color kChinaRed{0.86f, 0.26f, 0.22f};
const Color kChinaTeal{0.30f, 0.66f, 0.58f};
const Color kChinaGold{1.0f, 0.80f, 0.25f};
// Both wall tables need six entries, because cityHouse picks a colour with index % 6. A shorter
// table would be read past its end, and extra colours would never be used.
const Color kItalyWalls[] = {{0.96f, 0.70f, 0.52f}, {1.0f, 0.88f, 0.66f}, {0.98f, 0.78f, 0.60f},
                             {0.98f, 0.93f, 0.78f}, {0.94f, 0.66f, 0.55f}, {1.0f, 0.84f, 0.72f}};
const Color kTerracotta{0.78f, 0.38f, 0.24f};
const Color kShutter{0.35f, 0.62f, 0.45f};
const Color kCypress{0.22f, 0.50f, 0.32f};
const Color kMarble{0.97f, 0.95f, 0.90f};
const Color kBrick{0.86f, 0.52f, 0.38f};
const Color kTrunk{0.55f, 0.38f, 0.22f};


// ---- the China city's props ----

void lantern(Object* block, float x, float z) {
  // The pole, arm and lamp are children of one object placed at (x, kRoadTop, z), so their own
  // heights count up from the road surface. The same pattern holds for the other props that create
  // a root object.
  Object* l = Object::create("Lantern", block);
  l->setLocalPosition(Vec3(x, kRoadTop, z));
  part(l, "Pole", P::Cylinder, Vec3(0, 1.5f, 0), Vec3(0.14f, 1.5f, 0.14f), {0.45f, 0.2f, 0.16f});
  // For x = -6.5 the arm is +0.6, which puts the lamp at x = -5.9; for x = 6.5 it is -0.6 and the
  // lamp lands at 5.9. The sign of x alone decides the side, so x has to be measured from the
  // middle of the road.
  const float arm = x < 0 ? 0.6f : -0.6f;  // hangs over the road side
  // The cube is centred halfway along the arm and made 0.1 longer than it, so it runs from -0.05
  // to 0.65 and overlaps the pole. The size needs fabs because arm is negative on the right side.
  part(l, "Arm", P::Cube, Vec3(arm / 2, 2.95f, 0), Vec3(std::fabs(arm) + 0.1f, 0.1f, 0.1f), {0.45f, 0.2f, 0.16f});
  part(l, "Glow", P::Sphere, Vec3(arm, 2.4f, 0), Vec3(0.6f, 0.75f, 0.6f), kChinaRed);
  part(l, "Cap", P::Cylinder, Vec3(arm, 2.8f, 0), Vec3(0.3f, 0.05f, 0.3f), kChinaGold);
  part(l, "Tassel", P::Cylinder, Vec3(arm, 1.95f, 0), Vec3(0.06f, 0.12f, 0.06f), kChinaGold);
}

// An arched gate over the pavement at x (two red posts, a beam and a teal roof).
void gate(Object* block, float x, float z) {
  Object* g = Object::create("Gate", block);
  g->setLocalPosition(Vec3(x, kRoadTop, z));
  // The posts are set apart along z, not x, so the gate runs lengthwise beside the road: with z =
  // 25 they stand at 23.4 and 26.6, under a beam that reaches from 23 to 27.
  for (float dz : {-1.6f, 1.6f}) part(g, "Post", P::Cylinder, Vec3(0, 2, dz), Vec3(0.35f, 2, 0.35f), kChinaRed);
  part(g, "Beam", P::Cube, Vec3(0, 3.6f, 0), Vec3(0.4f, 0.35f, 4.0f), kChinaRed);
  part(g, "Plaque", P::Cube, Vec3(0, 3.1f, 0), Vec3(0.45f, 0.5f, 1.2f), kChinaGold);
  part(g, "Roof", P::Cube, Vec3(0, 4.05f, 0), Vec3(1.2f, 0.25f, 4.8f), kChinaTeal);
  part(g, "Ridge", P::Cube, Vec3(0, 4.25f, 0), Vec3(0.4f, 0.15f, 5.0f), kChinaGold);
}

// A many-roofed tower behind the houses.
void pagoda(Object* block, float x, float z, int floors) {
  Object* t = Object::create("Pagoda", block);
  t->setLocalPosition(Vec3(x, kRoadTop, z));
  float y = 0;
  for (int i = 0; i < floors; ++i) {
    // Each floor is 0.7 narrower than the one below: 5.0, 4.3, 3.6, 2.9 for four floors. The width
    // would turn negative from the ninth floor on, so floors must stay at 8 or less.
    const float w = 5.0f - 0.7f * float(i);
    part(t, "Floor", P::Cube, Vec3(0, y + 1.2f, 0), Vec3(w, 2.4f, w), i % 2 ? Color{1, 0.93f, 0.85f} : Color{1, 0.88f, 0.8f});
    part(t, "Eave", P::Cube, Vec3(0, y + 2.55f, 0), Vec3(w + 1.6f, 0.3f, w + 1.6f), i % 2 ? kChinaTeal : kChinaRed);
    // A floor is 2.4 high and its eave fills the next 0.3, so 2.7 sets the next floor exactly on
    // the eave. After four floors y is 10.8, which is where the spire starts.
    y += 2.7f;
  }
  part(t, "Spire", P::Cylinder, Vec3(0, y + 0.8f, 0), Vec3(0.2f, 0.8f, 0.2f), kChinaGold);
  part(t, "Pearl", P::Sphere, Vec3(0, y + 1.7f, 0), Vec3(0.5f, 0.5f, 0.5f), kChinaGold);
}

// A stone bowl with a flickering fire.
void fireBowl(Object* block, float x, float z) {
  Object* f = Object::create("FireBowl", block);
  f->setLocalPosition(Vec3(x, kRoadTop, z));
  part(f, "Stand", P::Cylinder, Vec3(0, 0.5f, 0), Vec3(0.3f, 0.5f, 0.3f), {0.5f, 0.48f, 0.46f});
  part(f, "Bowl", P::Cylinder, Vec3(0, 1.1f, 0), Vec3(1.1f, 0.15f, 1.1f), {0.62f, 0.6f, 0.57f});
  Object* flame = Object::create("Fire", f);
  flame->setLocalPosition(Vec3(0, 1.25f, 0));
  flame->setLocalEulerAngles(Vec3(-90, 0, 0));  // the cone points up
  auto* ps = flame->addComponent<engine::ParticleSystem>();
  ps->startLifetime = 0.7f;
  ps->startSpeed = 1.6f;
  ps->startSize = 0.45f;
  // At 24 particles a second living 0.7 seconds, about 17 are alive at once, well under the cap of
  // 40. Raising the rate or the lifetime needs the cap checked too, or the flame will thin out.
  ps->rateOverTime = 24;
  ps->shapeAngle = 12;
  ps->shapeRadius = 0.3f;
  ps->maxParticles = 40;
  ps->startColor = {1, 0.72f, 0.2f, 1};
  ps->colorOverLifetime = true;
  // The end colour has alpha 0, so with colorOverLifetime on each spark fades from yellow to a
  // clear red instead of vanishing at full strength.
  ps->endColor = {1, 0.3f, 0.1f, 0};
  ps->endSizeScale = 0.3f;
  flame->addComponent<fire_wiggle>();
}

// ---- the Italy city's props ----

void cypress(Object* block, float x, float z) {
  Object* c = Object::create("Cypress", block);
  c->setLocalPosition(Vec3(x, kRoadTop, z));
  part(c, "Trunk", P::Cylinder, Vec3(0, 0.5f, 0), Vec3(0.25f, 0.5f, 0.25f), kTrunk);
  // The crown starts below the top of the trunk, so the two overlap and no gap shows between them.
  part(c, "Crown", P::Capsule, Vec3(0, 2.6f, 0), Vec3(0.9f, 2.0f, 0.9f), kCypress);
}

// The three parts are stacked by hand: the base ends at 0.3, the shaft runs from 0.3 to 3.5 (a
// cylinder's y scale counts as half its height) and the capital starts just under 3.5. Changing
// one height means moving the parts above it.
void column(Object* block, float x, float z) {
  Object* c = Object::create("Column", block);
  c->setLocalPosition(Vec3(x, kRoadTop, z));
  part(c, "Base", P::Cube, Vec3(0, 0.15f, 0), Vec3(0.9f, 0.3f, 0.9f), kMarble);
  part(c, "Shaft", P::Cylinder, Vec3(0, 1.9f, 0), Vec3(0.55f, 1.6f, 0.55f), kMarble);
  part(c, "Capital", P::Cube, Vec3(0, 3.6f, 0), Vec3(0.95f, 0.25f, 0.95f), kMarble);
}

// A brick bell tower with open arches, a golden bell and a pointed roof.
void bellTower(Object* block, float x, float z) {
  Object* t = Object::create("BellTower", block);
  t->setLocalPosition(Vec3(x, kRoadTop, z));
  part(t, "Tower", P::Cube, Vec3(0, 6, 0), Vec3(4, 12, 4), kBrick);
  for (float y : {3.0f, 6.5f}) part(t, "Band", P::Cube, Vec3(0, y, 0), Vec3(4.2f, 0.25f, 4.2f), kMarble);
  part(t, "Belfry", P::Cube, Vec3(0, 13.5f, 0), Vec3(4, 3, 4), kMarble);
  // Two dark boxes cross inside the belfry. Each is 4.05 long against the belfry's 4, so its ends
  // stand 0.025 proud of the walls and read as openings on all four sides; at equal length the
  // faces would coincide and flicker.
  part(t, "Arch", P::Cube, Vec3(0, 13.4f, 0), Vec3(4.05f, 2.0f, 1.6f), {0.3f, 0.25f, 0.25f});
  part(t, "Arch", P::Cube, Vec3(0, 13.4f, 0), Vec3(1.6f, 2.0f, 4.05f), {0.3f, 0.25f, 0.25f});
  part(t, "Bell", P::Sphere, Vec3(0, 13.3f, 0), Vec3(1.0f, 1.1f, 1.0f), kChinaGold);
  Object* roof = part(t, "Roof", P::Cube, Vec3(0, 16.0f, 0), Vec3(2.9f, 2.9f, 2.9f), kTerracotta);
  roof->setLocalEulerAngles(Vec3(45, 45, 0));  // a diamond: the top corner points up
  // The clock goes on the wall that faces the road: a tower at x = -22 gets it at +2.02, just
  // outside the wall at +2. The quarter turn about z points the disc's axis along x, so its flat
  // side faces the road.
  part(t, "Clock", P::Cylinder, Vec3(x < 0 ? 2.02f : -2.02f, 9.5f, 0), Vec3(1.6f, 0.05f, 1.6f), Color::white())
      ->setLocalEulerAngles(Vec3(0, 0, 90));
}

// Unlike the other props this one has no root object: both parts hang directly on the block, so x,
// z and kRoadTop are added to each part instead of being set once.
void planter(Object* block, float x, float z, Color flowers) {
  part(block, "Planter", P::Cube, Vec3(x, kRoadTop + 0.35f, z), Vec3(1.2f, 0.7f, 1.2f), kTerracotta);
  part(block, "Flowers", P::Sphere, Vec3(x, kRoadTop + 0.9f, z), Vec3(1.1f, 0.6f, 1.1f), flowers);
}

// ---- every city's tunnel and park ----

// A tunnel over the road: side walls, a roof with a "Tunnel" front (the flying camera lowers
// before it) and a "TunnelExt" mouth where it ends; the roof pushes a flying cat down.
void tunnel(Object& b, int city, float from, float to, bool exitHere) {
  // City 1 and city 2 have their own colours and any other number gets the pale blue pair, so this
  // function accepts every city value, unlike the name tables further down.
  const Color wall = city == 1 ? kChinaRed : city == 2 ? kBrick : Color{0.72f, 0.78f, 0.9f};
  const Color top = city == 1 ? kChinaTeal : city == 2 ? kTerracotta : Color{0.55f, 0.7f, 0.9f};
  const float len = to - from, mid = (from + to) / 2;
  for (float sign : {-1.0f, 1.0f})
    part(&b, "TunnelWall", P::Cube, Vec3(sign * 6.4f, kRoadTop + 3, mid), Vec3(0.8f, 6, len), wall);
  // The walls reach from kRoadTop to 6 above it and the roof starts right there, 0.8 thick. Its
  // width of 13.6 matches the outer faces of the walls at 6.8 on either side. The light stripes at
  // 5.95 hang just under its lower face.
  Object* roof = part(&b, "TunnelRoof", P::Cube, Vec3(0, kRoadTop + 6.4f, mid), Vec3(13.6f, 0.8f, len), top);
  roof->setLayer(kTunnelLayer);
  roof->addComponent<engine::BoxCollider>();
  roof->addComponent<TunnelPushDown>();
  // Stripes of light along the ceiling.
  for (float z = from + 4; z < to - 2; z += 8)
    part(&b, "TunnelLight", P::Cube, Vec3(0, kRoadTop + 5.95f, z), Vec3(4, 0.08f, 0.6f), {1, 0.97f, 0.8f});
  // A tunnel that starts at the very beginning of its block continues the one in the block before,
  // so it gets no front and no portal. The exit passes from = 0 and skips this; the entry passes
  // 26 and gets both.
  if (from > 0.5f) {
    Object* front = Object::create("TunnelFront", &b);
    front->setTag("Tunnel");
    front->setLayer(kTunnelLayer);
    front->setLocalPosition(Vec3(0, kRoadTop + 5, from));
    // The 12 wide box fills the gap between the inner faces of the walls, which lie at x = -6 and
    // 6. Moving the walls means resizing this box and the one at the mouth.
    solid(front, Vec3(0, 0, 0), Vec3(12, 4, 0.4f), true);
    part(&b, "Portal", P::Cube, Vec3(0, kRoadTop + 7.2f, from), Vec3(14.4f, 1.2f, 1.0f), wall);
  }
  if (exitHere) {
    Object* mouth = Object::create("TunnelMouth", &b);
    mouth->setTag("TunnelExt");
    mouth->setLayer(kTunnelLayer);
    mouth->setLocalPosition(Vec3(0, kRoadTop + 3, to));
    solid(mouth, Vec3(0, 0, 0), Vec3(12, 6, 0.4f), true);
    part(&b, "Portal", P::Cube, Vec3(0, kRoadTop + 7.2f, to), Vec3(14.4f, 1.2f, 1.0f), wall);
  }
}

// ---- city blocks ----

Template chinaLanterns(bool fixed) {
  // The lambda dresses the block when the template is built, not here. It captures nothing, so it
  // can be kept and run for any number of blocks.
  return block("China Lanterns", 0,
               {{kLanes[0], 14, {car("CarRedC", {0.92f, 0.35f, 0.3f}), streetBarrier(), ball()}},
                {kLanes[3], 30, {trashCan(), car("CarJade", {0.35f, 0.75f, 0.6f}), bus()}},
                {kLanes[2], 44, {streetLowBar(), trashCan(), streetBarrier(), chicken()}},
                {kLanes[1], 24, {manhole(true), ball()}}},
               {kLanes[1], kLanes[2], kLanes[1]}, fixed,
               [](Object& b) {
                 // Eight lanterns stand in pairs 13 apart. The mirrored x also flips each arm, so
                 // both rows hang over the road.
                 for (float sign : {-1.0f, 1.0f})
                   for (float z : {6.0f, 19.0f, 32.0f, 45.0f}) lantern(&b, sign * 6.5f, z);
               },
               1);
}

Template chinaGate(bool fixed) {
  return block("China Gate", 1,
               {{kLanes[3], 12, {streetBarrier(), car("CarGold", {1.0f, 0.78f, 0.3f})}},
                {kLanes[0], 28, {streetLowBar(), trashCan(), chicken()}},
                {kLanes[1], 40, {trashCan(), streetBarrier(), roadBlock()}}},
               {kLanes[2], kLanes[1]}, fixed,
               [](Object& b) {
                 // One gate stands in the middle of each pavement, with lanterns 15 before and
                 // after it, far enough from the gate's own length of about 5.
                 for (float sign : {-1.0f, 1.0f}) {
                   gate(&b, sign * 7.5f, 25);
                   lantern(&b, sign * 6.5f, 10);
                   lantern(&b, sign * 6.5f, 40);
                 }
               },
               1);
}

Template chinaPagodas(bool fixed) {
  return block("China Pagodas", 2,
               {{kLanes[0], 16, {trashCan(), streetBarrier(), ball()}},
                {kLanes[3], 32, {car("CarPlum", {0.8f, 0.5f, 0.85f}), trashCan()}},
                {kLanes[2], 22, {streetLowBar(), streetBarrier(), manhole(false)}},
                {-7.4f, 40, {cow()}}},
               {kLanes[1], kLanes[2], kLanes[2]}, fixed,
               [](Object& b) {
                 // The pagodas stand behind the row of houses, which cityHouse places from 9 to 15
                 // off the middle. The lowest eave of the left one is 6.6 wide and so begins 20.7
                 // out, clear of the house walls.
                 pagoda(&b, -24, 25, 4);
                 pagoda(&b, 26, 10, 3);
                 fireBowl(&b, 7.6f, 25);
                 lantern(&b, -6.5f, 12);
                 lantern(&b, -6.5f, 38);
                 birds(&b, 7.2f, 38);
               },
               1);
}

Template italyPiazza(bool fixed) {
  return block("Italy Piazza", 0,
               {{kLanes[0], 14, {car("CarLemon", {1.0f, 0.9f, 0.35f}), streetBarrier(), ball()}},
                {kLanes[3], 30, {car("CarSky", {0.45f, 0.7f, 1.0f}), bus(), trashCan()}},
                {kLanes[1], 44, {trashCan(), streetLowBar(), chicken()}}},
               {kLanes[1], kLanes[2], kLanes[1]}, fixed,
               [](Object& b) {
                 for (float sign : {-1.0f, 1.0f})
                   for (float z : {8.0f, 20.0f, 32.0f, 44.0f}) column(&b, sign * 7.6f, z);
                 // The fountain shares the right pavement with the columns and stands between
                 // those at z = 20 and 32; a change to the column spacing has to leave it this
                 // gap.
                 fountain(&b, 7.5f, 26);
                 ramp(&b, kLanes[0], 6);
               },
               2);
}

Template italyCypress(bool fixed) {
  return block("Italy Cypress", 1,
               {{kLanes[3], 12, {streetBarrier(), car("CarCherry", {0.95f, 0.4f, 0.45f})}},
                {kLanes[0], 26, {streetLowBar(), trashCan(), manhole(true)}},
                {kLanes[2], 40, {trashCan(), streetBarrier(), roadBlock()}}},
               {kLanes[2], kLanes[1]}, fixed,
               [](Object& b) {
                 for (float sign : {-1.0f, 1.0f})
                   for (float z : {5.0f, 17.0f, 29.0f, 41.0f}) cypress(&b, sign * 7.4f, z);
                 // The planters take the gaps between cypresses: z = 23 lies midway between 17 and
                 // 29, and 35 midway between 29 and 41.
                 planter(&b, -7.5f, 23, {1, 0.55f, 0.65f});
                 planter(&b, 7.5f, 35, {0.75f, 0.6f, 1});
               },
               2);
}

Template italyBellTower(bool fixed) {
  return block("Italy Bell Tower", 2,
               {{kLanes[0], 16, {trashCan(), streetBarrier(), chicken()}},
                {kLanes[3], 32, {car("CarMint", {0.5f, 0.9f, 0.7f}), trashCan()}},
                {kLanes[1], 24, {streetLowBar(), streetBarrier(), ball()}},
                {7.4f, 44, {cow()}}},
               {kLanes[1], kLanes[2], kLanes[2]}, fixed,
               [](Object& b) {
                 // The negative x also turns the clock: bellTower puts it on the +x wall, towards
                 // the road.
                 bellTower(&b, -22, 25);
                 cypress(&b, 7.4f, 12);
                 cypress(&b, 7.4f, 38);
                 column(&b, -7.6f, 10);
                 column(&b, -7.6f, 40);
               },
               2);
}

// These three name tables are indexed directly by city without a check, so city must be 0, 1 or 2
// and the order default, China, Italy must stay the same in all of them.
const char* kTunnelIn[] = {"Tunnel In", "China Tunnel In", "Italy Tunnel In"};
const char* kTunnelOut[] = {"Tunnel Out", "China Tunnel Out", "Italy Tunnel Out"};
const char* kPark[] = {"Park", "China Garden", "Italy Vineyard"};

// The exit of a city's tunnel: in a mixed run the city may change here.
Template tunnelOut(int city, bool fixed) {
  return block(kTunnelOut[city], 1,
               {{kLanes[1], 14, {streetBarrier(), trashCan()}},
                {kLanes[3], 34, {car("CarTeal", {0.3f, 0.75f, 0.8f}), streetLowBar(), streetBarrier()}},
                {kLanes[0], 40, {car("CarPeach", {1.0f, 0.7f, 0.55f}), bus()}}},
               {kLanes[2], kLanes[1]}, fixed,
               [city](Object& b) {
                 // The roof covers the first 22 units and ends in a mouth. Starting at 0 makes it
                 // join the entry block, whose tunnel runs up to its far edge.
                 tunnel(b, city, 0, 22, true);
                 // The group is the same number that cityEndlessBlocks gives as the second value
                 // of its entries, so the two numberings have to change together.
                 b.addComponent<SwitchGroup>()->ChangeGroupID = city;
               },
               city);
}

// The entry: only its own exit may follow.
Template tunnelIn(int city, bool fixed) {
  return block(kTunnelIn[city], 0,
               {{kLanes[0], 16, {car("CarLilac", {0.75f, 0.6f, 0.95f}), streetBarrier(), streetLowBar()}},
                {kLanes[2], 38, {trashCan(), streetBarrier()}},
                {kLanes[3], 20, {car("CarRed", {0.92f, 0.3f, 0.3f}), bus()}}},
               {kLanes[1], kLanes[2], kLanes[1]}, fixed,
               [city, fixed](Object& b) {
                 // The tunnel begins at 26 with a front and a portal and runs to the end of the
                 // block. It gets no mouth, because the exit block carries that.
                 tunnel(b, city, 26, kBlockLength, false);
                 // The exit template is made while the entry is being built, with the same city
                 // and the same fixed flag, so the pair matches in look and in mode. This is why
                 // the lambda captures fixed as well as city.
                 b.addComponent<DependenceScript>()->Dependence = {tunnelOut(city, fixed)};
               },
               city);
}

// A quiet park with a pond and flowers: made fresh each time, never pooled; like a tunnel exit
// it may lead a mixed run into another city.
Template park(int city, bool fixed) {
  return block(kPark[city], 2,
               {{kLanes[0], 20, {streetBarrier(), ball()}},
                {kLanes[3], 36, {trashCan(), car("CarBlue", {0.3f, 0.55f, 0.95f})}},
                {kLanes[2], 28, {car("CarYellow", {1.0f, 0.8f, 0.25f}), chicken()}}},
               {kLanes[1], kLanes[2], kLanes[1]}, fixed,
               [city](Object& b) {
                 b.addComponent<DontPoolThis>();
                 b.addComponent<SwitchGroup>()->ChangeGroupID = city;  // a mixed run may change city after the park
                 for (float sign : {-1.0f, 1.0f}) {
                   part(&b, "Lawn", P::Cube, Vec3(sign * 7.5f, kRoadTop + 0.02f, 25), Vec3(2.6f, 0.05f, 40),
                        {0.55f, 0.85f, 0.45f});
                   for (float z : {10.0f, 25.0f, 40.0f}) {
                     // Only Italy swaps the tree; China keeps the street trees and is told apart
                     // by its fire bowl further down.
                     if (city == 2)
                       cypress(&b, sign * 7.4f, z);
                     else
                       streetTree(&b, sign * 7.2f, z);
                   }
                 }
                 // The pond lies on the left lawn between the trees at z = 10 and 25. Its surface
                 // is set slightly above the lawn so that the grass doesn't cover it.
                 part(&b, "Pond", P::Cylinder, Vec3(-7.6f, kRoadTop + 0.05f, 18), Vec3(2.2f, 0.05f, 3.5f), {0.5f, 0.78f, 1});
                 if (city == 1) fireBowl(&b, 7.6f, 18);
                 planter(&b, 7.6f, 32, {1, 0.6f, 0.75f});
               },
               city);
}

// SwitchTown on the blocks every city shares: the default city shows its own dress, the
// China and Italy cities theirs, the mixed city bunting in all three cities' colours; the
// plain benches stand everywhere but in the default city.
}  // namespace

// Each look is gathered under one parent, so a whole dress can be shown or hidden through a single
// object. The parents get no position of their own, which lets the props inside use the same
// coordinates as those placed directly on a block.
void dressForCity(Object& b) {
  auto* town = b.addComponent<SwitchTown>();
  Object* benches = Object::create("Benches", &b);
  for (float sign : {-1.0f, 1.0f})
    part(benches, "Bench", P::Cube, Vec3(sign * 7.8f, kRoadTop + 0.35f, 30), Vec3(0.8f, 0.3f, 2.4f), kTrunk);
  town->City0.push_back(benches);
  Object* china = Object::create("ChinaDress", &b);
  for (float sign : {-1.0f, 1.0f}) {
    lantern(china, sign * 6.5f, 12);
    lantern(china, sign * 6.5f, 38);
  }
  // The China, Italy and mixed dresses are built switched off, so they don't all show at once
  // before a city has been chosen; only the benches start active.
  china->setActive(false);
  town->City1.push_back(china);
  Object* italy = Object::create("ItalyDress", &b);
  for (float sign : {-1.0f, 1.0f}) {
    cypress(italy, sign * 7.4f, 12);
    column(italy, sign * 7.6f, 38);
  }
  italy->setActive(false);
  town->CityItaly.push_back(italy);
  Object* mixed = Object::create("MixedDress", &b);
  const Color flags[] = {{1, 0.55f, 0.55f}, {1, 0.9f, 0.4f}, {0.55f, 0.85f, 0.6f}, {0.55f, 0.75f, 1}};
  // Twelve flags hang one unit apart from x = -5.5 to 5.5. Odd ones are 0.25 lower, which gives
  // the row its wave, and the four colours repeat three times.
  for (int i = 0; i < 12; ++i)
    part(mixed, "Flag", P::Cube, Vec3(-5.5f + float(i), kRoadTop + 6.2f - 0.25f * float(i % 2), 25),
         Vec3(0.6f, 0.6f, 0.05f), flags[i % 4]);
  part(mixed, "String", P::Cube, Vec3(0, kRoadTop + 6.5f, 25), Vec3(12, 0.04f, 0.04f), Color::white());
  mixed->setActive(false);
  town->CityMiixed.push_back(mixed);
}

// The props above live in an unnamed namespace and can't be called from another source file. These
// three thin wrappers make the lantern, cypress and column reachable from outside.
void cityLantern(Object* block, float x, float z) { lantern(block, x, z); }
void cityCypress(Object* block, float x, float z) { cypress(block, x, z); }
void cityColumn(Object* block, float x, float z) { column(block, x, z); }

// Everything comes from one burst at time 0: the steady rate is 0 and looping is off, so the
// system can come to an end. The cap equals count, so the burst fits exactly; a larger burst would
// need a larger cap.
void oneShotSparks(Object& o, Color colour, int count, float lifetime) {
  auto* ps = o.addComponent<engine::ParticleSystem>();
  ps->loop = false;
  ps->duration = 0.2f;
  ps->rateOverTime = 0;
  ps->bursts = {{0.0f, count}};
  ps->startLifetime = lifetime;
  ps->startSpeed = 2.5f;
  ps->startSize = 0.25f;
  ps->startColor = colour;
  ps->colorOverLifetime = true;
  // The end colour keeps the red, green and blue of the start and drops only the alpha, so the
  // sparks fade out without changing hue.
  ps->endColor = {colour.r, colour.g, colour.b, 0};
  ps->shape = engine::ParticleShape::Sphere;
  ps->shapeRadius = 0.4f;
  ps->maxParticles = count;
  o.addComponent<Tolvarine_CFX_AutoDestructShuriken>();
}

// Only city 1 has its own shade; every other number, 0 included, gets the second one.
engine::Color cityPavement(int city) {
  return city == 1 ? Color{0.90f, 0.83f, 0.74f} : Color{0.93f, 0.86f, 0.74f};
}

// The house takes its side from the sign of side, where 0 counts as right. index must not be
// negative, since index % 6 would then point before the start of the wall table.
void cityHouse(Object* block, int city, float side, float z, float width, int index) {
  const float sign = side < 0 ? -1.0f : 1.0f;
  const float depth = 6;
  Object* h = Object::create("House", block);
  // With a depth of 6 the centre lies 12 from the middle of the road and the front wall at 9. The
  // root stays at y = 0, so here each part adds kRoadTop itself, unlike in the props.
  h->setLocalPosition(Vec3(sign * (9 + depth / 2), 0, z));
  // This is the front wall in the house's own space: +3 for a house on the left, -3 for one on the
  // right, which is the road side in both cases. Windows and doors are centred on it and stick out
  // by half their thickness.
  const float face = -sign * depth / 2;
  if (city == 1) {
    // Pagoda-roofed: two floors, a wide red eave and a teal top roof with a golden ridge.
    const float height = 4.2f;
    // The pieces stack without gaps, measured from kRoadTop: walls to 4.2, eave to 4.5, upper
    // floor to 6.5, roof to 6.8 and ridge to 7.0.
    part(h, "Walls", P::Cube, Vec3(0, kRoadTop + height / 2, 0), Vec3(depth, height, width), kChinaWalls[index % 6]);
    part(h, "Eave", P::Cube, Vec3(0, kRoadTop + height + 0.15f, 0), Vec3(depth + 1.6f, 0.3f, width + 1.2f), kChinaRed);
    // The shift by 2 always gives the upper floor another table entry than the walls: index 5
    // takes entry 5 below and entry 1 above.
    part(h, "Upper", P::Cube, Vec3(0, kRoadTop + height + 1.3f, 0), Vec3(depth * 0.7f, 2.0f, width * 0.8f),
         kChinaWalls[(index + 2) % 6]);
    part(h, "Roof", P::Cube, Vec3(0, kRoadTop + height + 2.45f, 0), Vec3(depth + 0.8f, 0.3f, width * 0.8f + 1.4f),
         kChinaTeal);
    part(h, "Ridge", P::Cube, Vec3(0, kRoadTop + height + 2.7f, 0), Vec3(0.4f, 0.2f, width * 0.8f + 1.6f), kChinaGold);
    for (float wz : {-width / 2 + 0.3f, width / 2 - 0.3f})
      part(h, "Pillar", P::Cylinder, Vec3(face - 0.25f, kRoadTop + height / 2, wz), Vec3(0.4f, height / 2, 0.4f), kChinaRed);
    for (float wz : {-width / 4, width / 4})
      part(h, "Window", P::Cube, Vec3(face, kRoadTop + 2.2f, wz), Vec3(0.08f, 1.3f, 1.3f), Color::white(), pictures().window);
    part(h, "Door", P::Cube, Vec3(face, kRoadTop + 1.0f, 0), Vec3(0.1f, 2.0f, 1.4f), kChinaRed);
  } else {
    // Terracotta: three floors with green shutters and a tiled roof.
    const float height = 6 + std::fmod(z * 0.29f, 1.5f);
    // The height depends on z alone, so neighbours differ but a house at the same z always comes
    // out the same. For z = 10, 2.9 leaves 1.4 after taking off 1.5, so the walls are 7.4 high.
    part(h, "Walls", P::Cube, Vec3(0, kRoadTop + height / 2, 0), Vec3(depth, height, width), kItalyWalls[index % 6]);
    part(h, "Roof", P::Cube, Vec3(0, kRoadTop + height + 0.2f, 0), Vec3(depth + 0.6f, 0.4f, width + 0.6f), kTerracotta);
    for (float wz : {-width / 3, 0.0f, width / 3})
      for (float wy : {1.6f, 3.4f, 5.0f}) {
        // Drops a window row that would come too near the roof. From z = 0 upwards the height is
        // at least 6 and all three rows fit; a negative z makes fmod negative, so z = -5 gives a
        // height of 4.55 and the row at 5.0 is left out.
        if (wy > height - 0.8f) continue;
        part(h, "Window", P::Cube, Vec3(face, kRoadTop + wy, wz), Vec3(0.08f, 1.0f, 0.8f), Color::white(), pictures().window);
        // A window with its shutters spans 1.7 units. The three columns are width / 3 apart, so in
        // a house narrower than about 5.1 the shutters of neighbouring windows overlap.
        for (float s : {-0.65f, 0.65f})
          part(h, "Shutter", P::Cube, Vec3(face, kRoadTop + wy, wz + s), Vec3(0.1f, 1.0f, 0.4f), kShutter);
      }
    part(h, "Balcony", P::Cube, Vec3(face - 0.4f, kRoadTop + 2.7f, 0), Vec3(0.8f, 0.12f, 2.0f), kMarble);
  }
}

// City 0 adds its four street blocks, the tunnel entry and the park; each later city adds five
// blocks, kinds 0 to 3 and 5. No exit is listed for any city, because the entry names its own exit
// as its dependence. All templates are made with fixed set to false.
std::vector<clsBlockProperties> cityEndlessBlocks() {
  std::vector<clsBlockProperties> out;
  for (int kind = 0; kind < 4; ++kind) out.push_back({0, 0, streetBlockOf(kind, false)});
  out.push_back({0, 0, tunnelIn(0, false)});
  out.push_back({0, 0, park(0, false)});
  for (int city = 1; city < kCityCount; ++city)
    for (int kind = 0; kind < cityBlockKinds(city); ++kind)
      if (kind != 4) out.push_back({0, city, cityLevelBlock(city, kind, false)});  // the exit comes after its entry
  return out;
}

// City 0 has four street kinds and the others three, followed in each by entry, exit and park. The
// exit is therefore kind 5 in city 0 but kind 4 elsewhere, which is why the loop in
// cityEndlessBlocks can skip kind 4 only for cities from 1 up.
int cityBlockKinds(int city) { return city == 0 ? 7 : 6; }

// The kind numbers must agree with cityBlockKinds. A kind past the end isn't rejected: it falls
// through to the park in every city.
Template cityLevelBlock(int city, int kind, bool fixed) {
  if (city == 0) {
    if (kind < 4) return streetBlockOf(kind, fixed);
    return kind == 4 ? tunnelIn(0, fixed) : kind == 5 ? tunnelOut(0, fixed) : park(0, fixed);
  }
  switch (kind) {
    case 0: return city == 1 ? chinaLanterns(fixed) : italyPiazza(fixed);
    case 1: return city == 1 ? chinaGate(fixed) : italyCypress(fixed);
    case 2: return city == 1 ? chinaPagodas(fixed) : italyBellTower(fixed);
    case 3: return tunnelIn(city, fixed);
    case 4: return tunnelOut(city, fixed);
    default: return park(city, fixed);
  }
}

Template cityStartBlock(int city) {
  static const char* names[] = {"StartBlock", "China StartBlock", "Italy StartBlock"};
  // The city is captured by value because the template is built after this function has returned.
  // The names are read by index, so city must lie between 0 and 2.
  return {names[city], [city](Object& b) {
            groundOf(b, 0, city);
            if (city == 1) {
              gate(&b, -7.5f, 25);
              fireBowl(&b, 7.6f, 30);
              lantern(&b, 6.5f, 10);
            } else {
              bellTower(&b, -22, 30);
              cypress(&b, 7.4f, 15);
              planter(&b, 7.5f, 35, {1, 0.55f, 0.65f});
            }
          }};
}

Template cityEndBlock(int city) {
  static const char* names[] = {"EndBlock", "China EndBlock", "Italy EndBlock"};
  // City 1 gets lanterns and any other city the columns, while the name table again limits city to
  // 0 to 2.
  return {names[city], [city](Object& b) {
            homeStretch(b, city);
            for (float sign : {-1.0f, 1.0f}) {
              if (city == 1)
                lantern(&b, sign * 6.5f, 20);
              else
                column(&b, sign * 6.6f, 20);
            }
          }};
}

// Any number other than 0, 1 or 2 counts as the mixed run and gets all seven pictures, so the road
// list must hold at least seven. The returned vector shares the textures rather than copying them.
std::vector<std::shared_ptr<engine::Texture>> cityRoads(int city) {
  const auto& r = pictures().road;
  if (city == 1) return {r[3], r[4]};
  if (city == 2) return {r[5], r[6]};
  if (city == 0) return {r[0], r[1], r[2]};
  return {r[0], r[1], r[2], r[3], r[4], r[5], r[6]};
}

}  // namespace scenes::game

// ---- the Italy city's rainy evening, and the city intros ----

namespace scenes::game {
namespace {

engine::ParticleSystem* rain(Object* o, float radius, float rate) {
  o->setEulerAngles(Vec3(90, 0, 0));  // the cone points down
  auto* ps = o->addComponent<engine::ParticleSystem>();
  ps->shape = engine::ParticleShape::Cone;
  ps->shapeAngle = 8;
  ps->shapeRadius = radius;
  ps->startSpeed = 16;
  ps->startLifetime = 1.4f;
  ps->startSize = 0.08f;
  ps->startColor = {0.8f, 0.88f, 1, 0.7f};
  ps->rateOverTime = rate;
  // Drops live 1.4 seconds, so about rate * 1.4 are in the air; the factor 1.6 leaves some room. A
  // rate of 140 keeps 196 alive under a cap of 224. A longer lifetime needs a larger factor, or
  // the rain will come in gusts.
  ps->maxParticles = int(rate * 1.6f);
  // In world space the drops already falling stay where they are when the emitter moves; in local
  // space the whole shower would slide along with it.
  ps->simulationSpace = engine::ParticleSpace::World;
  return ps;
}

}  // namespace

void buildRainyEvening(Object& player, Object& sun) {
  // These are shared settings, not part of the objects passed in, so the evening look stays in
  // force until something else sets them again.
  engine::RenderSettings& look = engine::RenderSettings::get();
  look.skyTopColor = {0.38f, 0.40f, 0.66f, 1};
  look.skyHorizonColor = {0.98f, 0.72f, 0.62f, 1};
  look.fogColor = {0.86f, 0.72f, 0.70f, 1};
  look.ambientSkyColor = {0.62f, 0.58f, 0.72f, 1};
  look.skybox = std::make_shared<engine::Material>(engine::Shader::find("Skybox/Procedural"));
  // A sun without a Light just keeps its state here; the rest of the setup still runs.
  auto* light = sun.getComponent<engine::Light>();
  if (light) {
    light->color = {1, 0.86f, 0.72f, 1};
    light->intensity = 0.85f;
  }
  // The light flares with each strike.
  auto flare = std::make_shared<engine::AnimationClip>("light_intensity");
  // The curve starts and ends at 0.85, the resting intensity set above. If the two differ, the
  // light jumps when a flare begins and stays at the wrong level after it.
  flare->setFloatCurve("", "intensity", &engine::componentFloat<engine::Light, &engine::Light::intensity>,
                       engine::AnimationCurve({{0, 0.85f}, {0.05f, 2.2f}, {0.12f, 1.2f}, {0.18f, 1.9f}, {0.4f, 0.85f}}));
  auto* sunAnim = sun.addComponent<engine::Animation>();
  sunAnim->addClip(flare);
  sunAnim->playAutomatically = false;

  // The wide, dense shower starts high and the narrow one close above the road, which gives the
  // rain depth. Both are created without a parent, so they don't inherit the player's movement or
  // rotation and are handed to UpdateRainPosition instead.
  Object* far = Object::create("Rain");
  far->setPosition(Vec3(0, 24, 0));
  rain(far, 14, 140);
  Object* near = Object::create("RainClose");
  near->setPosition(Vec3(0, 10, 0));
  rain(near, 5, 60);
  auto* follow = player.addComponent<UpdateRainPosition>();
  follow->rainObj = far;
  follow->rainCloseObj = near;

  // The bolt: a zigzag that flashes for a fifth of a second where the strike puts it.
  Object* bolt = Object::create("Lightning");
  Object* zigzag = Object::create("Bolt", bolt);
  // Scale zero keeps the bolt invisible until its clip plays, and the last key returns it to zero.
  // The strokes hang on this child so that the clip scales it while the parent stays free to be
  // placed; the name must match the "Bolt" path in the keys below.
  zigzag->setLocalScale(Vec3(0, 0, 0));
  const Color glow{1, 0.98f, 0.78f};
  float x = 0;
  for (int i = 0; i < 5; ++i) {
    const float dx = i % 2 ? 1.2f : -1.2f;
    part(zigzag, "Stroke", P::Cube, Vec3(x + dx / 2, -3.0f * float(i) - 1.5f, 0), Vec3(0.35f, 3.2f, 0.35f), glow)
        ->setLocalEulerAngles(Vec3(0, 0, dx > 0 ? -20.0f : 20.0f));
    x += dx;
  }
  auto flash = std::make_shared<engine::AnimationClip>("lighting");
  flash->setKeys("Bolt", engine::ClipProperty::LocalScale,
                 {{0, {1, 1, 1}}, {0.08f, {1.2f, 1.2f, 1.2f}}, {0.18f, {1, 1, 1}}, {0.2f, {0, 0, 0}}});
  auto* boltAnim = bolt->addComponent<engine::Animation>();
  boltAnim->addClip(flash);
  // Both clips wait to be played. With automatic play the bolt would flash once as the scene
  // starts.
  boltAnim->playAutomatically = false;
  auto* strike = bolt->addComponent<LightningStrike>();
  // The script receives the addresses of the caller's objects, so the player and the sun must live
  // at least as long as the bolt.
  strike->playerObj = &player;
  strike->mainLight = &sun;
}

void buildCityIntros(Object* intro, ActivateIntro& chooser) {
  // The China city's cat waits under a red gate with lanterns, the Italy city's by a column
  // and a cypress; the default city keeps its bus stop.
  Object* china = Object::create("ChinaIntro", intro);
  gate(china, 4.2f, 5);
  lantern(china, 3.2f, 9);
  // Both city intros are built switched off and handed to the chooser, so neither shows until it
  // is activated.
  china->setActive(false);
  chooser.ChinaIntro = china;
  Object* italy = Object::create("ItalyIntro", intro);
  column(italy, 4.4f, 3);
  column(italy, 4.4f, 7);
  cypress(italy, 5.6f, 5);
  italy->setActive(false);
  chooser.ItalyIntro = italy;
}

}  // namespace scenes::game
