#pragma once
// The input event system of the retained UI: while one is enabled on an active object, the UI
// pass routes the pointer (the first touch, else the mouse) to the canvases' elements. Without
// one the retained UI is painted but takes no input. The first one enabled is current.
#include <vector>

#include "engine/core/Component.hpp"

namespace engine {

class EventSystem : public Component {
 public:
  // The current event system, or null.
  static EventSystem* current();

  void onEnable() override;
  void onDisable() override;

 private:
  static std::vector<EventSystem*>& live();
};

}  // namespace engine
