/*
 * Clears each spawn point and refills it with one randomly drawn obstacle.
 */
#include "runner/AddRandomItems.hpp"

#include <algorithm>

#include "engine/core/Object.hpp"
#include "runner/GroupPoint.hpp"
#include "runner/RunnerNearness.hpp"

void AddRandomItems::AddItmesAndObsticals() {
  for (GroupPoint* point : obj().getComponentsInChildren<GroupPoint>()) {
    engine::Object& at = point->obj();
    // The list is copied first, since destroying a child at once can change the point's own list
    // during the loop.
    const std::vector<engine::Object*> children = at.children();
    for (engine::Object* child : children) engine::destroyImmediate(child);
    // Removes empty templates from the point's list for good, so the draw hits only usable ones.
    std::erase_if(point->Obsticals, [](const engine::Template& t) { return !t; });
    if (point->Obsticals.empty()) continue;
    const engine::Template& chosen = point->Obsticals[size_t(sceneRandom().range(0, int(point->Obsticals.size())))];
    engine::instantiate(chosen, &at);  // at the point, turned as the template turns it
  }
}
