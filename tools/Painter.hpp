/*
 * Draws pictures in memory as float colours and turns them into bytes only when a file is written.
 * The outlined shapes all go through Canvas::shape, which measures how much of each pixel is
 * covered and hands that share to blend; the gradient writes its rows directly. The text and cat
 * functions are built from those public shapes and keep no state. Nothing is layered, so call
 * order is stacking order: background first, details last, then writeJpeg or writePng. Coordinates
 * are in pixels from the top left, with y growing downwards.
 */
#pragma once
// The painter our picture generators share (the launch pictures, the quit dialog): an RGB
// canvas with soft-edged shapes and gradients, a blocky 5 x 7 font, the game's colours and
// the cat's face. Written as JPEG, or as PNG with a coverage mask for the transparent parts.
// Header only; the generators are built on their own with g++ (see the tools/*.sh scripts).
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace painter {


// Channels run from 0 to 1. Drawing does not clamp them; the writers do, just before rounding to
// bytes.
struct Rgb {
  float r, g, b;
};

class Canvas {
 public:
  // Starts out white, one Rgb per pixel, stored row by row so that (x, y) is at y * w_ + x.
  Canvas(int w, int h) : w_(w), h_(h), px_(size_t(w * h), Rgb{1, 1, 1}) {}
  int width() const { return w_; }
  int height() const { return h_; }

  // Fills every pixel of the box whose 4 x 4 samples lie inside the shape, blended by the share
  // of samples inside (soft edges).
  void shape(float x0, float y0, float x1, float y1, const std::function<bool(float, float)>& inside, Rgb c,
             float alpha = 1) {
    // The box is widened by a pixel on each side to catch partly covered edges, then cut to the
    // canvas. This cut is what lets shapes hang over the border, since blend does not check its
    // coordinates.
    for (int y = std::max(0, int(y0) - 1); y <= std::min(h_ - 1, int(y1) + 1); ++y)
      for (int x = std::max(0, int(x0) - 1); x <= std::min(w_ - 1, int(x1) + 1); ++x) {
        int hits = 0;
        for (int sy = 0; sy < 4; ++sy)
          for (int sx = 0; sx < 4; ++sx)
            if (inside(x + (sx + 0.5f) / 4, y + (sy + 0.5f) / 4)) ++hits;
        // With 4 of 16 samples inside and alpha 0.5 the pixel moves 0.125 of the way to the
        // colour.
        if (hits) blend(x, y, c, alpha * float(hits) / 16);
      }
  }
  void rect(float x, float y, float w, float h, Rgb c, float alpha = 1) {
    // Left and top edges belong to the box, right and bottom do not, so boxes that touch never
    // share a sample. With x = 2 and w = 3, pixels 2, 3 and 4 are filled completely.
    shape(x, y, x + w, y + h, [&](float px, float py) { return px >= x && px < x + w && py >= y && py < y + h; }, c,
          alpha);
  }
  void roundRect(float x, float y, float w, float h, float r, Rgb c, float alpha = 1) {
    shape(x, y, x + w, y + h, [&](float px, float py) {
      // Finds the nearest point of the inner box, the rectangle shrunk by r, and accepts samples
      // within r of it, which rounds only the corners. For a 20 x 10 box at the origin with r = 3,
      // (0.5, 0.5) is about 3.54 from (3, 3) and falls outside, while (10, 0.5) is 2.5 away and
      // stays in. r must not exceed half of w or h, because std::clamp needs ordered bounds.
      const float cx = std::clamp(px, x + r, x + w - r), cy = std::clamp(py, y + r, y + h - r);
      return px >= x && px < x + w && py >= y && py < y + h && std::hypot(px - cx, py - cy) <= r;
    }, c, alpha);
  }
  void ellipse(float cx, float cy, float rx, float ry, Rgb c, float alpha = 1) {
    shape(cx - rx, cy - ry, cx + rx, cy + ry, [&](float px, float py) {
      const float dx = (px - cx) / rx, dy = (py - cy) / ry;
      return dx * dx + dy * dy <= 1;
    }, c, alpha);
  }
  void disc(float cx, float cy, float r, Rgb c, float alpha = 1) { ellipse(cx, cy, r, r, c, alpha); }
  void triangle(float ax, float ay, float bx, float by, float qx, float qy, Rgb c, float alpha = 1) {
    // The sign tells on which side of the edge from (x0, y0) to (x1, y1) the point lies; zero
    // means on its line.
    auto side = [](float x0, float y0, float x1, float y1, float px, float py) {
      return (x1 - x0) * (py - y0) - (y1 - y0) * (px - x0);
    };
    shape(std::min({ax, bx, qx}), std::min({ay, by, qy}), std::max({ax, bx, qx}), std::max({ay, by, qy}),
          [&](float px, float py) {
            const float d1 = side(ax, ay, bx, by, px, py), d2 = side(bx, by, qx, qy, px, py),
                        d3 = side(qx, qy, ax, ay, px, py);
            // Accepting either sign makes the corner order irrelevant. catFace relies on this: its
            // mirrored ears list their corners in the opposite turning direction.
            return (d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0);
          }, c, alpha);
  }
  void line(float x0, float y0, float x1, float y1, float thickness, Rgb c, float alpha = 1) {
    const float half = thickness / 2, dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
    shape(std::min(x0, x1) - half, std::min(y0, y1) - half, std::max(x0, x1) + half, std::max(y0, y1) + half,
          [&](float px, float py) {
            // t is the nearest point along the segment, 0 at the start and 1 at the end; clamping
            // it gives round caps. For a line from (0, 0) to (10, 0) of thickness 4, the sample
            // (11, 1) has t = 1.1, cut to 1, and lies 1.41 from the end, so it is inside. A line
            // of zero length takes t = 0 and becomes a dot.
            const float t = len2 > 0 ? std::clamp(((px - x0) * dx + (py - y0) * dy) / len2, 0.0f, 1.0f) : 0.0f;
            return std::hypot(px - (x0 + t * dx), py - (y0 + t * dy)) <= half;
          }, c, alpha);
  }
  // Replaces whole rows without blending, so it wipes whatever was drawn there and belongs before
  // the shapes. The row at y1 is left out: from 0 to 100 the last row is 99 with t = 0.99. The
  // divisor is at least 1, so a band of no height cannot divide by zero.
  void verticalGradient(float y0, float y1, Rgb top, Rgb bottom) {
    for (int y = std::max(0, int(y0)); y < std::min(h_, int(y1)); ++y) {
      const float t = (y - y0) / std::max(1.0f, y1 - y0);
      const Rgb c{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t};
      for (int x = 0; x < w_; ++x) px_[size_t(y * w_ + x)] = c;
    }
  }

  bool writeJpeg(const std::string& file, int quality) const {
    FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return false;
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    // The error handler has to be in place before jpeg_create_compress, which may already report
    // through it.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, out);
    info.image_width = JDIMENSION(w_);
    info.image_height = JDIMENSION(h_);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set first; the quality comes
    // after, or the defaults would overwrite it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(size_t(w_) * 3);
    // jpeg_write_scanlines advances next_scanline, which is the loop's only counter.
    while (info.next_scanline < info.image_height) {
      const int y = int(info.next_scanline);
      for (int x = 0; x < w_; ++x) {
        const Rgb& c = px_[size_t(y * w_ + x)];
        row[size_t(x) * 3 + 0] = (unsigned char)std::lround(std::clamp(c.r, 0.0f, 1.0f) * 255);
        row[size_t(x) * 3 + 1] = (unsigned char)std::lround(std::clamp(c.g, 0.0f, 1.0f) * 255);
        row[size_t(x) * 3 + 2] = (unsigned char)std::lround(std::clamp(c.b, 0.0f, 1.0f) * 255);
      }
      JSAMPROW rows[1] = {row.data()};
      jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Output is buffered, so a full disk may show up only on closing; the result therefore depends
    // on fclose.
    return std::fclose(out) == 0;
  }

  // Writes RGBA; `alpha` gives each pixel's opacity (a 4 x 4 sampled shape gives soft edges).
  bool writePng(const std::string& file, const std::function<float(int, int)>& alpha) const {
    FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // The order matters: png_jmpbuf needs a live png struct. libpng reports a fatal error by
    // jumping back here with a non-zero value, which leads to the same cleanup and a false result.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
      png_destroy_write_struct(&png, &info);
      std::fclose(out);
      return false;
    }
    png_init_io(png, out);
    png_set_IHDR(png, info, png_uint_32(w_), png_uint_32(h_), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<unsigned char> row(size_t(w_) * 4);
    auto byte = [](float v) { return (unsigned char)std::lround(std::clamp(v, 0.0f, 1.0f) * 255); };
    for (int y = 0; y < h_; ++y) {
      for (int x = 0; x < w_; ++x) {
        const Rgb& c = px_[size_t(y * w_ + x)];
        // The canvas keeps no opacity of its own, so the callback is asked once per pixel. Where
        // it gives 0 the colour is written as black too, and none of the canvas background remains
        // in the file.
        const float a = alpha(x, y);
        row[size_t(x) * 4 + 0] = a > 0 ? byte(c.r) : 0;
        row[size_t(x) * 4 + 1] = a > 0 ? byte(c.g) : 0;
        row[size_t(x) * 4 + 2] = a > 0 ? byte(c.b) : 0;
        row[size_t(x) * 4 + 3] = byte(a);
      }
      png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(out) == 0;
  }

 private:
  // Linear mix: a = 0 keeps the pixel and a = 1 replaces it. A channel at 1 mixed towards 0.2 with
  // a = 0.25 becomes 0.8. The caller must pass a position inside the canvas.
  void blend(int x, int y, Rgb c, float a) {
    Rgb& d = px_[size_t(y * w_ + x)];
    d = {d.r + (c.r - d.r) * a, d.g + (c.g - d.g) * a, d.b + (c.b - d.b) * a};
  }
  int w_, h_;
  std::vector<Rgb> px_;
};

// ---- a blocky 5 x 7 font for the few letters the posters use ----

const char* glyph(char ch) {
  // Each string is seven rows of five characters, top row first, with '#' for a filled cell. A new
  // one must be exactly 35 long, since text reads all of them. Lower case, digits and the space
  // have no entry and give nullptr.
  switch (ch) {
    case 'A': return " ### #   ##   #######   ##   ##   #";
    case 'B': return "#### #   ##   ##### #   ##   ##### ";
    case 'G': return " ### #   ##    # ####   ##   # ### ";
    case 'M': return "#   ### ### # ##   ##   ##   ##   #";
    case 'Q': return " ### #   ##   ##   ## # ##  #  ## #";
    case 'V': return "#   ##   ##   ##   ##   # # #   #  ";
    case '?': return " ### #   #    #   #   #         #  ";
    case 'C': return " ### #   ##    #    #    #   # ### ";
    case 'D': return "#### #   ##   ##   ##   ##   ##### ";
    case 'E': return "######    #    #### #    #    #####";
    case 'H': return "#   ##   ##   #######   ##   ##   #";
    case 'I': return " ###   #    #    #    #    #   ### ";
    case 'K': return "#   ##  # # #  ##   # #  #  # #   #";
    case 'L': return "#    #    #    #    #    #    #####";
    case 'N': return "#   ###  ## # ##  ###   ##   ##   #";
    case 'O': return " ### #   ##   ##   ##   ##   # ### ";
    case 'P': return "#### #   ##   ##### #    #    #    ";
    case 'R': return "#### #   ##   ##### # #  #  # #   #";
    case 'S': return " #####    #     ###     #    ##### ";
    case 'T': return "#####  #    #    #    #    #    #  ";
    case 'U': return "#   ##   ##   ##   ##   ##   # ### ";
    case 'W': return "#   ##   ##   ##   ## # ### ###   #";
    case 'Y': return "#   ##   # # #   #    #    #    #  ";
    case '!': return "  #    #    #    #    #         #  ";
    case '>': return " #     #     #     #   #   #   #   ";
    default: return nullptr;
  }
}

// Width in pixels of `text` at `scale` (5 columns and 1 space per letter).
float textWidth(const std::string& text, float scale) { return float(text.size()) * 6 * scale - scale; }

void text(Canvas& c, const std::string& s, float x, float y, float scale, Rgb colour) {
  for (size_t i = 0; i < s.size(); ++i) {
    const char* g = glyph(s[i]);
    // A character without a glyph still uses up its place, because x is worked out from i; this is
    // how a space makes a gap. In "A B" at scale 2 the B starts 24 pixels after the A.
    if (!g) continue;
    for (int row = 0; row < 7; ++row)
      for (int col = 0; col < 5; ++col)
        if (g[row * 5 + col] == '#') c.rect(x + (float(i) * 6 + col) * scale, y + row * scale, scale, scale, colour);
  }
}

void centredText(Canvas& c, const std::string& s, float cx, float y, float scale, Rgb colour, Rgb shadow) {
  const float x = cx - textWidth(s, scale) / 2;
  // The shadow, half a cell to the right and down, is drawn first so that the letters cover it.
  // Only the letters are centred on cx.
  text(c, s, x + scale * 0.5f, y + scale * 0.5f, scale, shadow);
  text(c, s, x, y, scale, colour);
}

const Rgb kFur{0.98f, 0.58f, 0.18f}, kFurDark{0.85f, 0.42f, 0.10f}, kCream{1.0f, 0.95f, 0.86f};
const Rgb kInk{0.16f, 0.13f, 0.18f}, kPink{0.98f, 0.55f, 0.65f}, kWhite{1, 1, 1};
const Rgb kGold{1.0f, 0.82f, 0.15f}, kGoldDark{0.86f, 0.62f, 0.05f};
const Rgb kGreen{0.22f, 0.72f, 0.35f}, kGreenDark{0.12f, 0.50f, 0.22f};

// The cat's face centred at (cx, cy), r the head's radius.
void catFace(Canvas& c, float cx, float cy, float r) {
  // ears
  c.triangle(cx - r * 0.95f, cy - r * 0.25f, cx - r * 0.75f, cy - r * 1.25f, cx - r * 0.15f, cy - r * 0.8f, kFurDark);
  // The ears come before the head so that its ellipse hides their lower ends. Everything scales
  // with r, but the drawing is larger than the head: ear tips reach 1.25 r above the centre and
  // whiskers about 1.15 r to each side, so leave room for them.
  c.triangle(cx + r * 0.95f, cy - r * 0.25f, cx + r * 0.75f, cy - r * 1.25f, cx + r * 0.15f, cy - r * 0.8f, kFurDark);
  c.triangle(cx - r * 0.8f, cy - r * 0.45f, cx - r * 0.7f, cy - r * 1.0f, cx - r * 0.35f, cy - r * 0.75f, kPink);
  c.triangle(cx + r * 0.8f, cy - r * 0.45f, cx + r * 0.7f, cy - r * 1.0f, cx + r * 0.35f, cy - r * 0.75f, kPink);
  // head, stripes, muzzle
  c.ellipse(cx, cy, r, r * 0.88f, kFur);
  c.line(cx, cy - r * 0.85f, cx, cy - r * 0.55f, r * 0.12f, kFurDark);
  c.line(cx - r * 0.3f, cy - r * 0.8f, cx - r * 0.22f, cy - r * 0.55f, r * 0.1f, kFurDark);
  c.line(cx + r * 0.3f, cy - r * 0.8f, cx + r * 0.22f, cy - r * 0.55f, r * 0.1f, kFurDark);
  c.ellipse(cx, cy + r * 0.35f, r * 0.55f, r * 0.38f, kCream);
  // eyes with a sparkle
  for (float side : {-1.0f, 1.0f}) {
    c.ellipse(cx + side * r * 0.38f, cy - r * 0.12f, r * 0.16f, r * 0.22f, kInk);
    // The sparkle shifts to the right in both eyes instead of being mirrored, as if lit from one
    // side. With r = 100 the eyes sit at -38 and +38, the sparkles at -33 and +43.
    c.disc(cx + side * r * 0.38f + r * 0.05f, cy - r * 0.2f, r * 0.06f, kWhite);
  }
  // nose, mouth, whiskers
  c.triangle(cx - r * 0.1f, cy + r * 0.15f, cx + r * 0.1f, cy + r * 0.15f, cx, cy + r * 0.28f, kPink);
  // a smiling "w" mouth
  c.line(cx, cy + r * 0.28f, cx, cy + r * 0.36f, r * 0.045f, kInk);
  for (float side : {-1.0f, 1.0f}) {
    c.line(cx, cy + r * 0.36f, cx + side * r * 0.1f, cy + r * 0.44f, r * 0.045f, kInk);
    c.line(cx + side * r * 0.1f, cy + r * 0.44f, cx + side * r * 0.22f, cy + r * 0.36f, r * 0.045f, kInk);
  }
  for (float side : {-1.0f, 1.0f})
    for (float tilt : {-0.12f, 0.05f}) {
      // The tilt moves only the outer end. With r = 100 each whisker starts 30 below the centre;
      // -0.12 ends it at 12, so it rises, and 0.05 at 37.5, so it droops.
      c.line(cx + side * r * 0.35f, cy + r * 0.3f, cx + side * r * 1.15f, cy + r * (0.3f + tilt * 1.5f), r * 0.03f,
             kInk);
    }
}

}  // namespace painter
