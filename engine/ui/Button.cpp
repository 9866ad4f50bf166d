/*
 * Sends pointer clicks and direct presses through the same interactable check.
 */
#include "engine/ui/Button.hpp"

namespace engine {

void Button::press() {
  if (isInteractable()) onClick.invoke();
}

void Button::pointerClick(const PointerEvent&) { press(); }

}  // namespace engine
