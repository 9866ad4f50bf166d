/*
 * Keeps the value, the check mark and the group in step: clicks and code both go through setIsOn,
 * which stores the value, shows it, has the group switch the others off, and only then tells the
 * listeners.
 */
#include "engine/ui/Toggle.hpp"

#include "engine/ui/Graphic.hpp"
#include "engine/ui/ToggleGroup.hpp"

namespace engine {

void Toggle::setIsOn(bool on, bool notify) {
  if (on == isOn_) return;
  isOn_ = on;
  showGraphic();
  if (on)
    if (ToggleGroup* g = group_.get()) g->switchedOn(this);
  if (notify) onValueChanged.invoke(on);
}

void Toggle::setGraphic(Graphic* checkMark) {
  graphic_ = checkMark;
  showGraphic();
}

void Toggle::setGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.get()) old->remove(this);
  group_ = group;
  if (group) {
    group->add(this);
    if (isOn_) group->switchedOn(this);
  }
}

void Toggle::awake() {
  Selectable::awake();
  showGraphic();
}

void Toggle::onDestroy() {
  if (ToggleGroup* g = group_.get()) g->remove(this);
}

void Toggle::showGraphic() {
  if (Graphic* g = graphic_.get()) g->setEnabled(isOn_);
}

void Toggle::pointerClick(const PointerEvent&) {
  if (!isInteractable()) return;
  if (isOn_) {
    // Only clicks are refused here; setIsOn does not ask the group, which is how the group can
    // switch this toggle off.
    ToggleGroup* g = group_.get();
    if (g && !g->allowSwitchOff) return;
  }
  setIsOn(!isOn_);
}

}  // namespace engine
