#pragma once
// A retained-UI button: a click (the pointer going down and up again over it) calls onClick,
// while it is interactable. Bind onClick to a component's method or to a message (UiEvent).
#include "engine/ui/Selectable.hpp"
#include "engine/ui/UiEvent.hpp"

namespace engine {

class Button : public Selectable {
 public:
  UiEvent<> onClick;

  // As a click would, when interactable (tests and keyboard shortcuts).
  void press();
  void pointerClick(const PointerEvent& e) override;
};

}  // namespace engine
