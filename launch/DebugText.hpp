#pragma once
// The screen-space text element of the debug overlay: one text, drawn in its colour at a point
// given in screen proportions by its object's position ((0, 0) is the lower-left corner,
// (1, 1) the upper-right) plus an offset in pixels, anchored there by `anchor` and aligned line
// by line by `alignment`.
//
//   onGUI()  once per frame in the immediate-mode GUI pass: draws the text as a label, in
//            its colour, with rich-text tags shown as they stand.
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/Font.hpp"

// How the lines of a text line up with each other.
enum class TextAlignment { Left, Center, Right };

class DebugText : public engine::Component {
 public:
  std::string text;
  engine::Color color = engine::Color::white();
  engine::TextAnchor anchor = engine::TextAnchor::UpperLeft;  // which point of the text lies there
  TextAlignment alignment = TextAlignment::Left;
  engine::Vec2 pixelOffset{0, 0};  // pixels, +y up

  // The text's point in GUI pixels (origin top-left, y down) for a screen of w x h pixels.
  engine::Vec2 screenPoint(int screenWidth, int screenHeight) const;

  void onGUI() override;
};
