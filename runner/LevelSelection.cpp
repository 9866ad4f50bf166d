/*
 * Turns the stored unlock flag into the look of a level button, and a press into either a walk or
 * a run. The open state is worked out at each activation and kept in isUnLocked, which StartGame()
 * reads later. Before the run scene is loaded, the level index and the mode are stored.
 */
#include "runner/LevelSelection.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/ui/Text.hpp"
#include "runner/CityKeys.hpp"
#include "runner/LevelSelectionController.hpp"

void LevelSelection::onEnable() {
  const std::string key = cityKeys::unlocked(engine::prefs().getInt("CityID", 0), LevelNo);
  isUnLocked = LevelNo == 0 || (!key.empty() && engine::prefs().getInt(key, 0) == 1);
  if (isUnLocked) {
    if (engine::Object* lock = Lock.get()) lock->setActive(false);
  } else {
    if (engine::Image* image = img.get()) image->sprite = lockedSprite;
    if (engine::Object* lock = Lock.get()) lock->setActive(true);
  }
  if (engine::Text* text = obj().getComponentInChildren<engine::Text>(true)) text->text = std::to_string(LevelNo + 1);
}

void LevelSelection::StartGame() {
  LevelSelectionController* map = levelController.get();
  if (!map) return;
  // MoveToStage() sets actualStage at once, so a second press on an open level plays it even while
  // the cat is still walking.
  if (LevelNo != map->actualStage || !isUnLocked) {
    map->MoveToStage(LevelNo);
    return;
  }
  engine::Prefs& prefs = engine::prefs();
  if (const std::string key = LevelSelectionController::levelKey(); !key.empty()) prefs.setInt(key, LevelNo);
  prefs.setInt("IsInfinity", 0);
  engine::App::current().scenes().loadScene("Game");
}
