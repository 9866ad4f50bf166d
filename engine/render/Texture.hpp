#pragma once
// A 2D picture in memory: RGBA, 8 bits a channel, with the sampling settings the renderer
// uses. Pixel (0, 0) is the lower-left corner and rows are stored bottom row first, the way the
// renderer uploads them (texture coordinate v = 0 at the bottom); decoded pictures are turned
// so that their top row is the texture's highest row.
//
// Pixel edits change the copy in memory only; apply() marks the texture changed, which raises
// version(), and the GL backend uploads again when the version differs from the one it holds.
// The backend knows each texture by its id(), never by its address: a copy, or a texture made
// where a destroyed one lived, is a new texture to it.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine {

enum class TextureWrap { Repeat, Clamp, Mirror };
enum class TextureFilter { Point, Bilinear, Trilinear };

class Texture {
 public:
  // Largest side a texture may have; larger requests make an empty texture.
  static constexpr int kMaxSide = 16384;

  Texture();
  // A copy (or a texture moved from another) is a new texture with its own id; a moved-from
  // texture is left empty. Assigning keeps the id and raises the version.
  Texture(const Texture& other);
  Texture(Texture&& other) noexcept;
  Texture& operator=(const Texture& other);
  Texture& operator=(Texture&& other) noexcept;
  ~Texture();

  // A width x height texture of transparent black. Sides below 0 or above kMaxSide give an
  // empty (0 x 0) texture.
  Texture(int width, int height, bool mipMaps = false);
  // Takes pixels bottom row first; an empty texture when the count does not match.
  Texture(int width, int height, std::vector<Color32> pixels, bool mipMaps = false);

  // Unique per texture in the process; never reused.
  std::uint64_t id() const { return id_; }
  // The id of the texture that lives at this address, 0 when none does; it never reads the
  // texture, so a list of what to draw can hold pointers that may dangle and still tell which
  // of its textures are gone (or replaced by another) when it is painted.
  static std::uint64_t liveId(const Texture* texture);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }
  bool mipMaps() const { return mipMaps_; }
  void setMipMaps(bool on) { mipMaps_ = on; }
  // Read by the renderer each time it binds the texture.
  TextureWrap wrapMode() const { return wrap_; }
  void setWrapMode(TextureWrap wrap) { wrap_ = wrap; }
  TextureFilter filterMode() const { return filter_; }
  void setFilterMode(TextureFilter filter) { filter_ = filter; }

  // The pixel at (x, y). Outside the picture the wrap mode decides: Clamp takes the nearest
  // edge pixel, Repeat and Mirror wrap around. An empty texture reads transparent black.
  Color32 getPixel(int x, int y) const;
  // Outside the picture: ignored.
  void setPixel(int x, int y, Color32 color);

  // Every pixel, bottom row first.
  const std::vector<Color32>& pixels() const { return pixels_; }
  std::vector<Color32> getPixels() const { return pixels_; }
  // The block of blockWidth x blockHeight pixels whose lower-left corner is (x, y), row by
  // row from its bottom; empty when the block does not lie wholly inside the picture.
  std::vector<Color32> getPixels(int x, int y, int blockWidth, int blockHeight) const;
  // Replaces every pixel; false (and nothing changed) when the count is not width x height.
  bool setPixels(std::span<const Color32> pixels);
  // Writes a block; false (and nothing changed) when it does not lie wholly inside the picture
  // or the count is not blockWidth x blockHeight.
  bool setPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color32> pixels);
  void fill(Color32 color);
  // New size, all transparent black; false (and nothing changed) for sides out of range.
  bool resize(int width, int height);

  // The pixels as bytes, R G B A per pixel, bottom row first (for upload and encoding).
  const std::uint8_t* bytes() const { return reinterpret_cast<const std::uint8_t*>(pixels_.data()); }
  std::size_t byteCount() const { return pixels_.size() * sizeof(Color32); }

  // Decodes PNG or JPEG bytes into this texture, which takes the picture's size (keeping its
  // sampling settings), then applies. On bytes that are no picture it returns false and the
  // texture stays exactly as it was.
  bool loadImage(std::span<const std::uint8_t> bytes);

  // Marks the pixels changed for the renderer.
  void apply() { ++version_; }
  // Changes with every apply(); a new texture starts at 1 so that it is uploaded once.
  std::uint64_t version() const { return version_; }

  std::string name;


 private:
  bool inside(int x, int y, int w, int h) const;
  void copySettings(const Texture& other);
  std::uint64_t id_;
  int width_ = 0;
  int height_ = 0;
  bool mipMaps_ = false;
  TextureWrap wrap_ = TextureWrap::Repeat;
  TextureFilter filter_ = TextureFilter::Bilinear;
  std::vector<Color32> pixels_;
  std::uint64_t version_ = 1;
};

static_assert(sizeof(Color32) == 4, "pixels are packed RGBA bytes");

}  // namespace engine
