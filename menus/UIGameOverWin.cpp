#include "menus/UIGameOverWin.hpp"

#include <cmath>

#include "engine/core/Message.hpp"
#include "engine/platform/Prefs.hpp"
#include "menus/FullScreenAd.hpp"
#include "menus/ScreenTools.hpp"
#include "runner/LevelManager.hpp"
#include "runner/MyCharacter.hpp"

namespace {

constexpr int kLastLevel = 59;

int currentLevel() {
  const LevelManager* track = LevelManager::Instance.get();
  return track ? track->CurrentLevelNo : 0;
}

// The next level to play, under the level key of the stored city; other city ids store nothing.
void storeNextLevel() {
  const char* key = nullptr;
  switch (engine::prefs().getInt("CityID", 0)) {
    case 0: key = "CurrentLevelNo"; break;
    case 1: key = "CurrentLevelNo-C"; break;
    case 2: key = "CurrentLevelNo-I"; break;
    case -1: key = "CurrentLevelNo-M"; break;
    default: return;
  }
  engine::prefs().setInt(key, currentLevel() + 1);
}

}  // namespace

void UIGameOverWin::onEnable() {
  screens::write(CurrentScore, (long long)std::floor(MyCharacter::MetersRun));
  screens::write(Coins, MyCharacter::Coins);
  if (currentLevel() == kLastLevel) {
    screens::show(CommingSoonButton, true);
    screens::show(winMessage, true);
    screens::show(LastLvelBackGround, true);
    screens::show(nextLevel, false);
    screens::show(LastLevelGatRoot, false);
  }
  screens::write(LevelNo, currentLevel() + 1);
  storeNextLevel();
}

void UIGameOverWin::Next() {
  isNextLevel = true;
  askForFullScreenAd(obj());
}

void UIGameOverWin::Restart() {
  restartGame = true;
  askForFullScreenAd(obj());
}

void UIGameOverWin::MainMenue() {
  restartGame = false;
  askForFullScreenAd(obj());
}

void UIGameOverWin::QuorzelVideoAdFinished(bool) {
  if (isNextLevel) {
    storeNextLevel();
    engine::prefs().setInt("IsInfinity", 0);
    screens::load("Game");
    return;
  }
  screens::load(restartGame ? "Game" : "MainMenue");
}

bool UIGameOverWin::onMessage(const engine::Message& message) {
  return message.route("Next", this, &UIGameOverWin::Next) ||
         message.route("Restart", this, &UIGameOverWin::Restart) ||
         message.route("MainMenue", this, &UIGameOverWin::MainMenue) ||
         message.route("QuorzelVideoAdFinished", this, &UIGameOverWin::QuorzelVideoAdFinished);
}
