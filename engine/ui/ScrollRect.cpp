/*
 * Scrolls by changing the content's anchored position, the one place where the scroll state lives;
 * the normalised position is worked out from the screen rectangles each time. Drags, setters and
 * scroll bars all write that position, raise the change event if it really moved, and then bring
 * the bars in line. A flag keeps the bars from moving the content while they are being set.
 */
#include "engine/ui/ScrollRect.hpp"

#include <algorithm>

#include "engine/core/Object.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Scrollbar.hpp"

namespace engine {

void ScrollRect::setContent(RectTransform* content) { content_ = content; }
void ScrollRect::setViewport(RectTransform* viewport) { viewport_ = viewport; }

RectTransform* ScrollRect::viewport() const {
  if (RectTransform* v = viewport_.get()) return v;
  return object() ? obj().getComponent<RectTransform>() : nullptr;
}

void ScrollRect::setHorizontalScrollbar(Scrollbar* bar) { link(horizontalBar_, bar, 0); }
void ScrollRect::setVerticalScrollbar(Scrollbar* bar) { link(verticalBar_, bar, 1); }

void ScrollRect::link(Handle<Scrollbar>& slot, Scrollbar* bar, int axis) {
  // Unlinking comes first, so setting the same bar again does not leave it with two listeners.
  if (Scrollbar* old = slot.get()) old->onValueChanged.removeListener(this);
  slot = bar;
  if (bar) bar->onValueChanged.addListener([this, axis](float v) { if (!syncing_) setAxis(axis, v); }, this);
  syncScrollbars();
}

// The listeners hold a raw `this`, and a bar may outlive the scroll view, so they have to go with
// it.
void ScrollRect::onDestroy() {
  if (Scrollbar* b = horizontalBar_.get()) b->onValueChanged.removeListener(this);
  if (Scrollbar* b = verticalBar_.get()) b->onValueChanged.removeListener(this);
}

Vec2 ScrollRect::normalizedPosition() const {
  const RectTransform* c = content_.get();
  const RectTransform* v = viewport();
  if (!c || !v) return {0, 0};
  return normalizedIn(c->screenRect(), v->screenRect());
}

// Content 300 high with its top 50 above a viewport 100 high gives y = 1 - 50 / 200 = 0.75.
// Content that fits reports (0, 1), its top-left. The result is not clamped: dragged() needs
// values outside 0..1 to notice an overshoot.
Vec2 ScrollRect::normalizedIn(const Rect& cr, const Rect& vr) {
  const float rx = cr.width - vr.width, ry = cr.height - vr.height;
  const float x = rx > 0 ? (vr.x - cr.x) / rx : 0.0f;
  const float y = ry > 0 ? 1.0f - (vr.y - cr.y) / ry : 1.0f;
  return {x, y};
}

bool ScrollRect::place(int axis, float value) {
  RectTransform* c = content_.get();
  const RectTransform* v = viewport();
  if (!c || !v) return false;
  value = std::clamp(value, 0.0f, 1.0f);
  const UiSpace cs = c->space();
  const Rect cr = cs.screenRect(), vr = v->screenRect();
  if (axis == 0) {
    const float range = cr.width - vr.width;
    if (range <= 0 || cs.scale.x == 0) return false;
    // The bracket is the move still needed in screen pixels. Content 300 wide, flush left in a
    // viewport 100 wide, has to move 0 - 0.5 * 200 - 0 = -100 pixels for value 0.5.
    c->anchoredPosition.x += (vr.x - value * range - cr.x) / cs.scale.x;
  } else {
    const float range = cr.height - vr.height;
    if (range <= 0 || cs.scale.y == 0) return false;
    c->anchoredPosition.y += (vr.y - (1 - value) * range - cr.y) / cs.scale.y;
  }
  return true;
}

void ScrollRect::setAxis(int axis, float value) {
  const Vec2 before = normalizedPosition();
  if (!place(axis, value)) return;
  const Vec2 after = normalizedPosition();
  // A value clamped to where the content already is raises no event.
  if (after != before) onValueChanged.invoke(after);
  syncScrollbars();
}

// The axes move one after the other, so listeners can be called twice, the first time with just x
// changed.
void ScrollRect::setNormalizedPosition(Vec2 p) {
  setAxis(0, p.x);
  setAxis(1, p.y);
}
void ScrollRect::setHorizontalNormalizedPosition(float x) { setAxis(0, x); }
void ScrollRect::setVerticalNormalizedPosition(float y) { setAxis(1, y); }

void ScrollRect::beginDrag(const PointerEvent& e) {
  if (RectTransform* c = content_.get()) dragStartPosition_ = c->anchoredPosition;
  dragStartPointer_ = e.pressPosition;  // the content follows the finger from where it went down
}

void ScrollRect::dragged(const PointerEvent& e) {
  RectTransform* c = content_.get();
  const RectTransform* v = viewport();
  if (!c || !v) return;
  const Vec2 scale = c->space().scale;
  if (scale.x == 0 || scale.y == 0) return;
  const Vec2 before = normalizedPosition();
  const Vec2 d = (e.position - dragStartPointer_) / scale;
  // Set from the start of the drag, not added up frame by frame: after pulling 50 pixels past an
  // edge, the pointer has to come back those 50 before the content leaves it.
  if (horizontal) c->anchoredPosition.x = dragStartPosition_.x + d.x;
  if (vertical) c->anchoredPosition.y = dragStartPosition_.y + d.y;
  // Stop at the edges.
  const Vec2 n = normalizedPosition();
  const Rect cr = c->screenRect(), vr = v->screenRect();
  if (horizontal) {
    // Content that fits goes back to where the drag found it; otherwise place() clamps an
    // overshoot to the nearest edge.
    if (cr.width <= vr.width)
      c->anchoredPosition.x = dragStartPosition_.x;
    else if (n.x < 0 || n.x > 1)
      place(0, n.x);
  }
  if (vertical) {
    if (cr.height <= vr.height)
      c->anchoredPosition.y = dragStartPosition_.y;
    else if (n.y < 0 || n.y > 1)
      place(1, n.y);
  }
  const Vec2 after = normalizedPosition();
  if (after != before) onValueChanged.invoke(after);
  syncScrollbars();
}

void ScrollRect::syncScrollbars() {
  const RectTransform* c = content_.get();
  const RectTransform* v = viewport();
  if (!c || !v) return;
  const Rect cr = c->screenRect(), vr = v->screenRect();
  const Vec2 n = normalizedIn(cr, vr);
  syncing_ = true;
  if (Scrollbar* b = horizontalBar_.get()) {
    b->setSize(cr.width > 0 ? std::min(1.0f, vr.width / cr.width) : 1.0f);
    // Set without notifying. A bar with steps rounds to its nearest one, while the content stays
    // where it is.
    b->setValue(n.x, false);
  }
  if (Scrollbar* b = verticalBar_.get()) {
    b->setSize(cr.height > 0 ? std::min(1.0f, vr.height / cr.height) : 1.0f);
    b->setValue(n.y, false);
  }
  syncing_ = false;
}

void ScrollRect::lateUpdate() { syncScrollbars(); }

}  // namespace engine
