#pragma once
// A scroll view: its `content` (a larger element, usually a child of the viewport) moves inside
// the `viewport` (its own object's rectangle when unset; give that object a RectMask2D to cut
// what lies outside). A drag that begins anywhere on it, a button of the list included, moves
// the content once it passes the event system's drag threshold; the content stops at its edges
// (no elastic overshoot, no inertia).
//
// Normalised position: horizontal 0 shows the content's left edge, 1 its right edge; vertical 1
// shows its top edge, 0 its bottom edge. Linked scroll bars follow the content (their size is
// the share in view), and moving a scroll bar moves the content.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/PointerHandler.hpp"
#include "engine/ui/UiEvent.hpp"

namespace engine {

struct Rect;
class RectTransform;
class Scrollbar;

class ScrollRect : public Component, public PointerHandler {
 public:
  bool horizontal = true;
  bool vertical = true;
  UiEvent<Vec2> onValueChanged;

  void setContent(RectTransform* content);
  RectTransform* content() const { return content_.get(); }
  void setViewport(RectTransform* viewport);
  RectTransform* viewport() const;
  void setHorizontalScrollbar(Scrollbar* bar);
  void setVerticalScrollbar(Scrollbar* bar);
  Scrollbar* horizontalScrollbar() const { return horizontalBar_.get(); }
  Scrollbar* verticalScrollbar() const { return verticalBar_.get(); }

  Vec2 normalizedPosition() const;
  void setNormalizedPosition(Vec2 p);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void setHorizontalNormalizedPosition(float x);
  void setVerticalNormalizedPosition(float y);

  bool takesDrags() const override { return true; }
  void beginDrag(const PointerEvent& e) override;
  void dragged(const PointerEvent& e) override;
  void endDrag(const PointerEvent&) override {}

  // Keeps the linked scroll bars in step with the content (once per frame, after the updates).
  void lateUpdate() override;
  void onDestroy() override;

 private:
  // Moves the content to `value` on one axis (0 x, 1 y); false when it cannot scroll there.
  bool place(int axis, float value);
  // The normalised position of content `cr` in viewport `vr` (screen rectangles).
  static Vec2 normalizedIn(const Rect& cr, const Rect& vr);
  void setAxis(int axis, float value);
  // Links the scroll bar in `slot` (unlinking the one before) to one axis.
  void link(Handle<Scrollbar>& slot, Scrollbar* bar, int axis);
  void syncScrollbars();
  Handle<RectTransform> content_;
  Handle<RectTransform> viewport_;
  Handle<Scrollbar> horizontalBar_;
  Handle<Scrollbar> verticalBar_;
  Vec2 dragStartPosition_{0, 0};
  Vec2 dragStartPointer_{0, 0};
  bool syncing_ = false;
};

}  // namespace engine
