#pragma once
// The game-over screen: this run's distance in whole metres and the best one, the wallet's coins
// and this run's, a random offer (a character or a kart), and a level-log record of the run.
// Restart ("Game") or back to the menu ("MainMenue"), each through a full-screen ad whose
// answer loads the scene; the countdown beside it restarts by itself.
//
//   onEnable()  counts the game over ("GameStarted"), makes the offer, keeps the best score
//               ("HigherScore"), sends the record (distance, 2, "1"), shows and hides its
//               lists, fills the coin labels
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"
#include "menus/CharacterSelectionPopup.hpp"

class UIGameOver : public engine::Component {
 public:
  engine::Template log;                       // the level-log object's template
  engine::Handle<engine::Text> CurrentScore;  // whole metres
  engine::Handle<engine::Text> BestScore;
  engine::Handle<CharacterSelectionPopup> CharactersS;
  engine::Handle<CharacterSelectionPopup> CarS;
  std::vector<engine::Handle<engine::Object>> EnableObject;
  std::vector<engine::Handle<engine::Object>> DisableObject;
  bool restartGame = false;                   // the pending scene: "Game" or "MainMenue"
  engine::Handle<engine::Text> TotalCoins;    // the wallet's coins
  engine::Handle<engine::Text> CoinsEarn;     // coins of this run

  void RestartGame();
  void MainMenue();
  // The ad service's answer (the bool is not read).
  void QuorzelVideoAdFinished(bool finished);

  void onEnable() override;
  bool onMessage(const engine::Message& message) override;
};
