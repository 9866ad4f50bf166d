#pragma once
// The base of the retained UI's controls (button, toggle, scroll bar): whether it reacts
// (interactable, and every canvas group above it interactable), and the colour tint of its
// target graphic: normal, pressed while held, disabled while it does not react. The target
// graphic is the graphic on its own object unless set.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/PointerHandler.hpp"

namespace engine {

class Graphic;

class Selectable : public Component, public PointerHandler {
 public:
  bool interactable = true;
  Color normalColor = Color::white();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  void setTargetGraphic(Graphic* g);
  Graphic* targetGraphic() const { return target_.get(); }

  // Interactable itself and allowed by the canvas groups above it, on an active object.
  bool isInteractable() const;
  bool isPressed() const { return pressed_; }
  Color currentTint() const;
  // The tint when the canvas groups above it allow interaction or not (the UI pass knows).
  Color tintFor(bool groupsInteractable) const;

  // Told by the event system when its object becomes the selected one, and when it stops
  // being so.
  virtual void onSelect() {}
  virtual void onDeselect() {}

  void awake() override;
  void onDisable() override;
  void pointerDown(const PointerEvent& e) override;
  void pointerUp(const PointerEvent& e) override;

 private:
  Handle<Graphic> target_;
  bool pressed_ = false;
};

}  // namespace engine
