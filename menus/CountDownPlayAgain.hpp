#pragma once
// The 10-second countdown on the end screens. Its text shows the seconds left, rounded to the
// nearest whole number (halves to the even one). The first frame below zero it goes on, once:
// on the level-won screen ("GameOverWin") to the next level, else it restarts the run.
//
//   onEnable()  starts over from timeLeft
//   update()    per frame, game time
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"

class CountDownPlayAgain : public engine::Component {
 public:
  float timeLeft = 10;
  float temptimeLeft = 0;
  engine::Handle<engine::Text> text;
  engine::Handle<engine::Object> myUIGameOver;  // carries UIGameOver, or UIGameOverWin on "GameOverWin"
  bool fired = false;

  // The text for `seconds` left: nearest whole number, halves to even, never "-0".
  static std::string secondsText(float seconds);
  // Takes the frame's game time off `left` and writes its text to `label`.
  static void tick(float& left, const engine::Handle<engine::Text>& label);

  void onEnable() override;
  void update() override;
};
