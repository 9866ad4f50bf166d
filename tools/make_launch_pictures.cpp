// Paints the launch pictures that ship with the game (resources/_QuorzelBasic/pp/): a
// friendly Whisker Dash poster in portrait (320 x 480) and landscape (480 x 320), written as
// JPEG files. They are shown when the promotion server names them and they are not in the
// media cache yet.
//
// The layout follows the launch screen's tap areas: in portrait the band from the middle of
// the picture down to row 415 opens the picture's link and the rows below 415 go on into the
// game ("CONTINUE"); in landscape the upper half opens the link and the lower half goes on.
//
// Build and run (from the repository root): tools/make_launch_pictures.sh
#include <cstddef>
#include <cstdio>

#include "Painter.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace painter;

namespace {

void coin(Canvas& c, float cx, float cy, float r) {
  c.disc(cx, cy, r, kGoldDark);
  c.disc(cx, cy, r * 0.8f, kGold);
  c.line(cx, cy - r * 0.45f, cx, cy + r * 0.45f, r * 0.25f, kGoldDark);
}

void cloud(Canvas& c, float cx, float cy, float s) {
  c.disc(cx - s, cy, s * 0.7f, kWhite, 0.9f);
  c.disc(cx, cy - s * 0.35f, s, kWhite, 0.9f);
  c.disc(cx + s, cy, s * 0.75f, kWhite, 0.9f);
}

// A street running away from the viewer between y0 (horizon) and y1, centred on cx.
void street(Canvas& c, float cx, float y0, float y1, float nearWidth) {
  const float farHalf = nearWidth * 0.08f, nearHalf = nearWidth / 2;
  c.triangle(cx - farHalf, y0, cx + farHalf, y0, cx + nearHalf, y1, {0.42f, 0.42f, 0.47f});
  c.triangle(cx - farHalf, y0, cx - nearHalf, y1, cx + nearHalf, y1, {0.42f, 0.42f, 0.47f});
  for (int lane = -1; lane <= 1; ++lane) {
    for (int dash = 0; dash < 6; ++dash) {
      const float t0 = (dash + 0.2f) / 6, t1 = (dash + 0.6f) / 6;
      const float ya = y0 + (y1 - y0) * t0 * t0, yb = y0 + (y1 - y0) * t1 * t1;
      const float xa = cx + lane * (farHalf + (nearHalf - farHalf) * t0 * t0) / 2;
      const float xb = cx + lane * (farHalf + (nearHalf - farHalf) * t1 * t1) / 2;
      c.line(xa, ya, xb, yb, 1 + 3 * t1, kWhite, 0.9f);
    }
  }
}

void playButton(Canvas& c, float cx, float cy, float w, float h) {
  c.roundRect(cx - w / 2, cy - h / 2 + 3, w, h, h / 2, kGreenDark);
  c.roundRect(cx - w / 2, cy - h / 2, w, h, h / 2, kGreen);
  centredText(c, "TAP TO PLAY!", cx, cy - 7 * 1.5f, 3, kWhite, kGreenDark);
}

void continueStrip(Canvas& c, float y0, float y1) {
  c.rect(0, y0, float(c.width()), y1 - y0, {0.20f, 0.24f, 0.36f});
  c.rect(0, y0, float(c.width()), 2, {0.35f, 0.40f, 0.55f});
  centredText(c, "CONTINUE >", float(c.width()) / 2, (y0 + y1) / 2 - 7, 2, kWhite, kInk);
}

void portrait(Canvas& c) {
  c.verticalGradient(0, 250, {0.45f, 0.75f, 0.98f}, {0.80f, 0.92f, 1.0f});
  c.verticalGradient(250, 416, {0.55f, 0.80f, 0.45f}, {0.40f, 0.68f, 0.32f});
  c.disc(270, 70, 26, {1.0f, 0.88f, 0.35f});
  cloud(c, 70, 75, 18);
  cloud(c, 240, 125, 14);
  centredText(c, "WHISKER", 160, 18, 4, kWhite, kInk);
  centredText(c, "DASH", 160, 54, 4, kFur, kInk);
  street(c, 160, 250, 416, 300);
  catFace(c, 160, 185, 62);
  coin(c, 60, 300, 11);
  coin(c, 262, 320, 12);
  coin(c, 110, 350, 9);
  playButton(c, 160, 385, 230, 40);
  continueStrip(c, 416, 480);
}

void landscape(Canvas& c) {
  c.verticalGradient(0, 160, {0.45f, 0.75f, 0.98f}, {0.80f, 0.92f, 1.0f});
  c.verticalGradient(160, 320, {0.55f, 0.80f, 0.45f}, {0.40f, 0.68f, 0.32f});
  c.disc(445, 128, 18, {1.0f, 0.88f, 0.35f});
  cloud(c, 215, 140, 10);
  street(c, 240, 160, 320, 420);
  catFace(c, 105, 100, 56);
  centredText(c, "WHISKER DASH", 320, 30, 3, kWhite, kInk);
  playButton(c, 320, 110, 230, 40);
  coin(c, 170, 230, 10);
  coin(c, 330, 215, 9);
  coin(c, 400, 260, 12);
  continueStrip(c, 276, 320);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string folder = argc > 1 ? argv[1] : "resources/_QuorzelBasic/pp";
  Canvas tall(320, 480), wide(480, 320);
  portrait(tall);
  landscape(wide);
  const std::string tallFile = folder + "/com.quorzel.whiskerdash_pp.jpg";
  const std::string wideFile = folder + "/com.quorzel.whiskerdash_pp_landscape.jpg";
  if (!tall.writeJpeg(tallFile, 90) || !wide.writeJpeg(wideFile, 90)) {
    std::fprintf(stderr, "could not write the launch pictures into %s\n", folder.c_str());
    return 1;
  }
  std::printf("wrote %s and %s\n", tallFile.c_str(), wideFile.c_str());
  return 0;
}
