#pragma once
// The main menu of "MainMenue": each mode button stores the mode and shows the city panel.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace engine {
class Object;
}

class UIMainmenue : public engine::Component {
 public:
  engine::Handle<engine::Object> SelectCity;  // the city panel

  // Level runs: "IsInfinity" 0, "IsFirstPersonView" 0.
  void LoadLevelMode();
  // Endless runs seen from behind: "IsInfinity" 1, "IsFirstPersonView" 0.
  void LoadInfinityMode();
  // Endless runs seen through the cat's eyes: "runplayed" 1, "IsInfinity" 1,
  // "IsFirstPersonView" 1.
  void LoadInfinityFPSMode();

 private:
  void showCities();
};
