#pragma once
// Calls its events when the pointer goes down on the element, is released, or clicks it (for
// held scroll buttons and other "while pressed" controls). It takes presses like any control:
// the front-most element under the pointer decides, and its object or nearest parent with a
// handler gets them.
#include "engine/core/Component.hpp"
#include "engine/ui/PointerHandler.hpp"
#include "engine/ui/UiEvent.hpp"

namespace engine {

class EventTrigger : public Component, public PointerHandler {
 public:
  UiEvent<> onPointerDown;
  UiEvent<> onPointerUp;
  UiEvent<> onPointerClick;

  void pointerDown(const PointerEvent&) override { onPointerDown.invoke(); }
  void pointerUp(const PointerEvent&) override { onPointerUp.invoke(); }
  void pointerClick(const PointerEvent&) override { onPointerClick.invoke(); }
};

}  // namespace engine
