#pragma once
// The input event system of the retained UI: while one is enabled on an active object, the UI
// pass routes the pointer (the first touch, else the mouse) to the canvases' elements. Without
// one the retained UI is painted but takes no input. The first one enabled is current.
//
// It also keeps the selected object: the control that keys and typed text go to (a text input
// field takes typing while it is selected). A press on an interactable control selects that
// control's object; a press anywhere else (another element, nothing) selects nothing.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace engine {

class EventSystem : public Component {
 public:
  // The current event system, or null.
  static EventSystem* current();

  // How far (screen pixels) the pointer must move before a press becomes a drag of a scroll view.
  float pixelDragThreshold = 10.0f;

  // The selected object, or null (also when it has been destroyed).
  Object* currentSelectedObject() const { return selected_.get(); }
  // Selects `o` (null: nothing): the selectables of the object selected before are told they
  // lost the selection, then those of `o` that they have it.
  void setSelectedObject(Object* o);

  void onEnable() override;
  void onDisable() override;

 private:
  static std::vector<EventSystem*>& live();
  Handle<Object> selected_;
};

}  // namespace engine
