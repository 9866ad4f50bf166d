/*
 * Plays scripted fingers and wheel turns into a headless app and checks which gesture events come
 * out. A test makes a HeadlessApp, then a Recorder that subscribes to the static TouchGestures
 * events, then steps a script, mostly through run(), and compares the Recorder's counts. The
 * Recorder has to exist before the first step, since it learns of gestures only through its
 * callbacks. Tables of cases rebuild both objects for each row, so counts start from zero.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/InputScript.hpp"
#include "engine/input/TouchGestures.hpp"
#include "engine/testing/HeadlessApp.hpp"

using namespace engine;
using engine::testing::HeadlessApp;

namespace {

// Counts every gesture event and keeps the last of each.
struct Recorder {
  int swipeStart = 0, swipe = 0, swipeEnd = 0, tap = 0, pinchIn = 0, pinchOut = 0, pinchEnd = 0;
  Gesture lastSwipe, lastEnd, lastTap;
  // Both totals grow by positive amounts whichever way the fingers go: closing from 200 to 100 px
  // adds up to 100, not -100.
  float pinchInTotal = 0, pinchOutTotal = 0;
  std::vector<SwipeDirection> swipeDirections;
  Recorder() {
    TouchGestures::onSwipeStart.add(this, [this](const Gesture&) { ++swipeStart; });
    TouchGestures::onSwipe.add(this, [this](const Gesture& g) {
      ++swipe;
      lastSwipe = g;
      swipeDirections.push_back(g.swipe);
    });
    TouchGestures::onSwipeEnd.add(this, [this](const Gesture& g) {
      ++swipeEnd;
      lastEnd = g;
    });
    TouchGestures::onSimpleTap.add(this, [this](const Gesture& g) {
      ++tap;
      lastTap = g;
    });
    TouchGestures::onPinchIn.add(this, [this](const Gesture& g) {
      ++pinchIn;
      pinchInTotal += g.deltaPinch;
    });
    TouchGestures::onPinchOut.add(this, [this](const Gesture& g) {
      ++pinchOut;
      pinchOutTotal += g.deltaPinch;
    });
    TouchGestures::onPinchEnd.add(this, [this](const Gesture&) { ++pinchEnd; });
  }
  // The callbacks capture this, so they have to go before the object does.
  ~Recorder() { TouchGestures::clearListeners(); }
};

// A script's length is its last action's frame plus one, so a one-frame tap at frame 0 takes 2 + 3
// steps. The extra frames let events arrive that follow the last action.
void run(HeadlessApp& h, const InputScript& s, int extraFrames = 3) {
  Input::get().play(s);
  h.steps(s.length() + extraFrames);
}

// Screen y grows downwards, so a drag from y 300 to y 100 is Up.
TEST(Gestures, SwipeDirections) {
  struct Case {
    Vec2 from, to;
    SwipeDirection expected;
  } cases[] = {
      {{400, 300}, {600, 300}, SwipeDirection::Right},
      {{400, 300}, {200, 300}, SwipeDirection::Left},
      {{400, 300}, {400, 100}, SwipeDirection::Up},  // towards the top edge
      {{400, 300}, {400, 500}, SwipeDirection::Down},
      {{400, 300}, {600, 200}, SwipeDirection::Right},  // 26.6 degrees off: still sideways
      {{400, 300}, {600, 100}, SwipeDirection::UpRight},
      {{400, 300}, {200, 500}, SwipeDirection::DownLeft},
      {{400, 300}, {200, 100}, SwipeDirection::UpLeft},
      {{400, 300}, {600, 500}, SwipeDirection::DownRight},
  };
  for (const Case& c : cases) {
    HeadlessApp h;
    Recorder r;
    run(h, InputScript().swipe(0, c.from, c.to, 5));
    EXPECT_EQ(r.swipeStart, 1);
    EXPECT_GE(r.swipe, 1);
    EXPECT_EQ(r.swipeEnd, 1);
    EXPECT_EQ(r.tap, 0);
    EXPECT_EQ(r.lastEnd.swipe, c.expected) << c.to.x << "," << c.to.y;
    EXPECT_EQ(r.lastEnd.startPosition, c.from);
    EXPECT_EQ(r.lastEnd.position, c.to);
    // The length is the straight line from start to end: 200 px across and 200 up give about
    // 282.8.
    EXPECT_FLOAT_EQ(r.lastEnd.swipeLength, glm::distance(c.from, c.to));
  }
}

TEST(Gestures, OneSwipeStartPerGestureHoweverLong) {
  HeadlessApp h;
  Recorder r;
  run(h, InputScript().swipe(0, {100, 300}, {700, 300}, 30));
  EXPECT_EQ(r.swipeStart, 1);
  EXPECT_EQ(r.swipeEnd, 1);
  EXPECT_GT(r.swipe, 20);  // reported in every frame the finger moved
  for (SwipeDirection d : r.swipeDirections) EXPECT_EQ(d, SwipeDirection::Right);
}

// At 60 frames a second, 30 held frames are exactly 0.5 s and still a tap; 31 are neither tap nor
// swipe. A drag turns into a swipe at 20 px, that distance included. It is measured from where the
// finger went down: the slow drag moves only 3.3 px a frame and still counts, and its full second
// does not rule it out.
TEST(Gestures, ThresholdsTellTapsFromSwipes) {
  struct Case {
    const char* what;
    InputScript script;
    int swipes, taps;
  } cases[] = {
      {"quick tap", InputScript().tap(0, {300, 300}), 0, 1},
      {"tap held 0.5 s", InputScript().tap(0, {300, 300}, 30), 0, 1},
      {"held too long", InputScript().tap(0, {300, 300}, 31), 0, 0},
      {"19 px drag", InputScript().swipe(0, {300, 300}, {319, 300}, 4), 0, 1},
      {"20 px drag", InputScript().swipe(0, {300, 300}, {320, 300}, 4), 1, 0},
      {"slow long drag", InputScript().swipe(0, {300, 300}, {500, 300}, 60), 1, 0},
  };
  for (const Case& c : cases) {
    HeadlessApp h;
    Recorder r;
    run(h, c.script);
    EXPECT_EQ(r.swipeEnd, c.swipes) << c.what;
    EXPECT_EQ(r.tap, c.taps) << c.what;
  }
}

TEST(Gestures, GesturesOnBackToBackFrames) {
  // The next gesture's finger goes down in the frame the last one is lifted.
  struct Case {
    const char* what;
    InputScript script;
    int swipes, taps;
  } cases[] = {
      {"two taps", InputScript().tap(0, {300, 300}).tap(1, {300, 300}), 0, 2},
      {"three taps", InputScript().tap(0, {300, 300}).tap(1, {300, 300}).tap(2, {300, 300}), 0, 3},
      {"a tap, then a swipe", InputScript().tap(0, {300, 300}).swipe(1, {300, 300}, {500, 300}, 4), 1, 1},
      {"a swipe, then a tap", InputScript().swipe(0, {300, 300}, {500, 300}, 4).tap(4, {500, 300}), 1, 1},
  };
  // A tap from frame 0 lifts in frame 1 and a swipe of 4 moves lifts in frame 4, just where the
  // next action starts. Both must be counted, neither swallowed nor merged.
  for (const Case& c : cases) {
    HeadlessApp h;
    Recorder r;
    run(h, c.script);
    EXPECT_EQ(r.swipeEnd, c.swipes) << c.what;
    EXPECT_EQ(r.tap, c.taps) << c.what;
  }
}

TEST(Gestures, TapsWorkWhileTheGameIsPaused) {
  HeadlessApp h;
  Recorder r;
  Time::setTimeScale(0);
  run(h, InputScript().tap(0, {10, 20}, 10));
  EXPECT_EQ(r.tap, 1);
  EXPECT_EQ(r.lastTap.position, Vec2(10, 20));
  // Gestures are timed in unscaled time: ten frames of 1/60 s count although the time scale is 0.
  EXPECT_NEAR(r.lastTap.actionTime, 10.0 / 60.0, 1e-4);
}

// The distance change is split over 4 moves, one event each: 200 to 100 gives four of 25 px, 100
// to 260 four of 40. A change of 8 px in all reports nothing, not even an end.
TEST(Gestures, Pinches) {
  struct Case {
    const char* what;
    float from, to;
    int in, out, end;
    float total;
  } cases[] = {
      {"fingers closer", 200, 100, 4, 0, 1, 100},
      {"fingers apart", 100, 260, 0, 4, 1, 160},
      {"below the threshold", 100, 108, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    HeadlessApp h;
    Recorder r;
    run(h, InputScript().pinch(0, {640, 360}, c.from, c.to, 4));
    EXPECT_EQ(r.pinchIn, c.in) << c.what;
    EXPECT_EQ(r.pinchOut, c.out) << c.what;
    EXPECT_EQ(r.pinchEnd, c.end) << c.what;
    EXPECT_NEAR(r.pinchInTotal + r.pinchOutTotal, c.total, 1e-3) << c.what;
    EXPECT_EQ(r.tap + r.swipeStart, 0) << c.what;  // two fingers make no tap or swipe
  }
}

TEST(Gestures, SecondFingerEndsASwipe) {
  HeadlessApp h;
  Recorder r;
  InputScript s;
  s.swipe(0, {100, 100}, {300, 100}, 10);
  Input::get().play(s);
  // Stepped by hand instead of with run(), to stop mid-drag: at 20 px a frame, frame 4 has the
  // finger 80 px along.
  h.steps(5);
  EXPECT_EQ(r.swipeStart, 1);
  Input::feedTouch(42, 500, 500, true);
  h.step();
  EXPECT_EQ(r.swipeEnd, 1);
  Input::feedTouch(42, 500, 500, false);
  h.steps(10);
  EXPECT_EQ(r.swipeEnd, 1);  // the rest of the first finger's drag starts nothing
  EXPECT_EQ(r.swipeStart, 1);
  EXPECT_EQ(r.tap, 0);
  run(h, InputScript().tap(0, {50, 50}));  // all fingers up: a new gesture works
  EXPECT_EQ(r.tap, 1);
}

TEST(Gestures, WheelStandsInForPinch) {
  HeadlessApp h;
  Recorder r;
  // One unit of wheel counts as 20 px of pinch, and its sign picks the direction. Turns in
  // neighbouring frames belong to one pinch even when they reverse, hence a single end.
  run(h, InputScript().wheel(0, 2).wheel(1, -1));
  EXPECT_EQ(r.pinchOut, 1);
  EXPECT_EQ(r.pinchIn, 1);
  EXPECT_FLOAT_EQ(r.pinchOutTotal, 40);
  EXPECT_FLOAT_EQ(r.pinchInTotal, 20);
  EXPECT_EQ(r.pinchEnd, 1);
}

// The second argument is the half-width in degrees of the sector around each side direction. With
// 30, sideways and vertical take 60 degrees each and 30 are left for each diagonal; (-10, 7) lies
// 35 degrees off and falls into one.
TEST(Gestures, ClassifyAngles) {
  struct Case {
    Vec2 v;
    float half;
    SwipeDirection d;
  } cases[] = {
      {{0, 0}, 30, SwipeDirection::None},
      {{1, 0}, 30, SwipeDirection::Right},
      {{-1, 0}, 30, SwipeDirection::Left},
      {{0, -1}, 30, SwipeDirection::Up},
      {{0, 1}, 30, SwipeDirection::Down},
      {{1, -1}, 30, SwipeDirection::UpRight},
      {{1, -1}, 45, SwipeDirection::Right},  // no diagonals at 45 degrees
      {{-10, 5}, 30, SwipeDirection::Left},  // 26.6 degrees below the left side
      {{-10, 7}, 30, SwipeDirection::DownLeft},
  };
  for (const Case& c : cases) EXPECT_EQ(TouchGestures::classify(c.v, c.half), c.d) << c.v.x << "," << c.v.y;
}

}  // namespace
