#pragma once
// The city panel of the main menu: the city buttons store the city and start the run; the
// back button hides the panel. Only the default city is offered so far.
#include "engine/core/Component.hpp"

class ChooseCity : public engine::Component {
 public:
  // The default city: stores "CityID" 0 and loads the run scene "Game".
  void NormalRun();
  // Hides the panel.
  void Home();
};
