#include "menus/UIMainmenue.hpp"

#include "engine/core/Object.hpp"
#include "engine/platform/Prefs.hpp"

void UIMainmenue::LoadLevelMode() {
  engine::prefs().setInt("IsInfinity", 0);
  engine::prefs().setInt("IsFirstPersonView", 0);
  showCities();
}

void UIMainmenue::LoadInfinityMode() {
  engine::prefs().setInt("IsInfinity", 1);
  engine::prefs().setInt("IsFirstPersonView", 0);
  showCities();
}

void UIMainmenue::LoadInfinityFPSMode() {
  engine::prefs().setInt("runplayed", 1);
  engine::prefs().setInt("IsInfinity", 1);
  engine::prefs().setInt("IsFirstPersonView", 1);
  showCities();
}

void UIMainmenue::showCities() {
  if (engine::Object* o = SelectCity.get()) o->setActive(true);
}
