#include "scenes/boat/BoatContent.hpp"

#include <cmath>

#include "engine/core/Time.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Primitives.hpp"
#include "minigames/boat/PWLTGameSpaceRacerManager.hpp"
#include "minigames/boat/PWLTLevelXManager.hpp"

namespace scenes::boat {

using engine::AudioClip;
using engine::Color;
using engine::Object;
using engine::PrimitiveType;
using engine::Vec3;
using engine::Waveform;

namespace {

Object* shape(PrimitiveType type, Object* parent, const char* name, Vec3 position, Vec3 scale, Color color,
              Vec3 angles = {0, 0, 0}) {
  Object* o = engine::createPrimitive(type);
  o->setName(name);
  o->setParent(parent, false);
  o->setLocalPosition(position);
  o->setLocalScale(scale);
  o->setLocalEulerAngles(angles);
  if (auto* r = o->getComponent<engine::MeshRenderer>()) r->material()->color = color;
  return o;
}

std::shared_ptr<AudioClip> melody(const char* name, const std::vector<float>& notes, float beat, Waveform wave,
                                  float amplitude) {
  std::vector<std::shared_ptr<AudioClip>> parts;
  for (float hz : notes)
    parts.push_back(hz > 0 ? AudioClip::tone("", hz, beat, wave, amplitude) : AudioClip::create("", int(beat * AudioClip::kSampleRate)));
  return AudioClip::sequence(name, parts);
}

// Moves with the track: towards the boat at the track's speed and sideways against the
// steering, back to the horizon once it has passed behind the camera.
class Drift : public engine::Component {
 public:
  float behind = -30.0f;
  float horizon = 330.0f;
  float bob = 0.0f;  // height of the bobbing, 0: none
  void update() override {
    const PWLTLevelXManager* track = PWLTGameSpaceRacerManager::LevelXManager();
    if (!track) return;
    const float dt = engine::Time::deltaTime();
    Vec3 p = obj().localPosition();
    p.z -= track->speed() * dt;
    p.x -= track->steering() * dt;
    if (p.z < behind) p.z += horizon - behind;
    if (bob > 0.0f) p.y = baseY_ + bob * std::sin(float(engine::Time::time()) * 1.7f + phase_);
    obj().setLocalPosition(p);
  }
  void start() override {
    baseY_ = obj().localPosition().y;
    phase_ = obj().localPosition().z * 0.1f;
  }

 private:
  float baseY_ = 0.0f;
  float phase_ = 0.0f;
};

void hull(Object* root, Color body, Color trim) {
  shape(PrimitiveType::Cube, root, "Hull", {0, 0.35f, 0}, {1.6f, 0.6f, 3.2f}, body);
  shape(PrimitiveType::Cube, root, "Bow", {0, 0.35f, 1.75f}, {1.13f, 0.6f, 1.13f}, body, {0, 45, 0});
  shape(PrimitiveType::Cube, root, "Rim", {0, 0.68f, 0}, {1.7f, 0.08f, 3.3f}, trim);
}

}  // namespace

const BoatSounds& boatSounds() {
  static const BoatSounds sounds = [] {
    BoatSounds s;
    s.effects.push_back(AudioClip::sweep("ButtonPress", 660, 990, 0.08f, Waveform::Triangle, 0.4f));
    s.effects.push_back(AudioClip::sequence(
        "Pause", {AudioClip::tone("", 523, 0.07f, Waveform::Sine, 0.4f), AudioClip::tone("", 392, 0.09f, Waveform::Sine, 0.4f)}));
    s.effects.push_back(AudioClip::tone("ButtonInvalid", 140, 0.18f, Waveform::Square, 0.25f));
    s.effects.push_back(AudioClip::noise("Explosion", 0.6f, 0.35f, 7));
    // Cheerful sea shanties of a few bars, looped by the music source.
    s.music.push_back(melody("IntroLoop", {392, 494, 587, 494, 523, 659, 587, 0, 392, 440, 494, 587, 523, 494, 440, 0},
                             0.25f, Waveform::Triangle, 0.25f));
    s.music.push_back(melody("WaveRider", {523, 523, 659, 784, 659, 523, 587, 698, 659, 587, 523, 0}, 0.18f,
                             Waveform::Square, 0.12f));
    s.music.push_back(melody("HarbourHop", {440, 554, 659, 554, 440, 659, 740, 659, 587, 494, 440, 0}, 0.2f,
                             Waveform::Triangle, 0.25f));
    return s;
  }();
  return sounds;
}

std::vector<std::string> gameTunes() { return {"WaveRider", "HarbourHop"}; }

engine::Template classicBoat() {
  return {"ClassicBoat", [](Object& root) {
            hull(&root, {0.96f, 0.96f, 0.98f, 1}, {0.85f, 0.2f, 0.2f, 1});
            shape(PrimitiveType::Cube, &root, "Cabin", {0, 0.95f, -0.8f}, {1.0f, 0.6f, 1.0f}, {0.3f, 0.55f, 0.9f, 1});
            shape(PrimitiveType::Cylinder, &root, "Flagpole", {0, 1.6f, -1.2f}, {0.05f, 0.6f, 0.05f}, {0.4f, 0.3f, 0.2f, 1});
            shape(PrimitiveType::Cube, &root, "Flag", {0, 2.0f, -1.45f}, {0.04f, 0.3f, 0.45f}, {1.0f, 0.8f, 0.1f, 1});
          }};
}

engine::Template duckBoat() {
  return {"DuckBoat", [](Object& root) {
            hull(&root, {1.0f, 0.85f, 0.15f, 1}, {1.0f, 0.6f, 0.1f, 1});
            shape(PrimitiveType::Sphere, &root, "DuckHead", {0, 1.25f, 1.55f}, {0.8f, 0.8f, 0.8f}, {1.0f, 0.88f, 0.2f, 1});
            shape(PrimitiveType::Cube, &root, "Beak", {0, 1.2f, 2.05f}, {0.35f, 0.12f, 0.4f}, {1.0f, 0.5f, 0.1f, 1});
            shape(PrimitiveType::Sphere, &root, "EyeL", {-0.25f, 1.4f, 1.85f}, {0.12f, 0.12f, 0.12f}, {0.1f, 0.1f, 0.1f, 1});
            shape(PrimitiveType::Sphere, &root, "EyeR", {0.25f, 1.4f, 1.85f}, {0.12f, 0.12f, 0.12f}, {0.1f, 0.1f, 0.1f, 1});
            shape(PrimitiveType::Cube, &root, "Tail", {0, 0.9f, -1.7f}, {0.6f, 0.35f, 0.3f}, {1.0f, 0.85f, 0.15f, 1}, {30, 0, 0});
          }};
}

engine::Template tugBoat() {
  return {"TugBoat", [](Object& root) {
            hull(&root, {0.8f, 0.15f, 0.15f, 1}, {0.15f, 0.15f, 0.2f, 1});
            shape(PrimitiveType::Cube, &root, "Wheelhouse", {0, 1.05f, 0.2f}, {1.2f, 0.8f, 1.2f}, {0.95f, 0.95f, 0.9f, 1});
            shape(PrimitiveType::Cylinder, &root, "Funnel", {0, 1.7f, -0.8f}, {0.35f, 0.6f, 0.35f}, {0.15f, 0.15f, 0.2f, 1});
            shape(PrimitiveType::Cylinder, &root, "FunnelBand", {0, 2.0f, -0.8f}, {0.37f, 0.08f, 0.37f}, {1.0f, 0.8f, 0.1f, 1});
            shape(PrimitiveType::Cylinder, &root, "Tyre", {0, 0.35f, 2.3f}, {0.45f, 0.1f, 0.45f}, {0.1f, 0.1f, 0.1f, 1}, {90, 0, 0});
          }};
}

void buildCat(Object* boat) {
  Object* cat = Object::create("Cat", boat);
  cat->setLocalPosition({0, 0.7f, 0.3f});
  const Color fur{1.0f, 0.6f, 0.2f, 1};
  const Color light{1.0f, 0.9f, 0.75f, 1};
  shape(PrimitiveType::Capsule, cat, "Body", {0, 0.45f, 0}, {0.55f, 0.4f, 0.5f}, fur);
  shape(PrimitiveType::Sphere, cat, "Belly", {0, 0.45f, 0.18f}, {0.4f, 0.45f, 0.25f}, light);
  shape(PrimitiveType::Sphere, cat, "Head", {0, 1.05f, 0.05f}, {0.62f, 0.55f, 0.55f}, fur);
  shape(PrimitiveType::Cube, cat, "EarL", {-0.2f, 1.36f, 0.05f}, {0.16f, 0.16f, 0.08f}, fur, {0, 0, 45});
  shape(PrimitiveType::Cube, cat, "EarR", {0.2f, 1.36f, 0.05f}, {0.16f, 0.16f, 0.08f}, fur, {0, 0, 45});
  shape(PrimitiveType::Sphere, cat, "Muzzle", {0, 0.98f, 0.3f}, {0.26f, 0.18f, 0.12f}, light);
  shape(PrimitiveType::Sphere, cat, "Nose", {0, 1.03f, 0.36f}, {0.07f, 0.05f, 0.05f}, {0.9f, 0.4f, 0.5f, 1});
  shape(PrimitiveType::Capsule, cat, "Tail", {0, 0.5f, -0.4f}, {0.12f, 0.35f, 0.12f}, fur, {-50, 0, 0});
  shape(PrimitiveType::Cube, cat, "Wheel", {0, 0.75f, 0.55f}, {0.45f, 0.45f, 0.06f}, {0.45f, 0.3f, 0.15f, 1});
}

void buildSea() {
  Object* sea = engine::createPrimitive(PrimitiveType::Plane);
  sea->setName("Sea");
  sea->setLocalScale({60, 1, 60});
  sea->setPosition({0, 0, 120});
  sea->getComponent<engine::MeshRenderer>()->material()->color = {0.06f, 0.4f, 0.66f, 1};

  Object* floating = Object::create("Drifting");
  struct Island {
    float x, z, size;
  };
  const Island islands[] = {{-70, 60, 14}, {85, 140, 20}, {-110, 230, 24}, {60, 300, 12}};
  int n = 0;
  for (const Island& i : islands) {
    Object* isle = Object::create("Island" + std::to_string(++n), floating);
    isle->setLocalPosition({i.x, 0, i.z});
    isle->addComponent<Drift>();
    shape(PrimitiveType::Sphere, isle, "Sand", {0, -i.size * 0.1f, 0}, {i.size * 1.3f, i.size * 0.4f, i.size * 1.3f},
          {0.98f, 0.88f, 0.6f, 1});
    shape(PrimitiveType::Sphere, isle, "Hill", {0, i.size * 0.05f, 0}, {i.size, i.size * 0.55f, i.size},
          {0.35f, 0.75f, 0.35f, 1});
    shape(PrimitiveType::Cylinder, isle, "Palm", {i.size * 0.2f, i.size * 0.35f, 0}, {0.6f, i.size * 0.2f, 0.6f},
          {0.55f, 0.38f, 0.2f, 1});
    shape(PrimitiveType::Sphere, isle, "Leaves", {i.size * 0.2f, i.size * 0.58f, 0}, {i.size * 0.35f, i.size * 0.12f, i.size * 0.35f},
          {0.2f, 0.6f, 0.25f, 1});
  }
  for (int b = 0; b < 10; ++b) {
    Object* buoy = Object::create("Buoy" + std::to_string(b + 1), floating);
    buoy->setLocalPosition({(b % 2 ? 1.0f : -1.0f) * (9.0f + float(b % 3) * 4.0f), 0.2f, float(b) * 33.0f});
    auto* drift = buoy->addComponent<Drift>();
    drift->bob = 0.15f;
    shape(PrimitiveType::Cylinder, buoy, "Float", {0, 0.4f, 0}, {0.8f, 0.45f, 0.8f}, b % 2 ? Color{0.95f, 0.25f, 0.2f, 1} : Color{1.0f, 1.0f, 1.0f, 1});
    shape(PrimitiveType::Sphere, buoy, "Top", {0, 1.0f, 0}, {0.5f, 0.5f, 0.5f}, {1.0f, 0.85f, 0.2f, 1});
  }
  for (int w = 0; w < 24; ++w) {
    Object* crest = shape(PrimitiveType::Cube, floating, "Wave", {float((w * 37) % 60) - 30.0f, 0.02f, float(w) * 14.0f},
                          {2.5f, 0.04f, 0.3f}, {0.85f, 0.95f, 1.0f, 1});
    crest->addComponent<Drift>();
  }
}

}  // namespace scenes::boat
