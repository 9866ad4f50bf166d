#pragma once
// Where a retained-UI element sits inside its parent: anchors (a point or a stretch region of
// the parent, in proportions), a pivot (in proportions of the element), a position of the pivot
// relative to the anchors and a size difference. The object's local scale (x, y) scales the
// element about its pivot; rotation is not used by the UI.
//
// Proportions and positions run like the screen: (0, 0) is the top-left corner, x grows to the
// right and y downwards. Units are canvas units: screen pixels divided by the canvas's scale
// factor.
//
// In the parent's rectangle of size (pw, ph):
//   left   = anchorMin.x * pw + anchoredPosition.x - sizeDelta.x * pivot.x
//   right  = anchorMax.x * pw + anchoredPosition.x + sizeDelta.x * (1 - pivot.x)
//   top    = anchorMin.y * ph + anchoredPosition.y - sizeDelta.y * pivot.y
//   bottom = anchorMax.y * ph + anchoredPosition.y + sizeDelta.y * (1 - pivot.y)
// so with the anchors together sizeDelta is the size, and with them apart it is how much
// larger than the anchor region the element is.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/render/DrawList2D.hpp"

namespace engine {

class Canvas;

// Screen placement of an element: screen = offset + scale * local, with the element's own
// rectangle at local (0, 0) .. (width, height).
struct UiSpace {
  Vec2 offset{0, 0};
  Vec2 scale{1, 1};
  Vec2 size{0, 0};  // in the element's own units
  Rect screenRect() const;
};

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};

  // Offsets of the edges from the anchors (left/top and right/bottom), as above.
  Vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  Vec2 offsetMax() const { return anchoredPosition + sizeDelta * (Vec2(1) - pivot); }
  void setOffsetMin(Vec2 v);
  void setOffsetMax(Vec2 v);

  // Fills the parent, inset by the given margins.
  void stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);
  // Anchored at one point of the parent (proportions), the pivot there too, at `position`
  // from it, of `size`.
  void place(Vec2 anchor, Vec2 position, Vec2 size);

  // The element's rectangle in its parent's units (x, y: top-left).
  Rect localRect(Vec2 parentSize) const;
  // Its placement on the screen, from the canvas down (computed now).
  UiSpace space() const;
  Rect screenRect() const { return space().screenRect(); }
  // The canvas it is drawn on (the top-most canvas above it, itself included), or null.
  Canvas* canvas() const;

  // The child's placement from its parent's (used by the UI pass as it walks down).
  static UiSpace childSpace(const UiSpace& parent, const RectTransform* child, Vec2 localScale);
};

}  // namespace engine
