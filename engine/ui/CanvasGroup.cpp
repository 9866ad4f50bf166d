#include "engine/ui/CanvasGroup.hpp"

#include <algorithm>

#include "engine/core/Object.hpp"

namespace engine {

CanvasGroup::Effect CanvasGroup::applyTo(const Effect& parent) const {
  const Effect base = ignoreParentGroups ? Effect{} : parent;
  return {base.alpha * std::clamp(alpha, 0.0f, 1.0f), base.interactable && interactable,
          base.blocksRaycasts && blocksRaycasts};
}

CanvasGroup::Effect CanvasGroup::effectOn(const Object* object) {
  // What the parents allow, then this object's groups on top (a group that ignores its parents
  // starts afresh in applyTo).
  if (!object) return Effect{};
  Effect e = effectOn(object->parent());
  for (const auto& c : object->components())
    if (const auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && g->enabled()) e = g->applyTo(e);
  return e;
}

}  // namespace engine
