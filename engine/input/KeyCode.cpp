/*
 * Maps keys to their text names and back through one table indexed by the enum's integer value, so
 * the table order and the enum order have to change together.
 */
#include "engine/input/KeyCode.hpp"

#include <array>
#include <string>

namespace engine {

namespace {

constexpr std::array<std::string_view, kKeyCount> kNames = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R",
    "S", "T", "U", "V", "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8",
    "Alpha9",
    "Space", "Return", "Escape", "Backspace", "Tab", "Delete",
    "LeftArrow", "RightArrow", "UpArrow", "DownArrow",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
};

}  // namespace

std::optional<Key> keyFromName(std::string_view name) {
  // The aliases share the values of Escape and Return, so the table can't hold them, and keyName
  // gives back "Escape" for a key parsed from "Back".
  if (name == "Back") return Key::Back;
  if (name == "Enter") return Key::Enter;
  // Starts at 1 so that the text "None" counts as unknown.
  for (int i = 1; i < kKeyCount; ++i)
    if (kNames[size_t(i)] == name) return Key(i);
  return std::nullopt;
}

std::string_view keyName(Key key) {
  const int i = int(key);
  return i >= 0 && i < kKeyCount ? kNames[size_t(i)] : std::string_view("None");
}

}  // namespace engine
