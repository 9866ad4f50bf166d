#pragma once
// The keys the game reads. The window backend maps its own key codes onto these; keys it
// does not know are not fed. Escape is the phone's back key.
#include <optional>
#include <string_view>

namespace engine {

enum class Key : int {
  None = 0,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Space, Return, Escape, Backspace, Tab, Delete,
  LeftArrow, RightArrow, UpArrow, DownArrow,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count,
  // The phone's back key is Escape on the desktop.
  Back = Escape,
  Enter = Return,
};

inline constexpr int kKeyCount = int(Key::Count);

// "Escape", "LeftArrow", "A", "Alpha3", "F11", ... (the enumerator names; also "Back" and
// "Enter"). Unknown names give nothing.
std::optional<Key> keyFromName(std::string_view name);
std::string_view keyName(Key key);

}  // namespace engine
