#include "scenes/BuildList.hpp"

namespace scenes {

void registerBuildList(engine::SceneManager& scenes) {
  scenes.registerScene("PrePostAd", 0, buildPrePostAd);
  scenes.registerScene("MainMenue", 1, buildMainMenue);
  scenes.registerScene("Mewpass", 2, buildMewpass);
}

}  // namespace scenes
