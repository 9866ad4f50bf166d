/*
 * Shows the won run, saves the player's progress and leads on through an ad. The next level is
 * stored as soon as the screen is enabled, so it is kept even if no button is pressed. The buttons
 * only set flags and ask for the ad; QuorzelVideoAdFinished() reads the flags and loads the scene.
 */
#include "menus/UIGameOverWin.hpp"

#include "engine/core/Message.hpp"
#include "engine/platform/Prefs.hpp"
#include "menus/FullScreenAd.hpp"
#include "menus/ScreenTools.hpp"
#include "runner/LevelManager.hpp"
#include "runner/MyCharacter.hpp"

namespace {

// Falls back to 0 when there is no track, which makes 1 the next level.
int currentLevel() {
  const LevelManager* track = LevelManager::Instance.get();
  return track ? track->CurrentLevelNo : 0;
}

// The next level to play, under the level key of the stored city; other city ids store nothing.
void storeNextLevel() {
  if (const char* key = UIGameOverWin::levelKey(engine::prefs().getInt("CityID", 0)))
    engine::prefs().setInt(key, currentLevel() + 1);
}

}  // namespace

// Each city keeps its progress under its own key; nullptr tells the caller to write nothing.
const char* UIGameOverWin::levelKey(int cityId) {
  switch (cityId) {
    case 0: return "CurrentLevelNo";
    case 1: return "CurrentLevelNo-C";
    case 2: return "CurrentLevelNo-I";
    case -1: return "CurrentLevelNo-M";
    default: return nullptr;
  }
}

void UIGameOverWin::onEnable() {
  screens::write(CurrentScore, screens::metresRun());
  screens::write(Coins, MyCharacter::Coins);
  if (currentLevel() == kLastLevel) {
    screens::show(CommingSoonButton, true);
    screens::show(winMessage, true);
    screens::show(LastLvelBackGround, true);
    screens::show(nextLevel, false);
    screens::show(LastLevelGatRoot, false);
  }
  screens::showAll(EnableObject, true);
  screens::showAll(DisableObjects, false);
  // Shows the same number that storeNextLevel() saves: after level 4, both are 5.
  screens::write(LevelNo, currentLevel() + 1);
  storeNextLevel();
  startRoutine(hideLater());
  screens::offerOne(CharactersS, CarS);
}

engine::Routine UIGameOverWin::hideLater() {
  co_await engine::waitSeconds(0.02);
  screens::show(DisableWithDealy, false);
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
  // Checked first, so Next wins over whatever restartGame holds. Only this way sets "IsInfinity"
  // to 0; restarting leaves it as it was.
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
