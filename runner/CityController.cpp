/*
 * Reads the stored mode again at each activation of the panel.
 */
#include "runner/CityController.hpp"

#include "engine/platform/Prefs.hpp"

void CityController::onEnable() {
  if (engine::Object* o = deactivateOnLevel.get()) o->setActive(engine::prefs().getInt("IsInfinity", 1) != 0);
}
