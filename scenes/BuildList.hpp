#pragma once
// The build list: every scene of the game with its build index. Index 0 starts the app.
#include "ads/QuorzelBannerController.hpp"
#include "engine/core/Scene.hpp"

namespace scenes {

void registerBuildList(engine::SceneManager& scenes);

// Scene builders.
void buildPrePostAd();  // "PrePostAd", 0: the launch scene
void buildMainMenue();  // "MainMenue", 1
void buildGame();         // "Game", 2: the run
void buildBrontilwade();  // "Brontilwade", 3: the boat game
void buildMewpass();      // "Mewpass", 4: the road-crossing game
void buildSelectLevel();  // "select level", 5: the level map
void buildHowToPlay();    // "howtoplay_run", 6: the tutorial before a first run
void buildFortuneWheel();  // "fortuneWheel", 7: the prize wheel of the menu
void buildEggMainmenue();  // "EggMainmenue", 8: the surprise eggs
void buildGameEgg();       // "GameEgg", 9: opening one egg
void buildKartShowcase();  // "KartShowcase", 10: a tool scene for the garage's kart pictures

// The scene's banner place ("Banner Controller"), told to the banner manager each time the
// active scene changes.
void placeBanner(QuorzelBannerController::myPlacement placement);
// The sound manager and the wallet, which the menu and the run scene both carry.
void buildSoundAndWallet();
// The street's daylight: the sun and the far haze.
void buildDaylight();

}  // namespace scenes
