/*
 * Gives the scene manager each scene's name, build index and builder function, and makes the
 * object that carries a scene's banner place.
 */
#include "scenes/BuildList.hpp"

#include "engine/core/Object.hpp"

namespace scenes {

void registerBuildList(engine::SceneManager& scenes) {
  // The indices run from 0 to 10 without a gap, and each one matches the number noted beside its
  // builder's declaration.
  scenes.registerScene("PrePostAd", 0, buildPrePostAd);
  scenes.registerScene("MainMenue", 1, buildMainMenue);
  scenes.registerScene("Game", 2, buildGame);
  scenes.registerScene("Brontilwade", 3, buildBrontilwade);
  scenes.registerScene("Mewpass", 4, buildMewpass);
  scenes.registerScene("select level", 5, buildSelectLevel);
  scenes.registerScene("howtoplay_run", 6, buildHowToPlay);
  scenes.registerScene("fortuneWheel", 7, buildFortuneWheel);
  scenes.registerScene("EggMainmenue", 8, buildEggMainmenue);
  scenes.registerScene("GameEgg", 9, buildGameEgg);
  scenes.registerScene("KartShowcase", 10, buildKartShowcase);
}

void placeBanner(QuorzelBannerController::myPlacement placement) {
  engine::Object::create("Banner Controller")->addComponent<QuorzelBannerController>()->adPlacement = placement;
}

}  // namespace scenes
