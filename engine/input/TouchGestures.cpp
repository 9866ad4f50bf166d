/*
 * Turns each frame's touches and wheel movement into swipe, tap and pinch events through two small
 * state machines that run side by side. The two-finger part runs first, because a second finger
 * has to end a running swipe and mark the one-finger state as spent before that state is advanced.
 * The one-finger part then follows a single finger by its id from press to lift. The wheel comes
 * last and touches neither state. Events are raised synchronously, so listeners run in the middle
 * of the update.
 */
#include "engine/input/TouchGestures.hpp"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.hpp"

namespace engine {

namespace {

bool live(const Touch& t) { return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled; }

// The unsigned angle between two directions in degrees, 0 to 180, taken the short way round: for
// -170 and 180 the raw difference of -350 wraps to 10, which is why Left works on both sides of
// the seam.
float angleDiff(float a, float b) {
  float d = std::fmod(a - b, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d < -180.0f) d += 360.0f;
  return std::fabs(d);
}

}  // namespace

void TouchGestures::clearListeners() {
  onSwipeStart.clear();
  onSwipe.clear();
  onSwipeEnd.clear();
  onSimpleTap.clear();
  onPinchIn.clear();
  onPinchOut.clear();
  onPinchEnd.clear();
}

SwipeDirection TouchGestures::classify(Vec2 v, float half) {
  if (glm::length(v) < 1e-6f) return SwipeDirection::None;
  // Screen y grows downwards; turn it up for the angle.
  const float a = glm::degrees(std::atan2(-v.y, v.x));
  // With a half angle of 30, a vector of (10, -10) has the angle 45, misses all four sides and
  // falls through to UpRight. From 45 upwards the sides cover the whole circle and no diagonal is
  // returned.
  if (angleDiff(a, 0) <= half) return SwipeDirection::Right;
  if (angleDiff(a, 90) <= half) return SwipeDirection::Up;
  if (angleDiff(a, 180) <= half) return SwipeDirection::Left;
  if (angleDiff(a, -90) <= half) return SwipeDirection::Down;
  if (a > 0) return a < 90 ? SwipeDirection::UpRight : SwipeDirection::UpLeft;
  return a > -90 ? SwipeDirection::DownRight : SwipeDirection::DownLeft;
}

Gesture TouchGestures::oneGesture(const Touch& t, int touchCount, double now) const {
  Gesture g;
  g.fingerIndex = t.fingerId;
  g.touchCount = touchCount;
  g.startPosition = start_;
  g.position = t.position;
  g.deltaPosition = t.deltaPosition;
  g.actionTime = float(now - startTime_);
  g.swipeVector = t.position - start_;
  g.swipeLength = glm::length(g.swipeVector);
  g.swipe = classify(g.swipeVector, cardinalHalfAngle);
  return g;
}

void TouchGestures::update(const std::vector<Touch>& touches, Vec2 mouse, float wheelNotches, double now) {
  // The pointers lead into the caller's vector and are valid only during this call; the member
  // just keeps its capacity.
  std::vector<const Touch*>& active = active_;
  active.clear();
  for (const Touch& t : touches)
    if (live(t)) active.push_back(&t);
  const int count = int(active.size());

  // ---- two fingers: a pinch; a second finger ends whatever the first one was doing ----
  if (!twoActive_ && count >= 2) {
    if (one_ == One::Swiping) {
      for (const Touch& t : touches)
        if (t.fingerId == fingerId_) onSwipeEnd.raise(oneGesture(t, count, now));
    }
    one_ = One::Spent;
    twoActive_ = true;
    pinching_ = false;
    pinchStart_ = pinchLast_ = glm::distance(active[0]->position, active[1]->position);
  }
  if (twoActive_) {
    Gesture g;
    g.touchCount = count;
    g.actionTime = float(now - startTime_);
    if (count >= 2) {
      const float d = glm::distance(active[0]->position, active[1]->position);
      g.position = (active[0]->position + active[1]->position) * 0.5f;
      g.pinchDistance = d;
      // Small changes are held back until they add up to the threshold. Resetting the last
      // distance to the start makes the first event carry the whole change: from 100 to 112 pixels
      // it reports 12, not just the last frame's part.
      if (!pinching_ && std::fabs(d - pinchStart_) >= minPinchLength) {
        pinching_ = true;
        pinchLast_ = pinchStart_;
      }
      if (pinching_ && d != pinchLast_) {
        g.deltaPinch = std::fabs(d - pinchLast_);
        (d < pinchLast_ ? onPinchIn : onPinchOut).raise(g);
        pinchLast_ = d;
      }
    } else {
      // One distance can't be measured with fewer than two fingers, so the end event repeats the
      // last one reported.
      g.pinchDistance = pinchLast_;
      if (pinching_) onPinchEnd.raise(g);
      twoActive_ = false;
      pinching_ = false;
    }
  }

  // ---- one finger: tap or swipe (the gesture in progress first: the next finger may go
  //      down in the frame it is lifted) ----
  if (one_ == One::Pending || one_ == One::Swiping) {
    const Touch* t = nullptr;
    // Searches all touches rather than the live ones, since the frame in which the finger is
    // lifted still has to be handled here.
    for (const Touch& c : touches)
      if (c.fingerId == fingerId_) t = &c;
    if (!t) {
      one_ = One::Idle;
    } else {
      const Gesture g = oneGesture(*t, count, now);
      // Start, move and end can all be raised in one frame when a quick flick first crosses the
      // threshold in the frame it is lifted.
      if (one_ == One::Pending && g.swipeLength >= minSwipeLength) {
        one_ = One::Swiping;
        onSwipeStart.raise(g);
        onSwipe.raise(g);
      } else if (one_ == One::Swiping && t->phase == TouchPhase::Moved) {
        onSwipe.raise(g);
      }
      if (!live(*t)) {
        if (one_ == One::Swiping)
          onSwipeEnd.raise(g);
        else if (now - startTime_ <= double(maxTapTime) + 1e-9)
          onSimpleTap.raise(g);
        one_ = One::Idle;
      }
    }
  }
  if (one_ == One::Idle && count == 1 && active[0]->phase == TouchPhase::Began) {
    one_ = One::Pending;
    fingerId_ = active[0]->fingerId;
    start_ = active[0]->position;
    startTime_ = now;
  }
  if (one_ == One::Spent && count == 0) one_ = One::Idle;

  // ---- the wheel stands in for a pinch on the desktop ----
  if (wheelNotches != 0.0f) {
    Gesture g;
    g.position = mouse;
    g.deltaPinch = std::fabs(wheelNotches) * wheelPinchPixels;
    // A running total that carries over between wheel pinches and stops at 0: at 20 pixels a
    // notch, 2 up gives 40, then 3 down gives 0 although deltaPinch is 60.
    wheelDistance_ = std::max(0.0f, wheelDistance_ + (wheelNotches > 0 ? g.deltaPinch : -g.deltaPinch));
    g.pinchDistance = wheelDistance_;
    wheelPinching_ = true;
    (wheelNotches > 0 ? onPinchOut : onPinchIn).raise(g);
  } else if (wheelPinching_) {
    Gesture g;
    g.position = mouse;
    g.pinchDistance = wheelDistance_;
    wheelPinching_ = false;
    onPinchEnd.raise(g);
  }
}

}  // namespace engine
