#include "engine/ui/FontAtlas.hpp"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
constexpr int kPad = 1;  // empty pixels between glyphs so filtering never bleeds
constexpr Color32 kEmpty{255, 255, 255, 0};
}  // namespace

FontAtlas::FontAtlas(int side, int maxSide) : texture_(side, side), maxSide_(std::max(side, maxSide)) {
  texture_.name = "font atlas";
  texture_.setWrapMode(TextureWrap::Clamp);
  texture_.fill(kEmpty);
  texture_.apply();
}

void FontAtlas::clear() {
  texture_.fill(kEmpty);
  texture_.apply();
  shelfX_ = shelfY_ = shelfHeight_ = 0;
  ++generation_;
}

bool FontAtlas::takeCleared() {
  const bool c = cleared_;
  cleared_ = false;
  return c;
}

Rect FontAtlas::uv(const AtlasPlace& p) const {
  const float s = float(texture_.width());
  return {float(p.x) / s, float(p.y) / s, float(p.width) / s, float(p.height) / s};
}

bool FontAtlas::place(int w, int h, AtlasPlace& out) {
  const int side = texture_.width();
  const int pw = w + kPad, ph = h + kPad;
  if (shelfX_ + pw > side) {  // next shelf
    shelfY_ += shelfHeight_;
    shelfX_ = 0;
    shelfHeight_ = 0;
  }
  if (shelfX_ + pw > side || shelfY_ + ph > side) return false;
  out = {shelfX_, shelfY_, w, h};
  shelfX_ += pw;
  shelfHeight_ = std::max(shelfHeight_, ph);
  return true;
}

bool FontAtlas::grow() {
  const int side = texture_.width();
  if (side * 2 > maxSide_) return false;
  const int bigger = side * 2;
  std::vector<Color32> pixels(size_t(bigger) * size_t(bigger), kEmpty);
  // Same places measured from the top: old visual row y lands on new visual row y.
  const auto& old = texture_.pixels();
  for (int y = 0; y < side; ++y) {
    const Color32* src = old.data() + size_t(side - 1 - y) * size_t(side);
    Color32* dst = pixels.data() + size_t(bigger - 1 - y) * size_t(bigger);
    std::copy(src, src + side, dst);
  }
  // Keep the one Texture object the renderer knows; apply() moves its version on.
  texture_.resize(bigger, bigger);
  texture_.setPixels(pixels);
  texture_.apply();
  // The shelf in progress stays open: its right part is new room.
  ++generation_;
  return true;
}

void FontAtlas::write(const AtlasPlace& p, const std::uint8_t* coverage, int pitch) {
  const int side = texture_.width();
  std::vector<Color32> row(size_t(p.width));
  for (int y = 0; y < p.height; ++y) {
    const std::uint8_t* src = coverage + std::ptrdiff_t(y) * pitch;
    for (int x = 0; x < p.width; ++x) row[size_t(x)] = {255, 255, 255, src[x]};
    texture_.setPixels(p.x, side - 1 - (p.y + y), p.width, 1, row);
  }
}

std::optional<AtlasPlace> FontAtlas::add(int width, int height, const std::uint8_t* coverage, int pitch) {
  if (width <= 0 || height <= 0 || width + kPad > maxSide_ || height + kPad > maxSide_) return std::nullopt;
  AtlasPlace p;
  while (!place(width, height, p)) {
    if (grow()) continue;
    clear();
    cleared_ = true;
    return std::nullopt;
  }
  write(p, coverage, pitch);
  texture_.apply();
  return p;
}

}  // namespace engine
