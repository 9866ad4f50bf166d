#pragma once
// The level map "select level": the chosen city's levels are stage points along a path (child k
// of `stagePoints` is level index k) and a cat walks between them. `actualStage` is where the
// cat is or walks to; `myLevel` is the last open stage that was picked, the one played when
// the cat stands at a locked stage. The level buttons ("1" .. the number of stages, each with a
// LevelSelection) are looked up by name; a missing button counts as locked.
//
//   start()     reads the city's stored level (kept within the map's stages), shows its
//               number, finds or makes the level log and sends the cat there
//   update()    per frame: the cat's walking speed into the float "speed" of `catAnim`
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/anim/NavAgent.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"

class LevelSelectionController : public engine::Component {
 public:
  // ---- scene settings ----
  engine::Handle<engine::Object> stagePoints;  // its children, in order, are the stages
  engine::Handle<engine::NavAgent> cat;
  engine::Handle<engine::Animator> catAnim;
  engine::Handle<engine::Text> levelNumber;  // "Level " and the 1-based number
  engine::Template log;                      // the level-log object's template

  // ---- state ----
  int actualStage = 0;
  int stageCount = 0;
  int myLevel = 0;
  engine::Handle<engine::Object> l;  // the level-log object
  std::vector<engine::Handle<engine::Object>> targetStages;

  // Paging buttons: one stage on (or back), to open and locked stages alike; the shown number
  // and `myLevel` follow open stages only.
  void NextStage();
  void PreviousStage();
  // The play button: the stage the cat is at when it is open, else `myLevel`; the first run of
  // a player goes through the tutorial.
  void ResumeGame();
  // The cat walks to `stage`, which becomes `actualStage`.
  void MoveToStage(int stage);
  void MoveToStage();
  int GetActualLevel() const { return actualStage; }

  // Whether the button of level index `stage` (named stage + 1) is open; false when missing.
  bool isOpen(int stage) const;
  // The city's level key ("" for a value that is no city), by the stored "CityID".
  static std::string levelKey();

  void start() override;
  void update() override;

 private:
  void page(int step);
  void showLevel(int stage);
};
