#pragma once
// The one flag of the quit and resume dialog that earlier parts of the game set; the dialog on
// "Quit Menu" derives from this base.
#include "engine/core/Component.hpp"

class quitMenuFlags : public engine::Component {
 public:
  // Set just before something takes the app to the background on purpose (a system dialog, a
  // full-screen ad): when the app comes back, the resume overlay is left out this one time
  // and the flag is cleared.
  bool doNotShowResume = false;
};
