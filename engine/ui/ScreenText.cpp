/*
 * Measures a text, places its box on the screen and lays it out into a member that the next layout
 * overwrites. Enabling the component registers it with the UI system, and disabling it takes it
 * out again.
 */
#include "engine/ui/ScreenText.hpp"

#include <cmath>

#include "engine/render/Screen.hpp"
#include "engine/ui/Gui.hpp"
#include "engine/ui/UiSystem.hpp"

namespace engine {

const TextLayout& ScreenText::layoutNow() {
  Font& f = font ? *font : Font::standard();
  TextSettings s;
  s.fontSize = fontSize;
  s.fontStyle = fontStyle;
  s.color = color;
  s.richText = richText;
  s.lineSpacing = lineSpacing;
  s.alignment = alignment == TextAlignment::Left     ? TextAnchor::UpperLeft
                : alignment == TextAlignment::Center ? TextAnchor::UpperCenter
                                                     : TextAnchor::UpperRight;
  const Vec2 size = f.measure(text, s);
  const Vec2 at{position.x * float(Screen::width()) + pixelOffset.x,
                (1.0f - position.y) * float(Screen::height()) - pixelOffset.y};
  // Relies on the anchors being numbered row by row, three to a row: value 4 is row 1, column 1,
  // which shifts the box by half its width and height.
  const int row = int(anchor) / 3, col = int(anchor) % 3;
  const Rect box{at.x - size.x * 0.5f * float(col), at.y - size.y * 0.5f * float(row), size.x, size.y};
  // The corner is rounded to whole pixels; the size is not.
  f.layout(text, {std::round(box.x), std::round(box.y), box.width, box.height}, s, layout_);
  return layout_;
}

void ScreenText::onEnable() { Gui::get().ui().add(this); }

void ScreenText::onDisable() {
  if (App::exists())
    if (Gui* g = App::current().findService<Gui>()) g->ui().remove(this);
}

}  // namespace engine
