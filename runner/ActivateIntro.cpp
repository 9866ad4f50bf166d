/*
 * Switches the intro objects off, then turns one on, either directly from the stored city or
 * through a routine that asks LevelManager.
 */
#include "runner/ActivateIntro.hpp"

#include "engine/core/Time.hpp"
#include "engine/platform/Prefs.hpp"
#include "runner/LevelManager.hpp"

void ActivateIntro::show(int city) {
  // Any other number, -1 included, chooses nothing and leaves all three hidden.
  engine::Object* chosen = city == 0 ? NormalIntro.get() : city == 1 ? ChinaIntro.get() : city == 2 ? ItalyIntro.get() : nullptr;
  if (chosen) chosen->setActive(true);
}

void ActivateIntro::onEnable() {
  for (engine::Object* o : {NormalIntro.get(), ChinaIntro.get(), ItalyIntro.get()})
    if (o) o->setActive(false);
  const int city = engine::prefs().getInt("CityID", 0);
  if (city == -1) startRoutine(ShowDrawnCity());
  else show(city);
}

engine::Routine ActivateIntro::ShowDrawnCity() {
  co_await engine::waitSeconds(engine::Time::deltaTime());
  if (const LevelManager* track = LevelManager::Instance.get()) show(track->CityID);
}
