#pragma once
// The touch-gesture recogniser: swipes (with a start, per-frame reports and an end), simple
// taps and pinches, raised as static events. It runs at the end of Input::onInput, every frame,
// on the touches of that frame, and measures time in unscaled (real) seconds so that gestures
// keep working while the game is paused with a time scale of 0.
//
// One finger:
//   - down, then moved at least `minSwipeLength` pixels from where it went down: onSwipeStart,
//     then onSwipe in that frame and in every later frame the finger moves; onSwipeEnd when it
//     is lifted (or when a second finger comes down). The direction is that of the line from
//     the start to the current position.
//   - down and up again within `maxTapTime` seconds without becoming a swipe: onSimpleTap.
// Two fingers: once their distance has changed by `minPinchLength` pixels from what it was when
// the second finger went down, every frame in which it changes raises onPinchIn (closer) or
// onPinchOut (apart) with the change in `deltaPinch`; onPinchEnd when one is lifted. A finger
// left over from a pinch starts nothing until every finger is up.
// Mouse wheel (the desktop's stand-in for a pinch): each notch up is a pinch out of
// `wheelPinchPixels`, each notch down a pinch in; onPinchEnd in the first frame without wheel.
//
// Listeners add themselves when enabled and remove themselves when disabled (owner pointer).
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"

namespace engine {

struct Touch;

// Directions as the player sees them on the screen: Up is towards the top edge.
enum class SwipeDirection { None, Left, Right, Up, Down, UpLeft, UpRight, DownLeft, DownRight };

struct Gesture {
  int fingerIndex = 0;
  int touchCount = 0;
  Vec2 startPosition{0, 0};
  Vec2 position{0, 0};
  Vec2 deltaPosition{0, 0};  // since the last frame
  float actionTime = 0;      // unscaled seconds since the gesture's first finger went down
  SwipeDirection swipe = SwipeDirection::None;
  Vec2 swipeVector{0, 0};    // position - startPosition
  float swipeLength = 0;
  float deltaPinch = 0;      // pinches: how much the distance changed (always >= 0)
  float pinchDistance = 0;   // pinches: the current distance between the two fingers
};

class TouchGestures {
 public:
  static inline Event<const Gesture&> onSwipeStart;
  static inline Event<const Gesture&> onSwipe;
  static inline Event<const Gesture&> onSwipeEnd;
  static inline Event<const Gesture&> onSimpleTap;
  static inline Event<const Gesture&> onPinchIn;
  static inline Event<const Gesture&> onPinchOut;
  static inline Event<const Gesture&> onPinchEnd;
  // Removes every listener (tests).
  static void clearListeners();

  // The direction of a swipe vector (screen pixels, y down): one of the four sides when the
  // vector lies within `cardinalHalfAngle` degrees of it, else the diagonal between.
  static SwipeDirection classify(Vec2 vector, float cardinalHalfAngle);

  // Settings (per app).
  float minSwipeLength = 20.0f;    // pixels
  float maxTapTime = 0.5f;         // seconds
  float minPinchLength = 10.0f;    // pixels
  float cardinalHalfAngle = 30.0f; // degrees
  float wheelPinchPixels = 20.0f;  // pixels per wheel notch

  // Called by Input at the end of its onInput with the frame's touches, the mouse position,
  // the wheel notches and the real time.
  void update(const std::vector<Touch>& touches, Vec2 mouse, float wheelNotches, double now);

 private:
  enum class One { Idle, Pending, Swiping, Spent };
  Gesture oneGesture(const Touch& t, int touchCount, double now) const;
  One one_ = One::Idle;
  int fingerId_ = -1;
  Vec2 start_{0, 0};
  double startTime_ = 0;
  bool twoActive_ = false;
  bool pinching_ = false;
  float pinchStart_ = 0;
  float pinchLast_ = 0;
  bool wheelPinching_ = false;
  float wheelDistance_ = 0;
  std::vector<const Touch*> active_;  // this frame's live touches (kept to save allocations)
};

}  // namespace engine
