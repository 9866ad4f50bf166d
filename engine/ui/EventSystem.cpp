/*
 * Keeps the enabled event systems in one list, oldest first, and moves the selection from one
 * object to another, telling the selectables on both.
 */
#include "engine/ui/EventSystem.hpp"

#include <algorithm>

#include "engine/core/Object.hpp"
#include "engine/core/SmallList.hpp"
#include "engine/ui/Selectable.hpp"

namespace engine {

std::vector<EventSystem*>& EventSystem::live() {
  static std::vector<EventSystem*> systems;
  return systems;
}

// When the front system is disabled the next in line takes over; enabled again, it joins at the
// back.
EventSystem* EventSystem::current() { return live().empty() ? nullptr : live().front(); }

namespace {
// Calls `f` on each selectable of `o`, through handles taken first (a call may change them).
template <class F>
void eachSelectable(Object* o, F&& f) {
  if (!o) return;
  SmallList<Handle<Selectable>, 4> found;
  for (const auto& c : o->components())
    if (auto* s = dynamic_cast<Selectable*>(c.get())) found.push_back(s);
  for (const auto& h : found)
    if (Selectable* s = h.get()) f(*s);
}
}  // namespace

void EventSystem::setSelectedObject(Object* o) {
  Object* old = selected_.get();
  if (old == o) return;
  selected_ = o;
  eachSelectable(old, [](Selectable& s) { s.onDeselect(); });
  // An onDeselect handler may have selected something else or destroyed `o`; then `o` must not
  // hear that it is selected.
  if (selected_.get() == o) eachSelectable(o, [](Selectable& s) { s.onSelect(); });
}

void EventSystem::onEnable() { live().push_back(this); }

void EventSystem::onDisable() { std::erase(live(), this); }

}  // namespace engine
