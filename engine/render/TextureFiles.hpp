#pragma once
// Textures from picture bytes and out to PNG or JPEG: the texture side of
// engine/platform/Picture.hpp, with the same limits and failure rules (any decoder error or
// warning gives no texture; a texture is only made from a picture decoded completely).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "engine/platform/Picture.hpp"
#include "engine/render/Texture.hpp"

namespace engine {

// The picture in the bytes as a texture of its own size (no mip maps), or nothing.
std::optional<Texture> decodeTexture(std::span<const std::uint8_t> bytes);

// PNG bytes of a texture (its top row first in the file, as a viewer shows it); empty on
// failure or for an empty texture.
std::vector<std::uint8_t> encodePng(const Texture& texture);
// JPEG bytes of a texture (alpha dropped), quality 1..100; empty on failure.
std::vector<std::uint8_t> encodeJpeg(const Texture& texture, int quality = 90);

// Writes the texture as a PNG file, atomically (temporary file, then rename). Returns false
// on any failure, leaving no partial file.
bool savePng(const std::filesystem::path& file, const Texture& texture);

}  // namespace engine
