/*
 * Records the finished run when the screen is enabled, then waits for a button. Either button
 * stores its choice in restartGame and asks for an ad; the answer comes back through onMessage()
 * and picks the scene from that flag.
 */
#include "menus/UIGameOver.hpp"

#include <algorithm>

#include "engine/core/Message.hpp"
#include "engine/platform/Prefs.hpp"
#include "launch/QuorzelLevelLogs.hpp"
#include "menus/FullScreenAd.hpp"
#include "menus/ScreenTools.hpp"
#include "runner/MyCharacter.hpp"
#include "runner/ShopData.hpp"

void UIGameOver::onEnable() {
  engine::prefs().setInt("GameStarted", engine::prefs().getInt("GameStarted", 1) + 1);
  screens::offerOne(CharactersS, CarS);
  const long long metres = screens::metresRun();
  screens::write(CurrentScore, metres);
  // Read before the new value is saved: with 500 stored and a run of 620, 620 is saved and shown;
  // a run of 400 saves nothing and shows 500.
  const long long best = engine::prefs().getInt("HigherScore", 0);
  if (best < metres) engine::prefs().setInt("HigherScore", int(metres));
  screens::write(BestScore, std::max(best, metres));
  if (QuorzelLevelLogs* levelLog = QuorzelLevelLogs::findOrCreate(log)) levelLog->makeLog(int(metres), 2, "1");
  screens::showAll(EnableObject, true);
  screens::showAll(DisableObject, false);
  screens::write(TotalCoins, ShopData::CoinsInHand);
  screens::write(CoinsEarn, MyCharacter::Coins);
}

void UIGameOver::RestartGame() {
  // Must be set before the ad is asked for, since the answer reads it.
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
