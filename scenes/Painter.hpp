#pragma once
// A tiny painter for the pictures the scenes paint in code: top-left origin, soft edges,
// straight alpha; texture() hands the picture over bottom row first, as the renderer wants it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Texture.hpp"

namespace scenes {

struct Rgba {
  float r, g, b, a;
};

class Painter {
 public:
  // Starts fully transparent in `ground`'s colour: pictures drawn white on white ground keep
  // clean edges when they are filtered.
  Painter(int w, int h, Rgba ground = {0, 0, 0, 0}) : w_(w), h_(h), px_(size_t(w * h), ground) {}

  // Paints `colour` over the pixel with coverage `cover` (0..1).
  void blend(int x, int y, Rgba colour, float cover) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_ || cover <= 0) return;
    Rgba& d = px_[size_t(y * w_ + x)];
    const float a = std::clamp(colour.a * cover, 0.0f, 1.0f);
    const float out = a + d.a * (1 - a);
    if (out <= 0) return;
    d.r = (colour.r * a + d.r * d.a * (1 - a)) / out;
    d.g = (colour.g * a + d.g * d.a * (1 - a)) / out;
    d.b = (colour.b * a + d.b * d.a * (1 - a)) / out;
    d.a = out;
  }
  // A disc of radius r around (cx, cy), with a one-pixel soft edge.
  void disc(float cx, float cy, float r, Rgba colour) {
    for (int y = int(cy - r - 1); y <= int(cy + r + 1); ++y)
      for (int x = int(cx - r - 1); x <= int(cx + r + 1); ++x) {
        const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
        blend(x, y, colour, std::clamp(r - d + 0.5f, 0.0f, 1.0f));
      }
  }
  // A thick line from (x0, y0) to (x1, y1) with round ends.
  void line(float x0, float y0, float x1, float y1, float thickness, Rgba colour) {
    const float half = thickness / 2;
    const int minX = int(std::min(x0, x1) - half - 1), maxX = int(std::max(x0, x1) + half + 1);
    const int minY = int(std::min(y0, y1) - half - 1), maxY = int(std::max(y0, y1) + half + 1);
    const float dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
    for (int y = minY; y <= maxY; ++y)
      for (int x = minX; x <= maxX; ++x) {
        const float px = x + 0.5f, py = y + 0.5f;
        const float t = len2 > 0 ? std::clamp(((px - x0) * dx + (py - y0) * dy) / len2, 0.0f, 1.0f) : 0.0f;
        const float d = std::hypot(px - (x0 + t * dx), py - (y0 + t * dy));
        blend(x, y, colour, std::clamp(half - d + 0.5f, 0.0f, 1.0f));
      }
  }
  // A rounded rectangle from (x0, y0) to (x1, y1) with a soft one-pixel edge.
  void roundRect(float x0, float y0, float x1, float y1, float radius, Rgba colour) {
    for (int y = int(y0) - 1; y <= int(y1) + 1; ++y)
      for (int x = int(x0) - 1; x <= int(x1) + 1; ++x) {
        const float px = x + 0.5f, py = y + 0.5f;
        const float qx = std::max({x0 + radius - px, px - (x1 - radius), 0.0f});
        const float qy = std::max({y0 + radius - py, py - (y1 - radius), 0.0f});
        blend(x, y, colour, std::clamp(radius - std::hypot(qx, qy) + 0.5f, 0.0f, 1.0f));
      }
  }
  // A filled triangle (hard edges).
  void triangle(float ax, float ay, float bx, float by, float cx, float cy, Rgba colour) {
    auto side = [](float px, float py, float qx, float qy, float rx, float ry) {
      return (qx - px) * (ry - py) - (qy - py) * (rx - px);
    };
    for (int y = int(std::min({ay, by, cy})); y <= int(std::max({ay, by, cy})); ++y)
      for (int x = int(std::min({ax, bx, cx})); x <= int(std::max({ax, bx, cx})); ++x) {
        const float px = x + 0.5f, py = y + 0.5f;
        const float s1 = side(ax, ay, bx, by, px, py), s2 = side(bx, by, cx, cy, px, py), s3 = side(cx, cy, ax, ay, px, py);
        if ((s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0)) blend(x, y, colour, 1);
      }
  }
  void fillRows(Rgba top, Rgba bottom) {
    for (int y = 0; y < h_; ++y) {
      const float t = h_ > 1 ? float(y) / float(h_ - 1) : 0.0f;
      const Rgba c{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t,
                   top.a + (bottom.a - top.a) * t};
      for (int x = 0; x < w_; ++x) px_[size_t(y * w_ + x)] = c;
    }
  }

  // The texture, bottom row first as the renderer wants it.
  std::shared_ptr<engine::Texture> texture(const char* name) const {
    std::vector<engine::Color32> pixels(px_.size());
    auto byte = [](float v) { return std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) {
        const Rgba& c = px_[size_t(y * w_ + x)];
        pixels[size_t((h_ - 1 - y) * w_ + x)] = {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
      }
    auto t = std::make_shared<engine::Texture>(w_, h_, std::move(pixels));
    t->setWrapMode(engine::TextureWrap::Clamp);
    t->name = name;
    return t;
  }

 private:
  int w_, h_;
  std::vector<Rgba> px_;
};

}  // namespace scenes
