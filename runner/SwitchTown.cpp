/*
 * Reads the saved city on waking and switches at most one list; without a saved value it counts as
 * 0, and an unknown id changes nothing.
 */
#include "runner/SwitchTown.hpp"

#include "engine/platform/Prefs.hpp"

namespace {
void setAll(const std::vector<engine::Handle<engine::Object>>& list, bool on) {
  for (const auto& h : list)
    if (engine::Object* o = h.get()) o->setActive(on);
}
}  // namespace

void SwitchTown::awake() {
  switch (engine::prefs().getInt("CityID", 0)) {
    case 0: setAll(City0, false); break;
    case 1: setAll(City1, true); break;
    case 2: setAll(CityItaly, true); break;
    case -1: setAll(CityMiixed, true); break;
    default: break;
  }
}
