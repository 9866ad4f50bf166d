/*
 * Hides every member, then shows one at random; drawing an empty handle leaves the whole group
 * hidden.
 */
#include "runner/ActivateRandomItem.hpp"

#include "runner/RunnerNearness.hpp"

void ActivateRandomItem::onEnable() {
  for (const auto& item : SubItems)
    if (item) item->setActive(false);
  if (SubItems.empty()) return;
  if (engine::Object* chosen = SubItems[size_t(sceneRandom().range(0, int(SubItems.size())))].get())
    chosen->setActive(true);
}
