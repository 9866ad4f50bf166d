#pragma once
// The build list: every scene of the game with its build index. Index 0 starts the app.
#include "engine/core/Scene.hpp"

namespace scenes {

void registerBuildList(engine::SceneManager& scenes);

// Scene builders.
void buildPrePostAd();  // "PrePostAd", 0: the launch scene
void buildMainMenue();  // "MainMenue", 1
void buildBrontilwade();  // "Brontilwade", 2: the boat game
void buildMewpass();      // "Mewpass", 3: the road-crossing game

}  // namespace scenes
