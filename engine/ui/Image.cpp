#include "engine/ui/Image.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.hpp"

namespace engine {

namespace {

DrawQuad plain(const Rect& r, const Rect& uv, const Texture* t, const Color& c) {
  DrawQuad q;
  q.texture = t;
  q.rect = r;
  q.uv = uv;
  q.color = c;
  return q;
}

// The point where a ray from p (inside or on the unit square) leaves the square. Math
// orientation: y up.
Vec2 exitPoint(Vec2 p, float degrees) {
  const float a = glm::radians(degrees);
  const Vec2 d(std::cos(a), std::sin(a));
  float best = 1e9f;
  auto consider = [&](float t) {
    if (t <= 1e-6f || t >= best) return;
    const Vec2 q = p + d * t;
    if (q.x >= -1e-4f && q.x <= 1 + 1e-4f && q.y >= -1e-4f && q.y <= 1 + 1e-4f) best = t;
  };
  if (std::fabs(d.x) > 1e-7f) {
    consider((0 - p.x) / d.x);
    consider((1 - p.x) / d.x);
  }
  if (std::fabs(d.y) > 1e-7f) {
    consider((0 - p.y) / d.y);
    consider((1 - p.y) / d.y);
  }
  if (best > 1e8f) return p;
  return glm::clamp(p + d * best, Vec2(0), Vec2(1));
}

}  // namespace

const Texture* Image::shownTexture() const { return sprite ? sprite.texture : texture; }

void Image::fill(const Rect& r, const Rect& uv, FillMethod method, int origin, float amount, bool clockwise,
                 const Texture* t, const Color& c, std::vector<DrawQuad>& out) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount <= 0.0f) return;
  if (amount >= 1.0f) {
    out.push_back(plain(r, uv, t, c));
    return;
  }
  if (method == FillMethod::Horizontal) {
    if (origin == 1)  // from the right
      out.push_back(plain({r.x + r.width * (1 - amount), r.y, r.width * amount, r.height},
                          {uv.x + uv.width * (1 - amount), uv.y, uv.width * amount, uv.height}, t, c));
    else
      out.push_back(plain({r.x, r.y, r.width * amount, r.height}, {uv.x, uv.y, uv.width * amount, uv.height}, t, c));
    return;
  }
  if (method == FillMethod::Vertical) {
    if (origin == 1)  // from the top
      out.push_back(plain({r.x, r.y, r.width, r.height * amount}, {uv.x, uv.y, uv.width, uv.height * amount}, t, c));
    else
      out.push_back(plain({r.x, r.y + r.height * (1 - amount), r.width, r.height * amount},
                          {uv.x, uv.y + uv.height * (1 - amount), uv.width, uv.height * amount}, t, c));
    return;
  }

  // Radial: the turning centre, the turn's size and the side it starts from, in a unit square
  // with y up; clockwise on the screen is a falling angle.
  Vec2 centre(0.5f, 0.5f);
  float sweep = 360, start = 0;
  const int o = ((origin % 4) + 4) % 4;
  if (method == FillMethod::Radial360) {
    static const float starts[4] = {-90, 0, 90, 180};  // bottom, right, top, left
    start = starts[o];
  } else if (method == FillMethod::Radial180) {
    sweep = 180;
    static const Vec2 centres[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};  // bottom, left, top, right
    static const float cw[4] = {180, 90, 0, -90};
    static const float ccw[4] = {0, -90, 180, 90};
    centre = centres[o];
    start = clockwise ? cw[o] : ccw[o];
  } else {
    sweep = 90;
    static const Vec2 centres[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};  // bottom-left, top-left, top-right, bottom-right
    static const float cw[4] = {90, 0, -90, 180};
    static const float ccw[4] = {0, -90, 180, 90};
    centre = centres[o];
    start = clockwise ? cw[o] : ccw[o];
  }
  const float dir = clockwise ? -1.0f : 1.0f;
  const float turned = amount * sweep;

  // Outline: the centre, where the start ray leaves the square, every corner passed, where the
  // end ray leaves it.
  // At most six rim points: the two rays and four corners (fixed arrays: no allocation).
  Vec2 rim[6];
  size_t rimCount = 0;
  rim[rimCount++] = exitPoint(centre, start);
  struct Corner {
    float along;
    Vec2 p;
  };
  Corner corners[4];
  size_t cornerCount = 0;
  for (Vec2 k : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    if (glm::distance(k, centre) < 1e-6f) continue;
    const float a = glm::degrees(std::atan2(k.y - centre.y, k.x - centre.x));
    float along = std::fmod((a - start) * dir, 360.0f);
    if (along < 0) along += 360.0f;
    if (along > 1e-4f && along < turned - 1e-4f) corners[cornerCount++] = {along, k};
  }
  for (size_t k = 1; k < cornerCount; ++k)  // by how far along the turn
    for (size_t j = k; j > 0 && corners[j].along < corners[j - 1].along; --j) std::swap(corners[j], corners[j - 1]);
  for (size_t k = 0; k < cornerCount; ++k) rim[rimCount++] = corners[k].p;
  rim[rimCount++] = exitPoint(centre, start + dir * turned);

  auto screen = [&](Vec2 p) { return Vec2(r.x + p.x * r.width, r.y + (1 - p.y) * r.height); };
  auto tex = [&](Vec2 p) { return Vec2(uv.x + p.x * uv.width, uv.y + (1 - p.y) * uv.height); };
  // A fan about the centre, two triangles to a quad.
  for (size_t i = 0; i + 1 < rimCount; i += 2) {
    const Vec2 pts[4] = {centre, rim[i], rim[i + 1], rim[std::min(i + 2, rimCount - 1)]};
    DrawQuad q = plain(r, uv, t, c);
    q.freeform = true;
    for (int k = 0; k < 4; ++k) {
      q.corners[k] = screen(pts[k]);
      q.cornerUv[k] = tex(pts[k]);
    }
    out.push_back(q);
  }
}

void Image::populate(const UiPaint& paint, std::vector<DrawQuad>& out) {
  const Texture* t = shownTexture();
  if (t && t->empty()) t = nullptr;
  const Rect uv = sprite ? sprite.uv() : Rect{0, 0, 1, 1};
  Rect r = paint.rect;
  if (preserveAspect && t) {
    const Vec2 size = sprite ? sprite.size() : Vec2(float(t->width()), float(t->height()));
    if (size.x > 0 && size.y > 0 && r.width > 0 && r.height > 0) {
      const float a = size.x / size.y;
      if (a > r.width / r.height) {
        const float h = r.width / a;
        r = {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
      } else {
        const float w = r.height * a;
        r = {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
      }
    }
  }
  const Color c = paintColor(paint.alpha);
  if (type == ImageType::Filled)
    fill(r, uv, fillMethod, fillOrigin, fillAmount, fillClockwise, t, c, out);
  else
    out.push_back(plain(r, uv, t, c));
}

}  // namespace engine
