#pragma once
// The level map's back button: straight back to the menu, no ad.
#include "engine/core/Component.hpp"

class UILevelSelection : public engine::Component {
 public:
  void LoadMainMenue();
};
