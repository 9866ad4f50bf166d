/*
 * Turns anchors, pivot and offsets into a place on the screen. One step maps a child into its
 * parent's space; the full placement collects the ancestors and applies that step from the top
 * down. Nothing is cached, so every query walks the hierarchy again and sees the latest values.
 */
#include "engine/ui/RectTransform.hpp"

#include <vector>

#include "engine/core/Object.hpp"
#include "engine/ui/Canvas.hpp"

namespace engine {

Rect UiSpace::screenRect() const {
  Vec2 a = offset;
  Vec2 b = offset + scale * size;
  // A negative scale swaps the corners; sorting them keeps width and height from going negative.
  const Vec2 lo = glm::min(a, b), hi = glm::max(a, b);
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Moves the left and top edges while the opposite ones stay. With pivot 0.5, sizeDelta 100 and
// position 0, going from -50 to -30 gives sizeDelta 80 and position 10, so the right edge is still
// at 50.
void RectTransform::setOffsetMin(Vec2 v) {
  const Vec2 d = v - offsetMin();
  sizeDelta -= d;
  anchoredPosition += d * (Vec2(1) - pivot);
}

void RectTransform::setOffsetMax(Vec2 v) {
  const Vec2 d = v - offsetMax();
  sizeDelta += d;
  anchoredPosition += d * pivot;
}

void RectTransform::stretch(float left, float top, float right, float bottom) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  setOffsetMin({left, top});
  setOffsetMax({-right, -bottom});
}

void RectTransform::place(Vec2 anchor, Vec2 position, Vec2 size) {
  anchorMin = anchorMax = pivot = anchor;
  anchoredPosition = position;
  sizeDelta = size;
}

Rect RectTransform::localRect(Vec2 p) const {
  const Vec2 mn = anchorMin * p + offsetMin();
  const Vec2 mx = anchorMax * p + offsetMax();
  return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y};
}

UiSpace RectTransform::childSpace(const UiSpace& parent, const RectTransform* child, Vec2 s) {
  if (!child) return parent;  // an object without a rect transform takes its parent's place
  const Rect r = child->localRect(parent.size);
  const Vec2 size{r.width, r.height};
  const Vec2 pivotInParent = Vec2(r.x, r.y) + child->pivot * size;
  UiSpace out;
  out.size = size;
  out.scale = parent.scale * s;
  // The pivot must stay put under the local scale. A 50 wide child at x 100 with pivot 0.5 has it
  // at 125; scaled by 2 it starts at 125 - 50 = 75 and ends at 175.
  out.offset = parent.offset + parent.scale * (pivotInParent - s * child->pivot * size);
  return out;
}

Canvas* RectTransform::canvas() const {
  Canvas* top = nullptr;
  for (const Object* o = object(); o; o = o->parent())
    if (Canvas* c = o->getComponent<Canvas>()) top = c;
  return top;
}

UiSpace RectTransform::space() const {
  // Walk up to the canvas, then back down.
  std::vector<const Object*> chain;
  const Object* canvasObject = nullptr;
  for (const Object* o = object(); o; o = o->parent()) {
    chain.push_back(o);
    if (o->getComponent<Canvas>()) canvasObject = o;
  }
  if (!canvasObject) {
    // Not on a canvas: lay out against the whole screen at scale 1.
    UiSpace root = Canvas::screenSpace(1.0f);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
      root = childSpace(root, (*it)->getComponent<RectTransform>(), Vec2((*it)->localScale()));
    return root;
  }
  UiSpace s = canvasObject->getComponent<Canvas>()->rootSpace();
  bool below = false;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    // Objects above the canvas are skipped, and the canvas's own rect transform is too: its root
    // space stands in for both.
    if (*it == canvasObject) {
      below = true;
      continue;
    }
    if (below) s = childSpace(s, (*it)->getComponent<RectTransform>(), Vec2((*it)->localScale()));
  }
  return s;
}

}  // namespace engine
