#include "menus/UIGameOver.hpp"

#include <cmath>

#include "engine/core/Message.hpp"
#include "menus/FullScreenAd.hpp"
#include "menus/ScreenTools.hpp"
#include "runner/MyCharacter.hpp"

void UIGameOver::onEnable() {
  screens::write(CurrentScore, (long long)std::floor(MyCharacter::MetersRun));
  screens::write(CoinsEarn, MyCharacter::Coins);
}

void UIGameOver::RestartGame() {
  restartGame = true;
  askForFullScreenAd(obj());
}

void UIGameOver::MainMenue() {
  restartGame = false;
  askForFullScreenAd(obj());
}

void UIGameOver::QuorzelVideoAdFinished(bool) { screens::load(restartGame ? "Game" : "MainMenue"); }

bool UIGameOver::onMessage(const engine::Message& message) {
  return message.route("RestartGame", this, &UIGameOver::RestartGame) ||
         message.route("MainMenue", this, &UIGameOver::MainMenue) ||
         message.route("QuorzelVideoAdFinished", this, &UIGameOver::QuorzelVideoAdFinished);
}
