#pragma once
// The pause screen under the display's PaueRoot, shown by GUIScript::Pause with game time
// stopped: go on, or back to the main menu.
#include "engine/core/Component.hpp"

class UIPauseMenue : public engine::Component {
 public:
  // Hides the pause screen and lets game time run again.
  void Resume();
  // Game time runs again and the main menu loads.
  void MainMenue();

  bool onMessage(const engine::Message& message) override;
};
