#pragma once
// The texture that holds the rendered glyphs of a font: white pixels whose alpha is the glyph's
// coverage, packed in shelves from the top-left corner. The renderer uploads it like any other
// texture (its version() changes whenever glyphs are added).
//
// Places are in atlas pixels with the origin at the top-left (the Texture itself stores its
// bottom row first; this class does the turning). Texture coordinates handed out follow the
// 2D draw list's rule: normalised, v growing downwards from the top edge.
//
// When a glyph does not fit, the atlas doubles its side (up to `maxSide`), keeping every place;
// when it cannot grow any more it starts empty again. Both change generation(): texture
// coordinates computed before then are stale and the font lays its text out again.
#include <cstdint>
#include <optional>

#include "engine/render/DrawList2D.hpp"
#include "engine/render/Texture.hpp"

namespace engine {

struct AtlasPlace {
  int x = 0, y = 0, width = 0, height = 0;
};

class FontAtlas {
 public:
  explicit FontAtlas(int side = 512, int maxSide = 4096);

  // Copies a width x height coverage bitmap (rows top first, `pitch` bytes apart). Nothing
  // when it is larger than the biggest atlas, or when the atlas was full and has been emptied:
  // then `takeCleared()` reports it and the caller must forget its places.
  std::optional<AtlasPlace> add(int width, int height, const std::uint8_t* coverage, int pitch);
  // Empties the atlas (keeps its size).
  void clear();
  // True once after add() had to empty a full atlas.
  bool takeCleared();

  const Texture& texture() const { return texture_; }
  int side() const { return texture_.width(); }
  Rect uv(const AtlasPlace& p) const;
  std::uint64_t generation() const { return generation_; }

 private:
  bool grow();
  bool place(int w, int h, AtlasPlace& out);
  void write(const AtlasPlace& p, const std::uint8_t* coverage, int pitch);

  Texture texture_;
  int maxSide_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  std::uint64_t generation_ = 1;
  bool cleared_ = false;
};

}  // namespace engine
