// Paints the quit dialog's pictures (resources/quit/), 512 x 256 PNG files with rounded,
// see-through corners. The dialog's buttons are invisible areas laid over the picture in half
// pixels ("picture units", 256 x 128), so the faces below sit exactly under them:
//   quit_dialog.png          the question with the cat, and the faces "QUIT" (units 8, 68,
//                            80 x 56), "MORE GAMES" (88, 68, 80 x 56) and "KEEP PLAYING"
//                            (168, 68, 81 x 56)
//   quit_dialog_premium.png  the same without the more-games face
//   resume.png               "WELCOME BACK!" and the "GO ON" face (49, 56, 154 x 51)
//
// Build and run (from the repository root): tools/make_quit_pictures.sh
#include "Painter.hpp"

using namespace painter;

namespace {

constexpr int kWidth = 512, kHeight = 256;
constexpr float kCorner = 34;
const Rgb kBlue{0.30f, 0.58f, 0.95f}, kBlueDark{0.18f, 0.40f, 0.75f};
const Rgb kRed{0.96f, 0.42f, 0.38f}, kRedDark{0.76f, 0.25f, 0.24f};
const Rgb kSky{0.80f, 0.92f, 1.0f}, kCard{1.0f, 0.97f, 0.90f};

// Opacity of the rounded card: 4 x 4 samples a pixel.
float cardAlpha(int x, int y) {
  int hits = 0;
  for (int sy = 0; sy < 4; ++sy)
    for (int sx = 0; sx < 4; ++sx) {
      const float px = x + (sx + 0.5f) / 4, py = y + (sy + 0.5f) / 4;
      const float cx = std::clamp(px, kCorner, kWidth - kCorner), cy = std::clamp(py, kCorner, kHeight - kCorner);
      if (std::hypot(px - cx, py - cy) <= kCorner) ++hits;
    }
  return float(hits) / 16;
}

void card(Canvas& c) {
  c.verticalGradient(0, kHeight, kSky, kCard);
  // a soft orange frame
  c.roundRect(0, 0, kWidth, kHeight, kCorner, kFur);
  c.roundRect(8, 8, kWidth - 16, kHeight - 16, kCorner - 8, kCard);
  c.roundRect(8, 8, kWidth - 16, 120, kCorner - 8, kSky);
  c.rect(8, 96, kWidth - 16, 36, kSky);
}

// A button face with a darker lip below, in picture units (half pixels) as the dialog has it.
void face(Canvas& c, float ux, float uy, float uw, float uh, Rgb top, Rgb lip, const std::vector<std::string>& lines,
          float scale) {
  const float x = ux * 2 + 6, y = uy * 2 + 6, w = uw * 2 - 12, h = uh * 2 - 16;
  c.roundRect(x, y + 6, w, h, 22, lip);
  c.roundRect(x, y, w, h, 22, top);
  c.roundRect(x + 10, y + 6, w - 20, 14, 7, kWhite, 0.25f);
  const float lineHeight = 7 * scale + scale * 3;
  float ty = y + h / 2 - (lineHeight * float(lines.size()) - scale * 3) / 2;
  for (const std::string& line : lines) {
    centredText(c, line, x + w / 2, ty, scale, kWhite, lip);
    ty += lineHeight;
  }
}

void pawPrint(Canvas& c, float cx, float cy, float r, Rgb colour) {
  c.ellipse(cx, cy + r * 0.35f, r * 0.62f, r * 0.5f, colour);
  for (int i = 0; i < 4; ++i) {
    const float angle = -2.2f + float(i) * 0.48f;
    c.disc(cx + std::cos(angle) * r * 0.95f, cy + std::sin(angle) * r * 0.8f, r * 0.24f, colour);
  }
}

void dialog(Canvas& c, bool premium) {
  card(c);
  catFace(c, 78, 78, 46);
  centredText(c, "LEAVE THE", 310, 30, 4, kInk, kWhite);
  centredText(c, "GAME?", 310, 72, 4, kFurDark, kWhite);
  face(c, 8, 68, 80, 56, kRed, kRedDark, {"QUIT"}, 4);
  if (premium) {
    pawPrint(c, 256, 186, 30, {0.98f, 0.80f, 0.62f});
  } else {
    face(c, 88, 68, 80, 56, kBlue, kBlueDark, {"MORE", "GAMES"}, 3);
  }
  face(c, 168, 68, 81, 56, kGreen, kGreenDark, {"KEEP", "PLAYING"}, 3);
}

void resume(Canvas& c) {
  card(c);
  catFace(c, 70, 64, 38);
  centredText(c, "WELCOME BACK!", 290, 44, 4, kInk, kWhite);
  pawPrint(c, 462, 200, 22, {0.98f, 0.80f, 0.62f});
  pawPrint(c, 50, 200, 22, {0.98f, 0.80f, 0.62f});
  face(c, 49, 56, 154, 51, kGreen, kGreenDark, {"GO ON >"}, 5);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string folder = argc > 1 ? argv[1] : "resources/quit";
  Canvas plain(kWidth, kHeight), premium(kWidth, kHeight), back(kWidth, kHeight);
  dialog(plain, false);
  dialog(premium, true);
  resume(back);
  for (auto [canvas, name] : {std::pair{&plain, "quit_dialog.png"}, std::pair{&premium, "quit_dialog_premium.png"},
                              std::pair{&back, "resume.png"}}) {
    const std::string file = folder + "/" + name;
    if (!canvas->writePng(file, cardAlpha)) {
      std::fprintf(stderr, "could not write %s\n", file.c_str());
      return 1;
    }
    std::printf("wrote %s\n", file.c_str());
  }
  return 0;
}
