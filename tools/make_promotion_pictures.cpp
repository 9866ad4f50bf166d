// Paints the cross-promotion pictures that ship with the game, as PNG files with rounded,
// see-through corners:
//   _QuorzelBasic/as/   the app spot's icons of the maker's other (made-up) games, 128 x 128:
//                       pawpaddle.png (a boat on waves), yarnhop.png (a hopping yarn ball),
//                       moonmice.png (a mouse under the moon)
//   _QuorzelBasic/sh/   the shop spot's pictures, 128 x 128: fishfeast.png (a fish bowl),
//                       starbakery.png (a star cookie)
//   social/social_menu.png  the social-network menu, 512 x 256: the faces "FRIENDS",
//                       "NEWS", "VIDEOS", "MORE GAMES" and "CLOSE" under the menu's buttons
//                       (picture units 8, 7 / 88, 7 / 8, 68 / 88, 68, 80 x 56; 168, 68, 81 x 56),
//                       drawn by us: a heart, a paper, a play sign, a star, a cross
//   social/social_icon.png  the icon that opens it, 128 x 128: a heart in a speech bubble
//
// Build and run (from the repository root): tools/make_promotion_pictures.sh
#include "Painter.hpp"

#include <utility>

using namespace painter;

namespace {

const Rgb kSky{0.80f, 0.92f, 1.0f}, kCard{1.0f, 0.97f, 0.90f};
const Rgb kBlue{0.30f, 0.58f, 0.95f}, kBlueDark{0.18f, 0.40f, 0.75f};
const Rgb kRed{0.96f, 0.42f, 0.38f}, kRedDark{0.76f, 0.25f, 0.24f};
const Rgb kPurple{0.62f, 0.45f, 0.90f}, kPurpleDark{0.42f, 0.28f, 0.70f};
const Rgb kTeal{0.20f, 0.72f, 0.72f}, kTealDark{0.10f, 0.50f, 0.52f};
const Rgb kNight{0.16f, 0.20f, 0.42f}, kGrey{0.62f, 0.62f, 0.70f};

void heart(Canvas& c, float cx, float cy, float r, Rgb colour) {
  c.disc(cx - r * 0.5f, cy - r * 0.2f, r * 0.55f, colour);
  c.disc(cx + r * 0.5f, cy - r * 0.2f, r * 0.55f, colour);
  c.triangle(cx - r * 1.02f, cy, cx + r * 1.02f, cy, cx, cy + r * 1.0f, colour);
}

void star(Canvas& c, float cx, float cy, float r, Rgb colour) {
  for (int i = 0; i < 5; ++i) {
    const float a = -1.5708f + float(i) * 1.2566f;
    c.triangle(cx + std::cos(a) * r, cy + std::sin(a) * r, cx + std::cos(a + 2.2f) * r * 0.42f,
               cy + std::sin(a + 2.2f) * r * 0.42f, cx + std::cos(a - 2.2f) * r * 0.42f,
               cy + std::sin(a - 2.2f) * r * 0.42f, colour);
  }
  c.disc(cx, cy, r * 0.42f, colour);
}

// An app icon's ground: a bright gradient with a white rim.
void iconGround(Canvas& c, Rgb top, Rgb bottom) {
  c.rect(0, 0, 128, 128, kWhite);
  c.roundRect(5, 5, 118, 118, 22, bottom);
  c.roundRect(5, 5, 118, 80, 22, top);
  c.rect(5, 60, 118, 25, top);
  c.roundRect(16, 12, 96, 14, 7, kWhite, 0.25f);
}

void caption(Canvas& c, const std::string& text, Rgb shadow) { centredText(c, text, 64, 100, 2, kWhite, shadow); }

void pawPaddle(Canvas& c) {
  iconGround(c, kSky, kBlue);
  for (int i = 0; i < 4; ++i) c.disc(14 + float(i) * 34, 84, 20, kBlueDark);
  c.triangle(34, 62, 94, 62, 82, 80, kRed);
  c.rect(62, 26, 4, 36, kInk);
  c.triangle(66, 28, 66, 58, 90, 58, kWhite);
  catFace(c, 48, 52, 11);
  caption(c, "PADDLE!", kBlueDark);
}

void yarnHop(Canvas& c) {
  iconGround(c, {1.0f, 0.86f, 0.90f}, kPink);
  c.disc(64, 56, 30, kPurple);
  for (float t : {-14.0f, 0.0f, 14.0f}) c.line(40, 56 + t, 88, 52 - t, 3, kPurpleDark);
  c.line(86, 72, 110, 88, 3, kPurpleDark);
  for (float x : {24.0f, 40.0f}) c.line(x, 90, x + 6, 80, 2, kWhite);
  caption(c, "YARN HOP", kRedDark);
}

void moonMice(Canvas& c) {
  iconGround(c, kNight, kPurpleDark);
  c.disc(88, 36, 18, kGold);
  c.disc(96, 30, 15, kNight);
  for (auto [x, y] : {std::pair{24.0f, 24.0f}, {46.0f, 40.0f}, {30.0f, 60.0f}, {108, 64}}) star(c, x, y, 4, kWhite);
  c.ellipse(58, 80, 22, 13, kGrey);
  c.disc(40, 68, 8, kGrey);
  c.disc(40, 68, 4, kPink);
  c.disc(76, 76, 3, kInk);
  c.line(80, 84, 104, 90, 2, kGrey);
  caption(c, "MOON MICE", kNight);
}

void fishFeast(Canvas& c) {
  iconGround(c, {0.75f, 0.95f, 0.92f}, kTeal);
  c.disc(64, 58, 34, {0.85f, 0.97f, 1.0f});
  c.rect(30, 26, 68, 10, {0.75f, 0.95f, 0.92f});
  c.ellipse(60, 62, 16, 10, kFur);
  c.triangle(74, 62, 88, 52, 88, 72, kFurDark);
  c.disc(54, 60, 2.5f, kInk);
  for (auto [x, y] : {std::pair{46.0f, 40.0f}, {56.0f, 46.0f}}) c.disc(x, y, 3, kWhite);
  caption(c, "FISHY!", kTealDark);
}

void starBakery(Canvas& c) {
  iconGround(c, {1.0f, 0.92f, 0.70f}, kFur);
  star(c, 64, 58, 34, kGoldDark);
  star(c, 64, 56, 30, kGold);
  c.disc(54, 52, 4, kPink);
  c.disc(72, 60, 4, kBlue);
  c.disc(62, 68, 3, kGreen);
  caption(c, "BAKERY", kFurDark);
}

// A face under one of the menu's buttons, in picture units (half pixels).
void face(Canvas& c, float ux, float uy, float uw, float uh, Rgb top, Rgb lip, const std::string& label,
          const std::function<void(float, float)>& sign) {
  const float x = ux * 2 + 6, y = uy * 2 + 6, w = uw * 2 - 12, h = uh * 2 - 16;
  c.roundRect(x, y + 6, w, h, 22, lip);
  c.roundRect(x, y, w, h, 22, top);
  c.roundRect(x + 10, y + 6, w - 20, 14, 7, kWhite, 0.25f);
  sign(x + w / 2, y + h * 0.4f);
  centredText(c, label, x + w / 2, y + h - 26, 3, kWhite, lip);
}

void socialMenu(Canvas& c) {
  c.verticalGradient(0, 256, kSky, kCard);
  c.roundRect(0, 0, 512, 256, 34, kFur);
  c.roundRect(8, 8, 496, 240, 26, kCard);
  face(c, 8, 7, 80, 56, kRed, kRedDark, "FRIENDS", [&](float x, float y) { heart(c, x, y - 4, 20, kWhite); });
  face(c, 88, 7, 80, 56, kBlue, kBlueDark, "NEWS", [&](float x, float y) {
    c.roundRect(x - 20, y - 20, 40, 34, 5, kWhite);
    for (int i = 0; i < 3; ++i) c.rect(x - 14, y - 13 + float(i) * 9, 28, 4, kBlueDark);
  });
  face(c, 8, 68, 80, 56, kPurple, kPurpleDark, "VIDEOS", [&](float x, float y) {
    c.disc(x, y - 2, 20, kWhite);
    c.triangle(x - 7, y - 13, x - 7, y + 9, x + 12, y - 2, kPurpleDark);
  });
  face(c, 88, 68, 80, 56, kGreen, kGreenDark, "GAMES", [&](float x, float y) { star(c, x, y - 2, 20, kGold); });
  face(c, 168, 68, 81, 56, kGrey, {0.42f, 0.42f, 0.50f}, "CLOSE", [&](float x, float y) {
    c.line(x - 12, y - 14, x + 12, y + 10, 6, kWhite);
    c.line(x + 12, y - 14, x - 12, y + 10, 6, kWhite);
  });
  // the cat waves from the free corner
  catFace(c, 416, 62, 40);
  centredText(c, "SAY HI!", 416, 108, 3, kFurDark, kWhite);
}

void socialIcon(Canvas& c) {
  c.rect(0, 0, 128, 128, kWhite);
  c.roundRect(4, 4, 120, 120, 30, kFurDark);
  c.roundRect(4, 4, 120, 114, 30, kFur);
  c.roundRect(22, 24, 84, 62, 20, kWhite);
  c.triangle(36, 80, 60, 80, 34, 102, kWhite);
  heart(c, 64, 52, 18, kRed);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string root = argc > 1 ? argv[1] : "resources";
  struct Job {
    std::string file;
    int w, h;
    void (*paint)(Canvas&);
    float corner;
  } jobs[] = {{"_QuorzelBasic/as/pawpaddle.png", 128, 128, pawPaddle, 24},
              {"_QuorzelBasic/as/yarnhop.png", 128, 128, yarnHop, 24},
              {"_QuorzelBasic/as/moonmice.png", 128, 128, moonMice, 24},
              {"_QuorzelBasic/sh/fishfeast.png", 128, 128, fishFeast, 24},
              {"_QuorzelBasic/sh/starbakery.png", 128, 128, starBakery, 24},
              {"social/social_menu.png", 512, 256, socialMenu, 34},
              {"social/social_icon.png", 128, 128, socialIcon, 30}};
  for (const Job& job : jobs) {
    Canvas canvas(job.w, job.h);
    job.paint(canvas);
    const std::string file = root + "/" + job.file;
    if (!canvas.writePng(file, roundedAlpha(float(job.w), float(job.h), job.corner))) {
      std::fprintf(stderr, "could not write %s\n", file.c_str());
      return 1;
    }
    std::printf("wrote %s\n", file.c_str());
  }
  return 0;
}
