#pragma once
// Where a picture banner drawn with the immediate-mode GUI goes: the fit proportion of the
// picture on the screen, shrunk by a step table on the screen's physical diagonal, then one of
// nine anchors with margins. Pure: screen, dpi and table come in, a rectangle goes out.
#include <span>

#include "engine/core/Math.hpp"
#include "engine/render/DrawList2D.hpp"

namespace bannerlayout {

enum class Anchor { LeftTop, MiddleTop, RightTop, LeftMiddle, Middle, RightMiddle, LeftBottom, MiddleBottom, RightBottom };

// A row of a step table: diagonals above `aboveMm` millimetres divide the proportion by `divisor`.
struct Step {
  float aboveMm;
  float divisor;
};

// The banners' table; the first matching row wins, no match divides by 1.
inline constexpr Step kBannerSteps[] = {{800, 2.3f}, {600, 2.1f}, {500, 2.0f}, {400, 1.9f},
                                        {300, 1.8f}, {250, 1.7f}, {200, 1.5f}};

struct Margins {
  float overall = 0, left = 0, right = 0, top = 0, bottom = 0;
};

struct Input {
  float screenWidth = 0, screenHeight = 0;
  float dpi = 0;  // 0 counts as 300
  float pictureWidth = 0, pictureHeight = 0;
  float bannerWidth = 320, bannerHeight = 50;
  Margins margins{};
  bool unscaled = false;  // the fit proportion as it is (a phone simulated in the editor)
  bool turnOnWideScreen = true;  // the fit turns the picture on a wide screen (banners do)
};

// min(sh / picture height, sw / picture width) on an upright screen, the picture turned on a
// wide one unless turnOnWideScreen is off; 0 for a picture without size.
float fitProportion(const Input& in);
// The screen's diagonal in millimetres.
float diagonalMm(float screenWidth, float screenHeight, float dpi);
// The divisor of the first row of `steps` whose diagonal the screen exceeds; 1 when none
// matches or the layout is unscaled.
float stepDivisor(const Input& in, std::span<const Step> steps = kBannerSteps);
// The fit proportion divided by stepDivisor.
float proportion(const Input& in, std::span<const Step> steps = kBannerSteps);
// The banner's top-left corner for an anchor at proportion p.
engine::Vec2 position(const Input& in, Anchor anchor, float p);
// (x, y, W x p, H x p); an empty rectangle at (0, 0) for a picture without size.
engine::Rect place(const Input& in, Anchor anchor, std::span<const Step> steps = kBannerSteps);

// A rectangle given in a picture's own units (x, y, w, h), on a picture whose top-left corner
// is at `corner` and whose units are `scale` screen pixels each.
engine::Rect inPicture(engine::Vec2 corner, float scale, const engine::Rect& units);

}  // namespace bannerlayout
