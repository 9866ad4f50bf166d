/*
 * Four city buttons share run(), which checks the lock, stores the city and then chooses the scene
 * from the stored mode.
 */
#include "runner/ChooseCity.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Prefs.hpp"

void ChooseCity::onEnable() {
  if (engine::Object* mix = MixCity.get()) mix->setActive(engine::prefs().getInt("IsInfinity", 1) == 1);
}

// The empty handle means this city has no lock to stop it.
void ChooseCity::NormalRun() { run(0, {}); }
void ChooseCity::ChinaRun() { run(1, LockChina); }
void ChooseCity::ItalyRun() { run(2, LockIttaly); }
void ChooseCity::MixRun() { run(-1, LOckMix); }

void ChooseCity::run(int city, const engine::Handle<engine::Object>& lock) {
  // Returning before the store keeps the earlier "CityID" when a locked city is pressed.
  if (const engine::Object* l = lock.get(); l && l->activeSelf()) return;
  engine::Prefs& prefs = engine::prefs();
  prefs.setInt("CityID", city);
  engine::SceneManager& scenes = engine::App::current().scenes();
  if (prefs.getInt("IsInfinity", 1) == 0) {
    scenes.loadScene("select level");
    return;
  }
  // Read before the flag is set; the other way round the tutorial would never load.
  const bool played = prefs.getInt("runplayed", 0) == 1;
  prefs.setInt("runplayed", 1);
  scenes.loadScene(played ? "Game" : "howtoplay_run");
}

void ChooseCity::Home() { obj().setActive(false); }
