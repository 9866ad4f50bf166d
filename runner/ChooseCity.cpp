#include "runner/ChooseCity.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Prefs.hpp"

void ChooseCity::NormalRun() {
  engine::prefs().setInt("CityID", 0);
  engine::App::current().scenes().loadScene("Game");
}

void ChooseCity::Home() { obj().setActive(false); }
