/*
 * Turns a sprite's pixel rectangle into the texture coordinates and the size needed for drawing,
 * falling back to the whole texture when the rectangle is empty.
 */
#include "engine/ui/Sprite.hpp"

#include "engine/render/Texture.hpp"

namespace engine {

Sprite::operator bool() const { return texture && !texture->empty(); }

Rect Sprite::uv() const {
  if (!texture || texture->empty() || rect.width <= 0 || rect.height <= 0) return {0, 0, 1, 1};
  const float w = float(texture->width()), h = float(texture->height());
  // A 64x32 cell at (64, 0) in a 256x128 texture gives {0.25, 0, 0.25, 0.25}.
  return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

Vec2 Sprite::size() const {
  if (rect.width > 0 && rect.height > 0) return {rect.width, rect.height};
  return texture ? Vec2(float(texture->width()), float(texture->height())) : Vec2(0, 0);
}

Sprite Sprite::of(const Texture* texture, const std::string& name) {
  Sprite s;
  s.texture = texture;
  s.name = name;
  return s;
}

}  // namespace engine
