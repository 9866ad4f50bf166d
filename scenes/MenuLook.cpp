/*
 * Paints the menu art in code and builds cards, buttons and two popups from it. Painter draws on
 * small canvases whose y grows downward; the textures are made on first use and stay in
 * function-local statics, so an Image can hold a raw pointer to them. The widget builders take a
 * panel or button from game::ui and swap in one of these textures. Both popup builders attach
 * their component to a holder that stays active and hide the visible part beneath it before
 * returning.
 */
#include "scenes/MenuLook.hpp"

#include <cmath>
#include <map>
#include <memory>

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "scenes/Painter.hpp"
#include "scenes/game/GameParts.hpp"

namespace scenes::look {
namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;

constexpr Rgba kWhite{1, 1, 1, 1};
constexpr Rgba kDark{0.15f, 0.15f, 0.22f, 1};
constexpr float kPi = 3.14159265f;

Rgba rgba(Color c) { return {c.r, c.g, c.b, c.a}; }

// Draws one icon on the 64 by 64 canvas that icon() supplies. Later shapes cover earlier ones, so
// order matters: the coin's gold disc of radius 23 over the darker one of 28 leaves a 5 pixel rim.
// There is no default, so an Icon value added without a case leaves the canvas clear.
void paintIcon(Painter& p, Icon kind) {
  switch (kind) {
    case Icon::Coin:
      p.disc(32, 32, 28, {0.85f, 0.6f, 0.05f, 1});
      p.disc(32, 32, 23, rgba(kGold));
      p.roundRect(28, 18, 36, 46, 4, {0.85f, 0.6f, 0.05f, 1});
      break;
    case Icon::Heart:
      p.disc(21, 24, 14, {0.95f, 0.3f, 0.4f, 1});
      p.disc(43, 24, 14, {0.95f, 0.3f, 0.4f, 1});
      p.triangle(8, 29, 56, 29, 32, 56, {0.95f, 0.3f, 0.4f, 1});
      p.disc(18, 20, 4, {1, 1, 1, 0.7f});
      break;
    case Icon::Teddy:
      for (float x : {16.0f, 48.0f}) p.disc(x, 16, 10, {0.6f, 0.38f, 0.2f, 1});
      p.disc(32, 34, 24, {0.72f, 0.48f, 0.26f, 1});
      p.disc(32, 42, 10, {0.9f, 0.75f, 0.55f, 1});
      for (float x : {23.0f, 41.0f}) p.disc(x, 30, 3.5f, kDark);
      p.disc(32, 39, 3.5f, kDark);
      break;
    case Icon::Trophy:
      p.roundRect(16, 8, 48, 36, 10, rgba(kGold));
      p.line(14, 14, 8, 24, 5, rgba(kGold));
      p.line(50, 14, 56, 24, 5, rgba(kGold));
      p.roundRect(28, 34, 36, 48, 2, {0.85f, 0.6f, 0.05f, 1});
      p.roundRect(18, 48, 46, 56, 3, {0.85f, 0.6f, 0.05f, 1});
      break;
    case Icon::Lock:
      p.disc(32, 24, 15, {0.55f, 0.58f, 0.65f, 1});
      p.disc(32, 24, 8, {0, 0, 0, 0});
      p.roundRect(12, 26, 52, 58, 8, rgba(kGold));
      p.disc(32, 40, 5, kDark);
      p.roundRect(30, 40, 34, 50, 2, kDark);
      break;
    case Icon::Star:
      // Five points 72 degrees apart, starting at -kPi / 2, which is straight up because y grows
      // downward: the first tip lands at (32, 2). A point is two triangles, one on either side of
      // its tip. 0.63 is about kPi / 5, half the step, so neighbouring points meet at the inner
      // radius of 12.
      for (int i = 0; i < 5; ++i) {
        const float a = -kPi / 2 + float(i) * 2 * kPi / 5;
        p.triangle(32, 32, 32 + std::cos(a - 0.63f) * 12, 32 + std::sin(a - 0.63f) * 12, 32 + std::cos(a) * 30,
                   32 + std::sin(a) * 30, rgba(kGold));
        p.triangle(32, 32, 32 + std::cos(a + 0.63f) * 12, 32 + std::sin(a + 0.63f) * 12, 32 + std::cos(a) * 30,
                   32 + std::sin(a) * 30, rgba(kGold));
      }
      break;
    case Icon::SoundOn:
    case Icon::SoundOff:
      p.roundRect(8, 22, 22, 42, 3, kWhite);
      p.triangle(18, 32, 36, 10, 36, 54, kWhite);
      if (kind == Icon::SoundOn) {
        p.line(44, 22, 48, 32, 4, kWhite);
        p.line(48, 32, 44, 42, 4, kWhite);
        p.line(52, 14, 58, 32, 4, kWhite);
        p.line(58, 32, 52, 50, 4, kWhite);
      } else {
        p.line(42, 22, 58, 42, 5, kWhite);
        p.line(58, 22, 42, 42, 5, kWhite);
      }
      break;
    case Icon::Flag:
      p.line(16, 8, 16, 58, 5, kWhite);
      p.triangle(18, 8, 54, 20, 18, 32, kWhite);
      p.disc(40, 52, 6, kWhite);
      p.disc(54, 46, 4, kWhite);
      break;
    case Icon::Road:
      p.triangle(24, 6, 40, 6, 60, 58, kWhite);
      p.triangle(24, 6, 4, 58, 60, 58, kWhite);
      for (int i = 0; i < 3; ++i) p.roundRect(30, 12 + i * 16.0f, 34, 20 + i * 16.0f, 1, {0.3f, 0.3f, 0.35f, 1});
      break;
    case Icon::Eyes:
      for (float x : {19.0f, 45.0f}) {
        p.disc(x, 32, 15, kWhite);
        p.roundRect(x - 4, 20, x + 4, 44, 4, {0.2f, 0.6f, 0.25f, 1});
      }
      break;
    case Icon::Crossing:
      for (int i = 0; i < 4; ++i) p.roundRect(6, 10 + i * 12.0f, 58, 16 + i * 12.0f, 2, kWhite);
      break;
    case Icon::Egg:
      p.disc(32, 38, 20, kWhite);
      p.disc(32, 26, 15, kWhite);
      p.line(14, 36, 24, 30, 3, {0.95f, 0.5f, 0.65f, 1});
      p.line(24, 30, 32, 38, 3, {0.95f, 0.5f, 0.65f, 1});
      p.line(32, 38, 40, 30, 3, {0.95f, 0.5f, 0.65f, 1});
      p.line(40, 30, 50, 36, 3, {0.95f, 0.5f, 0.65f, 1});
      break;
    case Icon::Boat:
      p.triangle(6, 38, 58, 38, 48, 54, kWhite);
      p.triangle(6, 38, 16, 54, 48, 54, kWhite);
      p.line(32, 8, 32, 38, 3, kWhite);
      p.triangle(34, 8, 34, 34, 54, 34, kWhite);
      break;
    case Icon::Wheel:
      p.disc(32, 32, 28, kWhite);
      // Eight wedges of 45 degrees; the even ones are painted and the white disc shows as the
      // other four.
      for (int i = 0; i < 8; ++i) {
        const float a = float(i) * kPi / 4, b = a + kPi / 4;
        if (i % 2 == 0)
          p.triangle(32, 32, 32 + std::cos(a) * 24, 32 + std::sin(a) * 24, 32 + std::cos(b) * 24, 32 + std::sin(b) * 24,
                     {0.95f, 0.45f, 0.55f, 1});
      }
      p.disc(32, 32, 6, rgba(kGold));
      break;
    case Icon::Upgrade:
      p.triangle(32, 6, 6, 34, 58, 34, kWhite);
      p.roundRect(22, 32, 42, 58, 3, kWhite);
      break;
    case Icon::Cat:
      p.triangle(10, 26, 18, 4, 32, 20, kWhite);
      p.triangle(54, 26, 46, 4, 32, 20, kWhite);
      p.disc(32, 36, 24, kWhite);
      for (float x : {23.0f, 41.0f}) p.disc(x, 33, 4, kDark);
      p.triangle(29, 42, 35, 42, 32, 46, {1, 0.5f, 0.6f, 1});
      break;
    case Icon::Pause:
      p.roundRect(16, 10, 28, 54, 4, kWhite);
      p.roundRect(36, 10, 48, 54, 4, kWhite);
      break;
    case Icon::Home:
      p.triangle(32, 6, 4, 32, 60, 32, kWhite);
      p.roundRect(12, 30, 52, 58, 3, kWhite);
      p.roundRect(27, 40, 37, 58, 2, {0, 0, 0, 0.35f});
      break;
    case Icon::Replay:
      // Stamps overlapping discs into a thick arc: they are 0.18 * 20 = 3.6 pixels apart against a
      // diameter of 9. The angle runs from 0.6 to 0.6 + 27 * 0.18 = 5.46 radians, which leaves the
      // ring open and ends near (46, 17), under the arrowhead.
      for (int i = 0; i < 28; ++i) {
        const float a = 0.6f + float(i) * 0.18f;
        p.disc(32 + std::cos(a) * 20, 32 + std::sin(a) * 20, 4.5f, kWhite);
      }
      p.triangle(46, 4, 58, 22, 40, 24, kWhite);
      break;
  }
}

}  // namespace

// The lambda runs on the first call and the static keeps the texture alive behind the raw pointer.
// The shadow has to be painted before the card: it reaches 3 pixels further right and 6 further
// down, and that strip stays visible.
const engine::Texture* rounded() {
  static const std::shared_ptr<engine::Texture> t = [] {
    Painter p(128, 128, {1, 1, 1, 0});
    p.roundRect(3, 7, 127, 127, 28, {0.1f, 0.15f, 0.3f, 0.22f});  // soft shadow
    p.roundRect(1, 1, 124, 121, 28, kWhite);
    return p.texture("menu card");
  }();
  return t.get();
}

// The face ends at row 86 and the lip at 95, so 9 grey rows remain below. White and grey let the
// Image colour set the hue: under kGreen the lip becomes 0.62 of (0.35, 0.75, 0.45), about (0.22,
// 0.47, 0.28).
const engine::Texture* buttonFace() {
  static const std::shared_ptr<engine::Texture> t = [] {
    Painter p(128, 96, {1, 1, 1, 0});
    p.roundRect(1, 8, 127, 95, 26, {0.62f, 0.62f, 0.62f, 1});  // the lip, darker once tinted
    p.roundRect(1, 1, 127, 86, 26, kWhite);
    p.roundRect(14, 8, 114, 26, 9, {1, 1, 1, 0.35f});  // shine
    return p.texture("menu button");
  }();
  return t.get();
}

const engine::Texture* icon(Icon kind) {
  static std::map<Icon, std::shared_ptr<engine::Texture>> icons;
  // operator[] inserts an empty pointer for a kind not seen before, and the test below fills it,
  // so later calls reuse the painted texture. std::map does not move its nodes, so the reference
  // stays valid.
  std::shared_ptr<engine::Texture>& slot = icons[kind];
  if (!slot) {
    Painter p(64, 64, {1, 1, 1, 0});
    paintIcon(p, kind);
    slot = p.texture("menu icon");
  }
  return slot.get();
}

Object* card(Object* parent, const char* name, Vec2 anchor, Vec2 at, Vec2 size, Color colour) {
  Object* c = game::ui::panel(parent, name, anchor, at, size, colour);
  c->getComponent<engine::Image>()->texture = rounded();
  return c;
}

engine::Image* picture(Object* parent, const char* name, Vec2 anchor, Vec2 at, Vec2 size, Icon kind) {
  Object* o = game::ui::panel(parent, name, anchor, at, size, Color::white());
  auto* image = o->getComponent<engine::Image>();
  image->texture = icon(kind);
  // iconButton lays the picture over a button; as a raycast target it would catch the press meant
  // for that button.
  image->raycastTarget = false;
  return image;
}

engine::Button* button(Object* parent, const char* name, Vec2 anchor, Vec2 at, Vec2 size, std::string text, Color colour,
                       int fontSize) {
  engine::Button* b = game::ui::button(parent, name, anchor, at, size, std::move(text), colour);
  b->obj().getComponent<engine::Image>()->texture = buttonFace();
  if (Object* label = b->obj().findChild("Label")) {
    label->getComponent<engine::Text>()->fontSize = fontSize;
    // Centres the label on the face, not on the whole texture with its lip. place() counts y
    // downward, so -3 moves up; the game::ui helpers count upward, which is why iconButton lifts
    // its picture with +3.
    label->getComponent<engine::RectTransform>()->place({0.5f, 0.5f}, {0, -3}, size);
  }
  return b;
}

engine::Button* iconButton(Object* parent, const char* name, Vec2 anchor, Vec2 at, Vec2 size, std::string text,
                           Icon kind, Color colour, int fontSize) {
  engine::Button* b = button(parent, name, anchor, at, size, std::move(text), colour, fontSize);
  const float side = size.y * 0.62f;
  // 84 by 84 counts as round, 300 by 80 does not. The label from button() is not removed here, so
  // a round button needs an empty text or the words share the icon's space.
  if (size.x <= size.y * 1.2f) {  // round: the icon alone
    picture(&b->obj(), "Icon", {0.5f, 0.5f}, {0, 3}, {side, side}, kind);
  } else {
    picture(&b->obj(), "Icon", {0, 0.5f}, {14, 3}, {side, side}, kind);
    // Makes room for the icon. For 300 by 80, side is 49.6, the width becomes 240.4 and the centre
    // moves right by 28.8, so the label runs from 58.6 to 299.
    if (Object* label = b->obj().findChild("Label"))
      label->getComponent<engine::RectTransform>()->place({0.5f, 0.5f}, {side * 0.5f + 4, -3}, {size.x - side - 10, size.y});
  }
  return b;
}

}  // namespace scenes::look

#include "menus/CharacterSelectionPopup.hpp"
#include "menus/PurchaseConformation.hpp"
#include "scenes/Catalogue.hpp"

namespace scenes::look {

namespace {
constexpr Vec2 kMiddle{0.5f, 0.5f};
}

// The component sits on the holder, so hiding Root does not deactivate it. Message and Root are
// set after addComponent, so the component cannot count on them while it is being attached.
PurchaseConformation* confirmation(Object* canvas) {
  Object* holder = game::ui::panel(canvas, "PurchaseConformation", kMiddle, {0, 0}, {1280, 720}, {0, 0, 0, 0});
  auto* popup = holder->addComponent<PurchaseConformation>();
  Object* root = game::ui::panel(holder, "Root", kMiddle, {0, 0}, {1280, 720}, {0.1f, 0.12f, 0.2f, 0.5f});
  Object* c = card(root, "Card", kMiddle, {0, 0}, {560, 300}, kCream);
  picture(c, "Star", {0.5f, 1}, {0, -24}, {80, 80}, Icon::Star);
  popup->Message = game::ui::label(c, "Message", kMiddle, {0, 10}, {520, 70}, "", 34, kInk);
  popup->Message->fontStyle = engine::FontStyle::Bold;
  button(c, "Close", {0.5f, 0}, {0, 30}, {220, 72}, "Yay!", kGreen)->onClick.bind(popup, &PurchaseConformation::Close);
  root->setActive(false);
  popup->Root = root;
  return popup;
}

// The karts flag picks the catalogue list, the buy method, the title and the colours. These must
// agree, since a popup is built for one kind and its button is bound once. The empty name and the
// "0" price are placeholders; nothing here fills them from the catalogue.
CharacterSelectionPopup* offerPopup(Object* parent, const char* name, bool karts) {
  Object* holder = game::ui::panel(parent, name, kMiddle, {0, 0}, {1280, 720}, {0, 0, 0, 0});
  auto* offer = holder->addComponent<CharacterSelectionPopup>();
  offer->isKartOffer = karts;
  offer->PoPup = karts ? kartOffers() : characterOffers();
  if (!karts) offer->BuySound = game::sounds().jingle;
  Object* root = game::ui::panel(holder, "PopUpRoot", kMiddle, {0, 0}, {1280, 720}, {0.1f, 0.12f, 0.2f, 0.45f});
  Object* c = card(root, "Card", kMiddle, {0, 0}, {520, 470}, kCream);
  Object* band = card(c, "Band", {0.5f, 1}, {0, -20}, {440, 64}, karts ? kBlue : kPink);
  game::ui::label(band, "Title", kMiddle, {0, 2}, {420, 60}, karts ? "A new kart?" : "A new friend?", 36,
                  Color::white())
      ->fontStyle = engine::FontStyle::Bold;
  Object* frame = card(c, "Frame", kMiddle, {0, 50}, {170, 150}, {1, 1, 1, 1});
  // Inside the 170 by 150 frame even the taller picture leaves a border of 5 above and below.
  Object* pic = game::ui::panel(frame, "CatPic", kMiddle, {0, 0}, {150, karts ? 112.0f : 140.0f}, Color::white());
  offer->CatPic = pic->getComponent<engine::Image>();
  offer->CatPic->preserveAspect = true;
  offer->CatName = game::ui::label(c, "CatName", kMiddle, {0, -50}, {460, 46}, "", 34, kInk);
  offer->CatName->fontStyle = engine::FontStyle::Bold;
  picture(c, "Coin", kMiddle, {-50, -98}, {40, 40}, Icon::Coin);
  offer->Price = game::ui::label(c, "Price", kMiddle, {20, -98}, {120, 44}, "0", 32, {0.65f, 0.42f, 0.02f, 1});
  offer->Price->fontStyle = engine::FontStyle::Bold;
  engine::Button* buy = button(c, "Buy", {0.5f, 0}, {-110, 24}, {200, 70}, "Buy!", kGreen);
  if (karts)
    buy->onClick.bind(offer, &CharacterSelectionPopup::BuyCar);
  else
    buy->onClick.bind(offer, &CharacterSelectionPopup::BuyCat);
  button(c, "NoThanks", {0.5f, 0}, {110, 24}, {200, 70}, "No thanks", {0.6f, 0.62f, 0.7f, 1}, 26)
      ->onClick.bind(offer, &CharacterSelectionPopup::Decline);
  root->setActive(false);
  offer->PopUpRoot = root;
  return offer;
}

}  // namespace scenes::look
