#pragma once
// An on/off control: a click flips isOn (while interactable) and calls onValueChanged with the
// new value. Its `graphic` (the check mark) is shown only while it is on. In a ToggleGroup,
// switching one on switches the others off, and the one that is on cannot be clicked off
// unless the group allows it.
#include "engine/core/Handle.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/UiEvent.hpp"

namespace engine {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable {
 public:
  UiEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  // Sets the value; calls onValueChanged when it changed and `notify` is on.
  void setIsOn(bool on, bool notify = true);

  void setGraphic(Graphic* checkMark);
  Graphic* graphic() const { return graphic_.get(); }
  void setGroup(ToggleGroup* group);
  ToggleGroup* group() const { return group_.get(); }

  void awake() override;
  void onDestroy() override;
  void pointerClick(const PointerEvent& e) override;

 private:
  void showGraphic();
  bool isOn_ = false;
  Handle<Graphic> graphic_;
  Handle<ToggleGroup> group_;
};

}  // namespace engine
