/*
 * Makes the objects of a card screen from the outside in: a scaled canvas, placed elements under
 * it, then the pictures, labels and buttons on those. Each helper adds its components to an object
 * and hands back the part a caller is likely to change next. The canvas keeps itself fitted
 * through a small component that runs on every update.
 */
#include "scenes/CardUi.hpp"

#include "engine/render/Screen.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

namespace scenes::card {

using engine::Object;

// A match of 1 scales by height and 0 by width. On a 1600 x 800 screen the height is the smaller
// side, so the match is 1 and the scale is 800 / 800 = 1. Working it out on every update lets the
// card follow a turned or resized screen.
void FitSmallerSide::update() {
  if (auto* c = getComponent<engine::Canvas>())
    c->matchWidthOrHeight = engine::Screen::width() > engine::Screen::height() ? 1.0f : 0.0f;
}

Object* canvas(const char* name, int sortOrder, Object* parent) {
  Object* o = Object::create(name, parent);
  o->addComponent<engine::RectTransform>();
  auto* c = o->addComponent<engine::Canvas>();
  c->sortOrder = sortOrder;
  c->scaleMode = engine::CanvasScaleMode::ScaleWithScreenSize;
  c->referenceResolution = {800, 800};
  o->addComponent<FitSmallerSide>();
  return o;
}

void ensureEventSystem() {
  if (!engine::findObjectOfType<engine::EventSystem>(true))
    Object::create("EventSystem")->addComponent<engine::EventSystem>();
}

Object* element(Object* parent, const char* name, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) {
  Object* o = Object::create(name, parent);
  o->addComponent<engine::RectTransform>()->place(anchor, position, size);
  return o;
}

engine::Image* image(Object* o, const engine::Texture* t, engine::Color c) {
  auto* img = o->addComponent<engine::Image>();
  img->texture = t;
  img->color = c;
  return img;
}

engine::Text* text(Object* o, std::string s, int size, engine::Color c, engine::TextAnchor align) {
  auto* t = o->addComponent<engine::Text>();
  t->text = std::move(s);
  t->fontSize = size;
  t->color = c;
  t->alignment = align;
  // Labels stay out of pointer hits, so a press on a button's text lands on the picture beneath
  // it.
  t->raycastTarget = false;
  return t;
}

engine::Button* button(Object* parent, const char* name, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                       std::string label, const engine::Texture* face, engine::Color colour, engine::Text** labelOut) {
  Object* o = element(parent, name, anchor, position, size);
  engine::Image* picture = image(o, face, colour);
  auto* b = o->addComponent<engine::Button>();
  b->setTargetGraphic(picture);
  // The label is a child of its own, inset 8 at the sides and 4 above and below, so it follows the
  // button's size.
  Object* l = Object::create("Label", o);
  l->addComponent<engine::RectTransform>()->stretch(8, 4, 8, 4);
  engine::Text* t = text(l, std::move(label), 30, engine::Color::white());
  t->fontStyle = engine::FontStyle::Bold;
  if (labelOut) *labelOut = t;
  return b;
}

}  // namespace scenes::card
