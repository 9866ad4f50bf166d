/*
 * Feeds keys, mouse, touches, text and acceleration into Input, directly or from an InputScript,
 * and checks what a game would read in each frame. Fed events wait until the next step of the
 * HeadlessApp, which turns them into held states and one-frame edges, so a feed comes before the
 * step that should show it. Script frames count from the first step after play(). Input is reached
 * through static calls, so a test that installs callbacks capturing its locals takes them out
 * again before it returns.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/InputScript.hpp"
#include "engine/render/Screen.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "engine/testing/Probe.hpp"

using namespace engine;
using engine::testing::HeadlessApp;

namespace {

struct KeyFrame {
  bool down, pressed, released;
};

TEST(Keys, EdgesLastOneFrame) {
  HeadlessApp h;
  // A hold of 2 means down in frame 0 and up in frame 2, so the key reads as down for two frames
  // and the release edge falls in the third.
  Input::get().play(InputScript().pressKey(0, Key::Escape, 2));
  const KeyFrame expected[] = {
      {true, true, false},   // frame 0: went down
      {true, false, false},  // held
      {false, false, true},  // let go
      {false, false, false},
  };
  for (const KeyFrame& e : expected) {
    h.step();
    EXPECT_EQ(Input::keyDown(Key::Escape), e.down) << Time::frameCount();
    // Escape was played but Back is asked for: the two names stand for one key.
    EXPECT_EQ(Input::keyPressed(Key::Back), e.pressed) << Time::frameCount();
    EXPECT_EQ(Input::keyReleased(Key::Escape), e.released) << Time::frameCount();
    EXPECT_FALSE(Input::keyDown(Key::LeftArrow));
  }
}

TEST(Keys, DownAndUpBetweenTwoFramesIsStillSeen) {
  HeadlessApp h;
  Input::feedKey(Key::Space, true);
  // Both events arrive before one frame. Taking only the final state would lose the press, so the
  // release is put off to the following frame.
  Input::feedKey(Key::Space, false);
  h.step();
  EXPECT_TRUE(Input::keyPressed(Key::Space));
  EXPECT_TRUE(Input::keyDown(Key::Space));
  EXPECT_FALSE(Input::keyReleased(Key::Space));
  h.step();
  EXPECT_FALSE(Input::keyDown(Key::Space));
  EXPECT_TRUE(Input::keyReleased(Key::Space));
  // A repeated down while held (key repeat) is no new press.
  Input::feedKey(Key::F11, true);
  h.step();
  Input::feedKey(Key::F11, true);
  h.step();
  EXPECT_TRUE(Input::keyDown(Key::F11));
  EXPECT_FALSE(Input::keyPressed(Key::F11));
  // Out-of-range keys read as up and are not fed.
  Input::feedKey(Key(9999), true);
  Input::feedKey(Key::None, true);
  h.step();
  EXPECT_FALSE(Input::keyDown(Key(9999)));
  // F11 is still held here, so this shows that a held key does not count as pressed and that the
  // two feeds above made no edge.
  EXPECT_FALSE(Input::anyKeyPressed());
}

TEST(Keys, NamesRoundTrip) {
  for (Key k : {Key::A, Key::Z, Key::LeftArrow, Key::Escape, Key::Space, Key::Return, Key::F11, Key::Alpha7})
    EXPECT_EQ(keyFromName(keyName(k)), k) << keyName(k);
  // Back and Enter are accepted as second spellings; an unknown or empty name gives an empty
  // result, not Key::None.
  EXPECT_EQ(keyFromName("Back"), Key::Escape);
  EXPECT_EQ(keyFromName("Enter"), Key::Return);
  EXPECT_FALSE(keyFromName("Hyper"));
  EXPECT_FALSE(keyFromName(""));
}

TEST(Touches, MouseStandsInForOneFinger) {
  HeadlessApp h;
  InputScript s;
  // Nothing is scripted for frame 2, which makes the finger Stationary there. The release in frame
  // 3 repeats the position, so Ended carries no movement.
  s.mouseDown(0, {10, 10}).mouseMove(1, {25, 10}).mouseUp(3, {25, 10});
  Input::get().play(s);
  struct Row {
    TouchPhase phase;
    Vec2 position, delta;
    bool button;
  } rows[] = {
      {TouchPhase::Began, {10, 10}, {0, 0}, true},
      {TouchPhase::Moved, {25, 10}, {15, 0}, true},
      {TouchPhase::Stationary, {25, 10}, {0, 0}, true},
      {TouchPhase::Ended, {25, 10}, {0, 0}, false},
  };
  for (const Row& r : rows) {
    h.step();
    // The finger is still listed in the frame it ends, although the mouse button already reads as
    // up; it is gone one step later.
    ASSERT_EQ(Input::touchCount(), 1) << Time::frameCount();
    const Touch t = Input::touch(0);
    EXPECT_EQ(t.phase, r.phase) << Time::frameCount();
    EXPECT_EQ(t.position, r.position);
    EXPECT_EQ(t.deltaPosition, r.delta);
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_TRUE(t.fromMouse);
    EXPECT_EQ(Input::mouseButtonDown(0), r.button);
    EXPECT_EQ(Input::pointer().position, r.position);
  }
  h.step();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(Input::touch(0).phase, TouchPhase::Began);  // out of range: a default touch
  EXPECT_EQ(Input::touch(-1).position, Vec2(0, 0));
}

TEST(Touches, QuickTapIsBeganThenEnded) {
  HeadlessApp h;
  Input::feedMouse(50, 60, true);
  // The release comes before any frame has seen the press. Began is reported first and Ended a
  // frame later, and the button edges keep the same pace.
  Input::feedMouseButton(0, false);
  h.step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::touch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::pointer().pressed);
  EXPECT_TRUE(Input::mouseButtonPressed(0));
  h.step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::touch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::pointer().released);
  EXPECT_TRUE(Input::mouseButtonReleased(0));
}

TEST(Touches, TapsOnBackToBackFramesAreTwoPresses) {
  // The first tap's release and the second tap's press land in the same frame: the pointer
  // reports both edges and sits on the new press.
  HeadlessApp h;
  Input::get().play(InputScript().tap(0, {50, 60}).tap(1, {50, 60}));
  struct Row {
    bool pressed, released, down;
  } rows[] = {
      {true, false, true},   // frame 0: first press
      {true, true, true},    // frame 1: first release and second press
      {false, true, false},  // frame 2: second release
      {false, false, false},
  };
  for (const Row& r : rows) {
    h.step();
    const Pointer p = Input::pointer();
    EXPECT_EQ(p.pressed, r.pressed) << Time::frameCount();
    EXPECT_EQ(p.released, r.released) << Time::frameCount();
    EXPECT_EQ(p.down, r.down) << Time::frameCount();
    // The pointer and the mouse button must agree on both edges, also in frame 1, where one press
    // ends and another starts.
    EXPECT_EQ(p.pressed, Input::mouseButtonPressed(0)) << Time::frameCount();
    EXPECT_EQ(p.released, Input::mouseButtonReleased(0)) << Time::frameCount();
  }
}

TEST(Touches, FingerIdsAreReusedInOrder) {
  HeadlessApp h;
  // The platform's ids can be any number; the game gets the smallest free one, counted from 0.
  Input::feedTouch(7001, 10, 10, true);
  Input::feedTouch(7002, 20, 20, true);
  h.step();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::touch(0).fingerId, 0);
  EXPECT_EQ(Input::touch(1).fingerId, 1);
  Input::feedTouch(7001, 10, 10, false);
  // The first step reports the finger as Ended, the second drops it from the list.
  h.step();
  h.step();
  ASSERT_EQ(Input::touchCount(), 1);
  // The remaining finger moves up to index 0 but keeps its id 1, so an index does not identify a
  // finger across frames.
  EXPECT_EQ(Input::touch(0).fingerId, 1);
  Input::feedTouch(7003, 30, 30, true);  // takes the free id 0
  h.step();
  ASSERT_EQ(Input::touchCount(), 2);
  // The list is in order of arrival, not of id: the newcomer sits at index 1 with id 0.
  EXPECT_EQ(Input::touch(1).fingerId, 0);
  EXPECT_EQ(Input::touch(1).phase, TouchPhase::Began);
  EXPECT_FALSE(Input::touch(1).fromMouse);
}

TEST(Touches, MouseWithoutFingerWhenSwitchedOff) {
  HeadlessApp h;
  Input::get().mouseAsTouch = false;
  Input::feedMouse(5, 5, true);
  h.step();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_TRUE(Input::mouseButtonDown(0));
  EXPECT_TRUE(Input::pointer().pressed);  // the pointer falls back on the mouse
}

TEST(Touches, WindowPixelsScaleToTheRenderingResolution) {
  HeadlessApp h;
  // Half the window's size in each direction, so fed window pixels are halved: (100, 300) reads as
  // (50, 150).
  Screen::setResolution(640, 360);  // the window stays 1280 x 720
  Input::feedMouseMove(100, 300);
  Input::feedTouch(1, 1280, 720, true);
  h.step();
  EXPECT_EQ(Input::mousePosition(), Vec2(50, 150));
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::touch(0).position, Vec2(640, 360));
}

TEST(Accelerometer, ZeroOnTheDesktopAndScriptable) {
  HeadlessApp h;
  h.step();
  EXPECT_EQ(Input::acceleration(), Vec3(0, 0, 0));
  // Played after a step, so script frame 0 is the next step and the value shows in the one after
  // that.
  Input::get().play(InputScript().accelerate(1, {0.5f, -1, 0}));
  h.step();
  EXPECT_EQ(Input::acceleration(), Vec3(0, 0, 0));
  h.step();
  EXPECT_EQ(Input::acceleration(), Vec3(0.5f, -1, 0));
  Input::feedAcceleration({0, 0, 0});
  h.step();
  EXPECT_EQ(Input::acceleration(), Vec3(0, 0, 0));
}

TEST(Script, EventPumpRunsFirstEveryFrame) {
  HeadlessApp h;
  int pumped = 0;
  // The pump feeds the key in its second call, and that same step must show the press. If it ran
  // after input was read, the press would come a frame late.
  Input::setEventPump([&] {
    ++pumped;
    if (pumped == 2) Input::feedKey(Key::A, true);
  });
  h.step();
  EXPECT_FALSE(Input::keyDown(Key::A));
  h.step();
  EXPECT_TRUE(Input::keyPressed(Key::A));  // fed by the pump of this very frame
  EXPECT_EQ(pumped, 2);
  // The pump refers to the local counter and must not outlive it.
  Input::setEventPump(nullptr);
}

TEST(Script, SwipeMovesFrameByFrame) {
  HeadlessApp h;
  // Down in frame 2, then three moves of (20, -20) in frames 3 to 5. The lift shares frame 5 with
  // the last move, so the end point is seen in the Ended touch and frame 6 has no finger: four
  // positions in seven steps.
  Input::get().play(InputScript().swipe(2, {100, 100}, {160, 40}, 3));
  std::vector<Vec2> seen;
  for (int i = 0; i < 7; ++i) {
    h.step();
    if (Input::touchCount() > 0) seen.push_back(Input::touch(0).position);
  }
  const std::vector<Vec2> expected = {{100, 100}, {120, 80}, {140, 60}, {160, 40}};
  EXPECT_EQ(seen, expected);
  EXPECT_FALSE(Input::get().scriptPlaying());
}

TEST(Script, TextForm) {
  std::string error;
  auto s = InputScript::parse(
      "# back key, then a tap and a swipe\n"
      "key 0 Escape\n"
      "tap 3 640 360 2   # held two frames\n"
      "swipe 10 600 400 300 400 6\n"
      "pinch 20 640 360 200 100 4\n"
      "wheel 30 -1\n"
      "accel 31 0 -1 0\n"
      "\n",
      &error);
  ASSERT_TRUE(s) << error;
  // The last action is in frame 31, and the length is one more.
  EXPECT_EQ(s->length(), 32);

  HeadlessApp h;
  Input::get().play(*s);
  h.step();
  EXPECT_TRUE(Input::keyPressed(Key::Escape));
  // The first step was frame 0; three more reach frame 3, where the tap goes down.
  h.steps(3);
  EXPECT_TRUE(Input::mouseButtonPressed(0));
  EXPECT_EQ(Input::mousePosition(), Vec2(640, 360));

  struct Bad {
    const char* text;
    const char* error;
  } bad[] = {
      {"key 0 Hyper", "line 1: unknown key \"Hyper\""},
      {"\nhop 1 2", "line 2: unknown action \"hop\""},
      {"tap 1 2", "line 1: tap <frame> <x> <y> [holdFrames]"},
      {"tap -1 2 3", "line 1: tap <frame> <x> <y> [holdFrames]"},
      {"swipe 1 2 3 4 5 x", "line 1: swipe <frame> <x0> <y0> <x1> <y1> <frames>"},
      {"key 1", "line 1: key <frame> <KeyName> [holdFrames]"},
      {"key 99999999999999 Escape", "line 1: key <frame> <KeyName> [holdFrames]"},  // past the last frame
      {"key 1.5 Escape", "line 1: key <frame> <KeyName> [holdFrames]"},
      {"key 1 Escape 0", "line 1: key <frame> <KeyName> [holdFrames]"},
      {"tap 1 nan 3", "line 1: tap <frame> <x> <y> [holdFrames]"},
      {"swipe 1 0 0 9 9 1e9", "line 1: swipe <frame> <x0> <y0> <x1> <y1> <frames>"},  // a billion moves
      {"pinch 1 0 0 9 9 0", "line 1: pinch <frame> <cx> <cy> <fromDistance> <toDistance> <frames>"},
  };
  for (const Bad& b : bad) {
    std::string e;
    EXPECT_FALSE(InputScript::parse(b.text, &e)) << b.text;
    EXPECT_EQ(e, b.error) << b.text;
  }
}

TEST(Script, PauseLinesTellTheAppItWentAwayAndCameBack) {
  std::string error;
  auto s = InputScript::parse("pause 1 1\npause 3 0\n", &error);
  ASSERT_TRUE(s) << error;
  HeadlessApp h;
  engine::testing::Journal journal = engine::testing::makeJournal();
  engine::Object::create("P")->addComponent<engine::testing::Probe>(journal, "p");
  Input::get().play(*s);
  // Keeps only the pause and resume lines of the journal, in order, so other calls the probe
  // records do not matter.
  auto pauses = [&] {
    std::vector<std::string> seen;
    for (const std::string& line : *journal)
      if (line == "p.pause" || line == "p.resume") seen.push_back(line);
    return seen;
  };
  // Three stages: frame 0 has no pause line, frame 1 pauses, and two more steps reach frame 3,
  // which resumes.
  h.step();
  EXPECT_TRUE(pauses().empty());
  h.step();
  EXPECT_EQ(pauses(), std::vector<std::string>{"p.pause"});
  h.steps(2);
  EXPECT_EQ(pauses(), (std::vector<std::string>{"p.pause", "p.resume"}));

  for (const char* bad : {"pause 1", "pause 1 2", "pause 1 yes", "pause -1 1"}) {
    std::string e;
    EXPECT_FALSE(InputScript::parse(bad, &e)) << bad;
    EXPECT_EQ(e, "line 1: pause <frame> 1|0") << bad;
  }
}

TEST(Script, TextFormSizeAndOrder) {
  // Ten swipes of 100,000 frames each are more than a script may hold.
  std::string text;
  // Each swipe starts one frame after the one before it lifts. The moves alone come to 900,000
  // after nine lines and to exactly a million after ten, so with presses and lifts the tenth line
  // goes over the limit.
  for (int i = 0; i < 10; ++i) text += "swipe " + std::to_string(i * 100001) + " 0 0 500 500 100000\n";
  std::string error;
  EXPECT_FALSE(InputScript::parse(text, &error));
  EXPECT_EQ(error, "line 10: too many actions (at most 1000000)");

  // Lines need not come in frame order; actions of one frame keep the order of the lines.
  auto s = InputScript::parse("key 3 Escape\ntap 0 10 10\nmove 2 30 30\nmove 2 40 40\n", &error);
  ASSERT_TRUE(s) << error;
  HeadlessApp h;
  Input::get().play(*s);
  h.step();
  EXPECT_TRUE(Input::mouseButtonPressed(0));
  // Reaches frame 2, where both moves happen and the later line wins. The key's line comes first
  // in the text but waits for frame 3.
  h.steps(2);
  EXPECT_EQ(Input::mousePosition(), Vec2(40, 40));
  EXPECT_FALSE(Input::keyPressed(Key::Escape));
  h.step();
  EXPECT_TRUE(Input::keyPressed(Key::Escape));
}

}  // namespace

namespace {

// The "Horizontal" axis with frames of 0.1 s: 3 units a second towards a held side, 3 back.
TEST(Axes, HorizontalFollowsItsKeysWithSmoothing) {
  engine::testing::HeadlessOptions o;
  o.frameTime = 0.1;
  HeadlessApp h(o);
  InputScript s;
  // At 0.3 a frame the fourth step would reach 1.2 and is cut to 1. The release in frame 5 then
  // brings 0.7 and 0.4.
  s.keyDown(0, Key::RightArrow).keyUp(5, Key::RightArrow);  // right for five frames
  s.keyDown(7, Key::A);                                      // then left, with A
  s.keyDown(9, Key::RightArrow);                             // both: no side wins
  s.keyUp(12, Key::A).keyUp(12, Key::RightArrow);
  s.keyDown(13, Key::D).keyUp(14, Key::D);
  s.keyDown(14, Key::LeftArrow);                             // a reversal snaps through 0
  Input::get().play(s);
  struct Frame {
    float value, raw;
  } frames[] = {
      {0.3f, 1},  {0.6f, 1},   {0.9f, 1},  {1, 1},     {1, 1},     // held: up to 1, no further
      {0.7f, 0},  {0.4f, 0},                                       // let go: back at gravity
      {-0.3f, -1},                                                  // left snaps from 0.4 to 0 first
      {-0.6f, -1},                                                  //
      {-0.3f, 0}, {0, 0},     {0, 0},                               // both held: falls back to 0
      {0, 0},                                                       // nothing held
      {0.3f, 1},  {-0.3f, -1},                                      // D, then the left arrow at once
  };
  for (size_t i = 0; i < std::size(frames); ++i) {
    h.step();
    // The smoothed value is a sum of float steps and needs a tolerance; the raw one is exactly -1,
    // 0 or 1.
    EXPECT_NEAR(Input::axis("Horizontal"), frames[i].value, 1e-5f) << "frame " << i;
    EXPECT_EQ(Input::axisRaw("Horizontal"), frames[i].raw) << "frame " << i;
  }
  EXPECT_EQ(Input::axis("Vertical"), 0) << "no other axis";
  EXPECT_EQ(Input::axis(""), 0);
}

TEST(Axes, HorizontalMovesWhileTheGameIsPausedAndCanSnapOff) {
  engine::testing::HeadlessOptions o;
  o.frameTime = 0.1;
  HeadlessApp h(o);
  Time::setTimeScale(0);
  // The 10 is the rate towards a held side: 10 x 0.1 s is a whole unit a frame. Turning from left
  // to right therefore goes -1, 0, 1. With snapping on, the second step would start from 0 and
  // already reach 1.
  Input::get().horizontalSmoothing = AxisSmoothing{1.0f, 10.0f, false};
  Input::get().play(InputScript().keyDown(0, Key::LeftArrow).keyUp(1, Key::LeftArrow).keyDown(1, Key::RightArrow));
  h.step();
  EXPECT_FLOAT_EQ(Input::axis("Horizontal"), -1) << "the unscaled frame time drives it";
  h.step();
  EXPECT_NEAR(Input::axis("Horizontal"), 0, 1e-5f) << "without snap a reversal passes through at its own rate";
  h.step();
  EXPECT_FLOAT_EQ(Input::axis("Horizontal"), 1);
}

// Typed text reaches the game frame by frame; backspace and return join it as '\b' and '\n'.
TEST(TypedText, CharactersBackspacesAndReturnsInOrder) {
  HeadlessApp h;
  InputScript s;
  // Backspace and "y" share frame 1 and must come out in the order they were scripted, as "\by".
  // Frames 2 and 4 are empty because each frame's text replaces the last.
  s.type(0, "Hé").pressKey(1, Key::Backspace).type(1, "y").pressKey(3, Key::Return);
  Input::get().play(s);
  const char* frames[] = {"Hé", "\by", "", "\n", ""};
  for (const char* f : frames) {
    h.step();
    EXPECT_EQ(Input::inputString(), f) << Time::frameCount();
  }
  Input::feedText("later");
  EXPECT_EQ(Input::inputString(), "") << "fed text waits for the next frame";
  h.step();
  EXPECT_EQ(Input::inputString(), "later");
}

TEST(TypedText, TheClipboardIsPlainTextUntilAWindowProvidesOne) {
  HeadlessApp h;
  EXPECT_EQ(Input::clipboard(), "");
  Input::setClipboard("paste me");
  EXPECT_EQ(Input::clipboard(), "paste me");
  std::string system = "from the system";
  // The first function reads the system's text and the second writes it. Both use a local by
  // reference, so the backend is removed before the test ends.
  Input::setClipboardBackend([&] { return system; }, [&](const std::string& t) { system = t; });
  EXPECT_EQ(Input::clipboard(), "from the system");
  Input::setClipboard("copied");
  EXPECT_EQ(system, "copied");
  Input::setClipboardBackend(nullptr, nullptr);
  // Without a backend the text Input itself holds is back. It is still the old one: "copied" went
  // only to the backend.
  EXPECT_EQ(Input::clipboard(), "paste me");
}

}  // namespace
