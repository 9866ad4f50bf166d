#pragma once
// A text placed straight on the screen, without a canvas (the debug overlay's kind): its
// `position` is in proportions of the screen from the LOWER-left corner ((1, 1) is the upper
// right), moved by `pixelOffset` pixels (x to the right, y up). `anchor` says which point of the
// text's box sits there; `alignment` lines the lines up inside the box. Painted by the UI pass
// after every canvas and before the immediate GUI; it takes no presses.
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/Font.hpp"

namespace engine {

enum class TextAlignment { Left, Center, Right };

class ScreenText : public Component {
 public:
  std::string text;
  Vec2 position{0, 0};
  Vec2 pixelOffset{0, 0};
  TextAnchor anchor = TextAnchor::UpperLeft;
  TextAlignment alignment = TextAlignment::Left;
  Color color = Color::white();
  int fontSize = 0;  // 0: Font::kDefaultSize
  FontStyle fontStyle = FontStyle::Normal;
  bool richText = true;
  float lineSpacing = 1.0f;
  Font* font = nullptr;  // null: Font::standard()

  // Lays it out for the current screen (screen pixels, top-left origin).
  const TextLayout& layoutNow();
  const TextLayout& layout() const { return layout_; }

  void onEnable() override;
  void onDisable() override;

 private:
  TextLayout layout_;
};

}  // namespace engine
