#pragma once
// The level map's screen buttons beside the map itself: the back button returns to the main
// menu.
#include "engine/core/Component.hpp"

class UILevelSelection : public engine::Component {
 public:
  // Loads "MainMenue".
  void LoadMainMenue();
};
