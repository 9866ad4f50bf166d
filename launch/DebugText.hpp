#pragma once
// The screen-space text element of the debug overlay: one text, drawn in its colour at a point
// given in screen proportions by its object's position ((0, 0) is the lower-left corner,
// (1, 1) the upper-right) plus an offset in pixels, anchored there by `anchor` and aligned line
// by line by `alignment`.
//
//   onGUI()  once per frame in the immediate-mode GUI pass: draws the text.
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

// Where a text sits relative to its point, values 0 to 8 in this order.
enum class TextAnchor : int {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8,
};

enum class TextAlignment { Left, Center, Right };

class DebugText : public engine::Component {
 public:
  std::string text;
  engine::Color color = engine::Color::white();
  TextAnchor anchor = TextAnchor::UpperLeft;
  TextAlignment alignment = TextAlignment::Left;
  engine::Vec2 pixelOffset{0, 0};  // pixels, +y up

  // The text's point in GUI pixels (origin top-left, y down) for a screen of w x h pixels.
  engine::Vec2 screenPoint(int screenWidth, int screenHeight) const;

  void onGUI() override;
};
