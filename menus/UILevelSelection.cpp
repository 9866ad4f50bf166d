/*
 * Leaves the level map by loading the menu scene directly.
 */
#include "menus/UILevelSelection.hpp"

#include "menus/ScreenTools.hpp"

void UILevelSelection::LoadMainMenue() { screens::load("MainMenue"); }
