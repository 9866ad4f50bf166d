/*
 * Holds handles rather than plain pointers, so a behaviour destroyed without being removed leaves
 * a slot that update passes over.
 */
#include "runner/UpdateManager.hpp"

#include "engine/core/Object.hpp"
#include "runner/OverridableBehaviour.hpp"

void UpdateManager::awake() { instance = this; }

void UpdateManager::AddItem(OverridableBehaviour* behaviour) {
  UpdateManager* m = instance.get();
  if (!m) return;
  m->array.emplace_back(behaviour);
  m->count = int(m->array.size());
}

bool UpdateManager::RemoveSpecificItem(OverridableBehaviour* behaviour) {
  UpdateManager* m = instance.get();
  if (!m || m->array.empty()) return false;
  std::vector<engine::Handle<OverridableBehaviour>> next(m->array.size() - 1);
  size_t filled = 0;
  for (const auto& entry : m->array) {
    OverridableBehaviour* b = entry.get();
    if (!b || b == behaviour) continue;
    // More entries survive than fit, so the registry stays untouched: with A and B registered and
    // C to remove, A fills the only slot and B ends the call.
    if (filled == next.size()) return false;
    next[filled++] = entry;
  }
  // When a destroyed entry was dropped as well, the slots left over at the end stay empty.
  m->array = std::move(next);
  m->count = int(m->array.size());
  return true;
}

bool UpdateManager::RemoveSpecificItemAndDestroyIt(OverridableBehaviour* behaviour) {
  const bool removed = RemoveSpecificItem(behaviour);
  if (behaviour && behaviour->object()) engine::destroy(behaviour->object());
  return removed;
}

void UpdateManager::update() {
  // Goes by index because UpdateMe may register behaviours and so reallocate the array.
  for (size_t i = 0; i < array.size(); ++i)
    if (OverridableBehaviour* b = array[i].get()) b->UpdateMe();
}
