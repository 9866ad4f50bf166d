/*
 * Paints the egg skins and makes the tune in code, and sets up what an egg scene starts from. A
 * skin's id settles its look: it picks the colour pair, the pattern and the extra bands, so an id
 * gives the same egg every time. The skins are painted together on first request and shared from
 * then on, while the tune is built anew for each music object. The stage makes a camera and a sun,
 * so a scene should call it once.
 */
#include "scenes/EggLook.hpp"

#include <array>
#include <cmath>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "menus/EggAudio.hpp"
#include "scenes/BuildList.hpp"
#include "scenes/game/GameParts.hpp"
#include "scenes/Painter.hpp"

namespace scenes::eggs {
namespace {

constexpr int kSide = 128;

// Pairs of a shell colour and a pattern colour, bright and friendly.
constexpr std::array<std::array<Rgba, 2>, 25> kColours{{
    {{{0.98f, 0.45f, 0.6f, 1}, {1, 0.92f, 0.4f, 1}}},   {{{0.35f, 0.65f, 0.98f, 1}, {1, 1, 1, 1}}},
    {{{0.5f, 0.85f, 0.45f, 1}, {1, 0.95f, 0.5f, 1}}},   {{{1, 0.75f, 0.25f, 1}, {0.9f, 0.3f, 0.4f, 1}}},
    {{{0.65f, 0.45f, 0.95f, 1}, {0.6f, 0.95f, 0.95f, 1}}}, {{{0.25f, 0.8f, 0.8f, 1}, {1, 0.55f, 0.7f, 1}}},
    {{{1, 0.88f, 0.3f, 1}, {0.35f, 0.6f, 0.98f, 1}}},   {{{0.95f, 0.35f, 0.35f, 1}, {1, 1, 1, 1}}},
    {{{0.45f, 0.9f, 0.7f, 1}, {0.55f, 0.35f, 0.85f, 1}}}, {{{1, 0.6f, 0.8f, 1}, {0.5f, 0.3f, 0.6f, 1}}},
    {{{0.3f, 0.45f, 0.9f, 1}, {1, 0.85f, 0.25f, 1}}},   {{{0.75f, 0.95f, 0.35f, 1}, {0.2f, 0.6f, 0.4f, 1}}},
    {{{1, 0.5f, 0.3f, 1}, {1, 0.95f, 0.8f, 1}}},        {{{0.55f, 0.8f, 1, 1}, {0.95f, 0.4f, 0.6f, 1}}},
    {{{0.85f, 0.55f, 1, 1}, {1, 1, 0.6f, 1}}},          {{{0.2f, 0.7f, 0.55f, 1}, {1, 0.7f, 0.3f, 1}}},
    {{{1, 0.95f, 0.85f, 1}, {0.95f, 0.45f, 0.55f, 1}}}, {{{0.95f, 0.7f, 0.2f, 1}, {0.45f, 0.3f, 0.8f, 1}}},
    {{{0.4f, 0.55f, 1, 1}, {0.6f, 1, 0.7f, 1}}},        {{{1, 0.4f, 0.55f, 1}, {0.4f, 0.85f, 1, 1}}},
    {{{0.6f, 0.9f, 0.9f, 1}, {0.35f, 0.45f, 0.9f, 1}}}, {{{1, 0.8f, 0.55f, 1}, {0.85f, 0.35f, 0.2f, 1}}},
    {{{0.5f, 0.35f, 0.75f, 1}, {1, 0.8f, 0.3f, 1}}},    {{{0.9f, 0.95f, 0.4f, 1}, {0.95f, 0.4f, 0.7f, 1}}},
    {{{0.3f, 0.75f, 0.95f, 1}, {1, 0.55f, 0.3f, 1}}},
}};

// Five triangles, one for each point. The first angle is -90 degrees, which is up because rows
// count downwards; the points follow 72 degrees apart, with the inner corners 36 degrees to either
// side at 0.42 of the radius.
void star(Painter& p, float cx, float cy, float r, Rgba c) {
  for (int i = 0; i < 5; ++i) {
    const float a0 = -1.5708f + float(i) * 1.2566f, a1 = a0 + 0.6283f, a2 = a0 - 0.6283f;
    p.triangle(cx + r * std::cos(a0), cy + r * std::sin(a0), cx + 0.42f * r * std::cos(a1),
               cy + 0.42f * r * std::sin(a1), cx + 0.42f * r * std::cos(a2), cy + 0.42f * r * std::sin(a2), c);
  }
  // The triangles leave a five-sided hole in the middle. A disc of 0.45 r reaches just past the
  // inner corners at 0.42 r and closes it.
  p.disc(cx, cy, 0.45f * r, c);
}

// Two discs overlap slightly in the middle to make the lobes, and a triangle makes the point. With
// r = 8 the tip lies 8.8 below the centre.
void heart(Painter& p, float cx, float cy, float r, Rgba c) {
  p.disc(cx - 0.5f * r, cy - 0.2f * r, 0.55f * r, c);
  p.disc(cx + 0.5f * r, cy - 0.2f * r, 0.55f * r, c);
  p.triangle(cx - 1.02f * r, cy, cx + 1.02f * r, cy, cx, cy + 1.1f * r, c);
}

// The id must be 0 to 24, as it indexes the colour table unchecked. For id 17, 17 % 5 = 2 gives
// zigzags and 17 / 5 = 3 gives both white bands at the end.
std::shared_ptr<engine::Texture> paint(int id) {
  const Rgba shell = kColours[size_t(id)][0], mark = kColours[size_t(id)][1];
  // Each channel is capped at 1: a red of 0.98 would otherwise become 1.16.
  const Rgba light{std::min(1.0f, shell.r + 0.18f), std::min(1.0f, shell.g + 0.18f), std::min(1.0f, shell.b + 0.18f), 1};
  Painter p(kSide, kSide);
  p.fillRows(light, shell);
  const float s = kSide;
  switch (id % 5) {
    case 0:  // stripes round the egg
      // Stripes start at rows 12, 38, 64, 90 and 116. They overshoot both sides by 4, the corner
      // radius, so the rounded ends fall outside the picture and the stripes meet where its sides
      // join.
      for (float y = 12; y < s; y += 26) p.roundRect(-4, y, s + 4, y + 9, 4, mark);
      break;
    case 1:  // polka dots
      // Six columns of 21.3 fill the width of 128, and every second row is shifted by half a step.
      for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 6; ++col)
          p.disc(11 + col * 21.3f + (row % 2) * 10.6f, 10 + row * 21.3f, 6, mark);
      break;
    case 2:  // zigzags
      // One zigzag is 16 wide and 128 holds exactly eight of them, so a line ends at the height
      // where it began and joins up round the egg.
      for (float y = 22; y < s; y += 34)
        for (float x = 0; x < s; x += 16) {
          p.line(x, y, x + 8, y - 10, 5, mark);
          p.line(x + 8, y - 10, x + 16, y, 5, mark);
        }
      break;
    case 3:  // stars
      for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) star(p, 16 + col * 32 + (row % 2) * 16, 16 + row * 32, 11, mark);
      break;
    default:  // hearts on a band
      p.roundRect(-4, s / 2 - 14, s + 4, s / 2 + 14, 6, {1, 1, 1, 0.85f});
      // The hearts reach from about row 55 to row 70, inside the white band of rows 50 to 78.
      for (int col = 0; col < 6; ++col) heart(p, 11 + col * 21.3f, s / 2 - 3, 8, mark);
      for (float x = 0; x < s; x += 12) {
        p.disc(x + 6, 18, 3, mark);
        p.disc(x, s - 18, 3, mark);
      }
      break;
  }
  // A few extra touches so that eggs of the same pattern differ.
  if ((id / 5) % 2 == 1) p.roundRect(-4, 2, s + 4, 8, 3, {1, 1, 1, 0.9f});
  // Counting id / 5, groups 0 and 2 get no band, group 1 only the one near the first row, group 3
  // both and group 4 only this one. Ids 0 and 10 thus differ by their colours alone.
  if (id / 5 >= 3) p.roundRect(-4, s - 8, s + 4, s - 2, 3, {1, 1, 1, 0.9f});
  return p.texture(("egg skin " + std::to_string(id)).c_str());
}

}  // namespace

void stage(engine::Vec3 at, float tilt, float fieldOfView, engine::Color sky) {
  // The look is reset before anything is made, so settings left by the scene before don't carry
  // over.
  game::resetLook();
  buildSoundAndWallet();
  engine::Object* camera = engine::Object::create("Main Camera");
  camera->setTag("MainCamera");
  camera->setPosition(at);
  camera->setEulerAngles({tilt, 0, 0});
  auto* view = camera->addComponent<engine::Camera>();
  view->clearFlags = engine::CameraClearFlags::SolidColor;
  view->backgroundColor = sky;
  view->fieldOfView = fieldOfView;
  engine::Object* sun = engine::Object::create("Directional Light");
  sun->addComponent<engine::Light>();
  sun->setEulerAngles({32, 22, 0});
}

const std::vector<clsEggSkins>& skins() {
  // The first call paints all 25 pictures, so it costs far more than later ones, which return the
  // same list.
  static const std::vector<clsEggSkins> all = [] {
    std::vector<clsEggSkins> v;
    for (int id = 0; id < 25; ++id) v.push_back({id, paint(id), {}});
    return v;
  }();
  return all;
}

std::shared_ptr<engine::AudioClip> tune() {
  using engine::AudioClip;
  std::vector<std::shared_ptr<AudioClip>> notes;
  constexpr std::array<float, 16> kMelody{523, 659, 784, 659, 587, 698, 880, 698, 523, 659, 784, 1047, 988, 784, 659, 587};
  for (float hz : kMelody) {
    notes.push_back(AudioClip::tone("egg note", hz, 0.18f, engine::Waveform::Triangle, 0.18f));
    // A rest of 1/25 second, 0.04 s, follows each note. The last note has one too, so the loop
    // restarts with the same pause as between the others.
    notes.push_back(AudioClip::create("egg rest", AudioClip::kSampleRate / 25));
  }
  return AudioClip::sequence("egg tune", notes);
}

engine::Object* music() {
  engine::Object* o = engine::Object::create("EggAudio");
  auto* source = o->addComponent<engine::AudioSource>();
  // Keeps the source from starting by itself. EggAudio is added last, when the source already has
  // its clip and its loop setting.
  source->playOnAwake = false;
  source->setLoop(true);
  source->setClip(tune());
  o->addComponent<EggAudio>();
  return o;
}

}  // namespace scenes::eggs
