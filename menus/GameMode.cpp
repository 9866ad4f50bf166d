/*
 * Stores the chosen difficulty and brings the toggles in line with it. onEnable mutes one
 * listener, sets the toggle and unmutes, so the order of its three steps matters.
 */
#include "menus/GameMode.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Object.hpp"
#include "engine/platform/Device.hpp"
#include "engine/platform/Prefs.hpp"

void GameMode::saveGameMode(int mode) { engine::prefs().setInt("selectedGameMode", mode); }

void GameMode::start() {
  const engine::Device* device = engine::app().findService<engine::Device>();
  // Without a device service the count is unknown and both toggles stay.
  if (!device || device->processorCount() > 2) return;
  for (engine::Toggle* t : {crazy.get(), superHero.get()})
    if (t) t->obj().setActive(false);
}

void GameMode::onEnable() {
  const int stored = engine::prefs().getInt("selectedGameMode", 0);
  engine::Toggle* toggles[4] = {easy.get(), medium.get(), crazy.get(), superHero.get()};
  for (engine::Toggle* t : toggles)
    if (t) t->onValueChanged.setPersistentListenerState(kQuietListener, false);
  // A stored value outside 0 to 3 turns nothing on, yet the listeners still come back below.
  if (stored >= 0 && stored < 4 && toggles[stored]) toggles[stored]->setIsOn(true);
  for (engine::Toggle* t : toggles)
    if (t) t->onValueChanged.setPersistentListenerState(kQuietListener, true);
}
