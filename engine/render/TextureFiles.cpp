/*
 * Passes pictures between the codec functions of Picture.hpp and Texture. The encoders read the
 * texture's own memory through a view, so it must not be resized or destroyed during the call.
 */
#include "engine/render/TextureFiles.hpp"


namespace engine {

namespace {
// Texture rows run bottom row first.
std::span<const std::uint8_t> rgbaOf(const Texture& texture) { return {texture.bytes(), texture.byteCount()}; }
}  // namespace

std::optional<Texture> decodeTexture(std::span<const std::uint8_t> bytes) {
  auto picture = decodePicture(bytes);
  if (!picture) return std::nullopt;
  // Moves the decoded pixels into the texture, avoiding a second copy of the picture.
  return Texture(picture->width, picture->height, std::move(picture->pixels));
}

std::vector<std::uint8_t> encodePng(const Texture& texture) {
  if (texture.empty()) return {};
  return encodePng(texture.width(), texture.height(), rgbaOf(texture), false);
}

std::vector<std::uint8_t> encodeJpeg(const Texture& texture, int quality) {
  if (texture.empty()) return {};
  return encodeJpeg(texture.width(), texture.height(), rgbaOf(texture), false, quality);
}

bool savePng(const std::filesystem::path& file, const Texture& texture) {
  // Stops before the file path is used at all.
  if (texture.empty()) return false;
  return savePng(file, texture.width(), texture.height(), rgbaOf(texture), false);
}

}  // namespace engine
