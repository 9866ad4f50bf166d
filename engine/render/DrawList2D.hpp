#pragma once
// What the immediate-mode GUI and the retained UI hand to the renderer each frame: textured or
// plain quads in screen pixels (origin top-left, y down), in the order they must be painted
// (back to front). The headless backend keeps the list so tests can read what was drawn.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/core/Math.hpp"
#include "engine/render/Texture.hpp"

namespace engine {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
  bool operator==(const Rect&) const = default;
  // The overlap of two rectangles (empty, at the nearer corner, when they do not meet).
  Rect intersect(const Rect& o) const {
    const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    const float x1 = std::min(x + width, o.x + o.width), y1 = std::min(y + height, o.y + o.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
};

struct DrawQuad {
  const Texture* texture = nullptr;  // null: a plain colour
  // The texture's id, noted when the quad is drawn (or by DrawList2D::add when the drawer left
  // it 0; 0 stays when no texture lives at `texture` any more): a texture destroyed before the
  // list is painted (with its object at the end of the frame, or by the very GUI call that
  // drew it) is left out instead of being read.
  std::uint64_t textureId = 0;
  Rect rect;                         // before `transform`
  Rect uv{0, 0, 1, 1};               // texture coordinates, v down
  Color color;
  glm::mat3 transform{1.0f};         // the GUI matrix (scale, rotation about a pivot)
  float depth = 0;                   // GUI depth, for reading back; order is the list order
  // A free shape instead of `rect`/`uv` (radial fills cut pictures along slanted lines): the
  // four corners in screen pixels before `transform`, in order, each with its texture
  // coordinate. Paint it as the triangles (0, 1, 2) and (0, 2, 3); a triangle repeats a corner.
  bool freeform = false;
  Vec2 corners[4];
  Vec2 cornerUv[4];
};

class DrawList2D final : public Service {
 public:
  explicit DrawList2D(App&) {}
  void clear() { quads_.clear(); }
  void add(const DrawQuad& q) {
    quads_.push_back(q);
    if (!q.textureId) quads_.back().textureId = Texture::liveId(q.texture);
  }
  const std::vector<DrawQuad>& quads() const { return quads_; }
  // True when the quad's texture has been destroyed since it was drawn.
  static bool textureGone(const DrawQuad& q) {
    return q.texture && (q.textureId == 0 || Texture::liveId(q.texture) != q.textureId);
  }

  // Cleared at the start of every frame, so it holds what the last frame drew.
  void onInput() override { quads_.clear(); }

 private:
  std::vector<DrawQuad> quads_;
};

}  // namespace engine
