/*
 * Keeps a value and a size and shows both through the handle's anchors. A press on the handle
 * starts a drag, which turns the pointer's place back into a value; a press beside it moves the
 * value by a page. Either way the value goes through one setter, which limits it, places the
 * handle and then notifies.
 */
#include "engine/ui/Scrollbar.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

void Scrollbar::setValue(float v, bool notify) {
  // NaN would pass through the clamp, so values that are not finite become 0, infinity included.
  v = std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f);
  // With 5 steps the values are quarters: 0.6 * 4 = 2.4 rounds to 2, giving 0.5.
  if (numberOfSteps > 1) v = std::round(v * float(numberOfSteps - 1)) / float(numberOfSteps - 1);
  const bool changed = v != value_;
  value_ = v;
  placeHandle();
  if (changed && notify) onValueChanged.invoke(value_);
}

void Scrollbar::setSize(float s) {
  size_ = std::clamp(std::isfinite(s) ? s : 0.0f, 0.0f, 1.0f);
  placeHandle();
}

void Scrollbar::setHandle(RectTransform* handle) {
  handle_ = handle;
  placeHandle();
}

void Scrollbar::awake() {
  Selectable::awake();
  placeHandle();
}

void Scrollbar::placeHandle() {
  RectTransform* h = handle_.get();
  if (!h) return;
  // The value runs over the space the handle leaves free: size 0.2 and value 0.5 start it at 0.4
  // and end it at 0.6, and value 1 ends it exactly at 1.
  const float start = (1 - size_) * (reversed() ? 1 - value_ : value_);
  if (vertical()) {
    h->anchorMin = {0, start};
    h->anchorMax = {1, start + size_};
  } else {
    h->anchorMin = {start, 0};
    h->anchorMax = {start + size_, 1};
  }
}

void Scrollbar::pointerDown(const PointerEvent& e) {
  Selectable::pointerDown(e);
  dragging_ = false;
  RectTransform* h = handle_.get();
  if (!h || !isInteractable()) return;
  const Rect hr = h->screenRect();
  const float p = vertical() ? e.position.y : e.position.x;
  const float hs = vertical() ? hr.y : hr.x;
  const float he = hs + (vertical() ? hr.height : hr.width);
  if (p >= hs && p <= he) {
    dragging_ = true;
    grab_ = p - hs;
    return;
  }
  // Beside the handle: one page towards the pointer.
  const float towardsStart = p < hs ? -1.0f : 1.0f;
  setValue(value_ + (reversed() ? -towardsStart : towardsStart) * size_);
}

void Scrollbar::pointerDrag(const PointerEvent& e) {
  RectTransform* h = handle_.get();
  if (!dragging_ || !h || !isInteractable()) return;
  const Object* area = h->obj().parent();
  const RectTransform* art = area ? area->getComponent<RectTransform>() : nullptr;
  if (!art) return;
  const Rect ar = art->screenRect();
  const float length = vertical() ? ar.height : ar.width;
  const float movable = length * (1 - size_);
  // A handle that fills the area has nowhere to go, and the division below would be by zero.
  if (movable <= 0) return;
  const float p = vertical() ? e.position.y : e.position.x;
  // Subtracting the grab distance keeps the handle from jumping under the pointer. In a 200 pixel
  // area with size 0.2, a pointer at 90 that grabbed 10 in gives 80 / 160 = 0.5.
  const float t = std::clamp((p - grab_ - (vertical() ? ar.y : ar.x)) / movable, 0.0f, 1.0f);
  setValue(reversed() ? 1 - t : t);
}

void Scrollbar::pointerUp(const PointerEvent& e) {
  Selectable::pointerUp(e);
  dragging_ = false;
}

}  // namespace engine
