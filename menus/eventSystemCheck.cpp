/*
 * The 0.2 s wait gives another event system time to become current before the spare one is
 * considered.
 */
#include "menus/eventSystemCheck.hpp"

#include "engine/ui/EventSystem.hpp"
#include "menus/ScreenTools.hpp"

void eventSystemCheck::start() { startRoutine(check()); }

engine::Routine eventSystemCheck::check() {
  co_await engine::waitSeconds(0.2);
  if (!engine::EventSystem::current()) screens::show(myEventSystem, true);
}
