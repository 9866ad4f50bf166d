#pragma once
// A list of input actions by frame, for tests and headless runs: press key K at frame F, tap at
// x, y, swipe from one point to another over N frames, pinch, tilt the device. Frames count
// from 0, the first frame step after Input::play(); positions are screen pixels (top-left
// origin). Taps, holds and swipes go through the mouse, which stands in for the finger (so the
// GUI, the UI, the touches and the gestures all see them); pinches use two fingers of their
// own.
//
//   InputScript s;
//   s.pressKey(0, Key::Escape).tap(5, {640, 360}).swipe(10, {600, 400}, {300, 400}, 6);
//   Input::get().play(s);
//
// Text form (one action a line, '#' starts a comment), for the command line:
//   key   <frame> <KeyName> [holdFrames]
//   tap   <frame> <x> <y> [holdFrames]
//   swipe <frame> <x0> <y0> <x1> <y1> <frames>
//   pinch <frame> <cx> <cy> <fromDistance> <toDistance> <frames>
//   move  <frame> <x> <y>
//   down  <frame> <x> <y>
//   up    <frame> <x> <y>
//   wheel <frame> <notches>
//   accel <frame> <x> <y> <z>
//   pause <frame> 1|0      the application-pause notification: 1 paused, 0 resumed
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/input/KeyCode.hpp"

namespace engine {

class Input;

class InputScript {
 public:
  InputScript& keyDown(int frame, Key key);
  InputScript& keyUp(int frame, Key key);
  // Down at `frame`, up `holdFrames` frames later.
  InputScript& pressKey(int frame, Key key, int holdFrames = 1);
  InputScript& mouseMove(int frame, Vec2 position);
  InputScript& mouseDown(int frame, Vec2 position);
  InputScript& mouseUp(int frame, Vec2 position);
  // Down at `frame`, up `holdFrames` frames later at the same place.
  InputScript& tap(int frame, Vec2 position, int holdFrames = 1);
  // Down at `from` at `frame`, moved in a straight line frame by frame, up at `to` `frames`
  // frames later (at least 1).
  InputScript& swipe(int frame, Vec2 from, Vec2 to, int frames);
  // Two fingers on a horizontal line through `centre`, `fromDistance` apart, moved to
  // `toDistance` over `frames` frames, lifted in the frame after.
  InputScript& pinch(int frame, Vec2 centre, float fromDistance, float toDistance, int frames);
  InputScript& wheel(int frame, float notches);
  InputScript& accelerate(int frame, Vec3 acceleration);
  // Characters typed at `frame` (UTF-8; '\b' erases one backwards, '\n' is a return), as the
  // keyboard's text input delivers them.
  InputScript& type(int frame, std::string text);
  // The application-pause notification at `frame` (true: paused, false: resumed), before the
  // frame's other input.
  InputScript& applicationPause(int frame, bool paused);

  // One past the last frame with an action.
  int length() const { return length_; }
  bool empty() const { return actions_.empty(); }

  // Queues the actions of `frame` on `input`.
  void feed(int frame, Input& input) const;

  // Parses the text form; on a bad line returns nothing and sets `error` to "line N: ...".
  // A script holds at most kMaxParsedActions actions (a long swipe is one a frame).
  static constexpr size_t kMaxParsedActions = 1'000'000;
  static std::optional<InputScript> parse(std::string_view text, std::string* error = nullptr);

 private:
  enum class Kind { KeyDown, KeyUp, Move, Down, Up, TouchDown, TouchMove, TouchUp, Wheel, Accel, Text, Pause };
  struct Action {
    int frame;
    Kind kind;
    Key key = Key::None;
    Vec3 value{0, 0, 0};
    long long finger = 0;
    std::string text = {};
  };
  void add(Action a);
  std::vector<Action> actions_;  // sorted by frame, stable
  int length_ = 0;
  bool appendOnly_ = false;  // while parsing: sorted once at the end
};

}  // namespace engine
