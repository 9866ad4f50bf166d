/*
 * Makes the boat game's sounds and its four boats entirely in code, from tones and coloured
 * primitives. Each boat function returns a named template whose callback fills the root it is
 * handed: first the common hull, then the parts that tell that boat apart. The sounds are made
 * once and shared, and the tune list refers to them by clip name.
 */
#include "scenes/boat/BoatContent.hpp"

#include <cmath>

#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Primitives.hpp"
#include "minigames/boat/PWLTRider.hpp"
#include "scenes/Shapes.hpp"

namespace scenes::boat {

using engine::AudioClip;
using engine::Color;
using engine::Object;
using engine::PrimitiveType;
using engine::Vec3;
using engine::Waveform;

namespace {

// Places a primitive and then tints its material; a part without a MeshRenderer is still returned,
// just untinted.
Object* shape(PrimitiveType type, Object* parent, const char* name, Vec3 position, Vec3 scale, Color color,
              Vec3 angles = {0, 0, 0}) {
  Object* o = scenes::placeShape(type, parent, name, position, scale, angles);
  if (auto* r = o->getComponent<engine::MeshRenderer>()) r->material()->color = color;
  return o;
}

// Joins one clip per entry, each `beat` seconds long. An entry of 0 (or below) is a rest: a blank
// clip of beat * kSampleRate samples, so the rhythm holds. Sixteen entries at 0.25 make a 4 second
// loop.
std::shared_ptr<AudioClip> melody(const char* name, const std::vector<float>& notes, float beat, Waveform wave,
                                  float amplitude) {
  std::vector<std::shared_ptr<AudioClip>> parts;
  for (float hz : notes)
    parts.push_back(hz > 0 ? AudioClip::tone("", hz, beat, wave, amplitude) : AudioClip::create("", int(beat * AudioClip::kSampleRate)));
  return AudioClip::sequence(name, parts);
}

void hull(Object* root, Color body, Color trim) {
  shape(PrimitiveType::Cube, root, "Hull", {0, 0.35f, 0}, {1.6f, 0.6f, 3.2f}, body);
  // A cube turned 45 degrees shows its diagonal across the boat: 1.13 * 1.414 is about 1.6, the
  // hull's width, so the corner forms a point as wide as the hull. Change both widths together.
  shape(PrimitiveType::Cube, root, "Bow", {0, 0.35f, 1.75f}, {1.13f, 0.6f, 1.13f}, body, {0, 45, 0});
  shape(PrimitiveType::Cube, root, "Rim", {0, 0.68f, 0}, {1.7f, 0.08f, 3.3f}, trim);
}

}  // namespace

// The static is filled on the first call; later calls return the same set, so the clips are
// synthesised only once.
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

// These must match clip names in boatSounds().music. IntroLoop is left out of this list.
std::vector<std::string> gameTunes() { return {"WaveRider", "HarbourHop"}; }

engine::Template classicBoat() {
  return {"ClassicBoat", [](Object& root) {
            hull(&root, {0.96f, 0.96f, 0.98f, 1}, {0.85f, 0.2f, 0.2f, 1});
            shape(PrimitiveType::Cube, &root, "Cabin", {0, 0.95f, -0.8f}, {1.0f, 0.6f, 1.0f}, {0.3f, 0.55f, 0.9f, 1});
            shape(PrimitiveType::Cylinder, &root, "Flagpole", {0, 1.6f, -1.2f}, {0.05f, 0.6f, 0.05f}, {0.4f, 0.3f, 0.2f, 1});
            // Its front edge, -1.45 + 0.225 = -1.225, meets the back of the pole, so moving one
            // means moving the other.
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
            // Slightly wider than the funnel (0.37 against 0.35), or it would be hidden inside it.
            shape(PrimitiveType::Cylinder, &root, "FunnelBand", {0, 2.0f, -0.8f}, {0.37f, 0.08f, 0.37f}, {1.0f, 0.8f, 0.1f, 1});
            shape(PrimitiveType::Cylinder, &root, "Tyre", {0, 0.35f, 2.3f}, {0.45f, 0.1f, 0.45f}, {0.1f, 0.1f, 0.1f, 1}, {90, 0, 0});
          }};
}

// A car that swims: a low teal body on the hull, a windscreen, and four wheels at its sides
// that turn with the steering (SpaceCarWheels) as it drives through the waves.
engine::Template amphibiousCar() {
  return {"AmphibiousCar", [](Object& root) {
            hull(&root, {0.1f, 0.65f, 0.65f, 1}, {1.0f, 0.8f, 0.15f, 1});
            shape(PrimitiveType::Cube, &root, "Body", {0, 0.95f, -0.3f}, {1.5f, 0.5f, 2.0f}, {0.1f, 0.65f, 0.65f, 1});
            shape(PrimitiveType::Cube, &root, "Windscreen", {0, 1.35f, 0.55f}, {1.3f, 0.4f, 0.08f}, {0.75f, 0.9f, 1.0f, 1},
                  {-20, 0, 0});
            shape(PrimitiveType::Sphere, &root, "LampL", {-0.5f, 0.85f, 1.9f}, {0.22f, 0.22f, 0.12f}, {1.0f, 0.95f, 0.6f, 1});
            shape(PrimitiveType::Sphere, &root, "LampR", {0.5f, 0.85f, 1.9f}, {0.22f, 0.22f, 0.12f}, {1.0f, 0.95f, 0.6f, 1});
            // Added before the loop, which files each wheel pivot in this component's left or
            // right list.
            auto* wheels = root.addComponent<SpaceCarWheels>();
            // Front pair first (the bow points to +z), so both lists hold the front wheel and then
            // the rear one.
            for (const float z : {1.1f, -1.1f})
              for (const float x : {-0.95f, 0.95f}) {
                Object* pivot = Object::create(x < 0 ? "WheelL" : "WheelR", &root);
                pivot->setLocalPosition({x, 0.35f, z});
                // The opposite signs mirror the two sides: each pivot's own y axis points inwards
                // to the hull.
                pivot->setLocalEulerAngles({0, 0, x < 0 ? -90.0f : 90.0f});
                // The pivot stands the tyre on its side; the hub shows it turn.
                shape(PrimitiveType::Cylinder, pivot, "Tyre", {0, 0, 0}, {0.7f, 0.12f, 0.7f}, {0.12f, 0.12f, 0.14f, 1});
                // Thicker than the tyre (0.14 against 0.12), so it stands out on both faces.
                shape(PrimitiveType::Cylinder, pivot, "Hub", {0, 0, 0}, {0.32f, 0.14f, 0.32f}, {1.0f, 0.8f, 0.15f, 1});
                (x < 0 ? wheels->LeftWheels : wheels->RightWheels).emplace_back(pivot);
              }
          }};
}

}  // namespace scenes::boat
