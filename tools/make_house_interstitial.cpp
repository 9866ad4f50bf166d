// Paints the house interstitial that ships with the game (resources/_QuorzelBasic/it/): one
// advert of our own, "whiskerdash_house", in portrait (480 x 800, "<id>.jpg") and landscape
// (800 x 480, "<id>_landscape.jpg"): a sunny sky, the street with its four lanes and a big
// orange paw. It is shown when the promotion server names this id and the media cache has no
// copy yet.
//
// Build and run (from the repository root): tools/make_house_interstitial.sh
#include <cstdio>

#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

struct Rgb {
  float r, g, b;
};

struct Picture {
  int w, h;
  std::vector<Rgb> px;
  Picture(int width, int height) : w(width), h(height), px(size_t(width * height)) {}
  void blend(int x, int y, Rgb c, float a) {
    if (x < 0 || y < 0 || x >= w || y >= h || a <= 0) return;
    Rgb& d = px[size_t(y * w + x)];
    a = std::min(a, 1.0f);
    d = {d.r + (c.r - d.r) * a, d.g + (c.g - d.g) * a, d.b + (c.b - d.b) * a};
  }
  void disc(float cx, float cy, float r, Rgb c) {
    for (int y = int(cy - r - 1); y <= int(cy + r + 1); ++y)
      for (int x = int(cx - r - 1); x <= int(cx + r + 1); ++x)
        blend(x, y, c, std::clamp(r - std::hypot(x + 0.5f - cx, y + 0.5f - cy) + 0.5f, 0.0f, 1.0f));
  }
};

Picture paint(int w, int h) {
  Picture p(w, h);
  const float horizon = h * 0.55f;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float t = float(y) / float(h);
      p.px[size_t(y * w + x)] = y < horizon ? Rgb{0.55f + 0.3f * t, 0.8f + 0.1f * t, 0.98f}
                                            : Rgb{0.35f, 0.37f, 0.42f};
    }
  // Lane marks converging on the horizon.
  for (int lane = 1; lane < 4; ++lane)
    for (int y = int(horizon); y < h; ++y) {
      const float t = (y - horizon) / (h - horizon);
      const float x = w * 0.5f + (lane - 2) * t * w * 0.25f;
      if ((y / 12) % 2 == 0) p.disc(x, float(y), 1.5f + 2.5f * t, {0.98f, 0.95f, 0.85f});
    }
  p.disc(w * 0.8f, h * 0.14f, std::min(w, h) * 0.07f, {1.0f, 0.9f, 0.4f});  // the sun
  // The paw: a big pad and four toes.
  const float s = std::min(w, h) * 0.2f, cx = w * 0.5f, cy = h * 0.4f;
  const Rgb orange{0.98f, 0.55f, 0.15f};
  p.disc(cx, cy + s * 0.35f, s * 0.7f, orange);
  for (int i = 0; i < 4; ++i) {
    const float a = -2.3f + i * 0.53f;
    p.disc(cx + std::cos(a) * s * 1.05f, cy + s * 0.35f + std::sin(a) * s * 1.05f, s * 0.3f, orange);
  }
  return p;
}

bool writeJpeg(const std::string& file, const Picture& p) {
  FILE* f = std::fopen(file.c_str(), "wb");
  if (!f) return false;
  jpeg_compress_struct c;
  jpeg_error_mgr err;
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  jpeg_stdio_dest(&c, f);
  c.image_width = JDIMENSION(p.w);
  c.image_height = JDIMENSION(p.h);
  c.input_components = 3;
  c.in_color_space = JCS_RGB;
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, 85, TRUE);
  jpeg_start_compress(&c, TRUE);
  std::vector<unsigned char> row(size_t(p.w) * 3);
  while (c.next_scanline < c.image_height) {
    for (int x = 0; x < p.w; ++x) {
      const Rgb& px = p.px[size_t(int(c.next_scanline) * p.w + x)];
      row[size_t(x) * 3] = (unsigned char)std::lround(std::clamp(px.r, 0.0f, 1.0f) * 255);
      row[size_t(x) * 3 + 1] = (unsigned char)std::lround(std::clamp(px.g, 0.0f, 1.0f) * 255);
      row[size_t(x) * 3 + 2] = (unsigned char)std::lround(std::clamp(px.b, 0.0f, 1.0f) * 255);
    }
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&c, &r, 1);
  }
  jpeg_finish_compress(&c);
  jpeg_destroy_compress(&c);
  return std::fclose(f) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  const std::string id = "whiskerdash_house";
  if (!writeJpeg(dir + "/" + id + ".jpg", paint(480, 800)) ||
      !writeJpeg(dir + "/" + id + "_landscape.jpg", paint(800, 480))) {
    std::fprintf(stderr, "could not write the pictures into %s\n", dir.c_str());
    return 1;
  }
  return 0;
}
