#pragma once
// The city panel that the main menu's mode buttons open ("SelectCity"): the four city buttons
// with their locks, the endless-only mixed city and the back button.
#include "engine/core/Object.hpp"

namespace scenes {

// Builds the panel, hidden, under the menu's canvas and returns it.
engine::Object* buildCityPanel(engine::Object* canvas);

}  // namespace scenes
