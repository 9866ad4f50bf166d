/*
 * Pairs a disabling sweep with its undo, the returned handles carrying the state between them.
 */
#include "engine/ui/GraphicRaycaster.hpp"

#include "engine/core/Object.hpp"

namespace engine {

SwitchedOffRaycasters switchOffRaycasters() {
  SwitchedOffRaycasters out;
  for (GraphicRaycaster* r : findObjectsOfType<GraphicRaycaster>()) {
    if (r->enabled()) {
      r->setEnabled(false);
      out.emplace_back(r);
    } else {
      // An empty handle resolves to null, so switchOnRaycasters skips it.
      out.emplace_back();
    }
  }
  return out;
}

void switchOnRaycasters(SwitchedOffRaycasters& raycasters) {
  for (auto& r : raycasters)
    if (GraphicRaycaster* raycaster = r.get()) raycaster->setEnabled(true);
  raycasters.clear();
}

}  // namespace engine
