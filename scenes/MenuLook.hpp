#pragma once
// The menus' painted look: rounded cards and buttons with a soft shadow, and the small icons
// (coin, heart, teddy, trophy, the menu entries...), all painted in code and kept for the
// program's life (images point at them). Placed with the run scene's UI helpers: anchor and
// offset read bottom-up.
#include <string>

#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class Button;
class Image;
class Texture;
}  // namespace engine

namespace scenes::look {

enum class Icon {
  Coin, Heart, Teddy, Trophy, Lock, Star, SoundOn, SoundOff, Flag, Road, Eyes, Crossing, Egg, Boat, Wheel,
  Upgrade, Cat, Pause, Home, Replay
};

const engine::Texture* rounded();     // a white rounded card with a soft shadow, stretched to any size
const engine::Texture* buttonFace();  // a white rounded button with its lip and shine
const engine::Texture* icon(Icon kind);

// A rounded card with a soft shadow.
engine::Object* card(engine::Object* parent, const char* name, engine::Vec2 anchor, engine::Vec2 at, engine::Vec2 size,
                     engine::Color colour);
// An icon picture.
engine::Image* picture(engine::Object* parent, const char* name, engine::Vec2 anchor, engine::Vec2 at,
                       engine::Vec2 size, Icon kind);
// A rounded button with a lip, its label bold white; an icon to the left of the text when given.
engine::Button* button(engine::Object* parent, const char* name, engine::Vec2 anchor, engine::Vec2 at,
                       engine::Vec2 size, std::string text, engine::Color colour, int fontSize = 30);
engine::Button* iconButton(engine::Object* parent, const char* name, engine::Vec2 anchor, engine::Vec2 at,
                           engine::Vec2 size, std::string text, Icon kind, engine::Color colour, int fontSize = 28);

inline constexpr engine::Color kInk{0.18f, 0.2f, 0.3f, 1};
inline constexpr engine::Color kOrange{0.98f, 0.62f, 0.22f, 1};
inline constexpr engine::Color kGreen{0.35f, 0.75f, 0.45f, 1};
inline constexpr engine::Color kBlue{0.35f, 0.6f, 0.95f, 1};
inline constexpr engine::Color kPink{0.95f, 0.45f, 0.62f, 1};
inline constexpr engine::Color kPurple{0.6f, 0.45f, 0.9f, 1};
inline constexpr engine::Color kTeal{0.2f, 0.72f, 0.75f, 1};
inline constexpr engine::Color kRed{0.9f, 0.35f, 0.35f, 1};
inline constexpr engine::Color kCream{1, 0.97f, 0.9f, 1};
inline constexpr engine::Color kGold{1.0f, 0.82f, 0.2f, 1};

}  // namespace scenes::look

class CharacterSelectionPopup;
class PurchaseConformation;

namespace scenes::look {

// The confirmation popup of a scene: a full-screen object that stays active, its Root hidden.
PurchaseConformation* confirmation(engine::Object* canvas);
// An offer popup under `parent` (active; its PopUpRoot hidden): the catalogue's karts or
// characters, with the buy button bound to BuyCar or BuyCat and a "No thanks" button.
CharacterSelectionPopup* offerPopup(engine::Object* parent, const char* name, bool karts);

}  // namespace scenes::look
