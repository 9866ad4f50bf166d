#pragma once
// Small helpers the menu and run screens share.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/platform/Random.hpp"
#include "engine/ui/Text.hpp"

class CharacterSelectionPopup;

namespace screens {

inline void show(const engine::Handle<engine::Object>& o, bool on) {
  if (engine::Object* obj = o.get()) obj->setActive(on);
}
inline void showAll(const std::vector<engine::Handle<engine::Object>>& list, bool on) {
  for (const engine::Handle<engine::Object>& o : list) show(o, on);
}
inline void write(const engine::Handle<engine::Text>& label, long long value) {
  if (engine::Text* t = label.get()) t->text = std::to_string(value);
}
// The text label on `o` or its first child that has one (inactive children included).
engine::Text* textOf(engine::Object* o);
inline void write(engine::Object* o, std::string text) {
  if (engine::Text* t = textOf(o)) t->text = std::move(text);
}
// Adds `delta` to a wallet amount and saves it under its key at once, raising no event (the
// prize screens pay this way).
void pay(std::int32_t& amount, std::string_view key, int delta);
// The app's seeded random source.
engine::Random& random();
// Loads a scene by name at the start of the next frame.
void load(std::string_view scene);
// Whether the run after a death or a won level earns the gift box rather than the wheel: a
// gift was taken, or more than 25 s of game time passed since the run's first frame.
bool giftEarned();
// The end screens' offer: a coin flip picks which popup is asked first (1: the karts); when it
// has nothing to offer the other one is asked.
void offerOne(const engine::Handle<CharacterSelectionPopup>& characters,
              const engine::Handle<CharacterSelectionPopup>& karts);
// The run's distance in whole metres.
long long metresRun();

}  // namespace screens
