#pragma once
// Building blocks of the game's friendly card screens (privacy, rating): canvases that fit
// the smaller screen side, placed elements, pictures, labels and rounded buttons.
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"

namespace engine {
class Button;
class Image;
class Texture;
}  // namespace engine

namespace scenes::card {

inline constexpr engine::Color kOrange{0.98f, 0.62f, 0.22f, 1};
inline constexpr engine::Color kInk{0.18f, 0.2f, 0.3f, 1};

// Scales a canvas by the smaller screen side, so a card laid out for 800 x 800 fits both ways.
class FitSmallerSide : public engine::Component {
 public:
  void update() override;
};

// A screen canvas laid out for 800 x 800 that fits the smaller side.
engine::Object* canvas(const char* name, int sortOrder, engine::Object* parent = nullptr);
// An event system, unless one exists (switched off ones count).
void ensureEventSystem();
// Placed at `anchor` of its parent with its pivot there too: with anchor (0.5, 0) `position` is
// the middle of its top edge, with (0.5, 0.5) its centre.
engine::Object* element(engine::Object* parent, const char* name, engine::Vec2 anchor, engine::Vec2 position,
                        engine::Vec2 size);
engine::Image* image(engine::Object* o, const engine::Texture* t, engine::Color c = engine::Color::white());
engine::Text* text(engine::Object* o, std::string s, int size, engine::Color c = kInk,
                   engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
// A button with the picture `face` tinted `colour`, and a white bold label filling it.
engine::Button* button(engine::Object* parent, const char* name, engine::Vec2 anchor, engine::Vec2 position,
                       engine::Vec2 size, std::string label, const engine::Texture* face, engine::Color colour,
                       engine::Text** labelOut = nullptr);

}  // namespace scenes::card
