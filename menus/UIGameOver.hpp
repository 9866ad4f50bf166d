#pragma once
// The game-over screen: the run's distance in whole meters and its coins; restart ("Game") or
// back to the menu ("MainMenue"), each through a full-screen ad whose answer loads the scene.
//
//   onEnable()  fills the labels
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/Text.hpp"

class UIGameOver : public engine::Component {
 public:
  engine::Handle<engine::Text> CurrentScore;  // whole meters
  engine::Handle<engine::Text> CoinsEarn;     // coins of this run
  bool restartGame = false;                   // the pending scene: "Game" or "MainMenue"

  void RestartGame();
  void MainMenue();
  // The ad service's answer (the bool is not read).
  void QuorzelVideoAdFinished(bool finished);

  void onEnable() override;
  bool onMessage(const engine::Message& message) override;
};
