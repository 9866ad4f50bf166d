// The cat's power-up rig and the power-up pickups: the shield's bubble is the cat's own; here
// the magnet over its head, the little plane of a flight, a kart for every kart number, the
// motorcycle, the jumping ball, the jet pack, the spring shoes with their step stars, the dust
// and puff clouds, the coin sparkles and the pickup markers, and the sounds they make.
#include <cmath>
#include <memory>

#include "engine/anim/Animation.hpp"
#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Shader.hpp"
#include "launch/DestroyAfterTime.hpp"
#include "runner/AnimationEvent.hpp"
#include "runner/AutoRotate.hpp"
#include "runner/Items.hpp"
#include "runner/MyCharacter.hpp"
#include "scenes/Catalogue.hpp"
#include "scenes/game/GameParts.hpp"

namespace scenes::game {
namespace {

using engine::Color;
using engine::Object;
using engine::Template;
using engine::Vec3;
using P = engine::PrimitiveType;

// Most rig heights are written as kFeet plus a height above the ground, so kFeet + 0.35f is local
// y -0.65.
constexpr float kFeet = -1.0f;  // the cat's feet below the runner's centre
const Color kWhite{1, 1, 1};
const Color kDark{0.2f, 0.2f, 0.24f};
const Color kGold{1.0f, 0.82f, 0.15f};


// The clip is taken by value and moved on, so a freshly built clip passes through without an extra
// reference. The callers here give the clip alone and so get volume 0.7 and no loop.
clsAudio fx(std::shared_ptr<engine::AudioClip> clip, float volume = 0.7f, bool loop = false) {
  clsAudio a;
  a.Clip = std::move(clip);
  a.Volume = volume;
  a.isLooping = loop;
  return a;
}

// A small pop: grows in, shrinks away and switches itself off (its clip's last event).
void pop(Object* o, float seconds) {
  // The clip's event is sent by name, so its receiver goes on the same object as the Animation.
  o->addComponent<AnimationEvent>();
  auto clip = std::make_shared<engine::AnimationClip>("Pop");
  // The keys are multiples of the scale found now, so an object needs its final size before it is
  // passed in. A 0.4 marker over 0.8 seconds starts at 0.08, peaks at 0.48 after 0.24 seconds and
  // ends at 0.04. As the keys hold absolute sizes, a replay does not start from the shrunken end
  // size.
  const Vec3 s = o->localScale();
  clip->setKeys("", engine::ClipProperty::LocalScale, {{0, s * 0.2f}, {seconds * 0.3f, s * 1.2f}, {seconds, s * 0.1f}});
  clip->addEvent(seconds, "DisableMe");
  auto* anim = o->addComponent<engine::Animation>();
  anim->clip = clip;
  o->setActive(false);
}

// A cloud of `puffs` soft balls that drifts up and is gone after `seconds`.
Template cloud(const char* name, Color colour, int puffs, float radius, float seconds) {
  // Captured by value, because the template runs this long after cloud() has returned.
  return {name, [=](Object& o) {
            for (int i = 0; i < puffs; ++i) {
              // Spreads the puffs evenly round a full turn: with 8 puffs the step is about 0.785
              // radians, so puff 2 lies straight along z. With no puffs the loop is skipped and
              // nothing is divided by zero.
              const float a = 6.2832f * float(i) / float(puffs);
              Object* b = part(&o, "Puff", P::Sphere, Vec3(std::cos(a) * radius, 0.3f + 0.2f * float(i % 2),
                                                             std::sin(a) * radius),
                               Vec3(0.5f, 0.5f, 0.5f), colour);
              // Overrides the 0.5 passed to part(): the sizes cycle through 0.45, 0.55 and 0.65,
              // while the heights alternate between 0.3 and 0.5, so the ring looks uneven.
              b->setLocalScale(Vec3(0.45f + 0.1f * float(i % 3)));
            }
            o.addComponent<DestroyAfterTime>()->waitTime = seconds;
            // The sparks get 0.8 of the cloud's time, 0.56 for the 0.7 of Dust, which is less than
            // the object itself has.
            oneShotSparks(o, colour, 10, seconds * 0.8f);
          }};
}

// See-through, so the cat shows inside its bubble or ball.
void glassy(Object* o, Color colour) {
  // Each call makes its own material, so tinting one bubble cannot tint another object. It
  // replaces the renderer's whole material list; an object without a MeshRenderer is left as it
  // was.
  auto glass = std::make_shared<engine::Material>("Glass", engine::Shader::find("Transparent/Diffuse"));
  glass->color = colour;
  if (auto* r = o->getComponent<engine::MeshRenderer>()) r->setSharedMaterials({glass});
}

// Unlike the other vehicles, the plane is not switched off here: it shows whenever its missile
// parent is active.
Object* plane(Object* missile) {
  Object* p = Object::create("Plane", missile);
  p->setLocalPosition(Vec3(0, kFeet - 0.2f, 0));
  const Color body{0.98f, 0.55f, 0.25f}, wing{0.35f, 0.65f, 0.98f};
  // Tipped by 90 degrees about x, so the capsule's long y axis becomes the length of the fuselage
  // along z.
  part(p, "Body", P::Capsule, Vec3(0, 0, 0.2f), Vec3(0.9f, 1.6f, 0.9f), body)->setLocalEulerAngles(Vec3(90, 0, 0));
  part(p, "Wings", P::Cube, Vec3(0, 0.1f, 0.4f), Vec3(4.2f, 0.12f, 0.9f), wing);
  part(p, "Tail", P::Cube, Vec3(0, 0.45f, -1.2f), Vec3(0.12f, 0.7f, 0.5f), wing);
  part(p, "TailWings", P::Cube, Vec3(0, 0.15f, -1.25f), Vec3(1.6f, 0.1f, 0.4f), wing);
  // Blade and hub hang on a pivot of their own at the nose, so one AutoRotate spins both in place
  // and leaves the rest of the plane still.
  Object* prop = Object::create("Propeller", p);
  prop->setLocalPosition(Vec3(0, 0, 1.85f));
  part(prop, "Blade", P::Cube, Vec3(0, 0, 0), Vec3(1.4f, 0.14f, 0.05f), kDark);
  part(prop, "Hub", P::Sphere, Vec3(0, 0, 0), Vec3(0.25f, 0.25f, 0.25f), kGold);
  prop->addComponent<AutoRotate>()->speed = Vec3(0, 0, 720);
  return p;
}

Object* motorcycle(Object* r) {
  Object* m = Object::create("Motor_Bike", r);
  const Color red{0.95f, 0.3f, 0.3f};
  part(m, "Frame", P::Cube, Vec3(0, kFeet + 0.55f, 0), Vec3(0.35f, 0.35f, 1.6f), red);
  part(m, "Tank", P::Sphere, Vec3(0, kFeet + 0.8f, 0.35f), Vec3(0.45f, 0.35f, 0.7f), red);
  // The quarter turn about z lays the cylinder's axis across the bike, so 0.12 is the tyre's width
  // and 0.7 its diameter. Half of 0.7 is the 0.35 added to kFeet, which puts the tread exactly at
  // foot level.
  for (float z : {-0.85f, 0.85f})
    part(m, "Wheel", P::Cylinder, Vec3(0, kFeet + 0.35f, z), Vec3(0.7f, 0.12f, 0.7f), kDark)
        ->setLocalEulerAngles(Vec3(0, 0, 90));
  part(m, "Bars", P::Cube, Vec3(0, kFeet + 1.1f, 0.8f), Vec3(0.9f, 0.08f, 0.08f), kDark);
  part(m, "Light", P::Sphere, Vec3(0, kFeet + 0.85f, 1.05f), Vec3(0.2f, 0.2f, 0.1f), {1, 0.95f, 0.6f});
  m->setActive(false);
  return m;
}

Object* jumpingBall(Object* r) {
  Object* b = Object::create("JummperBall", r);
  // The white of part() is replaced by a tint of alpha 0.4. With a radius of 1.1 round a centre
  // 0.9 above the feet, the ball reaches 0.2 below them.
  glassy(part(b, "Ball", P::Sphere, Vec3(0, kFeet + 0.9f, 0), Vec3(2.2f, 2.2f, 2.2f), kWhite), {0.7f, 0.45f, 0.98f, 0.4f});
  // Slightly wider than the ball, 2.25 against 2.2, so the band stands out of the surface instead
  // of vanishing inside it.
  part(b, "Band", P::Cylinder, Vec3(0, kFeet + 0.9f, 0), Vec3(2.25f, 0.08f, 2.25f), {1, 0.85f, 0.3f});
  b->setActive(false);
  return b;
}

Object* jetPack(Object* r) {
  Object* j = Object::create("Jet_Pack", r);
  // Tanks and flames share x and z, with each flame 0.55 below the middle of its tank and both
  // behind the back at negative z.
  for (float x : {-0.22f, 0.22f}) {
    part(j, "Tank", P::Capsule, Vec3(x, kFeet + 1.0f, -0.45f), Vec3(0.3f, 0.35f, 0.3f), {0.6f, 0.65f, 0.75f});
    Object* flame = part(j, "Flame", P::Sphere, Vec3(x, kFeet + 0.45f, -0.45f), Vec3(0.22f, 0.4f, 0.22f),
                         {1.0f, 0.6f, 0.15f});
    flame->addComponent<AutoRotate>()->speed = Vec3(0, 360, 0);
  }
  j->setActive(false);
  return j;
}

Object* magnet(Object* r) {
  Object* m = Object::create("MagnetObj", r);
  // The offset is on the root and not on the parts, so the AutoRotate below turns the magnet about
  // its own middle; offsets on the parts would make it circle round the runner's centre in z.
  m->setLocalPosition(Vec3(0, 1.0f, 0.3f));
  const Color red{0.95f, 0.25f, 0.25f};
  part(m, "Left", P::Cube, Vec3(-0.22f, 0.15f, 0), Vec3(0.16f, 0.4f, 0.16f), red);
  part(m, "Right", P::Cube, Vec3(0.22f, 0.15f, 0), Vec3(0.16f, 0.4f, 0.16f), red);
  part(m, "Bend", P::Cube, Vec3(0, -0.05f, 0), Vec3(0.6f, 0.16f, 0.16f), red);
  // The tips are a little thicker than the arms and start at 0.34, just under the arms' top at
  // 0.35, so white covers the red ends without a gap.
  for (float x : {-0.22f, 0.22f}) part(m, "Tip", P::Cube, Vec3(x, 0.4f, 0), Vec3(0.17f, 0.12f, 0.17f), kWhite);
  m->addComponent<AutoRotate>()->speed = Vec3(0, 90, 0);
  m->setActive(false);
  return m;
}

}  // namespace

int kartModelCount() { return int(scenes::kartCatalogue().size()); }

// A kart per kart of the catalogue, in its colour (the garage shows the same models).
Object* kartModel(Object* mount, int n) {
  Object* k = Object::create("Kart" + std::to_string(n), mount);
  // n must lie between 0 and kartModelCount() - 1; it is not checked here, and the cast would turn
  // a negative number into a huge index.
  const Color paint = scenes::kartCatalogue()[size_t(n)].colour;
  part(k, "Body", P::Cube, Vec3(0, kFeet + 0.35f, 0.1f), Vec3(1.4f, 0.35f, 2.2f), paint);
  part(k, "Nose", P::Cube, Vec3(0, kFeet + 0.3f, 1.25f), Vec3(1.2f, 0.25f, 0.4f), kWhite);
  part(k, "Seat", P::Cube, Vec3(0, kFeet + 0.7f, -0.5f), Vec3(0.9f, 0.5f, 0.2f), Color{paint.r * 0.8f, paint.g * 0.8f, paint.b * 0.8f});
  for (float x : {-0.75f, 0.75f})
    for (float z : {-0.7f, 0.85f})
      part(k, "Wheel", P::Cylinder, Vec3(x, kFeet + 0.25f, z), Vec3(0.5f, 0.12f, 0.5f), kDark)
          ->setLocalEulerAngles(Vec3(0, 0, 90));
  // The body's top is at kFeet + 0.525 and the stripe spans 0.53 to 0.55, so it lies just clear of
  // the paint and the two faces do not flicker.
  part(k, "Stripe", P::Cube, Vec3(0, kFeet + 0.54f, 0.3f), Vec3(0.3f, 0.02f, 1.6f), kWhite);
  // Handed back inactive: whoever asks for a model must switch on the one to be shown.
  k->setActive(false);
  return k;
}

// Fills the runner's power-up fields. Missile and KartSpawnPoint must be set beforehand, as they
// are used unchecked, while an empty Shield is just passed over. Meant to run once per runner: a
// second run would build another set of parts and add the karts to the list again.
void buildPowerUpRig(MyCharacter& runner) {
  Object* r = &runner.obj();
  if (Object* bubble = runner.Shield.get()) glassy(bubble, {0.5f, 0.85f, 1.0f, 0.35f});
  runner.MagnetObj = magnet(r);
  plane(runner.Missile.get());
  Object* mount = runner.KartSpawnPoint.get();
  // An Animator on the mount is switched off so that it does not drive the karts hanging below it.
  if (engine::Animator* turns = mount->getComponent<engine::Animator>()) turns->setEnabled(false);
  // Pushed in catalogue order, so in a list that starts empty kartObject[n] is catalogue kart n.
  for (int n = 0; n < int(scenes::kartCatalogue().size()); ++n) runner.kartObject.push_back(kartModel(mount, n));
  runner.Motor_Bike = motorcycle(r);
  runner.JummperBall = jumpingBall(r);
  runner.Jet_Pack = jetPack(r);

  // The shoes on the two foot points, and their step stars.
  for (int side = 0; side < 2; ++side) {
    // Two levels per side: the foot point stays active as an anchor, and only the shoe below it is
    // switched off, so the point can still be used while no shoe is worn.
    Object* foot = Object::create(side == 0 ? "JumpBallShoue1" : "JumpBallShoue2", r);
    foot->setLocalPosition(Vec3(side == 0 ? -0.2f : 0.2f, kFeet + 0.1f, 0.3f));
    Object* shoe = Object::create(side == 0 ? "JumpBallShoue11" : "JumpBallShoue22", foot);
    part(shoe, "Shoe", P::Cube, Vec3(0, 0.05f, 0.05f), Vec3(0.26f, 0.16f, 0.42f), {1.0f, 0.45f, 0.35f});
    part(shoe, "Spring", P::Cylinder, Vec3(0, -0.08f, 0), Vec3(0.16f, 0.08f, 0.16f), {0.8f, 0.82f, 0.88f});
    shoe->setActive(false);
    (side == 0 ? runner.JumpBallShoue1 : runner.JumpBallShoue2) = foot;
    (side == 0 ? runner.JumpBallShoue11 : runner.JumpBallShoue22) = shoe;
  }
  // These three are templates, not objects: nothing appears until one is instantiated, and each
  // copy then removes itself through its DestroyAfterTime.
  runner.ShouePartical = cloud("ShoeStar", {1.0f, 0.9f, 0.3f}, 3, 0.15f, 0.35f);
  runner.JumpBallDestroyeEffect = cloud("Puff", kWhite, 7, 0.6f, 0.6f);
  runner.GroundExploation = cloud("Dust", {0.8f, 0.74f, 0.62f}, 8, 0.9f, 0.7f);

  // Four coin sparkles used in turn, and the markers over the cat's head.
  engine::Handle<Object>* stars[] = {&runner.CoinColotStar, &runner.CoinColotStar1, &runner.CoinColotStar2,
                                     &runner.CoinColotStar3};
  for (int i = 0; i < 4; ++i) {
    // Each sparkle is 1.2 radians further round and 0.15 higher: x runs through about 0.5, 0.18,
    // -0.37 and -0.45, so sparkles shown close together do not cover each other.
    const float a = 1.2f * float(i);
    Object* s = part(r, "CoinColotStar", P::Sphere, Vec3(std::cos(a) * 0.5f, 0.6f + 0.15f * float(i), 0.5f),
                     Vec3(0.25f, 0.25f, 0.25f), {1.0f, 0.92f, 0.4f});
    pop(s, 0.3f);
    *stars[i] = s;
  }
  // Each row points at the runner's own handle, so a new marker needs just a row here and a field
  // to receive it.
  const struct {
    const char* name;
    Color colour;
    engine::Handle<Object>* slot;
  } markers[] = {{"GiftScore", {0.95f, 0.35f, 0.55f}, &runner.GiftScore},
                 {"PotionScore", {0.55f, 0.4f, 0.95f}, &runner.PotionScore},
                 {"RobotScore", {0.7f, 0.75f, 0.8f}, &runner.RobotScore}};
  for (const auto& m : markers) {
    Object* o = part(r, m.name, P::Cube, Vec3(0, 1.6f, 0), Vec3(0.4f, 0.4f, 0.4f), m.colour);
    // pop() reads the size that part() has just set, so it has to come after it.
    pop(o, 0.8f);
    *m.slot = o;
  }

  using engine::AudioClip;
  using W = engine::Waveform;
  // The sounds are synthesised here, so the rig needs no audio files. This one climbs an octave,
  // 330 to 660; the spring shoes' puff further down falls from 900 to 300 instead.
  runner.SoundFlying = fx(AudioClip::sweep("flying", 330, 660, 0.8f, W::Triangle, 0.3f));
  runner.SoundKart = fx(AudioClip::sequence("kart go", {AudioClip::tone("kart a", 392, 0.1f, W::Square, 0.2f),
                                                         AudioClip::tone("kart b", 523, 0.2f, W::Square, 0.2f)}));
  runner.SoundMotorBike = fx(AudioClip::sweep("bike", 110, 220, 0.6f, W::Saw, 0.2f));
  runner.SoundJetPack = fx(AudioClip::sweep("jet", 200, 900, 0.5f, W::Triangle, 0.25f));
  runner.SoundJumperBall = fx(AudioClip::tone("ball roll", 160, 0.4f, W::Sine, 0.25f));
  runner.SpringDestroyeSound = fx(AudioClip::sweep("puff", 900, 300, 0.25f, W::Sine, 0.3f));
}

Template powerUpPickup(enumItemType type) {
  struct Look {
    enumItemType type;
    const char* name;
    Color colour;
    P shape;
  };
  static const Look kLooks[] = {
      {enumItemType::Shield, "ShieldPickup", {0.5f, 0.85f, 1.0f}, P::Sphere},
      {enumItemType::Magnet, "MagnetPickup", {0.95f, 0.25f, 0.25f}, P::Cube},
      {enumItemType::Fly, "FlyPickup", {0.98f, 0.55f, 0.25f}, P::Capsule},
      {enumItemType::kart, "KartPickup", {0.35f, 0.8f, 0.4f}, P::Cube},
      {enumItemType::Life, "LifePickup", {0.95f, 0.3f, 0.4f}, P::Sphere},
      {enumItemType::JumpBall, "ShoesPickup", {1.0f, 0.45f, 0.35f}, P::Cylinder},
      {enumItemType::Motorcycle, "MotorcyclePickup", {1.0f, 0.5f, 0.15f}, P::Cylinder},
      {enumItemType::jumping_ball, "BallPickup", {0.7f, 0.45f, 0.98f}, P::Sphere},
      {enumItemType::jet_pack, "JetPackPickup", {0.6f, 0.65f, 0.75f}, P::Capsule},
  };
  // A type without a row falls back to the first one. That covers more than looks: the item's type
  // is read from the same row, so such a pickup is a Shield in effect too.
  const Look* look = &kLooks[0];
  for (const Look& l : kLooks)
    if (l.type == type) look = &l;
  const Look l = *look;
  // Built on the first call and then shared, so the notes are synthesised once however many pickup
  // templates are made.
  static const clsAudio chime = fx(engine::AudioClip::sequence(
      "power-up", {engine::AudioClip::tone("power-up a", 660, 0.08f, engine::Waveform::Triangle, 0.3f),
                   engine::AudioClip::tone("power-up b", 880, 0.08f, engine::Waveform::Triangle, 0.3f),
                   engine::AudioClip::tone("power-up c", 1320, 0.16f, engine::Waveform::Triangle, 0.3f)}));
  // A static cannot be captured by a lambda, so a local copy is made for the capture below.
  const clsAudio sound = chime;
  return {l.name, [l, sound](Object& o) {
            // Collider, item and looks sit on a child raised by 1.2, so the template's root stays
            // at the spot where the pickup is placed.
            Object* p = Object::create("Pickup", &o);
            p->setLocalPosition(Vec3(0, 1.2f, 0));
            p->setTag("Items");
            auto* s = p->addComponent<engine::SphereCollider>();
            // Reaches past the halo, 0.8 against a radius of 0.65, so a near miss still counts. As
            // a trigger it reports the touch without blocking the runner.
            s->setRadius(0.8f);
            s->setIsTrigger(true);
            auto* item = p->addComponent<Items>();
            item->ItemsType = l.type;
            item->clip = sound;
            item->isDestroye = true;
            p->addComponent<AutoRotate>()->speed = Vec3(0, 120, 0);
            // A bright token in a golden halo, readable at speed.
            part(p, "Halo", P::Cylinder, Vec3(0, 0, 0), Vec3(1.3f, 0.05f, 1.3f), {1.0f, 0.9f, 0.45f})
                ->setLocalEulerAngles(Vec3(90, 0, 0));
            // The halo is only 0.05 thick and the shape 0.75 across, so the shape sticks out on
            // both faces and stays visible as the token turns.
            part(p, "Look", l.shape, Vec3(0, 0, 0), Vec3(0.75f, 0.75f, 0.75f), l.colour);
            part(p, "Shine", P::Sphere, Vec3(-0.18f, 0.2f, -0.3f), Vec3(0.2f, 0.2f, 0.2f), kWhite);
          }};
}

}  // namespace scenes::game
