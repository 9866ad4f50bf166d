#include "scenes/BuildList.hpp"

namespace scenes {

void registerBuildList(engine::SceneManager& scenes) { scenes.registerScene("Loop", 0, buildLoop); }

}  // namespace scenes
