#pragma once
// How an immediate-mode control looks: its background (a picture stretched over the control,
// or a plain fill), its text (font size, style, colour, alignment, wrap) and the padding
// between its edge and its content. A GuiSkin holds the styles the controls use when the caller
// gives none.
#include "engine/core/Math.hpp"
#include "engine/render/DrawList2D.hpp"
#include "engine/ui/Font.hpp"

namespace engine {

class Texture;

struct GuiStyleState {
  const Texture* background = nullptr;  // stretched over the control
  Color fill = Color::clear();          // drawn when there is no background picture
  Color textColor = Color::white();
};

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
  Rect shrink(const Rect& r) const { return {r.x + left, r.y + top, r.width - left - right, r.height - top - bottom}; }
};

struct GuiStyle {
  GuiStyleState normal;
  GuiStyleState active;  // while the control is held down; an empty state falls back on normal
  RectOffset padding;
  Font* font = nullptr;  // null: the skin's font
  int fontSize = 0;      // 0: the skin's font size
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wordWrap = false;
  bool richText = true;

  // Draws nothing but the content (text or picture), with no padding.
  static GuiStyle none() { return {}; }
};

struct GuiSkin {
  GuiStyle box;
  GuiStyle button;
  GuiStyle label;
  GuiStyle toggle;
  GuiStyle textArea;
  Font* font = nullptr;  // null: Font::standard()
  int fontSize = Font::kDefaultSize;

  // Plain fills and white text: boxes dark, buttons grey and lighter while held, labels bare
  // and wrapping.
  static GuiSkin standard();
};

}  // namespace engine
