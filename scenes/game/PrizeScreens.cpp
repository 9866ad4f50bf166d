// The prize screens after a run: the gift box and the prize wheel. Each has a small 3D stage
// of its own, far below the street, drawn by its own camera over the stopped street and under
// the screen's texts and buttons.
//
// Index: pictures painted in code; stages; the gift box; the prize wheel.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/Shader.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "menus/AddRandomTexture.hpp"
#include "menus/CountDownWheel.hpp"
#include "menus/EnableDisableObjecs.hpp"
#include "menus/GiftBackClick.hpp"
#include "menus/GiftManager.hpp"
#include "menus/Wheel.hpp"
#include "menus/WheelGIfts.hpp"
#include "menus/WheelTrigger.hpp"
#include "scenes/Painter.hpp"
#include "scenes/Shapes.hpp"
#include "scenes/game/GameParts.hpp"

namespace scenes::game {

using engine::Color;
using engine::Object;
using engine::Vec2;
using engine::Vec3;
using P = engine::PrimitiveType;

namespace {

const Color kInk{0.18f, 0.2f, 0.3f, 1};
const Color kGold{1.0f, 0.8f, 0.15f, 1};
const Color kGreen{0.35f, 0.75f, 0.45f, 1};
const Color kPink{0.95f, 0.4f, 0.6f, 1};
const Color kSky{0.35f, 0.6f, 0.95f, 1};
// An anchor as fractions of the parent's size; offsets given with it count from the middle.
const Vec2 kCentre{0.5f, 0.5f};
constexpr int kStageLayer = 20;  // only the stages' cameras draw it

// The angles here are written in degrees, while std::sin and std::cos take radians.
float rad(float degrees) { return degrees * 3.14159265f / 180; }

// ---- pictures painted in code ----

// A picture on a round badge: the badge colour and a small drawing on it.
std::shared_ptr<engine::Texture> badge(const char* name, Rgba colour, void (*draw)(Painter&)) {
  // The coloured disc of 54 over the white one of 60 leaves a white rim 6 pixels wide. A drawing
  // should stay within 54 of the centre at (64, 64) to keep that rim whole; the rocket's flame
  // reaches 50.
  Painter p(128, 128);
  p.disc(64, 64, 60, {1, 1, 1, 1});
  p.disc(64, 64, 54, colour);
  draw(p);
  return p.texture(name);
}

void drawCoins(Painter& p) {
  // The centres go (44, 76), (64, 62), (84, 48), up and to the right since y grows downwards, and
  // each coin overlaps the one before it.
  for (int i = 0; i < 3; ++i) {
    p.disc(44 + i * 20, 76 - i * 14, 22, {0.85f, 0.6f, 0.05f, 1});
    p.disc(44 + i * 20, 76 - i * 14, 17, {1, 0.85f, 0.2f, 1});
  }
}
void drawMagnet(Painter& p) {
  // Four thick strokes join into a U. The pale tips are painted last to cover the rounded or
  // square stroke ends, and span 32 to 48 because a stroke 16 wide around x = 40 does.
  p.line(40, 40, 40, 78, 16, {0.9f, 0.15f, 0.2f, 1});
  p.line(88, 40, 88, 78, 16, {0.9f, 0.15f, 0.2f, 1});
  p.line(40, 78, 64, 96, 16, {0.9f, 0.15f, 0.2f, 1});
  p.line(64, 96, 88, 78, 16, {0.9f, 0.15f, 0.2f, 1});
  p.roundRect(32, 30, 48, 42, 2, {0.9f, 0.9f, 0.95f, 1});
  p.roundRect(80, 30, 96, 42, 2, {0.9f, 0.9f, 0.95f, 1});
}
void drawKart(Painter& p) {
  p.roundRect(28, 56, 100, 82, 8, {0.95f, 0.3f, 0.2f, 1});
  p.roundRect(52, 40, 80, 58, 6, {0.3f, 0.35f, 0.5f, 1});
  p.disc(42, 88, 12, {0.15f, 0.15f, 0.2f, 1});
  p.disc(86, 88, 12, {0.15f, 0.15f, 0.2f, 1});
}
void drawShield(Painter& p) {
  p.triangle(34, 40, 94, 40, 64, 104, {0.3f, 0.85f, 1, 1});
  p.roundRect(34, 30, 94, 56, 10, {0.3f, 0.85f, 1, 1});
  p.line(64, 40, 64, 90, 8, {1, 1, 1, 0.9f});
}
void drawRocket(Painter& p) {
  p.roundRect(50, 26, 78, 90, 12, {0.95f, 0.95f, 1, 1});
  p.triangle(50, 34, 78, 34, 64, 14, {0.95f, 0.3f, 0.3f, 1});
  p.triangle(50, 72, 50, 96, 36, 96, {0.95f, 0.3f, 0.3f, 1});
  p.triangle(78, 72, 78, 96, 92, 96, {0.95f, 0.3f, 0.3f, 1});
  p.disc(64, 52, 8, {0.3f, 0.6f, 0.95f, 1});
  // The flame starts at y = 92, just under the body's end at 90, and its point at 114 is the
  // lowest part of the drawing.
  p.triangle(54, 92, 74, 92, 64, 114, {1, 0.65f, 0.1f, 1});
}
void drawShoe(Painter& p) {
  p.roundRect(30, 60, 96, 86, 10, {0.3f, 0.5f, 0.95f, 1});
  p.roundRect(30, 36, 60, 70, 8, {0.3f, 0.5f, 0.95f, 1});
  p.line(36, 94, 92, 94, 6, {1, 1, 1, 1});
  for (int i = 0; i < 3; ++i) p.line(40 + i * 16, 100, 48 + i * 16, 110, 4, {1, 1, 1, 1});
}
void drawHeart(Painter& p) {
  p.disc(50, 54, 18, {0.95f, 0.2f, 0.35f, 1});
  p.disc(78, 54, 18, {0.95f, 0.2f, 0.35f, 1});
  // The triangle's upper corners sit on the rims of the discs: at y = 60 a disc of radius 18
  // around (50, 54) reaches x = 33, and the other one reaches 95, so the outline has no step.
  p.triangle(33, 60, 95, 60, 64, 98, {0.95f, 0.2f, 0.35f, 1});
}
void drawBank(Painter& p) {
  p.disc(64, 64, 34, {0.2f, 0.2f, 0.25f, 1});
  p.line(44, 44, 84, 84, 10, {1, 1, 1, 1});
  p.line(84, 44, 44, 84, 10, {1, 1, 1, 1});
}

// The prize badges, one per kind.
enum Prize { kCoins, kMagnet, kKart, kShield, kRocket, kShoe, kBank, kHeart, kPrizeKinds };

// The badges are painted once, on the first call, and held by a static vector that is never
// changed. The raw pointer therefore stays good to the end of the program, and resetLook does not
// touch it.
const engine::Texture* prizeBadge(Prize kind) {
  static const auto badges = [] {
    struct Look {
      const char* name;
      Rgba colour;
      void (*draw)(Painter&);
    };
    // The rows must follow the order of Prize, because the enum value is the index into the
    // finished list.
    const Look looks[kPrizeKinds] = {{"Coins", {1, 0.95f, 0.7f, 1}, drawCoins},   {"Magnet", {0.85f, 0.9f, 1, 1}, drawMagnet},
                                     {"Kart", {1, 0.9f, 0.75f, 1}, drawKart},     {"Shield", {0.85f, 0.95f, 1, 1}, drawShield},
                                     {"Rocket", {0.8f, 0.85f, 1, 1}, drawRocket}, {"Shoe", {0.85f, 1, 0.85f, 1}, drawShoe},
                                     {"Bank", {0.8f, 0.8f, 0.85f, 1}, drawBank},  {"Heart", {1, 0.9f, 0.92f, 1}, drawHeart}};
    std::vector<std::shared_ptr<engine::Texture>> out;
    for (const Look& l : looks) out.push_back(badge(l.name, l.colour, l.draw));
    return out;
  }();
  return badges[size_t(kind)].get();
}

// The question mark of the wheel's surprise segment.
std::shared_ptr<engine::Texture> questionMark() {
  // Painted once and shared by every wheel that is built.
  static const auto picture = [] {
    Painter p(64, 64, {1, 1, 1, 0});
    const Rgba ink{1, 1, 1, 1};
    float x0 = 0, y0 = 0;
    for (int i = 0; i <= 16; ++i) {  // the hook: from the left, over the top, down to the middle
      // The angle runs from 3.4 down to -0.92 radians: the hook starts near (19, 25), passes its
      // top at y = 9 and ends near (40, 32). The first round only stores the starting point, as
      // there is nothing yet to draw from.
      const float a = 3.4f - i * 0.27f;
      const float x = 32 + 13 * std::cos(a), y = 22 - 13 * std::sin(a);
      if (i) p.line(x0, y0, x, y, 8, ink);
      x0 = x, y0 = y;
    }
    // The stem joins the hook's last point to the middle, and the dot follows below it with its
    // centre at y = 55.
    p.line(x0, y0, 32, 44, 8, ink);
    p.disc(32, 55, 5, ink);
    return p.texture("QuestionMark");
  }();
  return picture;
}

// The three looks of the gift box: wrapping paper with stripes, dots or stars.
std::vector<std::shared_ptr<engine::Texture>> wrappings() {
  // The vector is returned by copy but the textures in it are shared, so GiftManager and
  // AddRandomTexture receive the same three pictures in the same order.
  static const std::vector<std::shared_ptr<engine::Texture>> looks = [] {
    std::vector<std::shared_ptr<engine::Texture>> out;
    const Rgba grounds[3] = {{0.95f, 0.35f, 0.55f, 1}, {0.3f, 0.65f, 0.95f, 1}, {0.55f, 0.8f, 0.3f, 1}};
    for (int look = 0; look < 3; ++look) {
      Painter p(64, 64, grounds[look]);
      p.roundRect(0, 0, 64, 64, 0, grounds[look]);
      for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
          // Centres of a 4 by 4 grid with 16 pixels to a cell: 8, 24, 40 and 56.
          const float x = 8 + i * 16.0f, y = 8 + j * 16.0f;
          if (look == 0) p.line(x - 6, y + 6, x + 6, y - 6, 4, {1, 1, 1, 0.8f});
          if (look == 1) p.disc(x, y, 4, {1, 0.95f, 0.4f, 1});
          if (look == 2) {
            // Two triangles, one pointing up and one down, overlap into a six-pointed star.
            p.triangle(x - 5, y + 3, x + 5, y + 3, x, y - 6, {1, 1, 1, 0.9f});
            p.triangle(x - 5, y - 2, x + 5, y - 2, x, y + 7, {1, 1, 1, 0.9f});
          }
        }
      out.push_back(p.texture(look == 0 ? "WrapStripes" : look == 1 ? "WrapDots" : "WrapStars"));
    }
    return out;
  }();
  return looks;
}

// ---- stages ----

void onStageLayer(Object* o) {
  // Goes through the whole tree below o, so call it once the stage is complete: an object added
  // later would keep its own layer and the stage camera would not draw it.
  o->setLayer(kStageLayer);
  for (Object* child : o->children()) onStageLayer(child);
}

std::shared_ptr<engine::Material> unlit(Color colour) {
  // A new material on each call, unlike the cached material() of the street. That lets a caller
  // change the shader or colour of one shape without touching others of the same colour.
  auto m = std::make_shared<engine::Material>(engine::Shader::find("Unlit/Color"));
  m->color = colour;
  return m;
}

Object* shape(Object* parent, const char* name, P type, Vec3 at, Vec3 scale, Color colour, Vec3 turn = {0, 0, 0}) {
  Object* o = placeShape(type, parent, name, at, scale, turn);
  o->getComponent<engine::MeshRenderer>()->setSharedMaterial(unlit(colour));
  // Colliders of the decoration would otherwise take part in physics, and on the wheel only the
  // segments and the pointer are meant to meet.
  if (auto* c = o->getComponent<engine::Collider>()) c->setEnabled(false);  // looks only
  return o;
}

// A stage under a screen's root, at `at` in the world, with its camera looking along +z.
Object* stage(Object* screenRoot, const char* name, Vec3 at) {
  Object* o = Object::create(name, screenRoot);
  o->setLocalPosition(at);
  Object* eye = Object::create("StageCamera", o);
  eye->setLocalPosition({0, 0, -10});
  auto* cam = eye->addComponent<engine::Camera>();
  cam->orthographic = true;
  cam->orthographicSize = 5;
  // Clearing depth alone keeps the street's picture as a background while its depth values can no
  // longer hide the stage.
  cam->clearFlags = engine::CameraClearFlags::Depth;
  cam->depth = 10;
  // The mask has the one bit of the stage layer, which is why both builders finish by passing
  // their stage to onStageLayer.
  cam->cullingMask = 1 << kStageLayer;
  // A soft shade over the street behind the stage.
  Object* backdrop = shape(o, "Backdrop", P::Quad, {0, 0, 4}, {40, 20, 1}, {0.08f, 0.1f, 0.25f, 0.5f});
  // The shade has an alpha of 0.5, and the plain unlit colour shader does not blend. The material
  // belongs to this quad alone, so the change stays here. At z = 4 the quad lies behind the
  // models, which stand around z = 0.
  backdrop->getComponent<engine::MeshRenderer>()->sharedMaterial()->setShader(engine::Shader::find("Sprites/Default"));
  return o;
}

engine::ParticleSystem* sparkles(Object* parent, const char* name, Vec3 at, Color colour, int count) {
  Object* o = Object::create(name, parent);
  o->setLocalPosition(at);
  auto* ps = o->addComponent<engine::ParticleSystem>();
  // With no loop and a rate of zero, the burst at time 0 is all that comes out: count particles,
  // which fade to clear white as they age.
  ps->loop = false;
  ps->duration = 1;
  ps->startLifetime = 1.4f;
  ps->startSpeed = 3.5f;
  ps->startSize = 0.25f;
  ps->startColor = colour;
  ps->colorOverLifetime = true;
  ps->endColor = {1, 1, 1, 0};
  ps->gravityModifier = 0.4f;
  ps->rateOverTime = 0;
  ps->bursts = {{0.0f, count}};
  ps->shape = engine::ParticleShape::Sphere;
  ps->shapeRadius = 0.4f;
  ps->material = std::make_shared<engine::Material>(engine::Shader::find("Particles/Alpha Blended"));
  // Handed over switched off, so that nothing is seen until the component that receives the object
  // turns it on.
  o->setActive(false);
  return ps;
}

// A prize picture: a badge with its text under it; the text pops (state "Pop") on "Replay".
Object* prizePicture(Object* parent, const char* name, Vec2 at, const engine::Texture* picture) {
  Object* o = ui::panel(parent, name, kCentre, at, {150, 150}, {1, 1, 1, 1});
  o->getComponent<engine::Image>()->texture = picture;
  // The badge is 150 high, so its lower edge is 75 below the middle; the text's centre at -110
  // clears it. The text is only a start value, and buildPrizeWheel replaces it for the Bank
  // picture.
  engine::Text* t = ui::label(o, "Text", kCentre, {0, -110}, {360, 60}, "+ 1", 44, kInk);
  t->fontStyle = engine::FontStyle::Bold;
  // One controller, made with the first picture and shared by all of them. It is const once built,
  // so no single picture can alter it for the others.
  static const auto pop = [] {
    auto clip = std::make_shared<engine::AnimationClip>("Pop");
    // The text starts at 0.6 of its size, overshoots to 1.25 at 0.15 s and settles at 1 by 0.3 s.
    clip->setKeys("", engine::ClipProperty::LocalScale, {{0, Vec3(0.6f)}, {0.15f, Vec3(1.25f)}, {0.3f, Vec3(1)}});
    auto c = std::make_shared<engine::AnimatorController>();
    c->addParameter({"Replay", engine::AnimatorParameterType::Trigger});
    c->addState({.name = "Pop", .clip = clip});
    // A second "Replay" during the pop must start it over, which needs the transition from a state
    // to itself to be allowed.
    c->addTransition({.from = "", .to = "Pop", .conditions = {{"Replay"}}, .canTransitionToSelf = true});
    return std::shared_ptr<const engine::AnimatorController>(c);
  }();
  // The Animator sits on the text's own object, so the badge above it does not scale with the pop.
  t->object()->addComponent<engine::Animator>()->setController(pop);
  o->setActive(false);
  return o;
}

// The prize pictures of a screen, all at one place (one shows at a time), by kind.
std::vector<Object*> prizePictures(Object* parent, Vec2 at, std::initializer_list<Prize> kinds) {
  // Indexed by Prize, so a new kind needs a name here as well as a row in prizeBadge, at the same
  // position.
  static const char* const kNames[kPrizeKinds] = {"CoinBag", "Magnet", "Kart", "Shield", "Rocket", "JumpShoue", "Bank", "Life"};
  std::vector<Object*> out;
  for (Prize k : kinds) out.push_back(prizePicture(parent, kNames[k], at, prizeBadge(k)));
  return out;
}

// Pairs slots and pictures by position: in the gift box's call the first slot, CoinBagl, gets the
// kCoins picture and the sixth, JumpShoue, the kShoe one. Both lists must be written in the same
// order, and pictures needs an entry for each slot.
template <class Screen>
void assign(Screen* screen, std::initializer_list<engine::Handle<Object> Screen::*> slots, const std::vector<Object*>& pictures) {
  size_t i = 0;
  for (auto slot : slots) screen->*slot = pictures[i++];
}

// ---- the gift box ----

// The box waits closed, wobbling; "Tap" opens it, and the opening clip ends by calling BoxOPen.
std::shared_ptr<const engine::AnimatorController> boxAnimations() {
  static const auto controller = [] {
    using K = engine::ClipProperty;
    auto wobble = std::make_shared<engine::AnimationClip>("Wobble");
    wobble->setWrapMode(engine::WrapMode::Loop);
    // Each key keeps the 20 degree turn about y that buildGiftScreen gives the box, so only the
    // tilt moves. The first and last keys are equal, which hides the seam of the loop.
    wobble->setKeys("", K::LocalEulerAngles, {{0, Vec3(0, 20, 0)}, {0.6f, Vec3(0, 20, 6)}, {1.2f, Vec3(0, 20, -6)},
                                               {1.6f, Vec3(0, 20, 0)}});
    auto open = std::make_shared<engine::AnimationClip>("Open");
    // The box squashes and stretches back to its full size by 0.8 s, while the lid waits until 0.5
    // s before it flies off.
    open->setKeys("", K::LocalScale, {{0, Vec3(1)}, {0.25f, Vec3(1.15f, 0.85f, 1.15f)}, {0.5f, Vec3(0.95f, 1.1f, 0.95f)},
                                       {0.8f, Vec3(1)}});
    // "Lid" is the name of the child made in buildGiftScreen, and 0.62 is the height it is placed
    // at there. Change one and the other must follow, or the lid will not move or will jump as the
    // clip begins.
    open->setKeys("Lid", K::LocalPosition, {{0, Vec3(0, 0.62f, 0)}, {0.5f, Vec3(0, 0.62f, 0)}, {1.0f, Vec3(0.9f, 2.2f, 0)}});
    open->setKeys("Lid", K::LocalEulerAngles, {{0, Vec3(0)}, {0.5f, Vec3(0)}, {1.0f, Vec3(0, 0, -35)}});
    // The event sits on the clip's last keys, so the call comes once the lid has finished moving.
    // The name is looked up as text and must keep this spelling.
    open->addEvent(1.0f, "BoxOPen");
    auto c = std::make_shared<engine::AnimatorController>();
    c->addParameter({"Tap", engine::AnimatorParameterType::Trigger});
    c->addState({.name = "Closed", .loop = true, .clip = wobble});
    c->addState({.name = "Opening", .clip = open});
    // The only transition: nothing leads back to "Closed", so a box opens once.
    c->addTransition({.from = "Closed", .to = "Opening", .conditions = {{"Tap"}}});
    return std::shared_ptr<const engine::AnimatorController>(c);
  }();
  return controller;
}

}  // namespace

void buildGiftScreen(Object* giftRoot, Object* wheelRoot) {
  const Sounds& fx = sounds();
  ui::label(giftRoot, "Title", kCentre, {0, 215}, {900, 90}, "A present for you!", 64, Color::white())->fontStyle =
      engine::FontStyle::Bold;

  // The wheel's stage is placed at x = 0 on the same layer and at the same depth. The 60 units
  // between them keep each out of the other's camera; even the backdrops, 40 wide, end 20 short of
  // each other.
  Object* set = stage(giftRoot, "GiftStage", {-60, -3000, 0});
  Object* box = Object::create("GiftBox", set);
  box->setLocalPosition({0, -0.6f, 0});
  box->setLocalEulerAngles({0, 20, 0});
  // The Animator and GiftManager share this object: the clips move the box and its child "Lid",
  // and the event at the end of the opening goes to the components here.
  box->addComponent<engine::Animator>()->setController(boxAnimations());
  auto* gift = box->addComponent<GiftManager>();
  Object* body = shape(box, "Body", P::Cube, {0, -0.2f, 0}, {2, 1.6f, 2}, Color::white());
  // An empty parent for the lid's parts, so that the opening clip carries the top, ribbons and bow
  // off together by moving one object.
  Object* lid = Object::create("Lid", box);
  lid->setLocalPosition({0, 0.62f, 0});
  // The body's top is at -0.2 + 0.8 = 0.6 and the lid's lower edge at 0.62 - 0.2 = 0.42, so the
  // wider lid reaches down over the body and no gap shows.
  Object* lidTop = shape(lid, "Top", P::Cube, {0, 0, 0}, {2.3f, 0.4f, 2.3f}, Color::white());
  for (Object* wrapped : {body, lidTop}) {
    auto* r = wrapped->getComponent<engine::MeshRenderer>();
    // shape() gives a plain colour shader, which would ignore the wrapping; both renderers are
    // switched to a textured one and listed for the picture to be set.
    r->material()->setShader(engine::Shader::find("Unlit/Texture"));
    gift->rs.push_back(r);
  }
  // The ribbons are 0.02 larger than what they wrap, leaving 0.01 on each side, so their faces do
  // not flicker against the paper. Ribbons C and D and the bow hang under the lid and vanish with
  // it, so only A and B need naming in DisableOPenBox.
  Object* ribbonA = shape(box, "RibbonA", P::Cube, {0, -0.2f, 0}, {0.35f, 1.62f, 2.02f}, kGold);
  Object* ribbonB = shape(box, "RibbonB", P::Cube, {0, -0.2f, 0}, {2.02f, 1.62f, 0.35f}, kGold);
  shape(lid, "RibbonC", P::Cube, {0, 0, 0}, {0.35f, 0.42f, 2.32f}, kGold);
  shape(lid, "RibbonD", P::Cube, {0, 0, 0}, {2.32f, 0.42f, 0.35f}, kGold);
  shape(lid, "BowL", P::Sphere, {-0.35f, 0.4f, 0}, {0.6f, 0.4f, 0.4f}, kGold);
  shape(lid, "BowR", P::Sphere, {0.35f, 0.4f, 0}, {0.6f, 0.4f, 0.4f}, kGold);
  auto* look = box->addComponent<AddRandomTexture>();
  look->textures = wrappings();
  // Has to come after the loop above, which fills gift->rs.
  look->rs = gift->rs;
  gift->texture = wrappings();
  gift->LoadSound = fx.jingle;
  gift->TapSound = fx.coin;
  // Both effects sit at z = -1, nearer the camera than the middle of the box. GiftManager gets the
  // objects, not the particle systems, because they are shown by switching the object on.
  gift->MajicPuff = sparkles(set, "MajicPuff", {0, 0.5f, -1}, {1, 1, 1, 1}, 40)->object();
  gift->GiftPartical = sparkles(set, "GiftPartical", {0, 0.5f, -1}, kGold, 60)->object();

  // A clear 1 by 1 panel that only carries the pictures, so all of them appear at its centre.
  Object* card = ui::panel(giftRoot, "Prize", kCentre, {0, 40}, {1, 1}, {0, 0, 0, 0});
  assign(gift, {&GiftManager::CoinBagl, &GiftManager::Magnet, &GiftManager::Kart, &GiftManager::SuperPower,
                &GiftManager::Rocket, &GiftManager::JumpShoue},
         prizePictures(card, {0, 0}, {kCoins, kMagnet, kKart, kShield, kRocket, kShoe}));

  Object* tap = ui::label(giftRoot, "TapToStart", kCentre, {0, -250}, {700, 70}, "Tap to open it!", 48, kGold)->object();
  tap->getComponent<engine::Text>()->fontStyle = engine::FontStyle::Bold;
  tap->setActive(false);  // the box shows it when it starts
  gift->TapToStart = tap;
  engine::Button* twice = ui::button(giftRoot, "DoubleUp", kCentre, {-190, -270}, {340, 90}, "Double it!", kPink);
  // The button calls the GiftManager on the box, so the box object must outlast the taps; that is
  // one reason it is not in DisableOPenBox.
  twice->onClick.bind(gift, &GiftManager::DoubleUPBUttonClick);
  twice->object()->setActive(false);
  gift->DoubleUPButon = twice->object();
  engine::Button* on = ui::button(giftRoot, "ToTheWheel", kCentre, {190, -270}, {340, 90}, "Spin the wheel", kGreen);
  // Sits on the screen's root and knows both roots, since leaving the gift box means going over to
  // the wheel.
  auto* back = giftRoot->addComponent<GiftBackClick>();
  back->GiftRoot = giftRoot;
  back->WheelRoot = wheelRoot;
  on->onClick.bind(back, &GiftBackClick::BackClick);
  on->object()->setActive(false);
  // The wheel button comes with the opened box, or at once with the coins of a long run.
  gift->EnableObjectAfterAnimatioon = {on->object()};
  // The opened box hides its wrapping; the box itself stays on, for it carries the gift and
  // hears the answer of the double-up's advert.
  gift->DisableOPenBox = {body, lid, ribbonA, ribbonB};

  auto* prizes = Object::create("RunPrize", giftRoot)->addComponent<EnableDisableObjecs>();
  prizes->giftbox = box;
  // Reuses the coin picture and the gold sparkles of the gift box instead of making its own, so
  // this must follow the assign() that fills CoinBagl.
  prizes->CoinBag = gift->CoinBagl;
  prizes->Paritcal = gift->GiftPartical;
  prizes->BackButton = on->object();
  prizes->WheelRoot = wheelRoot;
  // Last, when the stage has all its children, the sparkles included.
  onStageLayer(set);
}

// ---- the prize wheel ----

namespace {

using S = enumWheelSelection;

// One wedge of the wheel: what it pays, its ground colour and the colour of the small model on it.
// The position in kSegments decides its place on the wheel.
struct Segment {
  S selection;
  Color colour;
  Color icon;
};

// Round the wheel from the top, clockwise as the player sees it.
const Segment kSegments[12] = {
    {S::Qustion, {0.6f, 0.35f, 0.9f, 1}, {1, 1, 1, 1}},        {S::C1000, {1, 0.55f, 0.15f, 1}, {1, 0.85f, 0.2f, 1}},
    {S::SupperPower, {0.2f, 0.7f, 0.95f, 1}, {0.7f, 0.95f, 1, 1}}, {S::C500, {0.3f, 0.8f, 0.4f, 1}, {1, 0.85f, 0.2f, 1}},
    {S::Life, {0.95f, 0.35f, 0.5f, 1}, {1, 0.2f, 0.3f, 1}},    {S::Bankrupt, {0.2f, 0.2f, 0.28f, 1}, {0.6f, 0.6f, 0.65f, 1}},
    {S::C200, {1, 0.75f, 0.2f, 1}, {1, 0.9f, 0.4f, 1}},        {S::Magnet, {0.9f, 0.25f, 0.25f, 1}, {0.85f, 0.85f, 0.9f, 1}},
    {S::StreeingWheel, {0.25f, 0.5f, 0.95f, 1}, {0.2f, 0.2f, 0.25f, 1}}, {S::C100, {0.45f, 0.85f, 0.75f, 1}, {1, 0.85f, 0.2f, 1}},
    {S::Shoue, {0.7f, 0.45f, 0.95f, 1}, {0.3f, 0.5f, 0.95f, 1}}, {S::C10000, {1, 0.45f, 0.6f, 1}, {1, 0.85f, 0.2f, 1}},
};
// Twelve wedges of 30 degrees make the full circle; another number of segments needs another angle
// here and new counts in the loops.
constexpr float kWedge = 30;        // degrees
constexpr float kRadius = 2.6f;     // the disc
// Well inside the disc's radius, so the pointer meets the segments over the disc itself and not at
// its edge.
constexpr float kPointerAt = 2.0f;  // the pointer's distance from the hub

// The disc: one sub-mesh per wedge (both faces), so each wedge takes its own colour.
std::shared_ptr<engine::Mesh> discMesh() {
  constexpr int kSteps = 6;  // arc pieces per wedge
  auto mesh = std::make_shared<engine::Mesh>();
  std::vector<Vec3> v;
  // The sub-mesh count must be set before the triangles are handed over by index at the end.
  mesh->setSubMeshCount(12);
  std::vector<std::vector<int>> tris(12);
  for (int w = 0; w < 12; ++w) {
    const int hub = int(v.size());
    v.push_back({0, 0, 0});
    for (int s = 0; s <= kSteps; ++s) {
      // Angles count from the top, with sine for x and cosine for y, so they grow clockwise. Wedge
      // 0 runs from -15 to +15 degrees and is centred under the pointer; each arc piece covers 5
      // degrees.
      const float a = rad(w * kWedge - kWedge / 2 + s * kWedge / kSteps);
      v.push_back({kRadius * std::sin(a), kRadius * std::cos(a), 0});
    }
    // Each piece adds the same triangle twice with opposite winding, which gives the two faces. A
    // wedge has its hub point and 7 arc points; the last piece, s = 5, uses hub + 7, the final
    // one.
    for (int s = 0; s < kSteps; ++s)
      for (int k : {hub, hub + 1 + s, hub + 2 + s, hub, hub + 2 + s, hub + 1 + s}) tris[size_t(w)].push_back(k);
  }
  mesh->setVertices(v);
  // Sub-mesh w takes the material at index w, and buildPrizeWheel makes those in the order of
  // kSegments.
  for (int w = 0; w < 12; ++w) mesh->setTriangles(tris[size_t(w)], w);
  mesh->recalculateNormals();
  mesh->recalculateBounds();
  return mesh;
}

// A small model of the segment's prize on its wedge.
void segmentIcon(Object* wedge, const Segment& s) {
  // A cylinder stands along y; a quarter turn about x shows its round face to the camera.
  const Vec3 flat{90, 0, 0};
  // Lays n coins in a row centred on the wedge: three of them sit at x = -0.2, 0 and 0.2. Each is
  // a little higher and 0.01 nearer the camera than the last, so overlapping faces do not flicker.
  auto coins = [&](int n) {
    for (int i = 0; i < n; ++i)
      shape(wedge, "Coin", P::Cylinder, {(i - (n - 1) / 2.0f) * 0.2f, 0.05f * i, -0.05f - 0.01f * i}, {0.34f, 0.03f, 0.34f},
            s.icon, flat);
  };
  // The number of coins shows the rank of a prize and not its amount: 1000 has four and 10000 has
  // five.
  switch (s.selection) {
    case S::C100: coins(1); break;
    case S::C200: coins(2); break;
    case S::C500: coins(3); break;
    case S::C1000: coins(4); break;
    case S::C10000: coins(5); break;
    case S::Life:
      shape(wedge, "HeartL", P::Sphere, {-0.1f, 0.06f, -0.05f}, {0.26f, 0.26f, 0.1f}, s.icon);
      shape(wedge, "HeartR", P::Sphere, {0.1f, 0.06f, -0.05f}, {0.26f, 0.26f, 0.1f}, s.icon);
      // A cube turned by 45 degrees puts one corner at the bottom, which closes the heart under
      // its two round halves.
      shape(wedge, "HeartTip", P::Cube, {0, -0.06f, -0.05f}, {0.24f, 0.24f, 0.1f}, s.icon, {0, 0, 45});
      break;
    case S::SupperPower: shape(wedge, "Shield", P::Sphere, {0, 0, -0.05f}, {0.4f, 0.48f, 0.1f}, s.icon); break;
    case S::Magnet:
      shape(wedge, "Magnet", P::Capsule, {0, 0, -0.05f}, {0.16f, 0.22f, 0.1f}, s.icon);
      shape(wedge, "Tip", P::Cube, {0, 0.22f, -0.06f}, {0.18f, 0.08f, 0.1f}, {0.9f, 0.15f, 0.2f, 1});
      break;
    case S::StreeingWheel:
      shape(wedge, "Tyre", P::Cylinder, {0, 0, -0.05f}, {0.42f, 0.02f, 0.42f}, s.icon, flat);
      shape(wedge, "Hub", P::Cylinder, {0, 0, -0.07f}, {0.16f, 0.02f, 0.16f}, {0.9f, 0.9f, 0.95f, 1}, flat);
      break;
    case S::Shoue: shape(wedge, "Shoe", P::Cube, {0, 0, -0.05f}, {0.4f, 0.2f, 0.1f}, s.icon); break;
    case S::Bankrupt: shape(wedge, "Hole", P::Sphere, {0, 0, -0.05f}, {0.4f, 0.4f, 0.1f}, s.icon); break;
    case S::Qustion: {
      Object* mark = shape(wedge, "Mark", P::Quad, {0, 0, -0.05f}, {0.6f, 0.6f, 1}, s.icon);
      auto* r = mark->getComponent<engine::MeshRenderer>();
      // The picture has a clear ground, so it needs a blending shader. The new material replaces
      // the one shape() made, and the segment's icon colour goes with it; the white comes from the
      // painted ink.
      r->setSharedMaterial(std::make_shared<engine::Material>(engine::Shader::find("Sprites/Default")));
      r->sharedMaterial()->mainTexture = questionMark();
      break;
    }
  }
}

// Makes a prize button for the bar and passes it back through out, so the wheel can reach it.
Object* counter(Object* bar, const char* name, float x, const engine::Texture* picture, engine::Handle<engine::Button>& out) {
  engine::Button* b = ui::button(bar, name, {0, 0.5f}, {x, 0}, {84, 84}, "", {1, 1, 1, 1});
  b->object()->getComponent<engine::Image>()->texture = picture;
  engine::Text* t = b->object()->getComponentInChildren<engine::Text>(true);
  // The button's own label becomes the count. It is renamed first because the findChild below
  // looks for "Count".
  t->object()->setName("Count");
  t->text = "0";
  t->fontSize = 30;
  t->color = kInk;
  // Anchored to the button's top edge and raised by 14, so the number does not cover the badge.
  b->object()->findChild("Count")->getComponent<engine::RectTransform>()->place({0.5f, 1}, {0, 14}, {84, 36});
  out = b;
  return b->object();
}

}  // namespace

// Builds the wheel's part, the counters and the prize display side by side under screenRoot and
// links them to each other. With inRun it also adds a countdown; otherwise out.countdown and
// display->txtTime keep their defaults.
PrizeWheel buildPrizeWheel(Object* screenRoot, bool inRun) {
  PrizeWheel out;
  const Sounds& fx = sounds();
  // The wheel's own part, hidden while a prize shows.
  Object* part = ui::panel(screenRoot, "WheelRoot", kCentre, {0, 0}, {1280, 720}, {0, 0, 0, 0});
  out.wheelPart = part;
  ui::label(part, "Title", {0, 0.5f}, {60, 150}, {400, 80}, "Prize wheel!", 56, Color::white())->fontStyle =
      engine::FontStyle::Bold;

  // The stage hangs under the wheel's part, so hiding that part also takes the 3D wheel and its
  // camera away.
  Object* set = stage(part, "WheelStage", {0, -3000, 0});
  out.stage = set;
  // The rim is 5.6 across and the disc 5.2, so a gold edge of 0.2 shows all round from behind.
  shape(set, "Rim", P::Cylinder, {0, -0.3f, 0.1f}, {5.6f, 0.05f, 5.6f}, kGold, {90, 0, 0});
  shape(set, "Stand", P::Cube, {0, -2.6f, 0.2f}, {1.2f, 2.4f, 0.2f}, {0.55f, 0.35f, 0.9f, 1});
  // The segments, pegs and hub are children of this object and turn with it; the pointer is a
  // child of the stage and stays still.
  Object* disc = Object::create("Wheel", set);
  disc->setLocalPosition({0, -0.3f, 0});
  disc->addComponent<engine::MeshFilter>()->setSharedMesh(discMesh());
  auto* paint = disc->addComponent<engine::MeshRenderer>();
  std::vector<std::shared_ptr<engine::Material>> wedges;
  // One material for each sub-mesh of discMesh, in the same order, or the colours would not match
  // the prizes.
  for (const Segment& s : kSegments) wedges.push_back(unlit(s.colour));
  paint->setSharedMaterials(wedges);
  auto* wheel = disc->addComponent<Wheel>();
  out.wheel = wheel;
  shape(disc, "Hub", P::Cylinder, {0, 0, -0.1f}, {0.7f, 0.05f, 0.7f}, Color::white(), {90, 0, 0});
  shape(disc, "HubCap", P::Cylinder, {0, 0, -0.16f}, {0.4f, 0.05f, 0.4f}, kPink, {90, 0, 0});
  for (int i = 0; i < 12; ++i) {
    const Segment& s = kSegments[i];
    const float a = rad(i * kWedge);
    Object* seg = Object::create("Segment", disc);
    // Each segment sits at the middle of its wedge and is turned so that its own up points
    // outwards. For i = 3 the angle is 90 degrees: the position is (2, 0) and the turn of -90
    // degrees points it to the right.
    seg->setLocalPosition({kPointerAt * std::sin(a), kPointerAt * std::cos(a), 0});
    seg->setLocalEulerAngles({0, 0, -i * kWedge});
    auto* box = seg->addComponent<engine::BoxCollider>();
    // As wide as the wedge where the pointer sits, so the segments meet under it.
    box->setSize({2 * kPointerAt * std::sin(rad(kWedge / 2)), 1.0f, 0.4f});
    box->setIsTrigger(true);
    seg->addComponent<engine::AudioSource>();
    auto* trigger = seg->addComponent<WheelTrigger>();
    trigger->WheelSelection = s.selection;
    // Only the clip of the lane sound is taken, not the volume kept beside it in clsAudio.
    trigger->Clip = fx.lane.Clip;
    Object* icon = Object::create("Icon", seg);
    // Moves the model towards the hub, to a radius of 1.65, so that it does not lie right under
    // the pointer's contact point.
    icon->setLocalPosition({0, -0.35f, 0});
    segmentIcon(icon, s);
    // Half a wedge further on, a peg marks the border with the next segment; at 2.45 it stays
    // inside the disc's radius of 2.6.
    shape(disc, "Peg", P::Sphere,
          {2.45f * std::sin(a + rad(kWedge / 2)), 2.45f * std::cos(a + rad(kWedge / 2)), -0.05f},
          {0.12f, 0.12f, 0.12f}, Color::white());
    auto record = std::make_shared<clsWheelGifts>();
    record->selection = s.selection;
    // The surprise and the bankrupt segments are left out, so the list holds the ten segments that
    // stand for a prize of their own.
    if (s.selection != S::Qustion && s.selection != S::Bankrupt) wheel->WheelGifts.push_back(record);
  }
  Object* pointer = Object::create("Pointer", set);
  // The tag is matched as text, so it must keep this spelling wherever it is looked up.
  pointer->setTag("WheelArror");
  // The hub's height plus kPointerAt, straight above the hub: the contact point is at the top of
  // the wheel, where segment 0 rests before any spin.
  pointer->setLocalPosition({0, -0.3f + kPointerAt, 0});
  // Almost a point: the segments meet edge to edge, and a larger sphere would touch two of them
  // over a wide stretch of the turn.
  pointer->addComponent<engine::SphereCollider>()->setRadius(0.01f);
  pointer->getComponent<engine::SphereCollider>()->setIsTrigger(true);
  // Trigger contacts need a rigid body on one side, and the segments have none. Kinematic and
  // without gravity, this one stays where it is put.
  auto* body = pointer->addComponent<engine::Rigidbody>();
  body->setIsKinematic(true);
  body->setUseGravity(false);
  // Only the look: a square on its corner, whose lower tip is about 2.48 from the hub. The contact
  // point lies further in, on the same vertical line.
  shape(pointer, "Arrow", P::Cube, {0, 0.75f, -0.3f}, {0.38f, 0.38f, 0.1f}, {0.95f, 0.2f, 0.3f, 1}, {0, 0, 45});
  shape(pointer, "Cap", P::Sphere, {0, 1.0f, -0.32f}, {0.36f, 0.36f, 0.1f}, Color::white());
  onStageLayer(set);

  // Hints, the spin button and the counters of what this wheel paid.
  Object* hand = ui::label(part, "Hand", {0, 0.5f}, {80, 30}, {360, 120}, "Swipe up or down\nto spin!", 34,
                           Color::white())->object();
  wheel->Hand = hand;
  engine::Button* spin = ui::button(part, "PressButton", {1, 0.5f}, {-110, 90}, {260, 110}, "SPIN!", kPink);
  spin->onClick.bind(wheel, &Wheel::SpeeinWHeel);
  wheel->PressButton = spin->object();

  // A child of the screen and not of the wheel's part, so the counters do not vanish just because
  // that part is hidden.
  Object* bar = ui::panel(screenRoot, "Counters", {0.5f, 0}, {0, 15}, {700, 120}, {1, 1, 1, 0.85f});
  out.counters = bar;
  Object* coinIcon = ui::panel(bar, "CoinIcon", {0, 0.5f}, {30, 0}, {70, 70}, {1, 1, 1, 1});
  coinIcon->getComponent<engine::Image>()->texture = prizeBadge(kCoins);
  wheel->Coins = ui::label(bar, "Coins", {0, 0.5f}, {105, 0}, {110, 60}, "0", 36, kInk);
  // The counters stand 95 apart and are 84 wide, which leaves 11 between them; the last one ends
  // within the bar's 700.
  counter(bar, "Life", 215, prizeBadge(kHeart), wheel->Life);
  counter(bar, "Magnet", 310, prizeBadge(kMagnet), wheel->Magnet);
  counter(bar, "Shield", 405, prizeBadge(kShield), wheel->Shield);
  counter(bar, "Shoue", 500, prizeBadge(kShoe), wheel->Shoue);
  counter(bar, "Kart", 595, prizeBadge(kKart), wheel->Kart);

  // The prize display.
  Object* shown = ui::panel(screenRoot, "WheelGIfts", kCentre, {0, 0}, {620, 480}, {1, 0.97f, 0.9f, 0.97f});
  auto* display = shown->addComponent<WheelGIfts>();
  out.display = display;
  // The wheel and the display hold each other: the wheel to show a prize, the display to get back
  // to the wheel.
  wheel->wheelGIfts = display;
  display->_wheel = wheel;
  display->WheelRoot = part;
  display->GameRootUI = bar;
  ui::label(shown, "Title", kCentre, {0, 180}, {600, 70}, "You won!", 56, kPink)->fontStyle = engine::FontStyle::Bold;
  ui::label(shown, "Hint", kCentre, {0, -200}, {600, 50}, "Tap to go on", 30, kInk);
  // The eight slots and eight kinds are paired by position, so both lists must change together.
  assign(display, {&WheelGIfts::CoinBag, &WheelGIfts::Magnet, &WheelGIfts::Kart, &WheelGIfts::Shield, &WheelGIfts::Rocket,
                   &WheelGIfts::JumpShoue, &WheelGIfts::Bank, &WheelGIfts::Life},
         prizePictures(shown, {0, 40}, {kCoins, kMagnet, kKart, kShield, kRocket, kShoe, kBank, kHeart}));
  // Needs the Bank slot filled by assign() just above. This picture stands for losing everything,
  // so the usual "+ 1" would be wrong.
  display->Bank->findChild("Text")->getComponent<engine::Text>()->text = "Oh no! All gone!";
  // A translucent panel here, not a particle system as on the gift screen.
  display->Paritcal = ui::panel(shown, "Paritcal", kCentre, {0, 40}, {230, 230}, {1, 0.9f, 0.3f, 0.35f});
  display->Paritcal->setActive(false);
  display->DisableObjects = {bar};
  // The whole screen, whereas WheelRoot above is only the part with the wheel.
  display->WhelRoot2 = screenRoot;
  // Switched off once its contents are complete, so the screen opens on the wheel and not on a
  // prize.
  shown->setActive(false);

  if (inRun) {
    engine::Text* time = ui::label(part, "txtTime", {1, 0.5f}, {-140, -60}, {200, 120}, "5", 96, kGold);
    time->fontStyle = engine::FontStyle::Bold;
    auto* countdown = time->object()->addComponent<CountDownWheel>();
    // The label starts with the same 5, so text and timer agree before the first update.
    countdown->TimeWait = 5;
    countdown->txtTimer = time;
    countdown->WheelG = display;
    display->txtTime = time->object();
    out.countdown = countdown;
  }
  return out;
}

}  // namespace scenes::game
