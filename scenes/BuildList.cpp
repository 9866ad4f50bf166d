#include "scenes/BuildList.hpp"

namespace scenes {

void registerBuildList(engine::SceneManager& scenes) {
  scenes.registerScene("PrePostAd", 0, buildPrePostAd);
  scenes.registerScene("MainMenue", 1, buildMainMenue);
  scenes.registerScene("Brontilwade", 2, buildBrontilwade);
  scenes.registerScene("Mewpass", 3, buildMewpass);
}

}  // namespace scenes
