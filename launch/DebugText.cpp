#include "launch/DebugText.hpp"

#include "engine/core/Object.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Gui.hpp"

engine::Vec2 DebugText::screenPoint(int screenWidth, int screenHeight) const {
  const engine::Vec3 p = obj().position();
  const float x = p.x * float(screenWidth) + pixelOffset.x;
  const float yUp = p.y * float(screenHeight) + pixelOffset.y;
  return {x, float(screenHeight) - yUp};
}

void DebugText::onGUI() {
  if (text.empty()) return;
  const int w = engine::Screen::width();
  const int h = engine::Screen::height();
  const engine::Vec2 point = screenPoint(w, h);
  // A screen-sized box whose anchor point is the text's point: the text lies in it by the anchor.
  const int column = int(anchor) % 3;
  const int row = int(anchor) / 3;
  const engine::Rect box{point.x - float(w) * 0.5f * float(column), point.y - float(h) * 0.5f * float(row),
                         float(w), float(h)};
  engine::GuiStyle style = engine::GuiStyle::none();
  style.alignment = engine::TextAnchor(row * 3 + int(alignment));
  style.normal.textColor = color;
  style.richText = false;
  engine::Gui::label(box, text, style);
}
