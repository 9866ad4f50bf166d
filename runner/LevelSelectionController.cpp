/*
 * Keeps the picked stage in step with the city's stored level, the cat's walk and the number
 * shown. start() reads the stored level into actualStage, paging and MoveToStage() then change it,
 * and ResumeGame() writes the level to play back under the same key before it loads the next
 * scene. Locked stages can be visited, so myLevel is tracked apart from actualStage as the level
 * to fall back on.
 */
#include "runner/LevelSelectionController.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Prefs.hpp"
#include "launch/QuorzelLevelLogs.hpp"
#include "runner/CityKeys.hpp"
#include "runner/LevelSelection.hpp"

std::string LevelSelectionController::levelKey() {
  return cityKeys::currentLevel(engine::prefs().getInt("CityID", 0));
}

void LevelSelectionController::start() {
  targetStages.clear();
  if (engine::Object* points = stagePoints.get())
    for (engine::Object* p : points->children()) targetStages.emplace_back(p);
  stageCount = int(targetStages.size());
  const std::string key = levelKey();
  // A city without a key starts at level index 0. With 10 stages, a stored 10 ends as 9 below;
  // with no stages the upper bound is held at 0, since clamp needs it no lower than the lower one.
  actualStage = key.empty() ? 0 : engine::prefs().getInt(key, 0);
  // After the last level the level-won screen stores one past it; the map shows the last one.
  actualStage = std::clamp(actualStage, 0, std::max(stageCount - 1, 0));
  showLevel(actualStage);
  myLevel = actualStage;
  if (QuorzelLevelLogs* logs = QuorzelLevelLogs::findOrCreate(log)) l = logs->object();
  MoveToStage();
}

void LevelSelectionController::update() {
  if (engine::NavAgent* agent = cat.get())
    if (engine::Animator* anim = catAnim.get()) anim->setFloat("speed", glm::length(agent->velocity()));
}

bool LevelSelectionController::isOpen(int stage) const {
  const engine::Object* button = engine::find(std::to_string(stage + 1));
  const LevelSelection* level = button ? button->getComponent<LevelSelection>() : nullptr;
  return level && level->isUnLocked;
}

void LevelSelectionController::showLevel(int stage) {
  if (engine::Text* text = levelNumber.get()) text->text = "Level " + std::to_string(stage + 1);
}

void LevelSelectionController::NextStage() { page(1); }
void LevelSelectionController::PreviousStage() { page(-1); }

void LevelSelectionController::page(int step) {
  const int next = actualStage + step;
  if (next < 0 || next >= stageCount) return;
  // This moves onto locked stages too. From open index 2 to locked index 3 the cat walks on, while
  // the number stays "Level 3" and myLevel stays 2.
  actualStage = next;
  if (isOpen(actualStage)) {
    myLevel = actualStage;
    showLevel(actualStage);
  }
  MoveToStage();
}

void LevelSelectionController::MoveToStage(int stage) {
  actualStage = stage;
  MoveToStage();
}

void LevelSelectionController::MoveToStage() {
  if (actualStage < 0 || actualStage >= int(targetStages.size())) return;
  const engine::Object* point = targetStages[size_t(actualStage)].get();
  if (engine::NavAgent* agent = cat.get(); agent && point) agent->setDestination(point->position());
}

void LevelSelectionController::ResumeGame() {
  const int level = isOpen(actualStage) ? actualStage : myLevel;
  engine::Prefs& prefs = engine::prefs();
  const int city = prefs.getInt("CityID", 0);
  if (level == 0)
    if (engine::Object* o = l.get())
      if (auto* logs = o->getComponent<QuorzelLevelLogs>()) logs->startRoutine(logs->completeLog(0, 0, city == 0 ? "0" : "c"));
  if (const std::string key = levelKey(); !key.empty()) prefs.setInt(key, level);
  prefs.setInt("IsInfinity", 0);
  // Read before it is set, or even the first run would skip the tutorial scene.
  const bool played = prefs.getInt("runplayed", 0) == 1;
  prefs.setInt("runplayed", 1);
  engine::App::current().scenes().loadScene(played ? "Game" : "howtoplay_run");
}
