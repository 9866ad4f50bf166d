#pragma once
// Pictures from outside (downloads, the media cache, shipped files) into plain pixel buffers,
// and pixel buffers out to PNG or JPEG bytes and files (screen captures). The renderer turns
// buffers into textures (engine/render/TextureFiles.hpp).
//
// Decoding treats its input as untrusted: at most kMaxPictureBytes of input, kMaxPictureSide
// pixels a side and kMaxPicturePixels pixels in all; the format is chosen by the magic bytes
// (PNG or JPEG), and any decoder error or warning gives no picture. A texture is only ever
// made from a picture decoded completely.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine {

inline constexpr std::size_t kMaxPictureBytes = 8u * 1024u * 1024u;
inline constexpr int kMaxPictureSide = 4096;
inline constexpr std::int64_t kMaxPicturePixels = 16ll * 1024 * 1024;

enum class PictureFormat { Unknown, Png, Jpeg };

// The format named by the first bytes; Unknown for anything else (HTML, empty input...).
PictureFormat pictureFormat(std::span<const std::uint8_t> bytes);

// A decoded picture: width x height pixels, bottom row first (the order textures keep).
struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<Color32> pixels;
};

// The picture in the bytes, or nothing.
std::optional<PixelImage> decodePicture(std::span<const std::uint8_t> bytes);

// Largest side an encoder takes.
inline constexpr int kMaxEncodeSide = 16384;

// PNG bytes of a packed RGBA buffer of width x height pixels; topRowFirst tells how the rows
// of the buffer run (screen reads from GL come bottom row first). Empty on failure.
std::vector<std::uint8_t> encodePng(int width, int height, std::span<const std::uint8_t> rgba, bool topRowFirst);
// JPEG bytes of a packed RGBA buffer (alpha dropped), quality 1..100; empty on failure.
std::vector<std::uint8_t> encodeJpeg(int width, int height, std::span<const std::uint8_t> rgba, bool topRowFirst,
                                     int quality = 90);

// Writes the buffer as a PNG file, atomically (temporary file, then rename), readable as the
// umask allows (usually 0644) like any file the user saves. Returns false on any failure,
// leaving no partial file.
bool savePng(const std::filesystem::path& file, int width, int height, std::span<const std::uint8_t> rgba,
             bool topRowFirst);

}  // namespace engine
