#pragma once
// What a retained-UI component answers when the event system routes the pointer to it. The
// event system casts the press against the canvases (front-most element first) and looks for a
// handler on the element's object or, failing that, on its parents; that handler gets the
// press, the drags while the pointer is held, the release and, when the pointer is released
// over the same handler, the click. Called from the UI pass (Gui::onGui), before painting.
#include "engine/core/Math.hpp"

namespace engine {

struct PointerEvent {
  Vec2 position{0, 0};       // screen pixels
  Vec2 pressPosition{0, 0};  // where it went down
  Vec2 delta{0, 0};          // since the last frame
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void pointerDown(const PointerEvent&) {}
  virtual void pointerDrag(const PointerEvent&) {}
  virtual void pointerUp(const PointerEvent&) {}
  virtual void pointerClick(const PointerEvent&) {}
};

}  // namespace engine
