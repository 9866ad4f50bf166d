/*
 * Keeps each texture's size, settings and pixels together and lists live textures by address, so a
 * pointer can be checked without reading through it. Constructors enter that list, directly or
 * through the default constructor, and the destructor leaves it. The mutex guards the list and the
 * id counter, not the pixels. Block reads and writes count on pixels_ holding width_ times height_
 * entries. Pixel edits and resize leave the version alone, so callers follow them with apply(),
 * while assignment and loadImage raise it themselves.
 */
#include "engine/render/Texture.hpp"

#include <algorithm>
#include <mutex>
#include <unordered_map>

#include "engine/platform/Picture.hpp"

namespace engine {
namespace {

// Every texture alive, by address. Never destroyed, so textures in static storage may outlive
// it.
struct Registry {
  std::mutex mutex;
  // Starts at 1 because liveId() answers 0 for an address with no texture.
  std::uint64_t nextId = 1;
  std::unordered_map<const Texture*, std::uint64_t> live;
};
Registry& registry() {
  static Registry* r = new Registry;
  return *r;
}

std::uint64_t enter(const Texture* t) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  const std::uint64_t id = r.nextId++;
  r.live[t] = id;
  return id;
}

bool validSide(int side) { return side >= 0 && side <= Texture::kMaxSide; }

// Maps any index into 0..size-1; size must be above 0, since Repeat and Mirror take a remainder by
// it.
int wrapIndex(int i, int size, TextureWrap wrap) {
  switch (wrap) {
    case TextureWrap::Clamp: return std::clamp(i, 0, size - 1);
    case TextureWrap::Repeat: {
      // The remainder keeps the sign of i: with size 4, -1 gives -1, which becomes 3.
      const int m = i % size;
      return m < 0 ? m + size : m;
    }
    case TextureWrap::Mirror: {
      // One period is the row forwards, then backwards. With size 4, index 5 gives 8 - 1 - 5 = 2,
      // and -1 becomes 7 and then 0, so edge pixels appear twice in a row.
      const int period = 2 * size;
      int m = i % period;
      if (m < 0) m += period;
      return m < size ? m : period - 1 - m;
    }
  }
  return 0;
}

}  // namespace

Texture::Texture() : id_(enter(this)) {}

Texture::Texture(const Texture& o) : id_(enter(this)) {
  copySettings(o);
  pixels_ = o.pixels_;
  version_ = o.version_;
}

Texture::Texture(Texture&& o) noexcept : id_(enter(this)) {
  copySettings(o);
  pixels_ = std::move(o.pixels_);
  version_ = o.version_;
  // A moved-from vector has no guaranteed content, so it is emptied to agree with the zero size
  // set next.
  o.pixels_.clear();
  o.width_ = o.height_ = 0;
  ++o.version_;
}

Texture& Texture::operator=(const Texture& o) {
  if (this == &o) return *this;
  copySettings(o);
  pixels_ = o.pixels_;
  // Counts on from this texture's own version instead of taking the other's: if both stood at 3, a
  // backend holding 3 for this id would miss the change.
  ++version_;
  return *this;
}

Texture& Texture::operator=(Texture&& o) noexcept {
  // Without this, a self-move would go on to clear the texture's own pixels.
  if (this == &o) return *this;
  copySettings(o);
  pixels_ = std::move(o.pixels_);
  ++version_;
  o.pixels_.clear();
  o.width_ = o.height_ = 0;
  ++o.version_;
  return *this;
}

Texture::~Texture() {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  r.live.erase(this);
}

std::uint64_t Texture::liveId(const Texture* texture) {
  if (!texture) return 0;
  Registry& r = registry();
  // The lock covers the lookup only, so the answer can be outdated once another thread destroys
  // the texture.
  std::lock_guard lock(r.mutex);
  auto it = r.live.find(texture);
  return it == r.live.end() ? 0 : it->second;
}

void Texture::copySettings(const Texture& o) {
  name = o.name;
  width_ = o.width_;
  height_ = o.height_;
  mipMaps_ = o.mipMaps_;
  wrap_ = o.wrap_;
  filter_ = o.filter_;
}

Texture::Texture(int width, int height, bool mipMaps) : Texture() {
  mipMaps_ = mipMaps;
  resize(width, height);
}

Texture::Texture(int width, int height, std::vector<Color32> pixels, bool mipMaps) : Texture() {
  mipMaps_ = mipMaps;
  // Returning here leaves the 0 x 0 texture that the delegated constructor made.
  if (!validSide(width) || !validSide(height) || pixels.size() != std::size_t(width) * std::size_t(height)) return;
  width_ = width;
  height_ = height;
  pixels_ = std::move(pixels);
}

bool Texture::resize(int width, int height) {
  if (!validSide(width) || !validSide(height)) return false;
  width_ = width;
  height_ = height;
  pixels_.assign(std::size_t(width) * std::size_t(height), Color32{});
  return true;
}

bool Texture::inside(int x, int y, int w, int h) const {
  // Subtracts the block from the side because x + w could overflow. With width 8 and w 3, x may be
  // at most 5; a block of zero width may even start at x = 8.
  return w >= 0 && h >= 0 && x >= 0 && y >= 0 && x <= width_ - w && y <= height_ - h;
}

Color32 Texture::getPixel(int x, int y) const {
  // Must come before wrapIndex, which cannot take a size of 0.
  if (empty()) return {};
  const int px = wrapIndex(x, width_, wrap_);
  const int py = wrapIndex(y, height_, wrap_);
  return pixels_[std::size_t(py) * std::size_t(width_) + std::size_t(px)];
}

void Texture::setPixel(int x, int y, Color32 color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)] = color;
}

std::vector<Color32> Texture::getPixels(int x, int y, int blockWidth, int blockHeight) const {
  if (!inside(x, y, blockWidth, blockHeight)) return {};
  std::vector<Color32> out;
  out.reserve(std::size_t(blockWidth) * std::size_t(blockHeight));
  for (int row = 0; row < blockHeight; ++row) {
    const auto begin = pixels_.begin() + std::ptrdiff_t(std::size_t(y + row) * std::size_t(width_) + std::size_t(x));
    out.insert(out.end(), begin, begin + blockWidth);
  }
  return out;
}

bool Texture::setPixels(std::span<const Color32> pixels) {
  if (pixels.size() != pixels_.size()) return false;
  std::copy(pixels.begin(), pixels.end(), pixels_.begin());
  return true;
}

bool Texture::setPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color32> pixels) {
  if (!inside(x, y, blockWidth, blockHeight)) return false;
  if (pixels.size() != std::size_t(blockWidth) * std::size_t(blockHeight)) return false;
  for (int row = 0; row < blockHeight; ++row) {
    const auto src = pixels.begin() + std::ptrdiff_t(std::size_t(row) * std::size_t(blockWidth));
    std::copy(src, src + blockWidth,
              pixels_.begin() + std::ptrdiff_t(std::size_t(y + row) * std::size_t(width_) + std::size_t(x)));
  }
  return true;
}

void Texture::fill(Color32 color) { std::fill(pixels_.begin(), pixels_.end(), color); }

bool Texture::loadImage(std::span<const std::uint8_t> bytes) {
  auto picture = decodePicture(bytes);
  // No member has been touched yet, which is what keeps the texture intact on failure.
  if (!picture) return false;
  width_ = picture->width;
  height_ = picture->height;
  pixels_ = std::move(picture->pixels);
  apply();
  return true;
}

}  // namespace engine
