/*
 * Counts down and then triggers the follow-up of the end screen. The text and the time step are
 * static functions, which lets CountDownGeneral share them; update adds the fired latch, which
 * onEnable clears together with the time.
 */
#include "menus/CountDownPlayAgain.hpp"

#include <cmath>

#include "engine/core/Time.hpp"
#include "menus/UIGameOver.hpp"
#include "menus/UIGameOverWin.hpp"

std::string CountDownPlayAgain::secondsText(float seconds) {
  // nearbyint rounds halves to even in the default rounding mode; the integer drops the sign of -0.
  return std::to_string((long long)std::nearbyint(double(seconds)));
}

void CountDownPlayAgain::tick(float& left, const engine::Handle<engine::Text>& label) {
  left -= float(engine::Time::deltaTime());
  if (engine::Text* t = label.get()) t->text = secondsText(left);
}

void CountDownPlayAgain::onEnable() {
  temptimeLeft = timeLeft;
  fired = false;
}

void CountDownPlayAgain::update() {
  tick(temptimeLeft, text);
  // Exactly 0 still waits for the next frame.
  if (fired || temptimeLeft >= 0) return;
  // Set before the lookups, so a missing screen is not tried again each frame.
  fired = true;
  engine::Object* screen = myUIGameOver.get();
  if (!screen) return;
  if (screen->name() == "GameOverWin") {
    if (UIGameOverWin* won = screen->getComponent<UIGameOverWin>()) won->Next();
  } else if (UIGameOver* over = screen->getComponent<UIGameOver>()) {
    over->RestartGame();
  }
}
