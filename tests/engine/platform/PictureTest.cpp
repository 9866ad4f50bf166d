// Decoding pictures from outside: every sound PNG and JPEG becomes a texture of its size with
// its top row highest; everything else (damaged, oversized, not a picture) is no picture.
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>
// jpeglib.h needs size_t and FILE declared first.
#include <cstdio>
#include <jpeglib.h>

#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/platform/Files.hpp"
#include "engine/render/TextureFiles.hpp"
#include "engine/testing/TempDir.hpp"

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// ---- fixtures made with the libraries themselves ---------------------------------------

// The colour of file pixel (x, y), y counted from the top row of the file.
Color32 sample(int x, int y) {
  // Each channel uses its own factors, so swapped axes or channels show up as wrong colours. Pixel
  // (1, 2) gives red 48, green 113, blue 57 and alpha 242. The casts wrap for large coordinates:
  // at x = 20 alpha would be -5 and becomes 251.
  return {std::uint8_t(x * 37 + 11), std::uint8_t(y * 53 + 7), std::uint8_t((x + y) * 19), std::uint8_t(255 - x * 13)};
}

// Tests that call makePng with empty braces rely on these defaults: an RGBA picture 5 wide and 3
// high.
struct PngKind {
  int width = 5;
  int height = 3;
  int colorType = PNG_COLOR_TYPE_RGBA;
  int bitDepth = 8;
  bool interlaced = false;
};

// libpng hands over the file in pieces, and the pointer registered with png_set_write_fn comes
// back here as the vector to extend.
void appendToVector(png_structp png, png_bytep data, size_t size) {
  auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + size);
}

// A PNG of the given kind whose pixels follow sample(); grey kinds use the red channel,
// palette pictures index a 4-colour palette whose entry 0 is fully transparent.
Bytes makePng(const PngKind& kind) {
  Bytes out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports a write error by jumping back to this point, where the test is marked as failed
  // and an empty picture is returned.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    ADD_FAILURE() << "could not write the fixture";
    return {};
  }
  png_set_write_fn(png, &out, appendToVector, nullptr);
  png_set_IHDR(png, info, kind.width, kind.height, kind.bitDepth, kind.colorType,
               kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (kind.colorType == PNG_COLOR_TYPE_PALETTE) {
    png_color palette[4] = {{10, 20, 30}, {200, 0, 0}, {0, 200, 0}, {0, 0, 200}};
    png_set_PLTE(png, info, palette, 4);
    // One alpha value covers palette entry 0 only; entries without a value count as opaque.
    png_byte alpha[1] = {0};
    png_set_tRNS(png, info, alpha, 1, nullptr);
  }
  png_write_info(png, info);
  // Taken from the header just written: 1 for grey and palette, 2 for grey with alpha, 3 for RGB
  // and 4 for RGBA.
  const int channels = png_get_channels(png, info);
  const int bytesPerSample = kind.bitDepth == 16 ? 2 : 1;
  std::vector<png_byte> row(std::size_t(kind.width) * channels * bytesPerSample);
  // Adam7 takes seven passes. The full rows are handed over again in each one, and libpng picks
  // the pixels that belong to the pass.
  const int passes = kind.interlaced ? png_set_interlace_handling(png) : 1;
  for (int pass = 0; pass < passes; ++pass) {
    for (int y = 0; y < kind.height; ++y) {
      for (int x = 0; x < kind.width; ++x) {
        const Color32 c = sample(x, y);
        const std::uint8_t values[4] = {c.r, c.g, c.b, c.a};
        for (int ch = 0; ch < channels; ++ch) {
          std::uint8_t v = values[ch];
          if (kind.colorType == PNG_COLOR_TYPE_PALETTE) v = std::uint8_t((x + y) % 4);
          // The second channel of a grey-alpha pixel is alpha, whereas values[1] holds green.
          if (kind.colorType == PNG_COLOR_TYPE_GRAY_ALPHA && ch == 1) v = c.a;
          const std::size_t at = (std::size_t(x) * channels + ch) * bytesPerSample;
          row[at] = v;
          // PNG stores 16-bit samples with the high byte first. The low byte is a fixed filler,
          // and expectedPixel() counts on the decoder reducing each sample to its high byte.
          if (bytesPerSample == 2) row[at + 1] = 0x5a;
        }
      }
      png_write_row(png, row.data());
    }
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

// The pixel the decoder must give for file pixel (x, y) of a kind.
Color32 expectedPixel(const PngKind& kind, int x, int y) {
  // Kinds without alpha must come out opaque. Palette pixels use the same index rule as makePng(),
  // so file pixel (3, 1) has index 0 and must keep its colour 10, 20, 30 with alpha 0.
  const Color32 c = sample(x, y);
  switch (kind.colorType) {
    case PNG_COLOR_TYPE_GRAY: return {c.r, c.r, c.r, 255};
    case PNG_COLOR_TYPE_GRAY_ALPHA: return {c.r, c.r, c.r, c.a};
    case PNG_COLOR_TYPE_RGB: return {c.r, c.g, c.b, 255};
    case PNG_COLOR_TYPE_PALETTE: {
      static const Color32 palette[4] = {{10, 20, 30, 0}, {200, 0, 0, 255}, {0, 200, 0, 255}, {0, 0, 200, 255}};
      return palette[(x + y) % 4];
    }
    default: return c;
  }
}

// Needs four bytes from at onwards. Widening each byte before the shift keeps a value of 0x80 or
// more out of the sign bit of int.
std::uint32_t readBigEndian(const Bytes& b, std::size_t at) {
  return std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 | std::uint32_t(b[at + 2]) << 8 | b[at + 3];
}

// Overwrites four existing bytes, highest first: 4097 becomes 00 00 10 01.
void writeBigEndian(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + std::size_t(i)] = std::uint8_t(v >> (24 - 8 * i));
}

// The IHDR chunk starts right after the 8-byte signature: length, "IHDR", 13 bytes, CRC.
constexpr std::size_t kIhdrData = 8 + 8;
// Offset 33, where the next chunk begins: 16 bytes up to the header data, 13 of data and 4 of CRC.
constexpr std::size_t kAfterIhdr = kIhdrData + 13 + 4;

// A chunk's CRC covers its type and data but not its length field. For the header chunk at offset
// 8 with length 13, that is 17 bytes from offset 12, and the result goes to offset 29. The length
// field must already be right, since it decides both the range and the place.
void fixCrc(Bytes& png, std::size_t chunkStart) {
  const std::uint32_t length = readBigEndian(png, chunkStart);
  const std::uint32_t crc = std::uint32_t(::crc32(0, png.data() + chunkStart + 4, uInt(length + 4)));
  writeBigEndian(png, chunkStart + 8 + length, crc);
}

// Rewrites the size the header claims, with a matching CRC, so only the size is wrong.
Bytes withClaimedSize(Bytes png, std::uint32_t width, std::uint32_t height) {
  writeBigEndian(png, kIhdrData, width);
  writeBigEndian(png, kIhdrData + 4, height);
  // The header chunk starts at offset 8, just after the signature.
  fixCrc(png, 8);
  return png;
}

// Builds a whole chunk from 12 bytes of framing (length, type and CRC) plus the data, and places
// it between the header and the next chunk. The CRC bytes stay zero until fixCrc() fills them in
// after the insertion, when the chunk sits at kAfterIhdr.
Bytes withChunkAfterHeader(Bytes png, const char type[4], const Bytes& data) {
  Bytes chunk(12 + data.size());
  writeBigEndian(chunk, 0, std::uint32_t(data.size()));
  std::memcpy(chunk.data() + 4, type, 4);
  std::copy(data.begin(), data.end(), chunk.begin() + 8);
  png.insert(png.begin() + std::ptrdiff_t(kAfterIhdr), chunk.begin(), chunk.end());
  fixCrc(png, kAfterIhdr);
  return png;
}

// XOR with a nonzero mask changes the byte whatever it held, while writing a fixed value could
// leave it as it was. The position must lie inside the data.
Bytes withByteFlipped(Bytes bytes, std::size_t at) {
  bytes[at] ^= 0x55;
  return bytes;
}

Bytes truncated(Bytes bytes, std::size_t keep) {
  bytes.resize(keep);
  return bytes;
}

// Appends zero bytes up to the total; a total below the current size would shorten the data
// instead.
Bytes padded(Bytes bytes, std::size_t total) {
  bytes.resize(total, 0);
  return bytes;
}

struct JpegSpec {
  int width = 16;
  int height = 8;
  J_COLOR_SPACE space = JCS_RGB;
  bool progressive = false;
};

Bytes makeJpeg(const JpegSpec& kind) {
  jpeg_compress_struct cinfo;
  jpeg_error_mgr err;
  // The standard error handler ends the process on a fatal error, so there is no failure path to
  // handle in this function.
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_compress(&cinfo);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // Starting from a null buffer makes libjpeg allocate the output itself. The pointer and size are
  // final only after jpeg_finish_compress(), and the caller then has to free the buffer.
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = JDIMENSION(kind.width);
  cinfo.image_height = JDIMENSION(kind.height);
  cinfo.in_color_space = kind.space;
  cinfo.input_components = kind.space == JCS_GRAYSCALE ? 1 : kind.space == JCS_CMYK ? 4 : 3;
  // Picks its settings from the input colour space, so that must be set before, and the quality
  // and progressive choices after it.
  jpeg_set_defaults(&cinfo);
  // High quality keeps the coding error small enough for the tolerance of 12 used when colours are
  // compared.
  jpeg_set_quality(&cinfo, 95, TRUE);
  if (kind.progressive) jpeg_simple_progression(&cinfo);
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<JSAMPLE> row(std::size_t(kind.width) * std::size_t(cinfo.input_components));
  // jpeg_write_scanlines() advances next_scanline itself, which is what ends this loop.
  while (cinfo.next_scanline < cinfo.image_height) {
    // The top half is red (or light), the bottom half blue (or dark): easy to check after
    // lossy coding, and it shows which way up the picture came out.
    const bool top = cinfo.next_scanline < cinfo.image_height / 2;
    for (int x = 0; x < kind.width; ++x) {
      JSAMPLE* p = row.data() + std::size_t(x) * std::size_t(cinfo.input_components);
      if (kind.space == JCS_GRAYSCALE) {
        p[0] = top ? 230 : 20;
      } else if (kind.space == JCS_CMYK) {
        // One flat value is enough, because the CMYK picture is used only as a kind the decoder
        // must refuse.
        p[0] = p[1] = p[2] = p[3] = 100;
      } else {
        p[0] = top ? 230 : 10;
        p[1] = 10;
        p[2] = top ? 10 : 230;
      }
    }
    JSAMPROW line = row.data();
    jpeg_write_scanlines(&cinfo, &line, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  Bytes out(buffer, buffer + size);
  std::free(buffer);
  return out;
}

bool near(Color32 a, Color32 b, int tolerance) {
  auto close = [&](int x, int y) { return std::abs(x - y) <= tolerance; };
  return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

// ---- sound pictures ----------------------------------------------------------------------

struct PngCase {
  const char* name;
  PngKind kind;
};

// GoogleTest finds this by argument lookup and prints the case name in place of raw bytes.
void PrintTo(const PngCase& c, std::ostream* out) { *out << c.name; }

class PngKinds : public ::testing::TestWithParam<PngCase> {};

TEST_P(PngKinds, DecodesEveryPixelWithTheTopRowHighest) {
  const PngKind& kind = GetParam().kind;
  const auto texture = decodeTexture(makePng(kind));
  ASSERT_TRUE(texture);
  ASSERT_EQ(texture->width(), kind.width);
  ASSERT_EQ(texture->height(), kind.height);
  EXPECT_FALSE(texture->mipMaps());
  // File rows count from the top and texture rows from the bottom, so in a picture 3 high, file
  // row 0 is texture row 2.
  for (int y = 0; y < kind.height; ++y)
    for (int x = 0; x < kind.width; ++x)
      ASSERT_EQ(texture->getPixel(x, kind.height - 1 - y), expectedPixel(kind, x, y)) << "file pixel " << x << "," << y;
}

// At 9 by 9 the interlaced case has pixels in all seven passes and reaches beyond one 8 by 8 Adam7
// tile. The case names become part of the test names, so they must be unique and use only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Picture, PngKinds,
    ::testing::Values(PngCase{"rgba", {5, 3, PNG_COLOR_TYPE_RGBA, 8, false}},
                      PngCase{"rgb", {4, 4, PNG_COLOR_TYPE_RGB, 8, false}},
                      PngCase{"grey", {6, 2, PNG_COLOR_TYPE_GRAY, 8, false}},
                      PngCase{"greyAlpha", {3, 5, PNG_COLOR_TYPE_GRAY_ALPHA, 8, false}},
                      PngCase{"paletteWithTransparency", {7, 3, PNG_COLOR_TYPE_PALETTE, 8, false}},
                      PngCase{"sixteenBit", {4, 3, PNG_COLOR_TYPE_RGB, 16, false}},
                      PngCase{"interlaced", {9, 9, PNG_COLOR_TYPE_RGBA, 8, true}},
                      PngCase{"oneByOne", {1, 1, PNG_COLOR_TYPE_RGBA, 8, false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Picture, JpegKindsDecodeWithTheirColoursAndTopRowHighest) {
  // The size 17 by 10 is not a multiple of the 8-pixel JPEG block, so the coder's padding must not
  // appear in the decoded size.
  struct Case {
    const char* name;
    JpegSpec kind;
    Color32 top, bottom;
  } cases[] = {
      {"baseline", {16, 8, JCS_RGB, false}, {230, 10, 10, 255}, {10, 10, 230, 255}},
      {"progressive", {24, 16, JCS_RGB, true}, {230, 10, 10, 255}, {10, 10, 230, 255}},
      {"grey", {16, 16, JCS_GRAYSCALE, false}, {230, 230, 230, 255}, {20, 20, 20, 255}},
      {"oddSize", {17, 10, JCS_RGB, false}, {230, 10, 10, 255}, {10, 10, 230, 255}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto texture = decodeTexture(makeJpeg(c.kind));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), c.kind.width);
    EXPECT_EQ(texture->height(), c.kind.height);
    // Sample away from the seam between the halves, where the lossy coding blurs.
    EXPECT_TRUE(near(texture->getPixel(2, c.kind.height - 2), c.top, 12));
    // In a picture 8 high, texture row 6 is compared with the top colour and row 1 with the bottom
    // one, so an upside-down result would fail both.
    EXPECT_TRUE(near(texture->getPixel(2, 1), c.bottom, 12));
  }
}

TEST(Picture, FormatIsChosenByMagicBytesNotByName) {
  EXPECT_EQ(pictureFormat(makePng({})), PictureFormat::Png);
  EXPECT_EQ(pictureFormat(makeJpeg({})), PictureFormat::Jpeg);
  const std::string html = "<html><body>Not Found</body></html>";
  EXPECT_EQ(pictureFormat({reinterpret_cast<const std::uint8_t*>(html.data()), html.size()}), PictureFormat::Unknown);
  EXPECT_EQ(pictureFormat({}), PictureFormat::Unknown);
}

TEST(Picture, DamagedColourProfileDoesNotSpoilASoundPicture) {
  // Descriptive chunks are skipped unread: garbage in a colour profile changes nothing.
  const Bytes png = withChunkAfterHeader(makePng({}), "iCCP", Bytes{'x', 0, 0, 1, 2, 3, 4, 5});
  const auto texture = decodeTexture(png);
  ASSERT_TRUE(texture);
  // Texture row 2 of the 3-high default picture is the top row of the file.
  EXPECT_EQ(texture->getPixel(0, 2), expectedPixel({}, 0, 0));
}

TEST(Picture, SizeLimitsAreInclusive) {
  // A side of exactly the limit is accepted; the table of refused pictures holds the case one
  // pixel wider. Grey at height 1 keeps the fixture small.
  EXPECT_TRUE(decodeTexture(makePng({kMaxPictureSide, 1, PNG_COLOR_TYPE_GRAY, 8, false})));
  EXPECT_TRUE(decodeTexture(makePng({1, kMaxPictureSide, PNG_COLOR_TYPE_GRAY, 8, false})));
  // Trailing bytes after the end of the picture are not read: an 8 MiB file still decodes.
  EXPECT_TRUE(decodeTexture(padded(makePng({}), kMaxPictureBytes)));
}

// ---- no picture ----------------------------------------------------------------------------

TEST(Picture, AnythingButASoundPictureIsNoPicture) {
  const Bytes png = makePng({8, 8, PNG_COLOR_TYPE_RGBA, 8, false});
  const Bytes jpeg = makeJpeg({32, 32, JCS_RGB, false});
  const Bytes progressive = makeJpeg({32, 32, JCS_RGB, true});
  const std::string htmlText = "<!DOCTYPE html><html><head><title>502 Bad Gateway</title></head></html>";
  const Bytes html(htmlText.begin(), htmlText.end());
  // The IDAT chunk starts right after the header here (no palette, no other chunks).
  const std::size_t idatData = kAfterIhdr + 8;

  // The cuts remove exact parts: 12 bytes are the whole empty IEND chunk, and 2 bytes are the JPEG
  // end marker. The claimed sizes carry a correct CRC, so the size alone must cause the refusal. A
  // capital first letter marks the chunk ABCD as critical, so unlike iCCP it may not be skipped.
  // The CMYK file is undamaged and is refused for its colour space.
  struct Case {
    const char* name;
    Bytes bytes;
  } cases[] = {
      {"empty", {}},
      {"signatureOnly", truncated(png, 8)},
      {"pngCutInHeader", truncated(png, 20)},
      {"pngCutInData", truncated(png, png.size() / 2)},
      {"pngWithoutEnd", truncated(png, png.size() - 12)},
      {"pngClaiming100000x100000", withClaimedSize(png, 100000, 100000)},
      {"pngClaiming4097Wide", withClaimedSize(makePng({4096, 1, PNG_COLOR_TYPE_GRAY, 8, false}), 4097, 1)},
      {"pngClaimingZeroWide", withClaimedSize(png, 0, 8)},
      {"pngWithDamagedData", withByteFlipped(png, idatData + 4)},
      {"pngWithDamagedHeaderCrc", withByteFlipped(png, kIhdrData + 13)},
      {"pngUnknownCriticalChunk", withChunkAfterHeader(png, "ABCD", Bytes{1, 2, 3})},
      {"jpegCutInHeader", truncated(jpeg, 40)},
      {"jpegCutInData", truncated(jpeg, jpeg.size() / 2)},
      {"jpegWithoutEnd", truncated(jpeg, jpeg.size() - 2)},
      {"progressiveJpegCut", truncated(progressive, progressive.size() * 2 / 3)},
      {"jpegMagicOnly", Bytes{0xff, 0xd8, 0xff}},
      {"cmykJpeg", makeJpeg({16, 16, JCS_CMYK, false})},
      {"htmlServedAsPicture", html},
      {"overSizeBytes", padded(png, kMaxPictureBytes + 1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(decodeTexture(c.bytes).has_value());
  }
}

TEST(Picture, JpegClaimingTooLargeASizeIsNoPicture) {
  // Must not be progressive, because such a file starts its frame with FF C2 and the search below
  // would find nothing to change.
  Bytes jpeg = makeJpeg({16, 8, JCS_RGB, false});
  // The frame header (SOF0, FF C0) holds the height then the width, two bytes each.
  for (std::size_t i = 0; i + 8 < jpeg.size(); ++i) {
    // The marker takes two bytes, the segment length two and the sample precision one, so the
    // height starts 5 bytes after i and the width 7. The loop bound keeps i + 8 inside the data.
    if (jpeg[i] == 0xff && jpeg[i + 1] == 0xc0) {
      jpeg[i + 5] = 0xff;  // height 65535 and more
      jpeg[i + 6] = 0xff;
      jpeg[i + 7] = 0xff;  // width 65535
      jpeg[i + 8] = 0xff;
      break;
    }
  }
  EXPECT_FALSE(decodeTexture(jpeg));
}

TEST(Picture, DamagedBytesAnywhereNeverCrashTheDecoder) {
  // Seeded byte damage over whole files; under the sanitizers any bad read would show.
  const Bytes sources[] = {makePng({16, 16, PNG_COLOR_TYPE_RGBA, 8, true}), makePng({9, 7, PNG_COLOR_TYPE_PALETTE, 8, false}),
                           makeJpeg({32, 24, JCS_RGB, false}), makeJpeg({32, 24, JCS_RGB, true})};
  // A fixed seed repeats the same damage on every run, so a failure can be reproduced.
  std::uint32_t seed = 2024;
  // Unsigned arithmetic wraps at 32 bits, which gives the generator its modulus.
  auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
  for (const Bytes& source : sources) {
    for (int round = 0; round < 300; ++round) {
      Bytes damaged = source;
      const int hits = 1 + int(next() % 4);
      // Positions start at 3 so that the JPEG magic FF D8 FF survives and the damage gets past the
      // format check. The new value comes from the top eight bits, which vary better than the low
      // ones in this kind of generator.
      for (int i = 0; i < hits; ++i) damaged[3 + next() % (damaged.size() - 3)] = std::uint8_t(next() >> 24);
      // Damage does not have to be noticed. If a picture still comes out, its size must be within
      // the limits and match its pixel count.
      if (const auto texture = decodeTexture(damaged)) {
        EXPECT_GT(texture->width(), 0);
        EXPECT_LE(texture->width(), kMaxPictureSide);
        EXPECT_EQ(texture->pixels().size(), std::size_t(texture->width()) * std::size_t(texture->height()));
      }
    }
  }
}

// ---- into textures and out to files --------------------------------------------------------

TEST(Picture, FailedLoadLeavesTheTextureAsItWas) {
  Texture texture(128, 128);
  texture.setWrapMode(TextureWrap::Clamp);
  texture.fill({1, 2, 3, 4});
  const auto version = texture.version();
  // 60 bytes keep the signature and the whole header, so the size 5 by 3 can be read before the
  // data runs out; the texture must not have taken it over.
  EXPECT_FALSE(texture.loadImage(truncated(makePng({}), 60)));
  EXPECT_EQ(texture.width(), 128);
  EXPECT_EQ(texture.height(), 128);
  EXPECT_EQ(texture.getPixel(5, 5), (Color32{1, 2, 3, 4}));
  EXPECT_EQ(texture.version(), version);

  ASSERT_TRUE(texture.loadImage(makePng({})));
  EXPECT_EQ(texture.width(), 5);
  EXPECT_EQ(texture.height(), 3);
  // A successful load replaces size and pixels but keeps the wrap mode, and it raises the version
  // so that a change can be noticed.
  EXPECT_EQ(texture.wrapMode(), TextureWrap::Clamp);
  EXPECT_GT(texture.version(), version);
}

TEST(Picture, PngRoundTripKeepsEveryPixelAndItsAlpha) {
  Texture original(7, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 7; ++x) original.setPixel(x, y, sample(x, y));
  const Bytes png = encodePng(original);
  ASSERT_FALSE(png.empty());
  const auto decoded = decodeTexture(png);
  ASSERT_TRUE(decoded);
  // Encoding and decoding each turn the rows over, so the two pixel arrays can be compared
  // directly.
  EXPECT_EQ(decoded->pixels(), original.pixels());
}

TEST(Picture, RgbaBufferRowsFollowTheirStatedOrder) {
  // Two rows: red on top of blue as a viewer sees the file.
  const Bytes topFirst = {255, 0, 0, 255, 0, 0, 255, 255};
  // The same picture with its rows swapped in memory; with the flag set to match, both buffers
  // must decode with red in texture row 1.
  const Bytes bottomFirst = {0, 0, 255, 255, 255, 0, 0, 255};
  for (const auto& [rows, topRowFirst] : {std::pair{topFirst, true}, std::pair{bottomFirst, false}}) {
    const auto decoded = decodeTexture(encodePng(1, 2, rows, topRowFirst));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->getPixel(0, 1), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(decoded->getPixel(0, 0), (Color32{0, 0, 255, 255}));
  }
  // A 2 by 2 picture needs 16 bytes and this buffer has 8, so the result is empty.
  EXPECT_TRUE(encodePng(2, 2, topFirst, true).empty()) << "buffer of the wrong size";
  EXPECT_TRUE(encodePng(Texture()).empty());
}

TEST(Picture, SavePngWritesADecodableFileAndNothingElse) {
  engine::testing::TempDir folder;
  Texture texture(3, 3);
  texture.fill({9, 8, 7, 255});
  const auto file = folder / "capture.png";
  ASSERT_TRUE(savePng(file, texture));
  const auto bytes = Files::readBytes(file);
  ASSERT_TRUE(bytes);
  const auto decoded = decodeTexture(*bytes);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->pixels(), texture.pixels());
  // The listing shows that no temporary or extra file stays beside the picture.
  EXPECT_EQ(Files::list(folder.path()), std::vector<std::string>{"capture.png"});
  // A missing folder makes the save report failure.
  EXPECT_FALSE(savePng(folder / "missing-folder" / "capture.png", texture));
}

}  // namespace
}  // namespace engine
