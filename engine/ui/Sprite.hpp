#pragma once
// A picture for the retained UI: a texture, or a part of one (an atlas cell), given in texture
// pixels with the origin at the top-left of the picture.
#include <string>

#include "engine/render/DrawList2D.hpp"

namespace engine {

class Texture;

struct Sprite {
  const Texture* texture = nullptr;
  Rect rect;  // pixels, top-left origin; empty: the whole texture
  std::string name;

  explicit operator bool() const;
  // The part as texture coordinates (normalised, v down).
  Rect uv() const;
  // Its size in pixels.
  Vec2 size() const;
  static Sprite of(const Texture* texture, const std::string& name = {});
};

}  // namespace engine
