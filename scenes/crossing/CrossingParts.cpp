/*
 * Builds the road-crossing scene's objects from coloured primitives and gives the moving ones
 * their colliders, animators, sounds and game scripts. The vehicle templates hand a look to one
 * shared builder when they run on a new object, while the make functions create their object at
 * once. Sounds, animator controllers and textures are built on first use, kept in function statics
 * and shared from then on. Clips find what they move by child names such as "Shell" or
 * "Body/Tail", so renaming an object means changing the clip paths too. Treats, baskets and bombs
 * are returned inactive, and the caller has to switch them on.
 */
#include "scenes/crossing/CrossingParts.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/Texture.hpp"
#include "minigames/crossing/Bomb.hpp"
#include "minigames/crossing/Car.hpp"
#include "minigames/crossing/Mewpasser.hpp"
#include "scenes/Shapes.hpp"

namespace scenes::crossing {

using engine::Color;
using engine::Object;
using engine::PrimitiveType;
using engine::Vec3;

namespace {

// An object without a mesh renderer is left as it is.
void paint(Object* o, Color c) {
  if (auto* r = o->getComponent<engine::MeshRenderer>()) r->material()->color = c;
}

// A box mesh of the given size, so the root of a vehicle can show its body without a scale
// that would stretch everything under it.
std::shared_ptr<engine::Mesh> boxMesh(Vec3 size) {
  // The vertices are rewritten below, so this takes a mesh from make instead of the shared one
  // that makeBomb uses.
  auto mesh = engine::Primitives::make(PrimitiveType::Cube);
  std::vector<Vec3> v = mesh->vertices();
  for (Vec3& p : v) p *= size;
  mesh->setVertices(std::move(v));
  // The bounds have to follow the new vertices. The normals can stay, because a box stretched
  // along its own axes keeps the directions of its faces.
  mesh->recalculateBounds();
  return mesh;
}

// Joins two short tones, the second one lower. The clip is built on the first call and every
// vehicle gets the same one.
std::shared_ptr<engine::AudioClip> horn() {
  static const auto clip = engine::AudioClip::sequence(
      "horn", {engine::AudioClip::tone("horn a", 392.0f, 0.12f, engine::Waveform::Square, 0.25f),
               engine::AudioClip::tone("horn b", 330.0f, 0.18f, engine::Waveform::Square, 0.25f)});
  return clip;
}

// Drives and wobbles: "Accident" on shakes the shell from side to side.
std::shared_ptr<const engine::AnimatorController> vehicleAnimator() {
  // One controller serves all vehicles. Both of its clips address the child called "Shell", which
  // buildVehicle creates.
  static const auto controller = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    c->addParameter({"Accident", engine::AnimatorParameterType::Bool});
    auto wobble = std::make_shared<engine::AnimationClip>("Wobble", engine::WrapMode::Loop);
    // The shell tilts to 9 degrees at 0.15 s, to -9 at 0.45 s and is level again at 0.6 s. That
    // last key equals the first and falls on the state's length, so the loop has no jump.
    wobble->setKeys("Shell", engine::ClipProperty::LocalEulerAngles,
                    {{0.0f, {0, 0, 0}}, {0.15f, {0, 0, 9}}, {0.45f, {0, 0, -9}}, {0.6f, {0, 0, 0}}});
    auto still = std::make_shared<engine::AnimationClip>("Drive", engine::WrapMode::Loop);
    // Holds the shell level. Without these keys nothing in this clip would straighten a shell
    // whose wobble was cut off in mid-tilt.
    still->setKeys("Shell", engine::ClipProperty::LocalEulerAngles, {{0.0f, {0, 0, 0}}, {1.0f, {0, 0, 0}}});
    c->addState({.name = "Drive", .length = 1.0f, .loop = true, .clip = still});
    c->addState({.name = "Accident", .length = 0.6f, .loop = true, .clip = wobble});
    // The two transitions test the same flag in opposite ways, so the state follows the flag in
    // both directions. The parameter and the state share the name "Accident" but are separate
    // things.
    c->addTransition({.from = "Drive", .to = "Accident", .conditions = {{"Accident", engine::ConditionMode::If}}});
    c->addTransition({.from = "Accident", .to = "Drive", .conditions = {{"Accident", engine::ConditionMode::IfNot}}});
    c->setDefaultState("Drive");
    return c;
  }();
  return controller;
}

// The templates fill this by position, so the order of the fields matters: swapping the two
// colours or the two flags would still compile and give a wrong vehicle.
struct VehicleLook {
  Vec3 size;  // x across, y up, z along the way it drives
  Color body;
  Color roof;
  float cabinLength;  // share of the length
  bool taxiSign;
  bool boxy;          // a van: the cabin is the whole back
};

// The root holds the chassis mesh, the physics, the sound and the Car script. The child "Shell"
// holds what wobbles, so an accident tilts the look while the collider and the wheels stay put.
void buildVehicle(Object& root, const VehicleLook& look) {
  root.setTag("Car");
  const Vec3 s = look.size;
  auto* filter = root.addComponent<engine::MeshFilter>();
  // The chassis takes 45 percent of the height, centred on the root: 1.1 high gives a slab of
  // 0.495. The size is baked into the mesh, so the root keeps its scale and the parts below it can
  // use plain units.
  filter->setSharedMesh(boxMesh({s.x, s.y * 0.45f, s.z}));
  auto* renderer = root.addComponent<engine::MeshRenderer>();
  renderer->setSharedMaterial(engine::Material::defaultMaterial());
  renderer->material()->color = look.body;
  auto* box = root.addComponent<engine::BoxCollider>();
  box->setSize({s.x, s.y, s.z});
  // The box covers the full height, and its underside lies at -0.35 whatever the size. A van 1.6
  // high gets its centre at 0.45 and reaches from -0.35 to 1.25.
  box->setCenter({0, s.y * 0.5f - 0.35f, 0});
  box->setMaterial({0.0f, 0.0f});  // rolls on its wheels
  auto* body = root.addComponent<engine::Rigidbody>();
  body->setMass(1.0f);
  body->setAngularDrag(0.5f);
  auto* anim = root.addComponent<engine::Animator>();
  anim->setController(vehicleAnimator());
  auto* source = root.addComponent<engine::AudioSource>();
  source->setClip(horn());
  // The horn stays silent until something plays it.
  source->playOnAwake = false;
  root.addComponent<Car>();

  // Everything above the chassis wobbles in an accident.
  Object* shell = Object::create("Shell", &root);
  // The cabin sits a little behind the middle, and further back on a van. With length 3.2 and
  // share 0.7 the van's cabin is 2.24 long around -0.384, so it runs from -1.504 to 0.736 on a
  // chassis that ends at -1.6 and 1.6.
  const float cabinZ = look.boxy ? -s.z * 0.12f : -s.z * 0.05f;
  const float cabinLen = s.z * look.cabinLength;
  part(shell, PrimitiveType::Cube, "Cabin", {0, s.y * 0.42f, cabinZ}, {s.x * 0.92f, s.y * 0.5f, cabinLen}, look.roof);
  // The pane's centre lies 0.01 in front of the cabin's front face, so the two surfaces don't
  // coincide and flicker.
  part(shell, PrimitiveType::Cube, "Windscreen", {0, s.y * 0.42f, cabinZ + cabinLen * 0.5f + 0.01f},
       {s.x * 0.8f, s.y * 0.36f, 0.04f}, {0.62f, 0.86f, 0.98f});
  // The cabin is 0.92 of the width, so 0.46 is its side face; the extra 0.01 keeps the pane clear
  // of it, as with the windscreen.
  for (float side : {-1.0f, 1.0f})
    part(shell, PrimitiveType::Cube, "Window", {side * (s.x * 0.46f + 0.01f), s.y * 0.44f, cabinZ},
         {0.04f, s.y * 0.3f, cabinLen * 0.8f}, {0.62f, 0.86f, 0.98f});
  for (float side : {-1.0f, 1.0f}) {
    // Vehicles drive along +z, so the headlights go on the +z end and the taillights on the other.
    // They hang under the shell and wobble with it, although they sit at chassis height.
    part(shell, PrimitiveType::Sphere, "Headlight", {side * s.x * 0.32f, 0.0f, s.z * 0.5f}, {0.28f, 0.22f, 0.1f},
         {1.0f, 0.97f, 0.7f});
    part(shell, PrimitiveType::Sphere, "Taillight", {side * s.x * 0.32f, 0.0f, -s.z * 0.5f}, {0.24f, 0.18f, 0.1f},
         {0.95f, 0.2f, 0.2f});
  }
  // The cabin's top is at 0.67 of the height (0.42 plus half of 0.5). For the taxi that is 0.737,
  // and the sign reaches from 0.735 to 0.915, so it stands on the roof.
  if (look.taxiSign)
    part(shell, PrimitiveType::Cube, "Sign", {0, s.y * 0.75f, cabinZ}, {0.5f, 0.18f, 0.3f}, {1.0f, 1.0f, 0.85f});
  // Wheels belong to the root, not to the shell, so they don't tilt in an accident. The quarter
  // turn about z lays the cylinder's axis across the vehicle.
  for (float side : {-1.0f, 1.0f})
    for (float end : {-1.0f, 1.0f})
      part(&root, PrimitiveType::Cylinder, "Wheel", {side * s.x * 0.5f, -0.3f, end * s.z * 0.32f},
           {0.5f, 0.1f, 0.5f}, {0.16f, 0.16f, 0.2f}, {0, 0, 90});
}

// Calls the function once per pixel, row by row, with the pixel's centre in 0 to 1 coordinates. At
// 64 pixels wide the first u is 0.5 / 64, about 0.008, and the last about 0.992, so a shape
// symmetric about 0.5 comes out symmetric.
std::shared_ptr<engine::Texture> makeTexture(int w, int h, const char* name,
                                             const std::function<engine::Color32(float, float)>& pixel) {
  std::vector<engine::Color32> px(size_t(w * h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) px[size_t(y * w + x)] = pixel((x + 0.5f) / float(w), (y + 0.5f) / float(h));
  auto t = std::make_shared<engine::Texture>(w, h, std::move(px));
  t->setWrapMode(engine::TextureWrap::Clamp);
  t->name = name;
  return t;
}

// Turns a distance inside an outline into alpha: 0 on or outside it, rising evenly to 255 at
// `edge` and beyond. Half of the edge gives 127. The edge must be above zero, as it is the
// divisor.
std::uint8_t cover(float distanceInside, float edge) {
  return std::uint8_t(std::clamp(distanceInside / edge, 0.0f, 1.0f) * 255.0f);
}

// A round white button face; inside it the sign drawn by `sign` (u, v from the bottom left).
engine::Color32 buttonPixel(float u, float v, bool signHere) {
  // The disc has radius 0.48 and fades over its outer 0.03, so it is solid up to 0.45 from the
  // centre.
  const float d = std::hypot(u - 0.5f, v - 0.5f);
  const std::uint8_t a = cover(0.48f - d, 0.03f);
  // The sign uses the disc's own alpha and so can't show outside the button.
  if (signHere) return {60, 70, 110, a};
  return {255, 255, 255, a};
}

}  // namespace

// The shape is placed first and then painted; the object is returned so that callers can hang more
// under it or turn it.
Object* part(Object* parent, PrimitiveType type, const std::string& name, Vec3 position, Vec3 scale, Color color,
             Vec3 euler) {
  Object* o = scenes::placeShape(type, parent, name, position, scale, euler);
  paint(o, color);
  return o;
}

// The root carries the controller, the sound and the script, while all that is visible hangs under
// "Body". The clips move only "Body" and its tail, so a bob or a tumble never shifts the
// controller.
Object* makeCat(Vec3 position) {
  const Color fur{1.0f, 0.62f, 0.22f}, light{1.0f, 0.9f, 0.75f}, dark{0.2f, 0.15f, 0.15f}, pink{1.0f, 0.6f, 0.7f};
  Object* cat = Object::create("Mewpasser");
  cat->setTag("Player");
  cat->setPosition(position);
  auto* control = cat->addComponent<engine::CharacterController>();
  control->setHeight(1.0f);
  control->setRadius(0.4f);
  // A capsule 1 high with its centre at 0.5 has its lowest point at the object's origin, which
  // makes `position` the place of the feet.
  control->setCenter({0, 0.5f, 0});

  Object* body = Object::create("Body", cat);
  body->setLocalScale({1.3f, 1.3f, 1.3f});
  part(body, PrimitiveType::Sphere, "Torso", {0, 0.45f, -0.05f}, {0.55f, 0.5f, 0.8f}, fur);
  part(body, PrimitiveType::Sphere, "Belly", {0, 0.38f, 0.05f}, {0.42f, 0.36f, 0.6f}, light);
  part(body, PrimitiveType::Sphere, "Head", {0, 0.85f, 0.35f}, {0.55f, 0.5f, 0.5f}, fur);
  part(body, PrimitiveType::Sphere, "Muzzle", {0, 0.78f, 0.58f}, {0.26f, 0.18f, 0.14f}, light);
  part(body, PrimitiveType::Sphere, "Nose", {0, 0.84f, 0.65f}, {0.07f, 0.05f, 0.05f}, pink);
  for (float side : {-1.0f, 1.0f}) {
    part(body, PrimitiveType::Sphere, "Eye", {side * 0.12f, 0.93f, 0.57f}, {0.1f, 0.13f, 0.06f}, dark);
    part(body, PrimitiveType::Sphere, "Shine", {side * 0.12f + 0.02f, 0.96f, 0.6f}, {0.035f, 0.035f, 0.02f},
         Color::white());
    // Turned by 45 degrees, the cube shows a corner at the top, and its lower half sinks into the
    // head.
    part(body, PrimitiveType::Cube, "Ear", {side * 0.16f, 1.1f, 0.33f}, {0.15f, 0.15f, 0.06f}, fur,
         {0, 0, 45});
    // The inner ear is centred on the ear's front face (0.33 + 0.03 = 0.36), so half of its
    // thickness stands out and is seen.
    part(body, PrimitiveType::Cube, "Inner Ear", {side * 0.16f, 1.1f, 0.36f}, {0.08f, 0.08f, 0.02f}, pink,
         {0, 0, 45});
    for (float end : {-1.0f, 1.0f})
      part(body, PrimitiveType::Sphere, "Paw", {side * 0.17f, 0.08f, end * 0.22f}, {0.16f, 0.16f, 0.2f}, light);
  }
  // An empty pivot at the base of the tail. The clips turn this object, while the fur below it
  // keeps its own slant of -30 degrees, which a clip on the fur itself would overwrite.
  Object* tail = Object::create("Tail", body);
  tail->setLocalPosition({0, 0.5f, -0.42f});
  part(tail, PrimitiveType::Capsule, "Tail Fur", {0, 0.2f, -0.12f}, {0.1f, 0.25f, 0.1f}, fur, {-30, 0, 0});

  // idle sways the tail, walking bobs the body, a hit spins the cat head over heels.
  static const auto controller = [] {
    // Built with the first cat and reused by later ones.
    auto c = std::make_shared<engine::AnimatorController>();
    c->addParameter({"speed", engine::AnimatorParameterType::Float});
    c->addParameter({"hit", engine::AnimatorParameterType::Bool});
    auto idle = std::make_shared<engine::AnimationClip>("Idle", engine::WrapMode::Loop);
    idle->setKeys("Body/Tail", engine::ClipProperty::LocalEulerAngles,
                  {{0.0f, {0, -20, 0}}, {0.8f, {0, 20, 0}}, {1.6f, {0, -20, 0}}});
    // Idle also keys the body at rest, so that leaving Walk in the middle of a bob sets it back
    // down.
    idle->setKeys("Body", engine::ClipProperty::LocalPosition, {{0.0f, {0, 0, 0}}, {1.6f, {0, 0, 0}}});
    idle->setKeys("Body", engine::ClipProperty::LocalEulerAngles, {{0.0f, {0, 0, 0}}, {1.6f, {0, 0, 0}}});
    auto walk = std::make_shared<engine::AnimationClip>("Walk", engine::WrapMode::Loop);
    walk->setKeys("Body", engine::ClipProperty::LocalPosition,
                  {{0.0f, {0, 0, 0}}, {0.15f, {0, 0.08f, 0}}, {0.3f, {0, 0, 0}}});
    walk->setKeys("Body/Tail", engine::ClipProperty::LocalEulerAngles,
                  {{0.0f, {20, 0, 0}}, {0.15f, {35, 0, 0}}, {0.3f, {20, 0, 0}}});
    walk->setKeys("Body", engine::ClipProperty::LocalEulerAngles, {{0.0f, {0, 0, 0}}, {0.3f, {0, 0, 0}}});
    auto fall = std::make_shared<engine::AnimationClip>("Falling", engine::WrapMode::Loop);
    // One full turn about x per second, leaning 20 degrees to one side and then the other. It ends
    // at 360, the same pose as 0, so the loop closes; the quarter-turn keys spell out the way
    // round.
    fall->setKeys("Body", engine::ClipProperty::LocalEulerAngles,
                  {{0.0f, {0, 0, 0}}, {0.25f, {90, 0, 20}}, {0.5f, {180, 0, 0}}, {0.75f, {270, 0, -20}},
                   {1.0f, {360, 0, 0}}});
    // Raised by 0.3 for the whole tumble, as the body turns about its origin at the feet.
    fall->setKeys("Body", engine::ClipProperty::LocalPosition, {{0.0f, {0, 0.3f, 0}}, {1.0f, {0, 0.3f, 0}}});
    c->addState({.name = "Idle", .length = 1.6f, .loop = true, .clip = idle});
    c->addState({.name = "Walk", .length = 0.3f, .loop = true, .clip = walk});
    // The name comes from Mewpasser, so the script and the controller can't drift apart.
    c->addState({.name = Mewpasser::kFallState, .length = 1.0f, .loop = true, .clip = fall});
    // The two speed conditions exclude each other, and at exactly 0.1 neither holds, so the cat
    // keeps the state it is in.
    c->addTransition({.from = "Idle", .to = "Walk", .conditions = {{"speed", engine::ConditionMode::Greater, 0.1f}}});
    c->addTransition({.from = "Walk", .to = "Idle", .conditions = {{"speed", engine::ConditionMode::Less, 0.1f}}});
    // A hit can interrupt both Idle and Walk. No transition leads out of the falling state, so
    // clearing "hit" alone doesn't bring the cat back to its feet.
    c->addAnyStateTransition({.to = Mewpasser::kFallState, .conditions = {{"hit", engine::ConditionMode::If}}});
    c->setDefaultState("Idle");
    return c;
  }();
  cat->addComponent<engine::Animator>()->setController(controller);

  static const auto meow = engine::AudioClip::sweep("meow", 900.0f, 520.0f, 0.45f, engine::Waveform::Triangle, 0.4f);
  auto* source = cat->addComponent<engine::AudioSource>();
  source->setClip(meow);
  source->playOnAwake = false;

  Object* puffObject = Object::create("Dust Puff", cat);
  puffObject->setLocalPosition({0, 0.1f, -0.3f});
  auto* puff = puffObject->addComponent<engine::ParticleSystem>();
  // No dust comes out until the system is started; from then on it loops until stopped.
  puff->playOnAwake = false;
  puff->loop = true;
  puff->duration = 1.0f;
  puff->startLifetime = 0.6f;
  puff->startSpeed = 0.8f;
  puff->startSize = 0.35f;
  puff->startColor = {0.85f, 0.8f, 0.72f, 0.8f};
  puff->colorOverLifetime = true;
  puff->endColor = {0.85f, 0.8f, 0.72f, 0.0f};
  puff->rateOverTime = 12.0f;
  puff->shapeRadius = 0.2f;
  // In world space the puffs stay where they were emitted and trail behind the walking cat instead
  // of moving with it.
  puff->simulationSpace = engine::ParticleSpace::World;
  // At 12 puffs a second living 0.6 s, about 7 exist at once, well under this cap.
  puff->maxParticles = 40;

  // The script is added last, when the controller, animator, sound and puff are already there.
  auto* mewpasser = cat->addComponent<Mewpasser>();
  mewpasser->speed = 4.0f;
  mewpasser->smokepuff = puff;
  return cat;
}

// Nothing is built here: the function in the template does the work each time it is given an
// object. The values follow the order of VehicleLook.
engine::Template carTemplate() {
  return {"Car", [](Object& o) {
            buildVehicle(o, {{1.5f, 1.1f, 2.6f}, {0.2f, 0.55f, 0.95f}, {0.85f, 0.92f, 1.0f}, 0.5f, false, false});
          }};
}
engine::Template vanTemplate() {
  return {"Van", [](Object& o) {
            buildVehicle(o, {{1.7f, 1.6f, 3.2f}, {0.35f, 0.78f, 0.4f}, {0.92f, 0.98f, 0.9f}, 0.7f, false, true});
          }};
}
engine::Template taxiTemplate() {
  return {"Taxi", [](Object& o) {
            buildVehicle(o, {{1.5f, 1.1f, 2.7f}, {1.0f, 0.82f, 0.1f}, {1.0f, 0.9f, 0.45f}, 0.5f, true, false});
          }};
}

// `index` counts from zero and the name from one, so index 0 becomes "Treat 1".
Object* makeTreat(Object* parent, int index, Vec3 position) {
  Object* treat = Object::create("Treat " + std::to_string(index + 1), parent);
  // This sets the world position after parenting, so `position` is not relative to the parent. The
  // treat floats 0.8 above it.
  treat->setPosition(position + Vec3(0, 0.8f, 0));
  // The parts below are sized before this scale: the fish's length of 0.7 becomes 1.54.
  treat->setLocalScale({2.2f, 2.2f, 2.2f});
  auto* trigger = treat->addComponent<engine::SphereCollider>();
  trigger->setRadius(0.4f);
  trigger->setIsTrigger(true);
  const Color fish{1.0f, 0.45f, 0.55f}, fin{0.95f, 0.3f, 0.45f};
  part(treat, PrimitiveType::Sphere, "Fish", {0, 0, 0}, {0.25f, 0.35f, 0.7f}, fish);
  part(treat, PrimitiveType::Cube, "Tail Fin", {0, 0, -0.42f}, {0.05f, 0.32f, 0.22f}, fin, {45, 0, 0});
  for (float side : {-1.0f, 1.0f})
    part(treat, PrimitiveType::Sphere, "Eye", {side * 0.11f, 0.06f, 0.22f}, {0.06f, 0.06f, 0.06f},
         {0.1f, 0.1f, 0.15f});
  part(treat, PrimitiveType::Sphere, "Glow", {0, -0.45f, 0}, {0.7f, 0.03f, 0.7f}, {1.0f, 0.85f, 0.3f});
  // Switched off only after all parts are attached; the caller activates it when it is wanted.
  treat->setActive(false);
  return treat;
}

Object* makeBasket(Vec3 position) {
  Object* basket = Object::create("Basket");
  basket->setPosition(position);
  auto* trigger = basket->addComponent<engine::BoxCollider>();
  trigger->setSize({1.6f, 1.2f, 1.6f});
  // With height 1.2 and centre 0.6 the trigger starts at `position` and reaches 1.2 up, so
  // `position` belongs on the ground.
  trigger->setCenter({0, 0.6f, 0});
  trigger->setIsTrigger(true);
  const Color wicker{0.75f, 0.5f, 0.25f}, cushion{0.95f, 0.4f, 0.55f};
  part(basket, PrimitiveType::Cylinder, "Basket", {0, 0.2f, 0}, {1.4f, 0.2f, 1.4f}, wicker);
  part(basket, PrimitiveType::Cylinder, "Cushion", {0, 0.36f, 0}, {1.15f, 0.06f, 1.15f}, cushion);
  part(basket, PrimitiveType::Capsule, "Handle", {0, 0.7f, 0}, {0.12f, 0.45f, 0.12f}, wicker, {0, 0, 90});
  basket->setActive(false);
  return basket;
}

// The ball is the root itself, so mesh, collider and rigid body move as one, and the fuse and
// spark ride along as children.
Object* makeBomb(int index) {
  Object* bomb = Object::create("Bomb " + std::to_string(index + 1));
  auto* renderer = bomb->addComponent<engine::MeshRenderer>();
  bomb->addComponent<engine::MeshFilter>()->setSharedMesh(engine::Primitives::shared(PrimitiveType::Sphere));
  renderer->setSharedMaterial(engine::Material::defaultMaterial());
  renderer->material()->color = {0.18f, 0.18f, 0.26f};
  // This scale also applies to the children: the spark's offset of 0.75 ends up 0.525 above the
  // centre.
  bomb->setLocalScale({0.7f, 0.7f, 0.7f});
  bomb->addComponent<engine::SphereCollider>()->setRadius(0.5f);
  bomb->addComponent<engine::Rigidbody>()->setMass(1.0f);
  part(bomb, PrimitiveType::Cylinder, "Fuse", {0, 0.55f, 0}, {0.12f, 0.15f, 0.12f}, {0.85f, 0.8f, 0.7f});
  part(bomb, PrimitiveType::Sphere, "Spark", {0, 0.75f, 0}, {0.2f, 0.2f, 0.2f}, {1.0f, 0.75f, 0.1f});
  auto* b = bomb->addComponent<Bomb>();
  b->timeUntilExplode = 3.0f;
  b->explosionRadius = 3.0f;
  b->explosionForce = 400.0f;  // a force over one physics step: about 8 m/s at the centre
  bomb->setActive(false);
  return bomb;
}

// `position` is the middle of the footprint at ground level, and the front faces -z. The walls'
// front face is at -1.3, so the door and windows at -1.31 stand out slightly. The turned roof cube
// has a half diagonal of about 1.63 against a half width of 1.6, which gives a small overhang at
// any height.
void makeHouse(Object* parent, Vec3 position, Color wall, Color roof, float height) {
  Object* house = Object::create("House", parent);
  house->setPosition(position);
  part(house, PrimitiveType::Cube, "Walls", {0, height / 2, 0}, {3.2f, height, 2.6f}, wall);
  // A cube turned on its edge: the half above the walls is the gable roof.
  part(house, PrimitiveType::Cube, "Roof", {0, height, 0}, {2.3f, 2.3f, 2.5f}, roof, {0, 0, 45});
  part(house, PrimitiveType::Cube, "Door", {0, 0.6f, -1.31f}, {0.7f, 1.2f, 0.05f}, {0.55f, 0.33f, 0.2f});
  for (float side : {-1.0f, 1.0f})
    part(house, PrimitiveType::Cube, "Window", {side * 0.95f, height * 0.62f, -1.31f}, {0.6f, 0.6f, 0.05f},
         {0.7f, 0.9f, 1.0f});
}

// `size` multiplies the offsets as well as the scales, so the tree keeps its proportions and its
// foot stays at `position`.
void makeTree(Object* parent, Vec3 position, float size) {
  Object* tree = Object::create("Tree", parent);
  tree->setPosition(position);
  part(tree, PrimitiveType::Cylinder, "Trunk", {0, 0.6f * size, 0}, {0.3f * size, 0.6f * size, 0.3f * size},
       {0.55f, 0.36f, 0.2f});
  part(tree, PrimitiveType::Sphere, "Leaves", {0, 1.6f * size, 0}, {1.4f * size, 1.3f * size, 1.4f * size},
       {0.3f, 0.72f, 0.3f});
  part(tree, PrimitiveType::Sphere, "Leaves Top", {0.2f * size, 2.2f * size, 0}, {0.9f * size, 0.8f * size, 0.9f * size},
       {0.4f, 0.8f, 0.35f});
}

// The static owns the texture, so the pointer stays valid for the run and callers must not delete
// it. The same goes for the two pictures below.
const engine::Texture* pauseTexture() {
  static const auto t = makeTexture(64, 64, "pause", [](float u, float v) {
    // Two bars 0.12 wide, mirrored about the middle: 0.33 to 0.45 and 0.55 to 0.67.
    const bool bar = v > 0.3f && v < 0.7f && ((u > 0.33f && u < 0.45f) || (u > 0.55f && u < 0.67f));
    return buttonPixel(u, v, bar);
  });
  return t.get();
}

// The triangle's half height shrinks from about 0.2 at u = 0.38 to zero at its tip at u = 0.7.
const engine::Texture* resumeTexture() {
  static const auto t = makeTexture(64, 64, "resume", [](float u, float v) {
    // A triangle pointing right.
    const bool inside = u > 0.38f && u < 0.7f && std::fabs(v - 0.5f) < (0.7f - u) * 0.62f;
    return buttonPixel(u, v, inside);
  });
  return t.get();
}

const engine::Texture* roundTexture() {
  static const auto t = makeTexture(64, 64, "round", [](float u, float v) { return buttonPixel(u, v, false); });
  return t.get();
}

}  // namespace scenes::crossing
