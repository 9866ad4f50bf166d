// The scene that follows the launch scene. A plain stand-in named "MainMenue" until the main
// menu is built: one empty object, so that leaving the launch scene lands somewhere.
#include "engine/core/Object.hpp"
#include "scenes/BuildList.hpp"

namespace scenes {

void buildMainMenue() { engine::Object::create("MainMenue placeholder"); }

}  // namespace scenes
