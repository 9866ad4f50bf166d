// The run scene's look and sounds: shared materials per colour, the painted road and window
// pictures, and the generated sound clips (each named apart: the repeat guard goes by name).
#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <tuple>

#include "engine/audio/AudioClip.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "scenes/Painter.hpp"
#include "scenes/game/GameParts.hpp"
#include "scenes/Shapes.hpp"

namespace scenes::game {
namespace {

using Key = std::tuple<std::uint32_t, const engine::Texture*>;

// Everything this code makes on demand and keeps: one material per colour and picture, plus the
// pictures and sounds, each set empty until its first use. The key compares a picture by address,
// so two pictures that look alike still get separate materials.
struct LookCache {
  std::map<Key, std::shared_ptr<engine::Material>> materials;
  std::optional<Pictures> pictures;
  std::optional<Sounds> sounds;
};

// A local static: it is built on the first call and keeps its address, so resetLook can empty it
// in place.
LookCache& cache() {
  static LookCache c;
  return c;
}

// Each channel is clamped to 0..1 and rounded to a byte, red highest: 0.5 gives 127.5 + 0.5, so
// 128. Colours closer than one byte step get the same key.
std::uint32_t pack(engine::Color c) {
  auto b = [](float v) { return std::uint32_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return b(c.r) << 24 | b(c.g) << 16 | b(c.b) << 8 | b(c.a);
}

// Asphalt seen from above, 12 wide: edge lines and dashed lines between the four lanes.
std::shared_ptr<engine::Texture> road(const char* name, Rgba asphalt, Rgba paint) {
  constexpr int W = 96, H = 400;  // 8 pixels a unit across, 8 a unit along
  Painter p(W, H, asphalt);
  // One pixel in seventeen along a row is darkened by 5%; the others are blended with alpha 0 and
  // stay as they are.
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) p.blend(x, y, {0, 0, 0, 1}, ((x * 7 + y * 13) % 17 == 0) ? 0.05f : 0);
  p.line(3, 0, 3, H, 2, paint);
  p.line(W - 3, 0, W - 3, H, 2, paint);
  // 96 pixels over four lanes puts a line at each 24. Dashes of 20 start at 8, 48 and so on to
  // 368; the next copy's first dash falls at 408, so the 40-pixel rhythm carries on where the
  // picture repeats.
  for (float lane : {24.0f, 48.0f, 72.0f})
    for (int y = 8; y < H; y += 40) p.line(lane, float(y), lane, float(y + 20), 2, paint);
  auto t = p.texture(name);
  t->setWrapMode(engine::TextureWrap::Repeat);
  return t;
}

std::shared_ptr<engine::Texture> window() {
  Painter p(32, 32, {1, 1, 1, 1});
  p.roundRect(4, 4, 28, 28, 3, {0.55f, 0.78f, 0.95f, 1});
  p.line(16, 4, 16, 28, 2, {1, 1, 1, 1});
  p.line(4, 16, 28, 16, 2, {1, 1, 1, 1});
  p.disc(10, 10, 3, {0.9f, 0.97f, 1, 1});
  return p.texture("Window");
}

clsAudio fx(std::shared_ptr<engine::AudioClip> clip, float volume = 0.8f) {
  clsAudio a;
  a.Clip = std::move(clip);
  a.Volume = volume;
  return a;
}

}  // namespace

// Dropping the cache ends the life of the Pictures and Sounds that earlier calls returned by
// reference, so fetch them again afterwards. Materials and textures live on while something else
// still shares them.
void resetLook() { cache() = {}; }

std::shared_ptr<engine::Material> material(engine::Color colour, const std::shared_ptr<engine::Texture>& picture) {
  // The lookup adds an empty slot for a new key, which is filled just below. All callers with that
  // key get the same object, so changing it changes every part that wears it; the first colour
  // asked for is the one kept.
  auto& slot = cache().materials[{pack(colour), picture.get()}];
  if (!slot) {
    slot = std::make_shared<engine::Material>();
    slot->color = colour;
    slot->mainTexture = picture;
  }
  return slot;
}

engine::Object* part(engine::Object* parent, const char* name, engine::PrimitiveType type, engine::Vec3 at,
                     engine::Vec3 scale, engine::Color colour, const std::shared_ptr<engine::Texture>& picture) {
  engine::Object* o = scenes::placeShape(type, parent, name, at, scale);
  // Expects the placed shape to have a MeshRenderer. The shared material means many parts of one
  // colour need only one.
  o->getComponent<engine::MeshRenderer>()->setSharedMaterial(material(colour, picture));
  return o;
}

const Pictures& pictures() {
  // All pictures are painted together on the first call; later calls return the same set until
  // resetLook.
  auto& p = cache().pictures;
  if (!p) {
    p.emplace();
    p->road[0] = road("Road Grey", {0.42f, 0.44f, 0.48f, 1}, {1, 1, 1, 1});
    p->road[1] = road("Road Warm", {0.50f, 0.45f, 0.44f, 1}, {1, 0.93f, 0.6f, 1});
    p->road[2] = road("Road Blue", {0.38f, 0.42f, 0.52f, 1}, {0.95f, 0.98f, 1, 1});
    // The China city's warm stone and the Italy city's sandy cobbles.
    p->road[3] = road("Road Lantern", {0.55f, 0.42f, 0.40f, 1}, {1, 0.85f, 0.45f, 1});
    p->road[4] = road("Road Jade", {0.40f, 0.47f, 0.45f, 1}, {1, 0.95f, 0.8f, 1});
    p->road[5] = road("Road Cobble", {0.60f, 0.54f, 0.47f, 1}, {1, 1, 0.95f, 1});
    p->road[6] = road("Road Sand", {0.66f, 0.58f, 0.46f, 1}, {0.98f, 0.98f, 0.98f, 1});
    p->window = window();
  }
  return *p;
}

const Sounds& sounds() {
  auto& s = cache().sounds;
  if (!s) {
    using engine::AudioClip;
    using W = engine::Waveform;
    s.emplace();
    // Two quick notes, the second higher and twice as long, played as one clip.
    s->coin = fx(AudioClip::sequence("coin", {AudioClip::tone("coin a", 988, 0.06f, W::Square, 0.25f),
                                              AudioClip::tone("coin b", 1319, 0.12f, W::Square, 0.25f)}),
                 0.6f);
    s->jump = fx(AudioClip::sweep("jump", 300, 700, 0.18f, W::Triangle));
    s->slide = fx(AudioClip::noise("slide", 0.25f, 0.2f, 3));
    s->lane = fx(AudioClip::sweep("lane change", 500, 650, 0.07f, W::Sine, 0.3f), 0.5f);
    s->hit = fx(AudioClip::sweep("hit", 220, 110, 0.15f, W::Square, 0.4f));
    // Two falling yelps with a silent tone between them: 0.09 + 0.06 + 0.1 makes a quarter of a
    // second.
    s->bark = fx(AudioClip::sequence("bark", {AudioClip::sweep("bark a", 420, 260, 0.09f, W::Saw, 0.4f),
                                              AudioClip::tone("bark gap", 1, 0.06f, W::Sine, 0.0f),
                                              AudioClip::sweep("bark b", 440, 250, 0.1f, W::Saw, 0.4f)}));
    s->trashCan = fx(AudioClip::noise("trash can", 0.3f, 0.35f, 7));
    s->crash = fx(AudioClip::sequence("crash", {AudioClip::noise("crash noise", 0.25f, 0.45f, 11),
                                                AudioClip::sweep("crash fall", 200, 60, 0.3f, W::Square, 0.3f)}));
    s->die = fx(AudioClip::sweep("die", 600, 150, 0.7f, W::Triangle));
    s->jingle = fx(AudioClip::sequence("jingle", {AudioClip::tone("jingle c", 523, 0.15f, W::Triangle),
                                                  AudioClip::tone("jingle e", 659, 0.15f, W::Triangle),
                                                  AudioClip::tone("jingle g", 784, 0.15f, W::Triangle),
                                                  AudioClip::tone("jingle c2", 1047, 0.35f, W::Triangle)}));
  }
  return *s;
}

}  // namespace scenes::game
