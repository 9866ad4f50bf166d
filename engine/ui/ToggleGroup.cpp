/*
 * Holds its toggles by handle and, when one reports being switched on, switches the others off
 * through setIsOn, so their listeners are told too.
 */
#include "engine/ui/ToggleGroup.hpp"

#include <algorithm>

#include "engine/ui/Toggle.hpp"

namespace engine {

bool ToggleGroup::anyOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Handle<Toggle>& t) { return t && t->isOn(); });
}

void ToggleGroup::add(Toggle* t) {
  if (std::find(toggles_.begin(), toggles_.end(), Handle<Toggle>(t)) == toggles_.end()) toggles_.emplace_back(t);
}

void ToggleGroup::remove(Toggle* t) {
  std::erase_if(toggles_, [&](const Handle<Toggle>& h) { return !h || h.get() == t; });
}

void ToggleGroup::switchedOn(Toggle* on) {
  // Walks a copy, since listeners called by setIsOn may add or remove toggles.
  const std::vector<Handle<Toggle>> copy = toggles_;
  for (const Handle<Toggle>& h : copy)
    if (Toggle* t = h.get(); t && t != on && t->isOn()) t->setIsOn(false);
}

}  // namespace engine
