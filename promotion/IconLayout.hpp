#pragma once
// Where the small promotion icons drawn with the immediate-mode GUI go (the app spot, the
// social-network icon): a square of side d x p, d being the set icon side after the banners'
// step table on the screen's diagonal and p the picture's fit proportion, at one of nine
// anchors with margins in picture pixels (x p). When several anchors are set the last in the
// field order wins; with none the corner keeps its value.
#include <cmath>
#include <cstdint>

#include "ads/QuorzelBannerLayout.hpp"

namespace iconlayout {

struct Anchors {
  bool LeftTop = false, MiddleTop = false, RightTop = false, LeftMiddle = false, Middle = false,
       RightMiddle = false, LeftBottom = false, MiddleBottom = false, RightBottom = false;
};

struct Margins {
  std::int32_t overall = 0, left = 0, right = 0, top = 0, bottom = 0;
};

// The icon side after the step table (800 mm: / 2.3 ... 200 mm: / 1.5); `unscaled` keeps it.
inline float side(float iconSize, float W, float H, float dpi, float inch, bool unscaled) {
  if (unscaled) return iconSize;
  if (dpi == 0) dpi = 300;
  const float diagonal = std::sqrt(std::pow(W * inch / dpi, 2.0f) + std::pow(H * inch / dpi, 2.0f));
  for (const bannerlayout::Step& step : bannerlayout::kBannerSteps)
    if (diagonal > step.aboveMm) return iconSize / step.divisor;
  return iconSize;
}

// Moves (x, y) to the anchor. With `middleRule` the middle row goes below the centre by a top
// margin, above it by a bottom margin, else is centred; without it the middle row is centred.
inline void corner(const Anchors& a, const Margins& m, float W, float H, float p, float d, bool middleRule, float& x,
                   float& y) {
  const float s = d * p, cx = W * 0.5f, cy = H * 0.5f, mO = float(m.overall);
  const float left = p * (mO + float(m.left)), middleX = cx - s * 0.5f, right = W - p * (d + mO + float(m.right));
  const float top = p * (mO + float(m.top)), bottom = H - p * (d + mO + float(m.bottom));
  float middleY = cy - s * 0.5f;
  if (middleRule && m.top >= 1) middleY = cy + p * (d * 0.5f + float(m.top));
  else if (middleRule && m.bottom >= 1) middleY = cy - p * (d * 0.5f + float(m.bottom));
  const struct {
    bool on;
    float x, y;
  } rows[] = {{a.LeftTop, left, top},          {a.MiddleTop, middleX, top},       {a.RightTop, right, top},
              {a.LeftMiddle, left, middleY},   {a.Middle, middleX, middleY},      {a.RightMiddle, right, middleY},
              {a.LeftBottom, left, bottom},    {a.MiddleBottom, middleX, bottom}, {a.RightBottom, right, bottom}};
  for (const auto& row : rows)
    if (row.on) {
      x = row.x;
      y = row.y;
    }
}

}  // namespace iconlayout
