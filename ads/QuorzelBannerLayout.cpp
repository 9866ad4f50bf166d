/*
 * Turns screen, picture and margin figures into a banner rectangle without keeping any state. The
 * fit proportion is divided by a step for large screens, and that one factor then scales the
 * banner's size as well as its margins.
 */
#include "ads/QuorzelBannerLayout.hpp"

#include <algorithm>
#include <cmath>

namespace bannerlayout {

float fitProportion(const Input& in) {
  if (in.pictureWidth <= 0 || in.pictureHeight <= 0) return 0;
  if (in.screenHeight >= in.screenWidth || !in.turnOnWideScreen)
    return std::min(in.screenHeight / in.pictureHeight, in.screenWidth / in.pictureWidth);
  // Swapping the picture's sides keeps the banner equally large when the device is turned: 320 x
  // 50 gives 3.375 on both 1080 x 1920 and 1920 x 1080, where the unturned fit would give 6 on the
  // wide one.
  return std::min(in.screenHeight / in.pictureWidth, in.screenWidth / in.pictureHeight);
}

float diagonalMm(float screenWidth, float screenHeight, float dpi) {
  if (dpi <= 0) dpi = 300;
  const float w = screenWidth * 25.4f / dpi, h = screenHeight * 25.4f / dpi;
  return std::sqrt(w * w + h * h);
}

float stepDivisor(const Input& in, std::span<const Step> steps) {
  if (in.unscaled) return 1;
  const float diagonal = diagonalMm(in.screenWidth, in.screenHeight, in.dpi);
  // The rows must run from the largest limit down, as the first match returns. In the default
  // table 260 mm gives 1.7, while exactly 250 mm falls through to 1.5.
  for (const Step& s : steps)
    if (diagonal > s.aboveMm) return s.divisor;
  return 1;
}

float proportion(const Input& in, std::span<const Step> steps) { return fitProportion(in) / stepDivisor(in, steps); }

engine::Vec2 position(const Input& in, Anchor anchor, float p) {
  const Margins& m = in.margins;
  const float sw = in.screenWidth, sh = in.screenHeight, W = in.bannerWidth, H = in.bannerHeight;
  // Margins count in banner units and grow with p; a centred axis ignores them.
  const float left = p * (m.overall + m.left), centreX = sw / 2 - W * p / 2, right = sw - p * (W + m.overall + m.right);
  const float top = p * (m.overall + m.top), centreY = sh / 2 - H * p / 2, bottom = sh - p * (H + m.overall + m.bottom);
  switch (anchor) {
    case Anchor::LeftTop: return {left, top};
    case Anchor::MiddleTop: return {centreX, top};
    case Anchor::RightTop: return {right, top};
    case Anchor::LeftMiddle: return {left, centreY};
    case Anchor::Middle: return {centreX, centreY};
    case Anchor::RightMiddle: return {right, centreY};
    case Anchor::LeftBottom: return {left, bottom};
    case Anchor::MiddleBottom: return {centreX, bottom};
    case Anchor::RightBottom: return {right, bottom};
  }
  return {0, 0};
}

engine::Rect place(const Input& in, Anchor anchor, std::span<const Step> steps) {
  const float p = proportion(in, steps);
  // Without this an unsized picture would still get a corner, such as the bottom edge, instead of
  // the empty rectangle callers test for.
  if (p <= 0) return {};
  const engine::Vec2 at = position(in, anchor, p);
  return {at.x, at.y, in.bannerWidth * p, in.bannerHeight * p};
}

engine::Rect inPicture(engine::Vec2 corner, float scale, const engine::Rect& units) {
  // With corner (10, 20) and scale 2, units (5, 5, 30, 10) become (20, 30, 60, 20).
  return {corner.x + units.x * scale, corner.y + units.y * scale, units.width * scale, units.height * scale};
}

}  // namespace bannerlayout
