#include "menus/UILevelSelection.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Scene.hpp"

void UILevelSelection::LoadMainMenue() { engine::app().scenes().loadScene("MainMenue"); }
