// The traffic and props of city 0's street: cars, a bus and a crossing van that wait for the
// cat and then drive at it (each with its front sensor and engine hum), a parked car that
// belongs to its block, ramps and the stop zone at the zebra crossing; beach balls, a chicken
// and a cow; trash cans that tip over and return to the pool, manholes that pop open, road
// blocks that change their look, roadside props, a fountain and singing birds; the clouds over
// the start and the music.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "runner/ActivateAnimation.hpp"
#include "runner/ActivateManhole.hpp"
#include "runner/ActivateRandomItem.hpp"
#include "runner/AddToPool.hpp"
#include "runner/Cow.hpp"
#include "runner/Deactivate.hpp"
#include "runner/ExtraTages.hpp"
#include "runner/MoveBall.hpp"
#include "runner/MovingForward.hpp"
#include "runner/PlayAudio.hpp"
#include "runner/RandomColor.hpp"
#include "runner/RandomObject.hpp"
#include "runner/RoolBack.hpp"
#include "runner/StopCar.hpp"
#include "runner/StopCarTressPass.hpp"
#include "scenes/game/GameParts.hpp"

namespace scenes::game {
namespace {

using engine::AudioClip;
using engine::Color;
using engine::Object;
using engine::Template;
using engine::Vec3;
using P = engine::PrimitiveType;
using W = engine::Waveform;

// Builds the moving and living things of the street, together with the sounds they share. Vehicles
// go through vehicleParts, which turns a VehicleShape into collider, kinematic body, hum, drive
// and front sensor; the builders then only add the visible pieces. Things the cat passes through
// start with touchRoot, and the can, the road block's looks and the vehicles with obstacleRoot.
// The builders wire child objects, clips and effects into runner components, which act on them
// during play. Sounds come from trafficSounds(), made on first use and kept until the program
// ends.
const Color kTyre{0.2f, 0.2f, 0.22f};
const Color kGlass{0.75f, 0.9f, 1.0f};
const Color kLamp{1.0f, 0.95f, 0.6f};
const Color kCarPaints[] = {{0.92f, 0.3f, 0.3f}, {0.3f, 0.55f, 0.95f}, {1.0f, 0.8f, 0.25f},
                            {0.4f, 0.8f, 0.45f}, {0.7f, 0.45f, 0.9f}, {1.0f, 0.55f, 0.3f}};

// Ties a clip to its volume and looping flag, so the builders can pass a sound on as one value.
clsAudio record(std::shared_ptr<AudioClip> clip, float volume, bool looping = false) {
  clsAudio a;
  a.Clip = std::move(clip);
  a.Volume = volume;
  a.isLooping = looping;
  return a;
}

struct TrafficSounds {
  clsAudio engine, moo, mooBump, cluck, cluckBump, boing, clank, fountain, birds, music;
};

const TrafficSounds& trafficSounds() {
  // The static runs this lambda once, on the first call, and every sound is made then, whichever
  // one was asked for. Callers may keep the reference, since the record lives as long as the
  // program.
  static const TrafficSounds s = [] {
    TrafficSounds t;
    // Two low tones of a quarter second take turns, so the loop is half a second long and putters
    // where a single tone would drone.
    t.engine = record(AudioClip::sequence("engine hum", {AudioClip::tone("engine hum a", 86, 0.25f, W::Square, 0.12f),
                                                         AudioClip::tone("engine hum b", 92, 0.25f, W::Square, 0.12f)}),
                      0.25f, true);
    t.moo = record(AudioClip::sweep("moo", 190, 130, 0.8f, W::Saw, 0.3f), 0.7f);
    t.mooBump = record(AudioClip::sweep("moo bump", 260, 150, 0.35f, W::Saw, 0.35f), 0.8f);
    // The middle piece is a tone at volume 0: it serves as a pause of 0.05 seconds between the two
    // clucks, and its pitch does not matter.
    t.cluck = record(AudioClip::sequence("cluck", {AudioClip::sweep("cluck a", 900, 600, 0.07f, W::Square, 0.25f),
                                                   AudioClip::tone("cluck gap", 1, 0.05f, W::Sine, 0.0f),
                                                   AudioClip::sweep("cluck b", 950, 620, 0.07f, W::Square, 0.25f)}),
                     0.7f);
    t.cluckBump = record(AudioClip::sweep("cluck bump", 1200, 500, 0.2f, W::Square, 0.3f), 0.8f);
    t.boing = record(AudioClip::sweep("boing", 180, 620, 0.3f, W::Sine, 0.5f), 0.7f);
    t.clank = record(AudioClip::sequence("clank", {AudioClip::noise("clank hit", 0.08f, 0.4f, 17),
                                                   AudioClip::tone("clank ring", 640, 0.25f, W::Triangle, 0.3f)}),
                     0.7f);
    t.fountain = record(AudioClip::noise("fountain", 2.0f, 0.08f, 23), 0.25f, true);
    std::vector<std::shared_ptr<AudioClip>> chirps;
    for (int i = 0; i < 6; ++i) {
      // The start pitch goes through 2200, 2350 and 2500 while the end stays at 3100, so the
      // chirps differ a little in how far they rise.
      chirps.push_back(AudioClip::sweep("chirp " + std::to_string(i), 2200.0f + 150.0f * (i % 3), 3100, 0.07f,
                                        W::Sine, 0.18f));
      // The pause is 0.4 after an even chirp and 0.09 after an odd one, which makes pairs: 1 with
      // 2, 3 with 4, and 5 with 0 across the loop's seam. One round takes 6 * 0.07 + 3 * 0.49 =
      // 1.89 seconds.
      chirps.push_back(AudioClip::tone("chirp gap " + std::to_string(i), 1, i % 2 ? 0.09f : 0.4f, W::Sine, 0.0f));
    }
    t.birds = record(AudioClip::sequence("birds", chirps), 0.35f, true);
    // A bouncy tune in C major, two bars round and round.
    const float notes[] = {523, 659, 784, 659, 587, 698, 880, 698, 659, 784, 1047, 784, 587, 659, 523, 0};
    std::vector<std::shared_ptr<AudioClip>> tune;
    // The count must match the length of notes. Each step is 0.2 of melody and 0.1 of bass, one
    // after the other, so 16 steps make a loop of 4.8 seconds.
    for (int i = 0; i < 16; ++i) {
      const std::string n = "tune " + std::to_string(i);
      // A note of 0 is a rest: a silent tone of the same length, so the beat holds. The bass of
      // that step still sounds.
      tune.push_back(notes[i] > 0 ? AudioClip::tone(n, notes[i], 0.2f, W::Triangle, 0.22f)
                                  : AudioClip::tone(n, 1, 0.2f, W::Sine, 0.0f));
      // The lower note falls on steps 0, 4, 8 and 12 and marks the beat; the other steps get 196.
      tune.push_back(AudioClip::tone(n + " bass", i % 4 == 0 ? 131 : 196, 0.1f, W::Sine, 0.18f));
    }
    t.music = record(AudioClip::sequence("street tune", tune), 0.45f, true);
    return t;
  }();
  return s;
}

engine::ParticleSystem* burst(Object* o, int count, float speed, float size, Color colour, float lifetime) {
  auto* ps = o->addComponent<engine::ParticleSystem>();
  ps->playOnAwake = false;
  ps->loop = false;
  ps->duration = 0.3f;
  // With the steady rate at 0, the particles come from the single burst at time 0.
  ps->rateOverTime = 0;
  ps->bursts = {{0.0f, count}};
  ps->startLifetime = lifetime;
  ps->startSpeed = speed;
  ps->startSize = size;
  ps->startColor = colour;
  ps->gravityModifier = 0.6f;
  ps->colorOverLifetime = true;
  // The end colour keeps the same red, green and blue and drops only alpha to 0, so the particles
  // fade out without a change of tint.
  ps->endColor = {colour.r, colour.g, colour.b, 0};
  ps->shape = engine::ParticleShape::Sphere;
  ps->shapeRadius = 0.3f;
  // In world space, particles already thrown stay where they are in the street and are not dragged
  // along when their prop moves.
  ps->simulationSpace = engine::ParticleSpace::World;
  return ps;
}

// A one-shot effect under `parent`, hidden until its prop shows it; it hides itself again.
Object* effect(Object* parent, const char* name, Vec3 at, Color colour) {
  Object* o = Object::create(name, parent);
  o->setLocalPosition(at);
  burst(o, 18, 3.5f, 0.22f, colour, 0.45f);
  o->addComponent<Deactivate>();
  // Switched off last, once the effect is complete. The caller keeps the returned object and gives
  // it to the component that shows it.
  o->setActive(false);
  return o;
}

// A stream of particles rising from `at` under `parent` (steam, a fountain's jet).
engine::ParticleSystem* rising(Object* parent, const char* name, Vec3 at, float rate, float lifetime, float speed,
                               float size, Color colour) {
  Object* o = Object::create(name, parent);
  o->setLocalPosition(at);
  o->setLocalEulerAngles(Vec3(-90, 0, 0));  // the cone points up
  // Fields not set here keep the engine's defaults. The manhole changes its returned system to a
  // single puff started on demand, while the fountain leaves playing and looping as they are.
  auto* ps = o->addComponent<engine::ParticleSystem>();
  ps->rateOverTime = rate;
  ps->startLifetime = lifetime;
  ps->startSpeed = speed;
  ps->startSize = size;
  ps->startColor = colour;
  ps->shapeAngle = 14;
  return ps;
}

// A looping sound on the object's own source, started whenever the object comes on.
void ownLoop(Object* o, const clsAudio& sound) {
  // The source does not start by itself, because PlayAudio is there to start it. Whether it
  // repeats comes from the record, so this needs one made with looping on, as the fountain's and
  // the birds' are.
  o->addComponent<engine::AudioSource>()->playOnAwake = false;
  auto* player = o->addComponent<PlayAudio>();
  player->audioClip = sound;
  player->useSelfAudioSource = true;
}

// ---- vehicles ----

struct VehicleShape {
  Vec3 size;         // the body: x across, y up, z along (for a crossing one, x along)
  float startAt;
  float speed;
  // Cars and the bus leave this out and drive along -z. When it is set, the drive, sensor, wheels
  // and headlamps all switch to the x axis, so the flag and the order of the numbers in size must
  // agree.
  bool crossing = false;
};

// The vehicle's working parts on its root: solid body on the obstacle layer, kinematic body,
// engine hum on its own source, the drive and the front sensor.
MovingForward* vehicleParts(Object& o, const VehicleShape& v) {
  // The box keeps the body's top but starts 0.2 above the road. For a car 1.5 high the centre is
  // at 0.85 and the height 1.3, so it spans 0.2 to 1.5 and stays off the road's own collider.
  obstacleRoot(o, "Obstacles", Vec3(0, v.size.y / 2 + 0.1f, 0), v.size - Vec3(0, 0.2f, 0));
  // Kinematic means that gravity and pushes do not move the body; only the drive does.
  o.addComponent<engine::Rigidbody>()->setIsKinematic(true);
  auto* hum = o.addComponent<engine::AudioSource>();
  hum->playOnAwake = false;
  hum->setLoop(true);
  // The source gets the volume and the looping here, while the record with the clip goes to the
  // drive below.
  hum->setVolume(trafficSounds().engine.Volume);
  auto* drive = o.addComponent<MovingForward>();
  drive->StartAt = v.startAt;
  drive->Speed = v.speed;
  drive->Audio = trafficSounds().engine;
  drive->isMoveXDirection = v.crossing;
  Object* sensor = Object::create("FrontSensor", &o);
  // The sensor's middle is 0.9 ahead of the bumper and its box is 1.4 deep, so it covers 0.2 to
  // 1.6 in front. For a car 4 long that is 2.2 to 3.6 from the centre.
  const float reach = (v.crossing ? v.size.x : v.size.z) / 2 + 0.9f;
  sensor->setLocalPosition(v.crossing ? Vec3(-reach, 0.9f, 0) : Vec3(0, 0.9f, -reach));
  // The sensor is 0.4 narrower than the body, 1.6 for a car 2 wide, so it reaches less far towards
  // things standing beside the vehicle's path.
  solid(sensor, Vec3(0, 0, 0), v.crossing ? Vec3(1.4f, 1, v.size.z - 0.4f) : Vec3(v.size.x - 0.4f, 1, 1.4f));
  sensor->addComponent<StopCar>();
  return drive;
}

// Wheels under a body of `size`, along z (or along x for a crossing one).
void wheels(Object& o, Vec3 size, bool crossing) {
  // Axles sit 0.8 in from the ends and wheels 0.1 in from the sides. For a car of 2 by 4 that
  // gives 1.2 along and 0.9 across. The centre at 0.35 is half of the wheel's 0.7, so it touches
  // the road.
  const float along = (crossing ? size.x : size.z) / 2 - 0.8f;
  const float side = (crossing ? size.z : size.x) / 2 - 0.1f;
  for (float a : {-along, along})
    for (float s : {-side, side}) {
      const Vec3 at = crossing ? Vec3(a, 0.35f, s) : Vec3(s, 0.35f, a);
      Object* w = part(&o, "Wheel", P::Cylinder, at, Vec3(0.7f, 0.15f, 0.7f), kTyre);
      // A cylinder stands upright by default. The quarter turn lays its axis across the direction
      // of travel: along z for a crossing vehicle and along x for the others.
      w->setLocalEulerAngles(crossing ? Vec3(90, 0, 0) : Vec3(0, 0, 90));
    }
}

// Two round headlamps at the front (-z, or -x for a crossing one): the vehicle's friendly eyes.
void headlamps(Object& o, float front, float y, float apart, bool crossing) {
  // The distance to the front is given as a positive number and negated here, since vehicles face
  // -z or -x. The bus passes 4.02 for a half length of 4, which keeps the lamps just proud of the
  // body.
  for (float s : {-apart, apart}) {
    const Vec3 at = crossing ? Vec3(-front, y, s) : Vec3(s, y, -front);
    part(&o, "Headlamp", P::Sphere, at, Vec3(0.35f, 0.35f, 0.35f), kLamp);
  }
}

void buildCar(Object& o, Color paint) {
  const VehicleShape shape{Vec3(2, 1.5f, 4), 40, 4};
  vehicleParts(o, shape);
  Object* body = part(&o, "Body", P::Cube, Vec3(0, 0.65f, 0), Vec3(2, 0.8f, 4), paint);
  // The paint asked for joins the six common ones, so RandomColor has seven entries and a template
  // called CarRed is not bound to red. A paint already in the table, such as that red, is listed
  // twice.
  std::vector<Color> paints(std::begin(kCarPaints), std::end(kCarPaints));
  paints.push_back(paint);
  body->addComponent<RandomColor>()->Colors = paints;
  part(&o, "Cabin", P::Cube, Vec3(0, 1.3f, 0.2f), Vec3(1.7f, 0.6f, 2.2f), kGlass);
  part(&o, "Roof", P::Cube, Vec3(0, 1.63f, 0.2f), Vec3(1.75f, 0.08f, 2.3f), Color::white());
  wheels(o, shape.size, false);
  headlamps(o, 2.0f, 0.75f, 0.6f, false);
}

// The root of a small thing the cat runs through: its tag and a trigger ball around it.
void touchRoot(Object& o, const char* tag, float radius) {
  // Unlike obstacleRoot this leaves the layer alone and makes the collider a trigger, so the cat
  // is not held up. The ball is centred 0.5 above the ground.
  o.setTag(tag);
  auto* s = o.addComponent<engine::SphereCollider>();
  s->setCenter(Vec3(0, 0.5f, 0));
  s->setRadius(radius);
  s->setIsTrigger(true);
}

}  // namespace

Template car(const char* name, Color paint) {
  // The paint is captured by value because the car is built later, and perhaps many times, from
  // this one recipe.
  return {name, [paint](Object& o) { buildCar(o, paint); }};
}

Template bus() {
  return {"Bus", [](Object& o) {
            // The numbers are the size, then StartAt and Speed: the bus has a larger start value
            // than the car, 45 against 40, and a lower speed, 3 against 4.
            const VehicleShape shape{Vec3(2.6f, 2.9f, 8), 45, 3};
            vehicleParts(o, shape);
            part(&o, "Body", P::Cube, Vec3(0, 1.55f, 0), Vec3(2.6f, 2.5f, 8), {1.0f, 0.78f, 0.2f});
            // The stripe is 0.05 larger than the body in width and length, so it shows as a band
            // 0.025 proud of the paint and the two surfaces do not coincide.
            part(&o, "Stripe", P::Cube, Vec3(0, 1.0f, 0), Vec3(2.65f, 0.25f, 8.05f), {0.95f, 0.45f, 0.3f});
            for (float side : {-1.0f, 1.0f})
              part(&o, "Windows", P::Cube, Vec3(side * 1.3f, 2.15f, 0.3f), Vec3(0.06f, 0.8f, 6.6f), kGlass);
            part(&o, "Windscreen", P::Cube, Vec3(0, 2.1f, -4.0f), Vec3(2.2f, 0.9f, 0.06f), kGlass);
            part(&o, "Sign", P::Cube, Vec3(0, 2.85f, -3.95f), Vec3(1.4f, 0.3f, 0.08f), {0.3f, 0.5f, 0.95f});
            wheels(o, shape.size, false);
            headlamps(o, 4.02f, 0.8f, 0.85f, false);
          }};
}

// A van that drives across the street (along -x), from the right pavement.
Template crossingVan() {
  return {"Van", [](Object& o) {
            // For a crossing vehicle the long side is x. Body and nose together reach from -2.2 to
            // 2.1, close to the 4.2 given here, which sizes the collider, the sensor and the
            // wheels.
            const VehicleShape shape{Vec3(4.2f, 2.1f, 2.2f), 30, 3.5f, true};
            vehicleParts(o, shape);
            part(&o, "Body", P::Cube, Vec3(0.3f, 1.2f, 0), Vec3(3.6f, 1.8f, 2.2f), {0.45f, 0.85f, 0.85f});
            part(&o, "Nose", P::Cube, Vec3(-1.8f, 0.85f, 0), Vec3(0.8f, 1.1f, 2.1f), {0.45f, 0.85f, 0.85f});
            part(&o, "Windscreen", P::Cube, Vec3(-1.5f, 1.6f, 0), Vec3(0.06f, 0.7f, 1.9f), kGlass);
            part(&o, "Star", P::Sphere, Vec3(0.5f, 1.4f, -1.12f), Vec3(0.8f, 0.8f, 0.06f), {1.0f, 0.9f, 0.3f});
            part(&o, "Star", P::Sphere, Vec3(0.5f, 1.4f, 1.12f), Vec3(0.8f, 0.8f, 0.06f), {1.0f, 0.9f, 0.3f});
            wheels(o, shape.size, true);
            headlamps(o, 2.22f, 0.8f, 0.7f, true);
          }};
}

void parkedCar(Object* block, float x, float z) {
  Object* o = Object::create("ParkedCar", block);
  o->setLocalPosition(Vec3(x, kRoadTop, z));
  buildCar(*o, {0.95f, 0.6f, 0.75f});
  // buildCar has to run first, because vehicleParts adds this component. The lines below then
  // replace the common car's 40 and 4 with a shorter start and half the speed.
  MovingForward* drive = o->getComponent<MovingForward>();
  drive->DontPool = true;  // it belongs to this block and waits at its place every time
  drive->StartAt = 14;
  drive->Speed = 2;
}

// A striped ramp: the traffic stops before it.
void ramp(Object* block, float x, float z) {
  Object* r = Object::create("Ramp", block);
  r->setLocalPosition(Vec3(x, kRoadTop, z));
  // The box is a trigger and so does not block the cat. The extra tag is what marks it as a ramp
  // for components that check for one.
  solid(r, Vec3(0, 0.3f, 0), Vec3(2.6f, 0.6f, 2.6f), true);
  r->addComponent<ExtraTages>()->Tages = {"Ramp"};
  Object* slope = part(r, "Slope", P::Cube, Vec3(0, 0.2f, 0), Vec3(2.6f, 0.15f, 2.6f), {1.0f, 0.82f, 0.2f});
  // The negative angle lifts the far end, so the board rises in the direction the cat runs. Over a
  // length of 2.6 it climbs from about 0.02 to 0.38 at its middle plane.
  slope->setLocalEulerAngles(Vec3(-8, 0, 0));
  // The stripes are children of the stretched board, so their numbers are shares of its size: an
  // offset of 0.3 across means 0.3 * 2.6 = 0.78.
  for (int i = 0; i < 3; ++i)
    part(slope, "Stripe", P::Cube, Vec3(-0.3f + 0.3f * i, 0.6f, 0), Vec3(0.12f, 0.2f, 1.02f), {0.2f, 0.2f, 0.25f});
}

// The zebra crossing's stop zone: any vehicle that drives into it waits there for good.
void stopZone(Object* block, float z) {
  Object* zone = Object::create("StopZone", block);
  zone->setLocalPosition(Vec3(0, kRoadTop + 1, z));
  // The box is as wide as the road, 3 deep, and reaches from the road to 2 above it, so a vehicle
  // cannot get round it in another lane.
  solid(zone, Vec3(0, 0, 0), Vec3(12, 2, 3), true);
  zone->addComponent<StopCarTressPass>();
}

// ---- balls and animals ----

Template ball() {
  return {"Ball", [](Object& o) {
            touchRoot(o, "ball", 0.5f);
            auto* b = o.addComponent<MoveBall>();
            b->speed = 6;
            b->Rotaion = Vec3(0, 30, 0);
            b->closerSound = trafficSounds().boing;
            Object* look = part(&o, "BeachBall", P::Sphere, Vec3(0, 0.5f, 0), Vec3(1, 1, 1), Color::white());
            part(look, "Band", P::Cylinder, Vec3(0, 0, 0), Vec3(1.02f, 0.18f, 1.02f), {0.95f, 0.35f, 0.35f});
            // The second band is the same ring turned a quarter about x, so the two cross and the
            // ball's rolling can be seen. Both are 1.02 wide to stand out from the ball.
            part(look, "Band", P::Cylinder, Vec3(0, 0, 0), Vec3(1.02f, 0.18f, 1.02f), {0.3f, 0.6f, 1.0f})
                ->setLocalEulerAngles(Vec3(90, 0, 0));
            b->Partical = effect(&o, "Sparkle", Vec3(0, 0.6f, 0), {1.0f, 0.9f, 0.4f, 1});
          }};
}

// A chicken crossing the lane: the cat runs through it with a cluck.
Template chicken() {
  return {"Chicken", [](Object& o) {
            touchRoot(o, "Chicken", 0.45f);
            // The Cow component gives the chicken its voice too; only the sounds and the starting
            // distance differ, 22 here against 30 for the cow.
            auto* voice = o.addComponent<Cow>();
            voice->StartAudioAt = 22;
            voice->CowIdelSound = trafficSounds().cluck;
            voice->CowCollistionSound = trafficSounds().cluckBump;
            part(&o, "Body", P::Sphere, Vec3(0, 0.5f, 0), Vec3(0.7f, 0.6f, 0.8f), Color::white());
            part(&o, "Head", P::Sphere, Vec3(0, 0.95f, -0.3f), Vec3(0.38f, 0.38f, 0.38f), Color::white());
            part(&o, "Comb", P::Sphere, Vec3(0, 1.17f, -0.3f), Vec3(0.12f, 0.16f, 0.22f), {0.95f, 0.25f, 0.25f});
            part(&o, "Beak", P::Cube, Vec3(0, 0.93f, -0.52f), Vec3(0.1f, 0.08f, 0.14f), {1.0f, 0.65f, 0.15f});
            for (float x : {-0.1f, 0.1f}) {
              part(&o, "Eye", P::Sphere, Vec3(x, 1.0f, -0.47f), Vec3(0.06f, 0.06f, 0.06f), {0.1f, 0.1f, 0.1f});
              part(&o, "Leg", P::Cube, Vec3(x * 1.5f, 0.12f, 0), Vec3(0.05f, 0.25f, 0.05f), {1.0f, 0.65f, 0.15f});
            }
          }};
}

// A cow on the pavement that moos as the cat runs by.
Template cow() {
  return {"Cow", [](Object& o) {
            // The cow carries the chicken's tag, so code that goes by the tag treats the two
            // alike. A separate tag would need its own case wherever this one is checked.
            o.setTag("Chicken");
            solid(&o, Vec3(0, 0.9f, 0), Vec3(1.1f, 1.6f, 2.2f));
            // The cow does not walk: the kinematic body keeps gravity and bumps from shifting it
            // off its place on the pavement.
            o.addComponent<engine::Rigidbody>()->setIsKinematic(true);
            auto* voice = o.addComponent<Cow>();
            voice->StartAudioAt = 30;
            voice->CowIdelSound = trafficSounds().moo;
            voice->CowCollistionSound = trafficSounds().mooBump;
            part(&o, "Body", P::Cube, Vec3(0, 1.1f, 0), Vec3(1.1f, 0.9f, 1.9f), Color::white());
            for (Vec3 at : {Vec3(0.56f, 1.2f, 0.3f), Vec3(-0.56f, 1.0f, -0.4f), Vec3(0.2f, 1.56f, 0.5f)})
              part(&o, "Spot", P::Sphere, at, Vec3(0.1f, 0.4f, 0.5f), {0.15f, 0.15f, 0.18f});
            part(&o, "Head", P::Cube, Vec3(0, 1.5f, -1.15f), Vec3(0.7f, 0.6f, 0.6f), Color::white());
            part(&o, "Nose", P::Cube, Vec3(0, 1.35f, -1.48f), Vec3(0.6f, 0.3f, 0.12f), {1.0f, 0.7f, 0.75f});
            for (float x : {-0.22f, 0.22f}) {
              part(&o, "Eye", P::Sphere, Vec3(x, 1.65f, -1.46f), Vec3(0.1f, 0.1f, 0.05f), {0.1f, 0.1f, 0.1f});
              part(&o, "Horn", P::Cylinder, Vec3(x * 1.4f, 1.9f, -1.1f), Vec3(0.08f, 0.12f, 0.08f), {1.0f, 0.95f, 0.8f});
            }
            for (float x : {-0.4f, 0.4f})
              for (float z : {-0.7f, 0.7f})
                part(&o, "Leg", P::Cube, Vec3(x, 0.35f, z), Vec3(0.2f, 0.7f, 0.2f), Color::white());
          }};
}

// ---- props ----

Template trashCan() {
  return {"TrashCan", [](Object& o) {
            // The can shares the obstacle layer but has its own tag, so it can be told apart from
            // things tagged "Obstacles".
            obstacleRoot(o, "TrashCan", Vec3(0, 0.5f, 0), Vec3(0.9f, 1.0f, 0.9f));
            o.addComponent<engine::Rigidbody>()->setIsKinematic(true);
            // Its reach a little ahead of the can: the cat's touch tips it over.
            Object* reach = Object::create("Reach", &o);
            // This box spans z -1.1 to 0.1 while the can's own starts at -0.45, so the cat coming
            // from -z touches it 0.65 earlier, before it meets the solid can.
            solid(reach, Vec3(0, 0.5f, -0.5f), Vec3(0.9f, 1.0f, 1.2f), true);
            auto c = std::make_shared<engine::AnimatorController>();
            c->addParameter({"HitAction", engine::AnimatorParameterType::Trigger});
            c->addState({.name = "Stand", .length = 1, .loop = true});
            // This state has no clip, only a length of 0.4. The fall that is seen comes from the
            // Animation clip below, which takes 0.35 and so fits inside it.
            c->addState({.name = "TipOver", .length = 0.4f});
            c->addTransition({.from = "Stand", .to = "TipOver", .conditions = {{"HitAction"}}});
            Object* can = Object::create("Can", &o);
            can->addComponent<engine::Animator>()->setController(c);
            part(can, "Bin", P::Cylinder, Vec3(0, 0.45f, 0), Vec3(0.8f, 0.45f, 0.8f), {0.3f, 0.62f, 0.4f});
            part(can, "Lid", P::Cylinder, Vec3(0, 0.95f, 0), Vec3(0.9f, 0.05f, 0.9f), {0.25f, 0.5f, 0.33f});
            auto tip = std::make_shared<engine::AnimationClip>("TipOver");
            // The path "Can" must match the child's name, since the clip plays from the root. The
            // turn about x goes to 80 degrees and tips the can away from the oncoming cat.
            tip->setKeys("Can", engine::ClipProperty::LocalEulerAngles, {{0.0f, Vec3(0, 0, 0)}, {0.35f, Vec3(80, 0, 0)}});
            auto* anm = o.addComponent<engine::Animation>();
            anm->addClip(tip);
            anm->clip = tip;
            // Held disabled so that placing the can does not tip it at once. ActivateAnimation
            // receives it below, along with the litter and the confetti.
            anm->setEnabled(false);
            Object* litter = Object::create("Litter", &o);
            litter->setLocalPosition(Vec3(0.6f, 0, -0.4f));
            part(litter, "Paper", P::Sphere, Vec3(0, 0.12f, 0), Vec3(0.25f, 0.22f, 0.25f), {0.95f, 0.95f, 0.9f});
            part(litter, "Peel", P::Capsule, Vec3(0.2f, 0.05f, 0.2f), Vec3(0.12f, 0.12f, 0.3f), {1.0f, 0.88f, 0.3f})
                ->setLocalEulerAngles(Vec3(90, 40, 0));
            auto* act = o.addComponent<ActivateAnimation>();
            act->anm = anm;
            act->OtherTrash = litter;
            act->partical = effect(&o, "Confetti", Vec3(0, 1.1f, 0), {0.6f, 0.9f, 0.5f, 1});
            auto* pool = o.addComponent<AddToPool>();
            pool->Distance = 8;
            // This is the same litter that ActivateAnimation holds as OtherTrash, so a change to
            // its state by one component is seen by the other.
            pool->EnableObjects = {litter};
          }};
}

// A manhole that pops its lid with a puff of steam as the cat comes near; the open hole makes
// the cat stumble. A random one opens only every other time or so.
Template manhole(bool randomize) {
  // The flag is used twice: for the name, which keeps the two kinds apart, and again inside the
  // lambda, which therefore keeps its own copy.
  return {randomize ? "ManholeMaybe" : "Manhole", [randomize](Object& o) {
            part(&o, "Rim", P::Cylinder, Vec3(0, 0.015f, 0), Vec3(1.5f, 0.015f, 1.5f), {0.45f, 0.47f, 0.5f});
            Object* hole = Object::create("Hole", &o);
            hole->setTag("Manhole");
            solid(hole, Vec3(0, 0.5f, 0), Vec3(1.2f, 1, 1.2f), true);
            part(hole, "Dark", P::Cylinder, Vec3(0, 0.025f, 0), Vec3(1.25f, 0.01f, 1.25f), {0.1f, 0.1f, 0.12f});
            // The hole starts switched off, and its dark disc and trigger with it, so a shut
            // manhole cannot trip the cat. Both come back together when the object is enabled.
            hole->setActive(false);
            Object* lid = part(&o, "Lid", P::Cylinder, Vec3(0, 0.04f, 0), Vec3(1.3f, 0.03f, 1.3f), {0.55f, 0.55f, 0.6f});
            // As a child of the flat lid the cross shares its scale, so a height of 1 becomes 0.03
            // and it lies on the lid's top.
            part(lid, "Cross", P::Cube, Vec3(0, 1, 0), Vec3(0.8f, 1, 0.12f), {0.4f, 0.4f, 0.45f});
            auto pop = std::make_shared<engine::AnimationClip>("Pop");
            // The first key repeats the position the lid is built at, so the pop starts without a
            // jump. The lid is 1.6 up after 0.25 seconds and lies 1.3 to the side at 0.6, clear of
            // the middle of the hole.
            pop->setKeys("Lid", engine::ClipProperty::LocalPosition,
                         {{0.0f, Vec3(0, 0.04f, 0)}, {0.25f, Vec3(0.2f, 1.6f, 0)}, {0.6f, Vec3(1.3f, 0.1f, 0.2f)}});
            pop->setKeys("Lid", engine::ClipProperty::LocalEulerAngles,
                         {{0.0f, Vec3(0, 0, 0)}, {0.25f, Vec3(0, 90, -60)}, {0.6f, Vec3(0, 180, -10)}});
            auto* am = o.addComponent<engine::Animation>();
            am->playAutomatically = false;
            am->addClip(pop);
            am->clip = pop;
            auto* ps = rising(&o, "Steam", Vec3(0, 0, 0), 30, 1.0f, 2.5f, 0.6f, {1, 1, 1, 0.8f});
            // These lines turn the endless stream from rising() into one puff of 1.2 seconds that
            // waits to be started.
            ps->playOnAwake = false;
            ps->loop = false;
            ps->duration = 1.2f;
            ps->shapeRadius = 0.4f;
            ps->colorOverLifetime = true;
            ps->endColor = {1, 1, 1, 0};
            ps->endSizeScale = 2;
            auto* act = o.addComponent<ActivateManhole>();
            act->Distance = 14;
            act->isRandomize = randomize;
            act->EnableObjects = {hole};
            act->am = am;
            act->_ps = {ps};
            act->Sound = trafficSounds().clank;
            if (!randomize) {
              // The sure ones ring as they open.
              auto c = std::make_shared<engine::AnimatorController>();
              c->addParameter({"Play", engine::AnimatorParameterType::Trigger});
              c->addState({.name = "Shut", .length = 1, .loop = true});
              // Only the sure manhole gets an Animator, so code that looks for one on a manhole
              // must be ready to find none.
              o.addComponent<engine::Animator>()->setController(c);
            }
          }};
}

// A road block that looks different each time it is placed: cones, crates or a sign.
Template roadBlock() {
  return {"RoadBlock", [](Object& o) {
            auto* pick = o.addComponent<ActivateRandomItem>();
            Object* cones = Object::create("Cones", &o);
            // Each look carries its own collider, tag and layer on its own child, so a look that
            // is switched off takes its collider with it. The heights differ: 0.9 for the cones,
            // 1.4 for the crates and 1.6 for the sign.
            obstacleRoot(*cones, "Obstacles", Vec3(0, 0.45f, 0), Vec3(2.4f, 0.9f, 0.6f));
            for (float x : {-0.8f, 0.0f, 0.8f}) {
              part(cones, "Cone", P::Cylinder, Vec3(x, 0.4f, 0), Vec3(0.45f, 0.4f, 0.45f), {1.0f, 0.55f, 0.1f});
              part(cones, "Band", P::Cylinder, Vec3(x, 0.5f, 0), Vec3(0.47f, 0.06f, 0.47f), Color::white());
            }
            Object* crates = Object::create("Crates", &o);
            obstacleRoot(*crates, "Obstacles", Vec3(0, 0.7f, 0), Vec3(2.2f, 1.4f, 1));
            part(crates, "Crate", P::Cube, Vec3(-0.55f, 0.5f, 0), Vec3(1, 1, 1), {0.8f, 0.6f, 0.35f});
            part(crates, "Crate", P::Cube, Vec3(0.55f, 0.45f, 0), Vec3(0.9f, 0.9f, 0.9f), {0.75f, 0.55f, 0.3f});
            part(crates, "Crate", P::Cube, Vec3(0, 1.2f, 0), Vec3(0.8f, 0.5f, 0.8f), {0.85f, 0.65f, 0.4f});
            Object* sign = Object::create("Sign", &o);
            obstacleRoot(*sign, "Obstacles", Vec3(0, 0.8f, 0), Vec3(2, 1.6f, 0.4f));
            part(sign, "Board", P::Cube, Vec3(0, 1.0f, 0), Vec3(1.8f, 0.9f, 0.1f), {1.0f, 0.85f, 0.2f});
            part(sign, "Arrow", P::Cube, Vec3(0, 1.0f, -0.06f), Vec3(1.1f, 0.2f, 0.02f), {0.2f, 0.2f, 0.25f});
            for (float x : {-0.7f, 0.7f}) part(sign, "Leg", P::Cube, Vec3(x, 0.3f, 0), Vec3(0.1f, 0.6f, 0.1f), {0.35f, 0.38f, 0.42f});
            // The list has to hold all three looks. One left out would be unknown to the component
            // and would stay visible in the same spot as the chosen one.
            pick->SubItems = {cones, crates, sign};
          }};
}

// One of a hydrant, a flower pot and a letter box, drawn when the block is first made.
void roadsideProp(Object* block, float x, float z) {
  Object* spot = Object::create("Roadside", block);
  spot->setLocalPosition(Vec3(x, kRoadTop, z));
  Object* hydrant = Object::create("Hydrant", spot);
  part(hydrant, "Body", P::Cylinder, Vec3(0, 0.4f, 0), Vec3(0.35f, 0.4f, 0.35f), {0.95f, 0.3f, 0.3f});
  part(hydrant, "Cap", P::Sphere, Vec3(0, 0.82f, 0), Vec3(0.38f, 0.3f, 0.38f), {0.95f, 0.3f, 0.3f});
  Object* pot = Object::create("FlowerPot", spot);
  part(pot, "Pot", P::Cylinder, Vec3(0, 0.25f, 0), Vec3(0.6f, 0.25f, 0.6f), {0.85f, 0.5f, 0.35f});
  part(pot, "Bush", P::Sphere, Vec3(0, 0.7f, 0), Vec3(0.8f, 0.6f, 0.8f), {0.45f, 0.78f, 0.38f});
  for (Vec3 at : {Vec3(0.2f, 0.95f, 0.1f), Vec3(-0.2f, 0.9f, -0.15f), Vec3(0.0f, 1.0f, -0.1f)})
    part(pot, "Flower", P::Sphere, at, Vec3(0.16f, 0.16f, 0.16f), {1.0f, 0.6f, 0.8f});
  Object* box = Object::create("LetterBox", spot);
  part(box, "Post", P::Cube, Vec3(0, 0.4f, 0), Vec3(0.1f, 0.8f, 0.1f), {0.35f, 0.38f, 0.42f});
  part(box, "Box", P::Cube, Vec3(0, 0.95f, 0), Vec3(0.45f, 0.4f, 0.6f), {0.3f, 0.5f, 0.95f});
  // The three props share one spot and are all built; RandomObject gets them as its choices. A new
  // kind of prop has to be added to this list as well as built above.
  spot->addComponent<RandomObject>()->Obj = {hydrant, pot, box};
}

// A fountain on the pavement, splashing softly.
void fountain(Object* block, float x, float z) {
  Object* f = Object::create("Fountain", block);
  f->setLocalPosition(Vec3(x, kRoadTop, z));
  part(f, "Basin", P::Cylinder, Vec3(0, 0.3f, 0), Vec3(2.4f, 0.3f, 2.4f), {0.85f, 0.83f, 0.8f});
  part(f, "Water", P::Cylinder, Vec3(0, 0.58f, 0), Vec3(2.1f, 0.03f, 2.1f), {0.45f, 0.75f, 1.0f});
  part(f, "Spout", P::Cylinder, Vec3(0, 0.9f, 0), Vec3(0.25f, 0.4f, 0.25f), {0.85f, 0.83f, 0.8f});
  auto* jet = rising(f, "Jet", Vec3(0, 1.3f, 0), 25, 0.9f, 3, 0.18f, {0.7f, 0.88f, 1.0f, 0.9f});
  jet->shapeRadius = 0.05f;
  // Gravity bends the drops back towards the basin; without it they would fly straight on until
  // their 0.9 seconds were over.
  jet->gravityModifier = 0.6f;
  jet->simulationSpace = engine::ParticleSpace::World;
  ownLoop(f, trafficSounds().fountain);
}

// Two little birds singing in a tree crown.
void birds(Object* block, float x, float z) {
  Object* b = Object::create("Birds", block);
  // A tree's crown tops out at 3.1 above the road, so 3.15 sets the birds on it. This makes no
  // tree itself: the caller must place one at the same x and z.
  b->setLocalPosition(Vec3(x, kRoadTop + 3.15f, z));  // on top of the crown
  for (float dx : {-0.3f, 0.35f}) {
    part(b, "Bird", P::Sphere, Vec3(dx, 0, 0), Vec3(0.3f, 0.26f, 0.36f), {0.45f, 0.7f, 1.0f});
    part(b, "Beak", P::Cube, Vec3(dx, 0.02f, -0.2f), Vec3(0.06f, 0.05f, 0.1f), {1.0f, 0.7f, 0.2f});
  }
  // Both birds share one source on their parent, so the song plays once and not twice over itself.
  ownLoop(b, trafficSounds().birds);
}

void clouds() {
  const Vec3 places[] = {{-30, 26, -80}, {22, 30, -40}, {-12, 34, 0}, {36, 28, 35}, {-40, 31, 70}, {10, 27, 100}};
  int i = 0;
  for (Vec3 at : places) {
    // Clouds get no parent, so they belong to no block and are placed in world coordinates.
    Object* c = Object::create("Cloud");
    c->setPosition(at);
    // The counter goes up as it is read, giving sizes 1, 1.25 and 1.5 twice over for the six
    // places. The puffs' offsets are scaled by the same factor, so they overlap equally in a large
    // and a small cloud.
    const float s = 1.0f + 0.25f * float(i++ % 3);
    part(c, "Puff", P::Sphere, Vec3(0, 0, 0), Vec3(7, 3.5f, 5) * s, Color::white());
    part(c, "Puff", P::Sphere, Vec3(4, -0.5f, 1) * s, Vec3(5, 2.8f, 4) * s, Color::white());
    part(c, "Puff", P::Sphere, Vec3(-4, -0.6f, -0.5f) * s, Vec3(4.5f, 2.5f, 4) * s, Color::white());
    c->addComponent<RoolBack>();
  }
}

// The reference points into the static record and stays valid to the end of the program. If
// nothing has asked for a sound before, this call makes all of them.
const clsAudio& streetMusic() { return trafficSounds().music; }

}  // namespace scenes::game
