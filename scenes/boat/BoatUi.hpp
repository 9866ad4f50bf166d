#pragma once
// Small builders for the boat scene's canvas: panels, labels and buttons in canvas units of a
// 1280 x 720 reference screen (y grows downwards).
#include <string>

#include "engine/core/Math.hpp"
#include "engine/ui/Font.hpp"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace scenes::boat {

// Filling its parent, inset by `margin`; a plain fill of `color` (alpha 0: nothing painted).
engine::Object* panel(engine::Object* parent, const std::string& name, engine::Color color, float margin = 0.0f);
// A box anchored at `anchor` of its parent (proportions), its centre at `position` from it.
engine::Object* box(engine::Object* parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 position,
                    engine::Vec2 size, engine::Color color);
engine::Text* label(engine::Object* parent, const std::string& name, const std::string& text, int fontSize,
                    engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size, engine::Color color,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// A rounded-looking button: a coloured plate with a darker rim and its label.
engine::Button* button(engine::Object* parent, const std::string& name, const std::string& text, engine::Vec2 anchor,
                       engine::Vec2 position, engine::Vec2 size, engine::Color color, int fontSize = 30);

}  // namespace scenes::boat
