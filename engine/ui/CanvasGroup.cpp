#include "engine/ui/CanvasGroup.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/Object.hpp"

namespace engine {

CanvasGroup::Effect CanvasGroup::applyTo(const Effect& parent) const {
  const Effect base = ignoreParentGroups ? Effect{} : parent;
  return {base.alpha * std::clamp(alpha, 0.0f, 1.0f), base.interactable && interactable,
          base.blocksRaycasts && blocksRaycasts};
}

CanvasGroup::Effect CanvasGroup::effectOn(const Object* object) {
  // Collect the enabled groups up to the first that ignores its parents, then apply them
  // from the top down.
  std::vector<const CanvasGroup*> groups;
  for (const Object* o = object; o; o = o->parent()) {
    bool stop = false;
    for (const CanvasGroup* g : o->getComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      groups.push_back(g);
      stop = stop || g->ignoreParentGroups;
    }
    if (stop) break;
  }
  Effect e;
  for (auto it = groups.rbegin(); it != groups.rend(); ++it) e = (*it)->applyTo(e);
  return e;
}

}  // namespace engine
