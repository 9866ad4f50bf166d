#pragma once
// The level-won screen on "GameOverWin" (the heads-up display's GameWin): the run's distance,
// its coins and the next level's number, with a last-level variant after the 60th level. It
// stores the next level under the city's level key when it shows. Next level, restart and
// menu each go through a full-screen ad whose answer loads the scene.
//
//   onEnable()  fills the labels, picks the variant, stores the next level
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"

class UIGameOverWin : public engine::Component {
 public:
  engine::Handle<engine::Text> CurrentScore;  // whole meters
  engine::Handle<engine::Text> Coins;         // coins of this run
  engine::Handle<engine::Text> LevelNo;       // the next level, counted from 1
  bool restartGame = false;
  bool isNextLevel = false;
  engine::Handle<engine::Object> nextLevel;   // the next-level button, hidden on the last level
  engine::Handle<engine::Object> CommingSoonButton;  // these three show on the last level
  engine::Handle<engine::Object> winMessage;
  engine::Handle<engine::Object> LastLvelBackGround;
  engine::Handle<engine::Object> LastLevelGatRoot;   // hidden on the last level

  void Next();
  void Restart();
  void MainMenue();
  // The ad service's answer (the bool is not read).
  void QuorzelVideoAdFinished(bool finished);

  void onEnable() override;
  bool onMessage(const engine::Message& message) override;
};
