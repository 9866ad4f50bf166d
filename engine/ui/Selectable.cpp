/*
 * Tracks whether a control is pressed and works out its tint on request from that and from whether
 * it can be used now. The target graphic holds a pointer back to the control as its tinter.
 */
#include "engine/ui/Selectable.hpp"

#include "engine/core/Object.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine {

void Selectable::setTargetGraphic(Graphic* g) {
  // The old graphic is released first; done last, setting the same graphic again would leave it
  // without a tinter.
  if (Graphic* old = target_.get()) old->setTinter(nullptr);
  target_ = g;
  if (g) g->setTinter(this);
}

void Selectable::awake() {
  if (!target_)
    if (Graphic* g = obj().getComponent<Graphic>()) setTargetGraphic(g);
}

bool Selectable::isInteractable() const {
  return interactable && object() && obj().activeInHierarchy() && CanvasGroup::effectOn(object()).interactable;
}

Color Selectable::currentTint() const {
  if (!isInteractable()) return disabledColor;
  return pressed_ ? pressedColor : normalColor;
}

void Selectable::onDisable() { pressed_ = false; }

void Selectable::pointerDown(const PointerEvent&) { pressed_ = isInteractable(); }
void Selectable::pointerUp(const PointerEvent&) { pressed_ = false; }

}  // namespace engine
