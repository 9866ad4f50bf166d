// Texture pixels: single pixels, blocks, wrap modes, and the version the renderer watches.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Texture.hpp"

namespace engine {
namespace {

// The colour holds the pixel's position, so a test can tell which pixel a read came from. The
// fixed 7 and 255 keep even pixel (0, 0) different from Color32{}.
Color32 colourAt(int x, int y) { return {std::uint8_t(x), std::uint8_t(y), 7, 255}; }

Texture numbered(int w, int h) {
  Texture t(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) t.setPixel(x, y, colourAt(x, y));
  return t;
}

TEST(Texture, NewTextureIsTransparentBlackAndWaitsForItsFirstUpload) {
  Texture t(128, 128);
  EXPECT_EQ(t.width(), 128);
  EXPECT_EQ(t.height(), 128);
  EXPECT_FALSE(t.mipMaps());
  EXPECT_EQ(t.byteCount(), 128u * 128u * 4u);
  EXPECT_EQ(t.getPixel(64, 64), Color32{});
  EXPECT_EQ(t.version(), 1u);
  t.apply();
  EXPECT_EQ(t.version(), 2u);
  // Bad sizes give an empty texture: a negative side, a side one past kMaxSide, and 3 pixels for a
  // 2 x 2 picture that needs 4.
  EXPECT_TRUE(Texture(-1, 5).empty());
  EXPECT_TRUE(Texture(Texture::kMaxSide + 1, 1).empty());
  EXPECT_TRUE(Texture(2, 2, std::vector<Color32>(3)).empty()) << "pixel count must match";
}

TEST(Texture, PixelsRunBottomRowFirst) {
  Texture t(2, 2);
  t.setPixel(0, 1, {1, 2, 3, 4});  // top-left
  // Row y starts at index y * width, so (0, 1) is pixel 1 * 2 + 0 = 2. At 4 bytes a pixel, its red
  // is byte 8 and its alpha byte 11.
  EXPECT_EQ(t.pixels()[2], (Color32{1, 2, 3, 4}));
  EXPECT_EQ(t.bytes()[8], 1);
  EXPECT_EQ(t.bytes()[11], 4);
}

TEST(Texture, WrapModeDecidesReadsOutsideThePicture) {
  Texture t = numbered(4, 3);
  struct Case {
    TextureWrap wrap;
    int x, y;
    Color32 expected;
  } cases[] = {
      {TextureWrap::Clamp, -3, 1, colourAt(0, 1)},   {TextureWrap::Clamp, 9, 9, colourAt(3, 2)},
      {TextureWrap::Repeat, -1, 0, colourAt(3, 0)},  {TextureWrap::Repeat, 5, 4, colourAt(1, 1)},
      {TextureWrap::Mirror, 4, 0, colourAt(3, 0)},   {TextureWrap::Mirror, -1, 0, colourAt(0, 0)},
      {TextureWrap::Mirror, 9, 0, colourAt(1, 0)},   {TextureWrap::Repeat, 2, 1, colourAt(2, 1)},
  };
  // Clamp stops at the nearest edge pixel. Repeat takes a remainder that is never negative: -1
  // gives 3, and (5, 4) gives (1, 1) in the 4 x 3 picture. Mirror has a period of twice the width
  // and shows the edge pixel twice: 4 gives 3, -1 gives 0, and 9 gives 9 - 8 = 1.
  for (const auto& c : cases) {
    t.setWrapMode(c.wrap);
    EXPECT_EQ(t.getPixel(c.x, c.y), c.expected) << int(c.wrap) << " " << c.x << "," << c.y;
  }
  EXPECT_EQ(Texture().getPixel(0, 0), Color32{});
}

TEST(Texture, WritesOutsideThePictureChangeNothing) {
  Texture t = numbered(3, 3);
  const auto before = t.pixels();
  // No numbered pixel equals Color32{}, so a stray write would show. Without a check on x, (3, 0)
  // would land on index 3, which is pixel (0, 1).
  t.setPixel(-1, 0, {});
  t.setPixel(3, 0, {});
  t.setPixel(0, 3, {});
  EXPECT_EQ(t.pixels(), before);
}

TEST(Texture, BlocksMustLieWhollyInside) {
  Texture t = numbered(5, 4);
  const auto block = t.getPixels(1, 2, 3, 2);
  ASSERT_EQ(block.size(), 6u);
  EXPECT_EQ(block[0], colourAt(1, 2));
  EXPECT_EQ(block[2], colourAt(3, 2));
  EXPECT_EQ(block[3], colourAt(1, 3));
  struct Rect {
    int x, y, w, h;
  } outside[] = {{-1, 0, 2, 2}, {4, 0, 2, 1}, {0, 3, 1, 2}, {0, 0, 6, 1}, {0, 0, -1, 1}};
  for (const auto& r : outside) {
    EXPECT_TRUE(t.getPixels(r.x, r.y, r.w, r.h).empty());
    // The pixel count fits the rectangle's area, so the refusal comes from its place or size. The
    // max with 0 keeps a width of -1 from turning into a huge unsigned count.
    EXPECT_FALSE(t.setPixels(r.x, r.y, r.w, r.h, std::vector<Color32>(std::size_t(std::max(0, r.w * r.h)))));
  }
  EXPECT_TRUE(t.getPixels(5, 4, 0, 0).empty());

  const std::vector<Color32> clear(4, Color32{});
  ASSERT_TRUE(t.setPixels(3, 2, 2, 2, clear));
  EXPECT_EQ(t.getPixel(4, 3), Color32{});
  EXPECT_EQ(t.getPixel(2, 3), colourAt(2, 3));
  EXPECT_FALSE(t.setPixels(0, 0, 2, 2, std::vector<Color32>(3))) << "count must match the block";
  EXPECT_FALSE(t.setPixels(std::vector<Color32>(19)));
  EXPECT_TRUE(t.setPixels(std::vector<Color32>(20, Color32{9, 9, 9, 9})));
  EXPECT_EQ(t.getPixel(0, 0), (Color32{9, 9, 9, 9}));
}

TEST(Texture, ResizeStartsOverAndRefusesBadSides) {
  Texture t = numbered(2, 2);
  EXPECT_FALSE(t.resize(-1, 4));
  EXPECT_EQ(t.width(), 2);
  // An accepted resize drops the old pixels even where both sizes overlap: (0, 0) was opaque
  // before and reads as Color32{} after.
  EXPECT_TRUE(t.resize(3, 1));
  EXPECT_EQ(t.pixels().size(), 3u);
  EXPECT_EQ(t.getPixel(0, 0), Color32{});
}

// The renderer knows textures by id: a copy or a moved-to texture is another texture, an
// assignment changes the texture in place (and must be uploaded again), and a destroyed
// texture no longer has one.
TEST(Texture, IdsFollowTheObjectAndEndWithIt) {
  auto a = std::make_unique<Texture>(numbered(2, 2));
  const std::uint64_t id = a->id();
  EXPECT_EQ(Texture::liveId(a.get()), id);

  Texture copy(*a);
  EXPECT_NE(copy.id(), id);
  EXPECT_EQ(copy.pixels(), a->pixels());

  Texture other = numbered(3, 1);
  const std::uint64_t otherId = other.id();
  const std::uint64_t otherVersion = other.version();
  other = *a;
  EXPECT_EQ(other.id(), otherId) << "assignment keeps the id";
  EXPECT_GT(other.version(), otherVersion) << "and asks for a new upload";
  EXPECT_EQ(other.width(), 2);

  Texture moved(std::move(copy));
  EXPECT_NE(moved.id(), copy.id());
  EXPECT_EQ(moved.width(), 2);
  EXPECT_TRUE(copy.empty()) << "a moved-from texture is empty, not a size without pixels";
  EXPECT_EQ(copy.byteCount(), 0u);

  const Texture* gone = a.get();
  // Only the address is left after this, so liveId has to answer without reading the object it
  // points to.
  a.reset();
  EXPECT_EQ(Texture::liveId(gone), 0u) << "a destroyed texture has no id any more";
  EXPECT_EQ(Texture::liveId(nullptr), 0u);
}

}  // namespace
}  // namespace engine
