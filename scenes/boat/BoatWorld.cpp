/*
 * Builds the 3D side of the boat scene: sea floor, light and water, the sections of track, the
 * boat's effects and twirls, its cat rider and the pop-up icons. Blocks, pick-ups and effects are
 * written as templates, a name with a function that fills a new root object, so their parts come
 * into being only when a template is built. buildTrack hands the block and pick-up templates to
 * the track's sections. Object names matter: spin and the rider's rig find the cat and its limbs
 * by path, so renaming a part means changing those paths too.
 */
#include "scenes/boat/BoatWorld.hpp"

#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/Animation.hpp"
#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/Primitives.hpp"
#include "engine/render/Shader.hpp"
#include "engine/render/Texture.hpp"
#include "minigames/boat/PWLTLevelSection.hpp"
#include "minigames/boat/PWLTLevelXManager.hpp"
#include "minigames/boat/PWLTPlayerControl.hpp"
#include "minigames/boat/PWLTPowerupCollectable.hpp"
#include "minigames/boat/PWLTPowerups.hpp"
#include "minigames/boat/PWLTRider.hpp"
#include "minigames/boat/PWLTScenery.hpp"
#include "scenes/Shapes.hpp"
#include "scenes/boat/BoatContent.hpp"

namespace scenes::boat {

using engine::Color;
using engine::Color32;
using engine::Object;
using engine::PrimitiveType;
using engine::Template;
using engine::Vec3;

namespace {

constexpr float kHalf = 32.0f;  // half a block

// Tints the shape through its renderer's material once it is placed. A shape that has no
// MeshRenderer is returned untinted.
Object* part(PrimitiveType type, Object* parent, const char* name, Vec3 position, Vec3 scale, Color color,
             Vec3 angles = {0, 0, 0}) {
  Object* o = scenes::placeShape(type, parent, name, position, scale, angles);
  if (auto* r = o->getComponent<engine::MeshRenderer>()) r->material()->color = color;
  return o;
}

// A solid part: the boat's cast crashes on it.
Object* solid(PrimitiveType type, Object* parent, const char* name, Vec3 position, Vec3 scale, Color color,
              Vec3 angles = {0, 0, 0}) {
  Object* o = part(type, parent, name, position, scale, color, angles);
  // Only a sphere gets a round collider. Cylinders take a box like the cubes do, so posts and buoy
  // floats collide with square corners.
  if (type == PrimitiveType::Sphere)
    o->addComponent<engine::SphereCollider>();
  else
    o->addComponent<engine::BoxCollider>();
  return o;
}

// The position is local to the block, so the point goes wherever the track puts the block.
void spawnPoint(Object* block, Vec3 at) {
  Object* p = Object::create("SpawnPoint", block);
  p->setLocalPosition(at);
  p->addComponent<PWLTPowerupSpawnPoint>();
}

// A fish that jumps up out of the water somewhere in the block after the first few seconds.
void fishSpawner(Object* block, std::vector<Vec3> marks) {
  // The spawner is not moved from the block's origin, so the marks under it are in block
  // coordinates.
  Object* s = Object::create("FishSpawner", block);
  auto* spawner = s->addComponent<PWLTFISHSpawner>();
  spawner->PoolName = kFishPool;
  for (const Vec3& m : marks) {
    Object* mark = Object::create("FishMark", s);
    mark->setLocalPosition(m);
    spawner->SpawnPositions.emplace_back(mark);
  }
  const Color colours[] = {{1.0f, 0.55f, 0.15f, 1}, {0.95f, 0.85f, 0.2f, 1}, {0.4f, 0.8f, 0.95f, 1}};
  int n = 0;
  // Each template keeps its own copy of the colour, since it may be built after this loop and its
  // array are gone. The counter goes up before it is used, giving Fish1, Fish2 and Fish3.
  for (const Color& c : colours)
    spawner->FishPrefabs.push_back({"Fish" + std::to_string(++n), [c](Object& fish) {
                                      auto* move = fish.addComponent<PWLTMoveFish>();
                                      move->minspeed = 1;
                                      move->maxspeed = 3;
                                      part(PrimitiveType::Sphere, &fish, "Body", {0, 0, 0}, {0.5f, 0.9f, 0.3f}, c);
                                      part(PrimitiveType::Cube, &fish, "Tail", {0, -0.55f, 0}, {0.45f, 0.3f, 0.08f}, c, {0, 0, 45});
                                      part(PrimitiveType::Sphere, &fish, "Eye", {0.12f, 0.25f, 0.13f}, {0.1f, 0.1f, 0.1f},
                                           {0.1f, 0.1f, 0.15f, 1});
                                    }});
}

// Gentle waves that bob on the water.
void waves(Object* block, int seed) {
  for (int i = 0; i < 4; ++i) {
    // The remainders give a scattered look that is the same each time for a given seed. With seeds
    // of 0 or more both coordinates stay between -28 and 27, inside the half block of 32. Seed 1
    // puts the first wave at x 13 - 28 = -15, z 7 - 28 = -21, and the third at x 59 % 56 - 28 =
    // -25, z 41 - 28 = 13.
    const float x = float((seed * 13 + i * 23) % 56) - 28.0f, z = float((seed * 7 + i * 17) % 56) - 28.0f;
    Object* w = part(PrimitiveType::Cube, block, "Wave", {x, 0.05f, z}, {3.0f, 0.06f, 0.35f}, {0.85f, 0.95f, 1.0f, 1});
    auto* slide = w->addComponent<PWLTSlideMotion>();
    slide->offset = {0, 0.15f, 0};
    slide->cycleTime = 3.0f;
  }
}

Object* rock(Object* block, const char* name, Vec3 at, float size) {
  Object* r = solid(PrimitiveType::Sphere, block, name, at, {size, size * 0.8f, size}, {0.55f, 0.55f, 0.6f, 1});
  // The moss is a child of the scaled rock, so its offset and size are fractions of the rock: at
  // size 6 it sits 0.35 * 4.8 = 1.68 above the centre.
  part(PrimitiveType::Sphere, r, "Moss", {0.1f, 0.35f, 0.0f}, {0.6f, 0.3f, 0.6f}, {0.4f, 0.7f, 0.35f, 1});
  return r;
}

Object* buoy(Object* block, Vec3 at, bool red) {
  Object* b = Object::create("Buoy", block);
  b->setLocalPosition(at);
  // The motion is on the empty parent, so the float, its collider and the lamp bob as one.
  auto* bob = b->addComponent<PWLTSlideMotion>();
  bob->offset = {0, 0.4f, 0};
  bob->cycleTime = 2.5f;
  solid(PrimitiveType::Cylinder, b, "Float", {0, 0.6f, 0}, {1.2f, 0.7f, 1.2f},
        red ? Color{0.95f, 0.25f, 0.2f, 1} : Color{1.0f, 1.0f, 1.0f, 1});
  part(PrimitiveType::Sphere, b, "Lamp", {0, 1.6f, 0}, {0.6f, 0.6f, 0.6f}, {1.0f, 0.85f, 0.2f, 1});
  return b;
}

// A block with nothing to crash on, which is why buildTrack can use it behind the menus and for
// the warm-up. Each block that has waves passes its own seed, so different kinds of block don't
// show the same pattern.
Template openWater() {
  return {"OpenWater", [](Object& b) {
            waves(&b, 1);
            spawnPoint(&b, {0, 1.2f, 0});
            spawnPoint(&b, {-16, 1.2f, 10});
            spawnPoint(&b, {16, 1.2f, -10});
          }};
}

Template rocks() {
  return {"Rocks", [](Object& b) {
            // The spawn points below must stay clear of the rocks when either is moved. The one at
            // (-6, -14) is about 14 units from the centre of RockA, whose radius is 3.
            rock(&b, "RockA", {-20, 0.5f, -12}, 6.0f);
            rock(&b, "RockB", {6, 0.4f, 8}, 4.5f);
            rock(&b, "RockC", {22, 0.6f, -20}, 7.0f);
            waves(&b, 2);
            spawnPoint(&b, {-6, 1.2f, -14});
            spawnPoint(&b, {18, 1.2f, 14});
          }};
}

Template buoys() {
  return {"Buoys", [](Object& b) {
            // The buoys stand at x -24, -8, 8 and 24 and zigzag between z -9 and 9. The even ones
            // are red and the odd ones white.
            for (int i = 0; i < 4; ++i) buoy(&b, {-24.0f + float(i) * 16.0f, 0, float(i % 2) * 18.0f - 9.0f}, i % 2 == 0);
            waves(&b, 3);
            spawnPoint(&b, {-16, 1.2f, 0});
            spawnPoint(&b, {16, 1.2f, 0});
          }};
}

Template pier() {
  return {"Pier", [](Object& b) {
            const Color wood{0.6f, 0.4f, 0.22f, 1}, post{0.42f, 0.28f, 0.15f, 1};
            // Planks from both sides, leaving a gap for the boat in the middle.
            solid(PrimitiveType::Cube, &b, "PierLeft", {-19, 1.2f, 0}, {26, 0.4f, 4}, wood);
            // Each plank is 26 wide and centred 19 from the middle, so it covers 6 to 32 on its
            // side and the opening is 12 wide. The flags at 6.5 mark the plank ends, and the spawn
            // points lie on the centre line, within the opening.
            solid(PrimitiveType::Cube, &b, "PierRight", {19, 1.2f, 0}, {26, 0.4f, 4}, wood);
            for (float x : {-30.0f, -20.0f, -10.0f, 10.0f, 20.0f, 30.0f})
              solid(PrimitiveType::Cylinder, &b, "Post", {x, 0.5f, 0}, {0.6f, 1.0f, 0.6f}, post);
            part(PrimitiveType::Cube, &b, "FlagL", {-6.5f, 2.4f, 0}, {0.2f, 2.0f, 0.2f}, {0.95f, 0.25f, 0.2f, 1});
            part(PrimitiveType::Cube, &b, "FlagR", {6.5f, 2.4f, 0}, {0.2f, 2.0f, 0.2f}, {0.2f, 0.75f, 0.3f, 1});
            spawnPoint(&b, {0, 1.2f, 0});
            spawnPoint(&b, {0, 1.2f, 16});
          }};
}

Template reef() {
  return {"Reef", [](Object& b) {
            const Color coral[] = {{1.0f, 0.45f, 0.55f, 1}, {0.95f, 0.6f, 0.2f, 1}, {0.7f, 0.45f, 0.95f, 1}};
            const Vec3 at[] = {{-24, 0, 14}, {-8, 0, -18}, {12, 0, 6}, {26, 0, -4}, {-2, 0, 24}};
            int n = 0;
            for (const Vec3& p : at) {
              Object* c = Object::create("Coral", &b);
              c->setLocalPosition(p);
              // The five corals take the three colours in turn, 0, 1, 2, 0, 1, and the branch
              // takes the one after, so dome and branch always differ.
              solid(PrimitiveType::Sphere, c, "Dome", {0, 0.3f, 0}, {4.0f, 2.2f, 4.0f}, coral[n % 3]);
              part(PrimitiveType::Cylinder, c, "Branch", {0.8f, 1.4f, 0}, {0.5f, 1.0f, 0.5f}, coral[(n + 1) % 3]);
              // The scaler goes on the parent rather than on the dome, so that dome, collider and
              // branch are resized together and the branch keeps its place.
              auto* looks = c->addComponent<PWLTRandomScaler>();
              looks->minScale = {0.8f, 0.8f, 0.8f};
              looks->maxScale = {1.2f, 1.3f, 1.2f};
              ++n;
            }
            spawnPoint(&b, {4, 1.2f, -6});
            spawnPoint(&b, {-16, 1.2f, 0});
            fishSpawner(&b, {{-14, -0.5f, 6}, {18, -0.5f, 18}});
          }};
}

Template islet() {
  return {"Islet", [](Object& b) {
            Object* isle = Object::create("Isle", &b);
            // The ball is 4 high and centred at -0.8, so its top comes to 1.2 and most of it lies
            // under the surface. It is the islet's only solid part; trunk and leaves are just for
            // show.
            solid(PrimitiveType::Sphere, isle, "Sand", {0, -0.8f, 0}, {16, 4, 16}, {0.98f, 0.88f, 0.6f, 1});
            part(PrimitiveType::Cylinder, isle, "Trunk", {1, 3, 0}, {0.6f, 2.6f, 0.6f}, {0.55f, 0.38f, 0.2f, 1}, {0, 0, -8});
            Object* leaves = part(PrimitiveType::Sphere, isle, "Leaves", {1.6f, 5.6f, 0}, {5, 1.2f, 5}, {0.25f, 0.7f, 0.3f, 1});
            leaves->addComponent<PWLTRandomColor>()->Colors = {{0.25f, 0.7f, 0.3f, 1}, {0.35f, 0.78f, 0.25f, 1}};
            waves(&b, 4);
            spawnPoint(&b, {-18, 1.2f, 0});
            spawnPoint(&b, {18, 1.2f, 0});
            fishSpawner(&b, {{-20, -0.5f, -16}, {20, -0.5f, 16}});
          }};
}

// ---- pick-ups ----

template <class Powerup>
Template pickup(const char* name, const char* text, std::function<void(Powerup&)> setup, std::function<void(Object&)> look) {
  // The template holds setup and look by value, but text only as a pointer that is read when the
  // pick-up is built, so callers must pass a string that lives that long, as a literal does.
  // Powerup is named at each call because it can't be deduced from a lambda handed to a
  // std::function.
  return {name, [=](Object& root) {
            root.setLayer(kPickupLayer);  // on the pick-up layer from the first frame it rides
            auto* collider = root.addComponent<engine::SphereCollider>();
            collider->setRadius(1.4f);
            root.addComponent<PWLTPowerupCollectable>()->PoolName = kPickupPool;
            Object* model = Object::create("Model", &root);
            model->setLocalPosition({0, 0.4f, 0});
            // Only the model turns. The collider on the root and the powerup on its own child are
            // not affected.
            model->addComponent<PWLTAutoRotate>()->speed = {0, 120, 0};
            look(*model);
            Object* effect = Object::create("Powerup", &root);
            auto* p = effect->addComponent<Powerup>();
            p->infoText = text;
            // setup comes last so that it can replace the text or any default of the powerup.
            setup(*p);
          }};
}

std::vector<Template> pickups() {
  // Each call makes a new list, so the spawners in buildTrack don't share one.
  return {
      pickup<PWLTBonusCredits>("Credits", "Credits", [](PWLTBonusCredits&) {},
                               [](Object& m) {
                                 // The quarter turn about x stands the flat cylinder on its edge,
                                 // so that its round face looks along z. The star is moved 0.1
                                 // forward to stand out from that face.
                                 part(PrimitiveType::Cylinder, &m, "Coin", {0, 0, 0}, {1.6f, 0.12f, 1.6f}, {1.0f, 0.82f, 0.15f, 1}, {90, 0, 0});
                                 part(PrimitiveType::Cylinder, &m, "Star", {0, 0, 0.1f}, {0.7f, 0.14f, 0.7f}, {1.0f, 0.95f, 0.55f, 1}, {90, 0, 0});
                               }),
      pickup<PWLTLifeCollect>("Lifebuoy", "Extra continue",
                              [](PWLTLifeCollect& p) {
                                p.lifesplus = 1;
                                p.ID = kIconLife;
                              },
                              [](Object& m) {
                                for (int i = 0; i < 8; ++i) {
                                  const float a = float(i) * 0.785398f;
                                  // Eight pieces, 45 degrees apart, on a circle of radius 0.9. The
                                  // extra 90 degrees lays the long side of each piece along the
                                  // circle: piece 2 is at the top, (0, 0.9), turned by 180, so it
                                  // lies level.
                                  part(PrimitiveType::Cube, &m, "Ring", {std::cos(a) * 0.9f, std::sin(a) * 0.9f, 0}, {0.75f, 0.4f, 0.4f},
                                       i % 2 ? Color{1, 1, 1, 1} : Color{0.95f, 0.2f, 0.2f, 1}, {0, 0, a * 57.2958f + 90.0f});
                                }
                              }),
      pickup<PWLTSlowMotion>("SlowMotion", "Slow motion", [](PWLTSlowMotion& p) { p.ID = kIconSlow; },
                             [](Object& m) {
                               part(PrimitiveType::Sphere, &m, "Clock", {0, 0, 0}, {1.6f, 1.6f, 0.5f}, {0.35f, 0.6f, 1.0f, 1});
                               // The hands lie at z 0.25, the front of a clock 0.5 deep. Each is
                               // moved by about half its length so that it starts near the centre:
                               // this one runs from y -0.025 to 0.525.
                               part(PrimitiveType::Cube, &m, "Hour", {0, 0.25f, 0.25f}, {0.12f, 0.55f, 0.05f}, Color::white());
                               part(PrimitiveType::Cube, &m, "Minute", {0.2f, 0, 0.25f}, {0.45f, 0.1f, 0.05f}, Color::white());
                             }),
      pickup<PWLTSpeedBoost>("Boost", "Boost", [](PWLTSpeedBoost& p) { p.ID = kIconBoost; },
                             [](Object& m) {
                               // The two bars tilt 40 degrees in opposite directions and meet at
                               // their inner ends, which makes an arrowhead.
                               part(PrimitiveType::Cube, &m, "ArrowA", {0, 0.35f, 0}, {0.35f, 1.2f, 0.3f}, {1.0f, 0.5f, 0.1f, 1}, {0, 0, 40});
                               part(PrimitiveType::Cube, &m, "ArrowB", {0, -0.35f, 0}, {0.35f, 1.2f, 0.3f}, {1.0f, 0.5f, 0.1f, 1}, {0, 0, -40});
                             }),
  };
}

// ---- the boat's effects ----

Template sparkle() {
  return {"PickupSparkle", [](Object& o) {
            auto* ps = o.addComponent<engine::ParticleSystem>();
            ps->loop = false;
            ps->duration = 0.5f;
            ps->startLifetime = 0.6f;
            ps->startSpeed = 6.0f;
            ps->startSize = 0.35f;
            ps->startColor = {1.0f, 0.95f, 0.5f, 1};
            ps->colorOverLifetime = true;
            ps->endColor = {1.0f, 0.6f, 0.9f, 0};
            // With no steady rate, the burst of 24 at time 0 is the whole effect.
            ps->rateOverTime = 0.0f;
            ps->bursts = {{0.0f, 24}};
            ps->shape = engine::ParticleShape::Sphere;
            ps->shapeRadius = 0.8f;
            // In world space the sparks stay where they were thrown out, even if the object they
            // came from moves on.
            ps->simulationSpace = engine::ParticleSpace::World;
            o.addComponent<PWLTAutoDestructShuriken>();
          }};
}

std::shared_ptr<engine::Texture> dotTexture(Color32 inner, Color32 outer) {
  std::vector<Color32> px(32 * 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      // Distance from the centre as a share of the radius: about 0.05 at the middle pixels, 1 at
      // the rim and 1.4 in the corners.
      const float d = std::hypot(float(x) - 15.5f, float(y) - 15.5f) / 15.5f;
      Color32 c = d < 0.6f ? inner : outer;
      // The alpha falls off with the square of the distance, to about 163 where the inner colour
      // ends at 0.6. Beyond the rim 1 - d * d is negative, which can't be converted to an unsigned
      // byte, so those pixels are set to 0 directly.
      c.a = d < 1.0f ? std::uint8_t(255.0f * (1.0f - d * d)) : 0;
      px[size_t(y * 32 + x)] = c;
    }
  return std::make_shared<engine::Texture>(32, 32, std::move(px));
}

Template puff() {
  return {"CrashPuff", [](Object& o) {
            auto* ps = o.addComponent<engine::ParticleSystem>();
            ps->loop = false;
            ps->duration = 0.6f;
            ps->startLifetime = 1.2f;
            ps->startSpeed = 4.0f;
            ps->startSize = 1.6f;
            ps->endSizeScale = 2.5f;
            ps->colorOverLifetime = true;
            ps->endColor = {1, 1, 1, 0};
            ps->rateOverTime = 0.0f;
            ps->bursts = {{0.0f, 30}};
            ps->shape = engine::ParticleShape::Sphere;
            ps->shapeRadius = 1.0f;
            ps->simulationSpace = engine::ParticleSpace::World;
            ps->material = std::make_shared<engine::Material>(engine::Shader::find("Particles/Alpha Blended"));
            auto* poof = o.addComponent<PoofTextureSwitch>();
            // The switch gets the very material the particles are drawn with, so a texture set on
            // it shows in the puff. The material is made inside the template, so each puff has its
            // own.
            poof->poofmat = ps->material;
            // Splash white for the cat, sandy for a rider of the second kind.
            poof->PoofTextures = {dotTexture({255, 255, 255, 255}, {200, 230, 255, 255}),
                                  dotTexture({255, 240, 200, 255}, {230, 200, 150, 255})};
          }};
}

// The twirl of the cat riding whichever ship model the boat carries (each model's own "Cat").
std::shared_ptr<engine::AnimationClip> spin(const char* name, bool hop) {
  auto clip = std::make_shared<engine::AnimationClip>(name);
  for (const engine::Template& model : shipModels()) {
    // The path must match the names under the boat: the model's name with the suffix a built copy
    // carries, then the "Cat" made by buildRider. One clip holds a curve for each model, so it
    // needn't be rebuilt when the boat changes.
    const std::string cat = model.name + std::string(engine::kCloneSuffix) + "/Cat";
    // Component 1 is y, so the cat makes one full turn about its upright axis in 0.6 seconds.
    clip->setCurve(cat, engine::ClipProperty::LocalEulerAngles, 1, engine::AnimationCurve::linear(0, 0, 0.6f, 360));
    if (!hop) continue;
    // These are local heights, not offsets from the seat: the cat goes from 0.7 up to 1.6 and back
    // to 0.7 while it turns. Its x and z are left alone.
    engine::AnimationCurve up({{0.0f, 0.7f}, {0.3f, 1.6f}, {0.6f, 0.7f}}, engine::Interpolation::Smooth);
    clip->setCurve(cat, engine::ClipProperty::LocalPosition, 1, up);
  }
  return clip;
}

// ---- caustics ----

// A frame of dancing light: bright wavy lines at two levels (4 across and 1 slow swell).
std::shared_ptr<engine::Texture> causticFrame(int frame) {
  constexpr int kSide = 64;
  std::vector<Color32> px(kSide * kSide);
  // Sixteen frames make one full turn, so frame 16 would equal frame 0 and the animation loops
  // without a jump.
  const float t = float(frame) / 16.0f * 6.2831853f;
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      // Each side of the texture is one full turn as well. Since u and v are only multiplied by
      // whole numbers below, opposite edges meet and the pattern can be tiled.
      const float u = float(x) / kSide * 6.2831853f, v = float(y) / kSide * 6.2831853f;
      const float fine = std::sin(4.0f * u + std::sin(4.0f * v + t) + t) * std::sin(4.0f * v + std::cos(4.0f * u - t));
      const float swell = std::sin(u + v + t);
      // The light is brightest where fine crosses 0 and gone once it is a third or more away,
      // which draws thin lines. The swell scales it between 0.2 and 1. For example, fine 0.1 and
      // swell 0.5 give 0.7 * 0.8 = 0.56, a level of 142.
      const float light = std::max(0.0f, 1.0f - std::abs(fine) * 3.0f) * (0.6f + 0.4f * swell);
      const auto level = std::uint8_t(std::clamp(light, 0.0f, 1.0f) * 255.0f);
      px[size_t(y * kSide + x)] = {level, level, level, 255};
    }
  auto tex = std::make_shared<engine::Texture>(kSide, kSide, std::move(px));
  // The caustic material repeats the texture 40 times each way, which needs wrapping instead of
  // clamped edges.
  tex->setWrapMode(engine::TextureWrap::Repeat);
  return tex;
}

// ---- icons ----

std::shared_ptr<engine::Texture> icon(int id) {
  // dx and dy are measured from the centre, and positive dy is up. An id without a case gets a
  // texture whose pixels are left at their default.
  constexpr int kSide = 64;
  std::vector<Color32> px(kSide * kSide);
  auto put = [&](int x, int y, Color32 c) {
    if (x >= 0 && y >= 0 && x < kSide && y < kSide) px[size_t(y * kSide + x)] = c;
  };
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const float dx = float(x) - 31.5f, dy = float(y) - 31.5f, r = std::hypot(dx, dy);
      const float ang = std::atan2(dy, dx);
      switch (id) {
        case kIconCredits:  // a gold coin with a lighter middle
          if (r < 28) put(x, y, r < 18 ? Color32{255, 236, 140, 255} : Color32{245, 190, 30, 255});
          break;
        case kIconSpeedUp:  // a green arrow pointing up (rows run bottom first)
          // The shaft overlaps the head between dy 6 and 14, so no gap shows. The head narrows
          // from a half width of 28 at its base to about 2 at the tip: at dy 16.5 it is 28 - 10.5
          // * 1.2 = 15.4.
          if ((std::abs(dx) < 9 && dy < 14 && dy > -26) || (dy >= 6 && dy < 28 && std::abs(dx) < 28 - (dy - 6) * 1.2f))
            put(x, y, {60, 190, 80, 255});
          break;
        case kIconLife:  // a red and white lifebuoy
          if (r < 28 && r > 15) {
            // Adding half a turn makes the angle positive, and an eighth of a turn per step gives
            // segments 0 to 7. An angle of 1 radian gives 4.14 / 0.785 = 5.27, so segment 5, which
            // is white.
            const int seg = int((ang + 3.1416f) / 0.7854f);
            put(x, y, seg % 2 ? Color32{255, 255, 255, 255} : Color32{230, 50, 50, 255});
          }
          break;
        case kIconSlow:  // a blue clock
          if (r < 28) put(x, y, r > 24 ? Color32{40, 90, 200, 255} : Color32{200, 225, 255, 255});
          // The hands are drawn after the face so that they overwrite it. The long one points up
          // and the short one to the right, three o'clock.
          if ((std::abs(dx) < 2.5f && dy > 0 && dy < 18) || (std::abs(dy) < 2.5f && dx > 0 && dx < 13)) put(x, y, {40, 60, 110, 255});
          break;
        case kIconBoost:  // two orange chevrons
          for (int k = 0; k < 2; ++k) {
            // Each chevron is a band 10 high that drops by one for each pixel away from the
            // middle. The first peaks at dy 8 and is down to -12 at 20 pixels out; the second is
            // the same shape 20 higher.
            const float cy = dy + 12.0f - float(k) * 20.0f;
            if (std::abs(cy - (20.0f - std::abs(dx))) < 5.0f && std::abs(dx) < 22) put(x, y, {255, 140, 30, 255});
          }
          break;
        default: break;
      }
    }
  return std::make_shared<engine::Texture>(kSide, kSide, std::move(px));
}


// ---- the rider ----

Object* dressed(PrimitiveType type, Object* parent, const char* name, Vec3 position, Vec3 scale,
                const std::shared_ptr<engine::Material>& material, Vec3 angles = {0, 0, 0}) {
  // The white tint goes on the shape's first material, which the shared one then replaces. Parts
  // given the same material change colour together.
  Object* o = part(type, parent, name, position, scale, Color::white(), angles);
  o->getComponent<engine::MeshRenderer>()->setSharedMaterials({material});
  return o;
}

// One arm from the shoulder: upper arm, forearm and paw, each a pivot with its look below it.
void arm(Object* cat, const char* name, float side, Color fur) {
  // side is -1 or 1 and mirrors the shoulder. The joints carry no scale of their own, so the 0.25
  // steps to forearm and paw are true lengths; the stretched shapes hang beside them. The rig in
  // buildRider finds these joints by name.
  Object* upper = Object::create(std::string("Arm") + name, cat);
  upper->setLocalPosition({side * 0.3f, 0.68f, 0.05f});
  part(PrimitiveType::Capsule, upper, "UpperLook", {0, -0.12f, 0}, {0.13f, 0.14f, 0.13f}, fur);
  Object* fore = Object::create(std::string("Forearm") + name, upper);
  fore->setLocalPosition({0, -0.25f, 0.0f});
  part(PrimitiveType::Capsule, fore, "ForeLook", {0, -0.12f, 0}, {0.12f, 0.13f, 0.12f}, fur);
  Object* paw = Object::create(std::string("Paw") + name, fore);
  paw->setLocalPosition({0, -0.25f, 0});
  part(PrimitiveType::Sphere, paw, "PawLook", {0, 0, 0}, {0.14f, 0.14f, 0.14f}, {1.0f, 0.92f, 0.8f, 1});
}

}  // namespace

void buildWorld() {
  engine::LayerMask::setLayerName(kPickupLayer, "QZObject1");

  Object* floor = part(PrimitiveType::Plane, nullptr, "SeaFloor", {0, -3.0f, 120}, {70, 1, 70}, {0.95f, 0.85f, 0.6f, 1});
  (void)floor;
  // The caustic light dances on the floor, seen through the water.
  Object* light = part(PrimitiveType::Plane, nullptr, "Caustics", {0, -2.95f, 120}, {70, 1, 70}, Color::white());
  auto* lightRenderer = light->getComponent<engine::MeshRenderer>();
  // The plane lies 0.05 above the sea floor so that the two don't flicker through each other. Its
  // material is made here because the renderer and PWLTCaustics must hold the same one.
  auto causticMat = std::make_shared<engine::Material>("Caustics", engine::Shader::find("Particles/Additive"));
  causticMat->color = {0.22f, 0.28f, 0.3f, 1};
  causticMat->mainTextureScale = {40, 40};
  lightRenderer->setSharedMaterials({causticMat});
  auto* caustics = light->addComponent<PWLTCaustics>();
  caustics->MaterialToAffect = causticMat;
  // The frames are worked out on the first call and kept, so loading the scene again doesn't
  // compute sixteen textures afresh. The materials and objects are new each time.
  static const std::vector<std::shared_ptr<engine::Texture>> frames = [] {
    std::vector<std::shared_ptr<engine::Texture>> f;
    for (int i = 0; i < 16; ++i) f.push_back(causticFrame(i));
    return f;
  }();
  caustics->CookieBatch = frames;
  caustics->fps = 8.0f;
  caustics->memorylimit = 256;
  caustics->LowLevelID = 1;
  caustics->HighLevelID = 4;

  Object* water = part(PrimitiveType::Plane, nullptr, "Water", {0, 0, 120}, {70, 1, 70}, {0.04f, 0.38f, 0.72f, 0.62f});
  // part has already set an alpha of 0.62, but it takes a transparent shader for the floor and its
  // light to show through.
  water->getComponent<engine::MeshRenderer>()->material()->setShader(engine::Shader::find("Transparent/Diffuse"));

  Object* fish = Object::create("FishSpawnManager");
  auto* fishTime = fish->addComponent<PWLTFISHSpawnManager>();
  fishTime->minumumwaittime = 3;
  fishTime->maximalwaittime = 6;
}

void buildTrack(PWLTLevelXManager* track) {
  track->PoolName = kBlockPool;
  // Counted from 0 in the order they are created below, section 1 is WarmUp, and 0 is the endless
  // one behind the menus. A section put in before WarmUp would shift that number.
  track->startSectionIndex = 1;
  track->horizonDist = 300.0f;
  track->horizonWidth = 300.0f;
  Object* root = track->object();
  auto section = [root](const char* name) { return Object::create(name, root); };

  auto* menus = section("BehindTheMenus")->addComponent<PWLTConstantSection>();
  menus->block = openWater();
  menus->isInfinite = true;

  auto* warmUp = section("WarmUp")->addComponent<PWLTConstantSection>();
  warmUp->block = openWater();
  warmUp->length = 3;

  Object* mixedObj = section("Mixed");
  auto* mixed = mixedObj->addComponent<PWLTRandomSection>();
  // Open water is listed twice, so it fills two of the six entries.
  mixed->blocks = {openWater(), rocks(), buoys(), reef(), islet(), openWater()};
  mixed->length = 12;
  auto* spawner = mixedObj->addComponent<PWLTPowerupSpawner>();
  spawner->powerupPrefabs = pickups();
  // The spawner and the pick-ups themselves must name the same pool; pickup writes kickupPool into
  // each one it builds.
  spawner->PoolName = kPickupPool;
  spawner->powerupFrequency = 0.3f;

  Object* harbourObj = section("Harbour");
  auto* harbour = harbourObj->addComponent<PWLTSectionSequence>();
  harbour->blockSequence = {pier(), openWater(), buoys(), pier()};
  harbour->rowsPerBlock = 2;
  harbourObj->addComponent<PWLTSectionMessage>()->message = "Welcome to the harbour!";
  auto* harbourSpawner = harbourObj->addComponent<PWLTPowerupSpawner>();
  harbourSpawner->powerupPrefabs = pickups();
  harbourSpawner->PoolName = kPickupPool;
  harbourSpawner->powerupFrequency = 0.2f;

  Object* fasterObj = section("Faster");
  auto* faster = fasterObj->addComponent<PWLTRandomSection>();
  faster->blocks = {rocks(), reef(), islet(), buoys(), openWater()};
  faster->length = 14;
  fasterObj->addComponent<PWLTSpeedIncreaser>();
  auto* fasterSpawner = fasterObj->addComponent<PWLTPowerupSpawner>();
  fasterSpawner->powerupPrefabs = pickups();
  fasterSpawner->PoolName = kPickupPool;
  // This gives all sections the track's own pool in one go. It has to come after the last section
  // is created, or that one would be passed over.
  for (PWLTLevelSection* s : root->getComponentsInChildren<PWLTLevelSection>()) s->PoolName = kBlockPool;
}

void fitBoat(PWLTPlayerControl* boat) {
  boat->PickupFX = sparkle();
  boat->collisionParticles = puff();
  auto* anim = boat->obj().addComponent<engine::Animation>();
  // The twirls are to be started on request, so nothing plays when the boat appears.
  anim->playAutomatically = false;
  anim->addClip(spin("Twirl", false));
  anim->addClip(spin("HopTwirl", true));
  boat->anim = anim;
  // These names must be the ones given to spin above, since the clips are picked by name.
  boat->animiation = {"Twirl", "HopTwirl"};
}

const std::vector<engine::Sprite>& popupIcons() {
  static const std::vector<std::shared_ptr<engine::Texture>> textures = [] {
    std::vector<std::shared_ptr<engine::Texture>> t;
    for (int id = 0; id <= 5; ++id) t.push_back(icon(id));
    return t;
  }();
  // The sprites are made from bare pointers into textures. Declaring textures first means it is
  // built before them and destroyed after them.
  static const std::vector<engine::Sprite> sprites = [] {
    // The list starts with one empty sprite for id 0, so an icon's id is also its index.
    std::vector<engine::Sprite> s(1);
    for (int id = 1; id <= 5; ++id) s.push_back(engine::Sprite::of(textures[size_t(id)].get(), "Icon" + std::to_string(id)));
    return s;
  }();
  return sprites;
}

}  // namespace scenes::boat

namespace scenes::boat {

void buildRider(Object& model, const Rider& rider) {
  // The name is part of the path that spin animates, and the seat is where the cat sits on this
  // model.
  Object* cat = Object::create("Cat", &model);
  cat->setLocalPosition(rider.seat);
  const Color fur = rider.fur;
  const Color light{1.0f, 0.9f, 0.75f, 1};
  // The three materials start plain. The parts below are drawn with them and PWLTHeroColorSetup
  // gets the same three, along with the colours meant for them, so one change recolours the worn
  // parts.
  auto slip = std::make_shared<engine::Material>();
  auto dress = std::make_shared<engine::Material>();
  auto belt = std::make_shared<engine::Material>();
  dressed(PrimitiveType::Capsule, cat, "Body", {0, 0.45f, 0}, {0.55f, 0.4f, 0.5f}, dress);
  dressed(PrimitiveType::Sphere, cat, "Belly", {0, 0.45f, 0.18f}, {0.4f, 0.42f, 0.25f}, slip);
  dressed(PrimitiveType::Cylinder, cat, "Belt", {0, 0.3f, 0}, {0.58f, 0.06f, 0.53f}, belt);
  part(PrimitiveType::Capsule, cat, "Tail", {0, 0.5f, -0.4f}, {0.12f, 0.35f, 0.12f}, fur, {-50, 0, 0});
  auto* colours = cat->addComponent<PWLTHeroColorSetup>();
  colours->SlipMaterial = slip;
  colours->DressMaterial = dress;
  colours->BeltMaterial = belt;
  colours->SlipColor = {1.0f, 1.0f, 1.0f, 1};
  colours->DressColor = rider.dress;
  colours->BeltColor = rider.belt;

  // The head turns to look ahead; its face turns with the steering.
  Object* head = Object::create("Head", cat);
  head->setLocalPosition({0, 1.02f, 0.05f});
  // Head and face are separate joints because two things turn them: the rig takes Head, while
  // PWLTHeroIK gets Face. All the features hang from Face so that they follow both.
  Object* face = Object::create("Face", head);
  part(PrimitiveType::Sphere, face, "Skull", {0, 0, 0}, {0.62f, 0.55f, 0.55f}, fur);
  part(PrimitiveType::Cube, face, "EarL", {-0.2f, 0.3f, 0}, {0.16f, 0.16f, 0.08f}, fur, {0, 0, 45});
  part(PrimitiveType::Cube, face, "EarR", {0.2f, 0.3f, 0}, {0.16f, 0.16f, 0.08f}, fur, {0, 0, 45});
  part(PrimitiveType::Sphere, face, "Muzzle", {0, -0.07f, 0.25f}, {0.26f, 0.18f, 0.12f}, light);
  part(PrimitiveType::Sphere, face, "Nose", {0, -0.02f, 0.31f}, {0.07f, 0.05f, 0.05f}, {0.9f, 0.4f, 0.5f, 1});
  part(PrimitiveType::Sphere, face, "EyeL", {-0.13f, 0.07f, 0.24f}, {0.08f, 0.1f, 0.05f}, {0.1f, 0.12f, 0.15f, 1});
  part(PrimitiveType::Sphere, face, "EyeR", {0.13f, 0.07f, 0.24f}, {0.08f, 0.1f, 0.05f}, {0.1f, 0.12f, 0.15f, 1});

  arm(cat, "L", -1.0f, fur);
  arm(cat, "R", 1.0f, fur);
  // The model's tiller or wheel in front of the cat, which the paws hold, and the point ahead
  // the cat looks at.
  const Color wood{0.5f, 0.32f, 0.16f, 1};
  Object* controls = nullptr;
  // The grips are children of the controls, so this distance is in their scale. The tiller is a
  // cube scaled to 0.5 wide, which makes 0.35 into 0.175 from its middle. The wheel's pivot is
  // unscaled, so its 0.22 is a true distance, just inside the rim's radius of 0.25.
  float grip = 0.35f;
  if (rider.wheel) {
    controls = Object::create("Wheel", &model);
    // The controls belong to the model, not to the cat, so they stay in place while the cat
    // twirls. Adding the seat keeps them in front of it on any model.
    controls->setLocalPosition(rider.seat + Vec3{0, 0.62f, 0.5f});
    controls->setLocalEulerAngles({-70, 0, 0});
    part(PrimitiveType::Cylinder, controls, "Rim", {0, 0, 0}, {0.5f, 0.03f, 0.5f}, wood);
    part(PrimitiveType::Cylinder, controls, "Hub", {0, 0, 0}, {0.14f, 0.05f, 0.14f}, {1.0f, 0.8f, 0.15f, 1});
    part(PrimitiveType::Cube, controls, "Spoke", {0, 0, 0}, {0.46f, 0.03f, 0.04f}, wood);
    grip = 0.22f;
  } else {
    controls = part(PrimitiveType::Cube, &model, "Tiller", rider.seat + Vec3{0, 0.52f, 0.48f}, {0.5f, 0.08f, 0.08f}, wood);
  }
  Object* gripL = Object::create("GripL", controls);
  gripL->setLocalPosition({-grip, 0, 0});
  Object* gripR = Object::create("GripR", controls);
  gripR->setLocalPosition({grip, 0, 0});
  Object* ahead = Object::create("LookAhead", &model);
  // Being a child of the model, this point stays 30 ahead of it however the boat turns.
  ahead->setLocalPosition({0, 1.7f, 30});

  auto* animator = cat->addComponent<engine::Animator>();
  engine::IKRig rig;
  // The paths start at the cat, which carries the animator, and must match the names given by arm:
  // shoulder, elbow, then paw.
  rig.head = "Head";
  rig.limbs[int(engine::AvatarIKGoal::LeftHand)] = {"ArmL", "ArmL/ForearmL", "ArmL/ForearmL/PawL"};
  rig.limbs[int(engine::AvatarIKGoal::RightHand)] = {"ArmR", "ArmR/ForearmR", "ArmR/ForearmR/PawR"};
  animator->setIKRig(rig);
  auto* ik = cat->addComponent<PWLTHeroIK>();
  ik->animator = animator;
  ik->LHandTarget = gripL;
  ik->RHandTarget = gripR;
  ik->lookObj = ahead;
  ik->lookattrotator = face;
  ik->multiplier = 4.0f;
}

}  // namespace scenes::boat
