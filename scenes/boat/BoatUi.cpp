/*
 * Builds the boat scene's canvas elements on top of one another: each function creates an object
 * under the given parent, gives it a RectTransform and adds the image, text or button it needs.
 * Boxes and labels are placed through placeCentre, and a button is put together from two boxes and
 * a label.
 */
#include "scenes/boat/BoatUi.hpp"

#include "engine/core/Object.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace scenes::boat {

using engine::Color;
using engine::Object;
using engine::Vec2;

namespace {

// Anchored at a point of the parent, with `position` giving the element's centre.
void placeCentre(Object* o, Vec2 anchor, Vec2 position, Vec2 size) {
  auto* rect = o->addComponent<engine::RectTransform>();
  rect->place(anchor, position, size);
  rect->pivot = {0.5f, 0.5f};
}

}  // namespace

Object* panel(Object* parent, const std::string& name, Color color, float margin) {
  Object* o = Object::create(name, parent);
  o->addComponent<engine::RectTransform>()->stretch(margin, margin, margin, margin);
  if (color.a > 0.0f) {
    auto* image = o->addComponent<engine::Image>();
    image->color = color;
  }
  return o;
}

Object* box(Object* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size, Color color) {
  Object* o = Object::create(name, parent);
  placeCentre(o, anchor, position, size);
  if (color.a > 0.0f) o->addComponent<engine::Image>()->color = color;
  return o;
}

engine::Text* label(Object* parent, const std::string& name, const std::string& text, int fontSize, Vec2 anchor,
                    Vec2 position, Vec2 size, Color color, engine::TextAnchor alignment) {
  Object* o = Object::create(name, parent);
  placeCentre(o, anchor, position, size);
  auto* t = o->addComponent<engine::Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->color = color;
  t->alignment = alignment;
  t->fontStyle = engine::FontStyle::Bold;
  // Text takes no part in raycasts, so a label laid over a button leaves the press to the button
  // under it.
  t->raycastTarget = false;
  return t;
}

engine::Button* button(Object* parent, const std::string& name, const std::string& text, Vec2 anchor, Vec2 position,
                       Vec2 size, Color color, int fontSize) {
  Object* rim = box(parent, name, anchor, position, size, {color.r * 0.55f, color.g * 0.55f, color.b * 0.55f, 1.0f});
  auto* b = rim->addComponent<engine::Button>();
  // color needs an alpha above 0, because only then does box add the Image that the next line
  // uses. The plate is 10 shorter than the rim and moved by 3, which leaves 2 units of rim at the
  // top and 8 at the bottom.
  Object* plate = box(rim, "Plate", {0.5f, 0.5f}, {0.0f, -3.0f}, size - Vec2(8.0f, 10.0f), color);
  plate->getComponent<engine::Image>()->raycastTarget = false;
  label(rim, "Label", text, fontSize, {0.5f, 0.5f}, {0.0f, -3.0f}, size, Color::white());
  return b;
}

}  // namespace scenes::boat
