/*
 * Counts ShowtimePreLogo itself down, so the field holds the time left, not the setting.
 */
#include "menus/ChangeLogo.hpp"

#include "engine/core/Time.hpp"
#include "menus/ScreenTools.hpp"

void ChangeLogo::update() {
  ShowtimePreLogo -= float(engine::Time::deltaTime());
  if (ShowtimePreLogo > 0) return;
  screens::show(PreLogo, false);
  screens::show(PostLogo, true);
}
