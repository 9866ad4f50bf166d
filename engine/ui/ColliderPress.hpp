#pragma once
// Presses of the pointer on colliders: the front-most collider under the pointer, seen
// through the main camera (Camera::main, within its viewport, its culling mask without the
// "Ignore Raycast" layer, up to its far plane), hears the press. Runs in the input step (1),
// right after Input, so the calls come before the frame's starts and per-frame calls.
//
//   pointer goes down over a collider   -> onMouseDown() on its object's components
//   that pointer goes up (anywhere)     -> onMouseUp() on the same object's components,
//                                          then onMouseUpAsButton() when it went up over the
//                                          same collider
// The pointer is the one the GUI follows (the first touch, else the mouse; Input::pointer).
// Colliders are where the last physics step placed them; triggers count as the queries'
// global setting says. A press that lands on nothing hears nothing, also when it is moved
// onto a collider before it goes up.
#include "engine/core/App.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"

namespace engine {

class Collider;

class ColliderPress final : public Service {
 public:
  explicit ColliderPress(App&) {}

  // The collider under a pointer position (screen pixels, top-left origin), or null.
  static Collider* colliderAt(Vec2 pointerPosition);

  void onInput() override;

 private:
  void release(Vec2 at);

  Handle<Collider> pressed_;
};

}  // namespace engine
