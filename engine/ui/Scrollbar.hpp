#pragma once
// A scroll bar: a value from 0 to 1 shown by the place of its handle in the sliding area (the
// handle's parent), and a size (0 to 1), the handle's share of that area. Dragging the handle
// moves the value; pressing the area beside the handle moves it by one handle size towards the
// pointer. Changing the value (clamped to 0..1, rounded to numberOfSteps when above 1) calls
// onValueChanged. Directions: LeftToRight and TopToBottom put value 0 at the left or top,
// RightToLeft and BottomToTop at the right or bottom.
#include "engine/core/Handle.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/UiEvent.hpp"

namespace engine {

class RectTransform;

enum class ScrollDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Scrollbar : public Selectable {
 public:
  UiEvent<float> onValueChanged;
  ScrollDirection direction = ScrollDirection::LeftToRight;
  int numberOfSteps = 0;

  float value() const { return value_; }
  void setValue(float v, bool notify = true);
  float size() const { return size_; }
  void setSize(float s);
  void setHandle(RectTransform* handle);
  RectTransform* handle() const { return handle_.get(); }

  void awake() override;
  void pointerDown(const PointerEvent& e) override;
  void pointerDrag(const PointerEvent& e) override;
  void pointerUp(const PointerEvent& e) override;

 private:
  bool vertical() const { return direction == ScrollDirection::BottomToTop || direction == ScrollDirection::TopToBottom; }
  bool reversed() const { return direction == ScrollDirection::RightToLeft || direction == ScrollDirection::BottomToTop; }
  void placeHandle();
  float value_ = 0.0f;
  float size_ = 0.2f;
  Handle<RectTransform> handle_;
  bool dragging_ = false;
  float grab_ = 0;  // pointer minus handle start, along the bar, at the press
};

}  // namespace engine
