#pragma once
// Pictures from outside (downloads, the media cache, shipped files) into textures, and
// textures out to PNG files (screen captures).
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

#include "engine/render/Texture.hpp"

namespace engine {

inline constexpr std::size_t kMaxPictureBytes = 8u * 1024u * 1024u;
inline constexpr int kMaxPictureSide = 4096;
inline constexpr std::int64_t kMaxPicturePixels = 16ll * 1024 * 1024;

enum class PictureFormat { Unknown, Png, Jpeg };

// The format named by the first bytes; Unknown for anything else (HTML, empty input...).
PictureFormat pictureFormat(std::span<const std::uint8_t> bytes);

// The picture in the bytes as a texture of its own size (no mip maps), or nothing.
std::optional<Texture> decodePicture(std::span<const std::uint8_t> bytes);

// PNG bytes of a texture (its top row first in the file, as a viewer shows it); empty on
// failure or for an empty texture.
std::vector<std::uint8_t> encodePng(const Texture& texture);
// PNG bytes of a packed RGBA buffer of width x height pixels; topRowFirst tells how the rows
// of the buffer run (screen reads from GL come bottom row first). Empty on failure.
std::vector<std::uint8_t> encodePng(int width, int height, std::span<const std::uint8_t> rgba, bool topRowFirst);
// JPEG bytes of a texture (alpha dropped), quality 1..100; empty on failure.
std::vector<std::uint8_t> encodeJpeg(const Texture& texture, int quality = 90);

// Writes the texture as a PNG file, atomically (temporary file, then rename), readable as the
// umask allows (usually 0644) like any file the user saves. Returns false on any failure,
// leaving no partial file.
bool savePng(const std::filesystem::path& file, const Texture& texture);

}  // namespace engine
