#pragma once
// The level-won screen on "GameOverWin" (the heads-up display's GameWin): the run's distance,
// its coins and the next level's number, with a last-level variant after the 60th level, and a
// random offer. It stores the next level under the city's level key when it shows. Next level,
// restart and menu each go through a full-screen ad whose answer loads the scene; the countdown
// beside it goes on to the next level by itself.
//
//   onEnable()  fills the labels, picks the variant, shows and hides its lists, stores the
//               next level, hides DisableWithDealy 0.02 s later (game time), makes the offer
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "engine/ui/Text.hpp"
#include "menus/CharacterSelectionPopup.hpp"

class UIGameOverWin : public engine::Component {
 public:
  static constexpr int kLastLevel = 59;  // 0-based: the 60th

  engine::Handle<engine::Text> CurrentScore;  // whole metres
  engine::Handle<engine::Text> Coins;         // coins of this run
  engine::Handle<engine::Text> LevelNo;       // the next level, counted from 1
  bool restartGame = false;
  bool isNextLevel = false;
  engine::Handle<engine::Object> nextLevel;   // the next-level button, hidden on the last level
  engine::Handle<engine::Object> CommingSoonButton;  // these three show on the last level
  engine::Handle<engine::Object> winMessage;
  engine::Handle<engine::Object> LastLvelBackGround;
  engine::Handle<engine::Object> LastLevelGatRoot;   // hidden on the last level
  std::vector<engine::Handle<engine::Object>> EnableObject;
  std::vector<engine::Handle<engine::Object>> DisableObjects;
  engine::Handle<engine::Object> DisableWithDealy;
  engine::Handle<CharacterSelectionPopup> CharactersS;
  engine::Handle<CharacterSelectionPopup> CarS;
  engine::Handle<engine::Object> MyRoot;    // carried, not used
  engine::Handle<engine::Object> GiftRoot;  // carried, not used

  // The level key of a city id ("CurrentLevelNo", "-C", "-I", "-M"); null for other ids.
  static const char* levelKey(int cityId);

  void Next();
  void Restart();
  void MainMenue();
  // The ad service's answer (the bool is not read).
  void QuorzelVideoAdFinished(bool finished);

  void onEnable() override;
  bool onMessage(const engine::Message& message) override;

 private:
  engine::Routine hideLater();
};
