/*
 * Builds a list of input actions ordered by frame, from chained calls or from a text form, and
 * replays it into an Input one frame at a time. Taps, swipes and pinches are broken down into
 * single downs, moves and ups when they are added, so feed() handles only simple actions. feed()
 * finds its frame by binary search, so the list must be sorted: add() inserts in order, while
 * parse() appends everything and sorts once before returning.
 */
#include "engine/input/InputScript.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/input/Input.hpp"

namespace engine {

namespace {
// Finger keys of scripted pinches: far from any platform's own ids.
constexpr long long kPinchFingerA = 900001;
constexpr long long kPinchFingerB = 900002;
// Limits of the text form.
constexpr double kMaxFrame = 10'000'000;   // about 46 hours at 60 frames a second
// The latest action a parsed file can hold is the lift of a pinch, at 10,000,000 + 100,000 + 1,
// which fits easily in a 32-bit int.
constexpr double kMaxDuration = 100'000;  // frames one action may last
constexpr double kMaxValue = 1e7;         // pixels, notches, accelerations
}  // namespace

void InputScript::add(Action a) {
  // Negative frames are moved to 0 one action at a time: a key pressed at -5 and held for 2 frames
  // gets both its down and its up in frame 0, still in that order.
  if (a.frame < 0) a.frame = 0;
  // One past the last frame that has an action, so an empty script's length is not raised by
  // anything but add().
  length_ = std::max(length_, a.frame + 1);
  if (appendOnly_) {
    actions_.push_back(a);
    return;
  }
  // upper_bound puts the action after those already in the same frame, so actions of one frame
  // replay in the order they were added.
  auto at = std::upper_bound(actions_.begin(), actions_.end(), a.frame,
                             [](int f, const Action& x) { return f < x.frame; });
  actions_.insert(at, a);
}

InputScript& InputScript::keyDown(int frame, Key key) {
  add({frame, Kind::KeyDown, key});
  return *this;
}
InputScript& InputScript::keyUp(int frame, Key key) {
  add({frame, Kind::KeyUp, key});
  return *this;
}
InputScript& InputScript::pressKey(int frame, Key key, int holdFrames) {
  keyDown(frame, key);
  // The up comes at least one frame after the down: frame 10 with a hold of 0 or 1 is released in
  // frame 11.
  return keyUp(frame + std::max(1, holdFrames), key);
}
InputScript& InputScript::mouseMove(int frame, Vec2 p) {
  add({frame, Kind::Move, Key::None, Vec3(p, 0)});
  return *this;
}
InputScript& InputScript::mouseDown(int frame, Vec2 p) {
  add({frame, Kind::Down, Key::None, Vec3(p, 0)});
  return *this;
}
InputScript& InputScript::mouseUp(int frame, Vec2 p) {
  add({frame, Kind::Up, Key::None, Vec3(p, 0)});
  return *this;
}
InputScript& InputScript::tap(int frame, Vec2 p, int holdFrames) {
  mouseDown(frame, p);
  return mouseUp(frame + std::max(1, holdFrames), p);
}
// A swipe from x = 0 to 100 over 4 frames goes down at 0, moves to 25, 50 and 75 in the next three
// frames and goes up at 100 in the fourth. With 1 frame there are no moves between.
InputScript& InputScript::swipe(int frame, Vec2 from, Vec2 to, int frames) {
  frames = std::max(1, frames);
  mouseDown(frame, from);
  for (int i = 1; i < frames; ++i) mouseMove(frame + i, from + (to - from) * (float(i) / float(frames)));
  return mouseUp(frame + frames, to);
}
// Both fingers lie on a horizontal line, half the distance to each side of the centre. From 100 to
// 200 over 2 frames around x = 300 they stand at 250 and 350, then 225 and 375, then 200 and 400.
InputScript& InputScript::pinch(int frame, Vec2 centre, float fromDistance, float toDistance, int frames) {
  frames = std::max(1, frames);
  auto place = [&](int f, Kind kind, float d) {
    add({f, kind, Key::None, Vec3(centre.x - d * 0.5f, centre.y, 0), kPinchFingerA});
    add({f, kind, Key::None, Vec3(centre.x + d * 0.5f, centre.y, 0), kPinchFingerB});
  };
  place(frame, Kind::TouchDown, fromDistance);
  for (int i = 1; i <= frames; ++i)
    place(frame + i, Kind::TouchMove, fromDistance + (toDistance - fromDistance) * (float(i) / float(frames)));
  // Lifted one frame after the last move, so the full distance is seen while both fingers are
  // still down.
  place(frame + frames + 1, Kind::TouchUp, toDistance);
  return *this;
}
InputScript& InputScript::wheel(int frame, float notches) {
  add({frame, Kind::Wheel, Key::None, Vec3(notches, 0, 0)});
  return *this;
}
InputScript& InputScript::accelerate(int frame, Vec3 a) {
  add({frame, Kind::Accel, Key::None, a});
  return *this;
}

InputScript& InputScript::type(int frame, std::string text) {
  Action a{frame, Kind::Text};
  a.text = std::move(text);
  add(std::move(a));
  return *this;
}

InputScript& InputScript::applicationPause(int frame, bool paused) {
  // The flag travels in value.x, and feed() reads any nonzero value as paused.
  add({frame, Kind::Pause, Key::None, Vec3(paused ? 1.0f : 0.0f, 0, 0)});
  return *this;
}

void InputScript::feed(int frame, Input& input) const {
  // Finds the first action of this frame; the loop stops at the next frame's. A frame without
  // actions feeds nothing.
  auto first = std::lower_bound(actions_.begin(), actions_.end(), frame,
                                [](const Action& x, int f) { return x.frame < f; });
  for (auto it = first; it != actions_.end() && it->frame == frame; ++it) {
    const Action& a = *it;
    const Vec2 p(a.value.x, a.value.y);
    switch (a.kind) {
      case Kind::KeyDown: input.queueKey(a.key, true); break;
      case Kind::KeyUp: input.queueKey(a.key, false); break;
      case Kind::Move: input.queueMouse(p, true); break;
      case Kind::Down: input.queueMouse(p, false, 0, true); break;
      case Kind::Up: input.queueMouse(p, false, 0, false); break;
      // Both are sent as down, since Input treats a down for a finger it knows as a move.
      case Kind::TouchDown:
      case Kind::TouchMove: input.queueTouch(a.finger, p, true); break;
      case Kind::TouchUp: input.queueTouch(a.finger, p, false); break;
      case Kind::Wheel: input.queueWheel(a.value.x); break;
      // Set at once and not queued, as is the pause below; the other kinds wait in the queue until
      // the batch is applied.
      case Kind::Accel: Input::setAcceleration(a.value); break;
      case Kind::Text: input.queueText(a.text); break;
      case Kind::Pause: input.applicationPause(a.value.x != 0); break;
    }
  }
}

// Stops at the first bad line and returns nothing, with the reason in `error` if one was given. On
// success `error` is left as it was.
std::optional<InputScript> InputScript::parse(std::string_view text, std::string* error) {
  InputScript s;
  // Overlapping long actions would make sorted inserts quadratic: append, sort once at the end.
  s.appendOnly_ = true;
  std::istringstream lines{std::string(text)};
  std::string line;
  int number = 0;
  auto fail = [&](const std::string& what) -> std::optional<InputScript> {
    if (error) *error = "line " + std::to_string(number) + ": " + what;
    return std::nullopt;
  };
  while (std::getline(lines, line)) {
    // Counts blank and comment lines too, so that the number in an error matches the file.
    ++number;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream in(line);
    std::string verb;
    if (!(in >> verb)) continue;
    std::vector<std::string> args;
    for (std::string a; in >> a;) args.push_back(a);
    std::vector<double> num;
    // Accepts whole numbers from 1 to kMaxDuration: 30 passes, 0 and 2.5 do not.
    auto duration = [](double v) { return v >= 1 && v <= kMaxDuration && v == std::floor(v); };
    // Reads args from index `from` on into num, requiring `need` values and allowing up to
    // `optional` more. The first value is always taken as the frame, hence the stricter test at
    // the end.
    auto numbers = [&](size_t from, size_t need, size_t optional) -> bool {
      if (args.size() < from + need || args.size() > from + need + optional) return false;
      num.clear();
      for (size_t i = from; i < args.size(); ++i) {
        double v = 0;
        const char* b = args[i].data();
        const char* e = b + args[i].size();
        auto r = std::from_chars(b, e, v);
        // The whole word must be used up: "12px" stops at the p and is refused.
        if (r.ec != std::errc() || r.ptr != e) return false;
        num.push_back(v);
      }
      // Frames are whole, never count backwards and stay in range; every number is finite and
      // of a sane size, so a bad file cannot overflow a frame count or make millions of steps.
      for (double v : num)
        if (!std::isfinite(v) || std::fabs(v) > kMaxValue) return false;
      return !num.empty() && num[0] >= 0 && num[0] <= kMaxFrame && num[0] == std::floor(num[0]);
    };
    if (verb == "key") {
      if (args.size() < 2 || args.size() > 3) return fail("key <frame> <KeyName> [holdFrames]");
      auto key = keyFromName(args[1]);
      if (!key) return fail("unknown key \"" + args[1] + "\"");
      // Takes the name out so that numbers() sees only the frame and, if given, the hold.
      std::vector<std::string> rest{args[0]};
      if (args.size() == 3) rest.push_back(args[2]);
      args = rest;
      if (!numbers(0, 1, 1)) return fail("key <frame> <KeyName> [holdFrames]");
      if (num.size() > 1 && !duration(num[1])) return fail("key <frame> <KeyName> [holdFrames]");
      s.pressKey(int(num[0]), *key, num.size() > 1 ? int(num[1]) : 1);
    } else if (verb == "tap") {
      if (!numbers(0, 3, 1) || (num.size() > 3 && !duration(num[3]))) return fail("tap <frame> <x> <y> [holdFrames]");
      s.tap(int(num[0]), {float(num[1]), float(num[2])}, num.size() > 3 ? int(num[3]) : 1);
    } else if (verb == "swipe") {
      if (!numbers(0, 6, 0) || !duration(num[5])) return fail("swipe <frame> <x0> <y0> <x1> <y1> <frames>");
      s.swipe(int(num[0]), {float(num[1]), float(num[2])}, {float(num[3]), float(num[4])}, int(num[5]));
    } else if (verb == "pinch") {
      if (!numbers(0, 6, 0) || !duration(num[5]))
        return fail("pinch <frame> <cx> <cy> <fromDistance> <toDistance> <frames>");
      s.pinch(int(num[0]), {float(num[1]), float(num[2])}, float(num[3]), float(num[4]), int(num[5]));
    } else if (verb == "move" || verb == "down" || verb == "up") {
      if (!numbers(0, 3, 0)) return fail(verb + " <frame> <x> <y>");
      const Vec2 p{float(num[1]), float(num[2])};
      if (verb == "move") s.mouseMove(int(num[0]), p);
      if (verb == "down") s.mouseDown(int(num[0]), p);
      if (verb == "up") s.mouseUp(int(num[0]), p);
    } else if (verb == "wheel") {
      if (!numbers(0, 2, 0)) return fail("wheel <frame> <notches>");
      s.wheel(int(num[0]), float(num[1]));
    } else if (verb == "accel") {
      if (!numbers(0, 4, 0)) return fail("accel <frame> <x> <y> <z>");
      s.accelerate(int(num[0]), {float(num[1]), float(num[2]), float(num[3])});
    } else if (verb == "pause") {
      if (!numbers(0, 2, 0) || (num[1] != 0 && num[1] != 1)) return fail("pause <frame> 1|0");
      s.applicationPause(int(num[0]), num[1] != 0);
    } else {
      return fail("unknown action \"" + verb + "\"");
    }
    // Checked after each line, so the list can pass the limit by one line's actions, at most
    // 200,004 for the longest pinch.
    if (s.actions_.size() > kMaxParsedActions) return fail("too many actions (at most 1000000)");
  }
  // Must be stable: actions in the same frame keep the order of the file, as add() would have kept
  // them.
  std::stable_sort(s.actions_.begin(), s.actions_.end(), [](const Action& a, const Action& b) { return a.frame < b.frame; });
  // Back to sorted inserts, so more actions can be chained onto the returned script.
  s.appendOnly_ = false;
  return s;
}

}  // namespace engine
