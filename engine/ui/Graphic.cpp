/*
 * Gives a waking graphic a rectangle and a place as its object's control target, and works out its
 * painted colour.
 */
#include "engine/ui/Graphic.hpp"

#include "engine/core/Object.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Selectable.hpp"

namespace engine {

RectTransform* Graphic::rectTransform() const { return object() ? obj().getComponent<RectTransform>() : nullptr; }

void Graphic::awake() {
  if (!obj().getComponent<RectTransform>()) obj().addComponent<RectTransform>();
  // A control added before its graphic takes it as its target now.
  if (Selectable* s = obj().getComponent<Selectable>(); s && !s->targetGraphic()) s->setTargetGraphic(this);
}

void Graphic::setTinter(Selectable* s) { tinter_ = s; }

Color Graphic::paintColor(float groupAlpha, bool groupsInteractable) const {
  Color c = color;
  if (const Selectable* s = tinter_.get()) {
    const Color t = s->tintFor(groupsInteractable);
    c = c * t;
  }
  // The group's opacity touches alpha alone: 0.8 under a group at 0.5 becomes 0.4, and red, green
  // and blue stay.
  c.a *= groupAlpha;
  return c;
}

}  // namespace engine
