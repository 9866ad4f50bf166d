/*
 * Drives an on-screen joystick in a headless app and checks what it reports, what its axis holds
 * and what it draws. A scripted finger, a direct scripted push or fed keys move the stick, and
 * stepping the app turns that into move and end messages, which a listening component decodes and
 * stores in order. Screen y grows downwards while the axis has y upwards, and pushes beyond the
 * rim are cut to length 1. Tests build a fresh scene and compare the stored reports.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/InputScript.hpp"
#include "engine/ui/Joystick.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "engine/ui/Gui.hpp"
#include "engine/ui/UiServices.hpp"

using namespace engine;
using engine::testing::HeadlessApp;

namespace {

// The road-crossing cat's side of it: keeps the reports it gets.
class Walker : public Component {
 public:
  struct Got {
    std::string method, name;
    Vec2 axis;
  };
  std::vector<Got> got;
  bool onMessage(const Message& m) override {
    if (m.name != "On_JoystickMove" && m.name != "On_JoystickMoveEnd") return false;
    // The report is decoded and copied here because the tests read it long after the call that
    // delivered it. Other messages have already returned false, so the list holds joystick reports
    // alone.
    const JoystickReport r = Joystick::reportOf(m);
    EXPECT_TRUE(r.valid);
    got.push_back({std::string(m.name), r.name, r.axis});
    return true;
  }
  int count(const char* method) const {
    int n = 0;
    for (const Got& g : got) n += g.method == method;
    return n;
  }
};

// The app is the first member, so it exists before the constructor creates objects in it. The
// stick covers a circle from x 100 to 300 and y 400 to 600.
struct Scene {
  HeadlessApp h;
  Joystick* stick;
  Walker* cat;
  Scene() {
    installUiServices(h.app());
    stick = Object::create("Joystick")->addComponent<Joystick>();
    stick->center = {200, 500};
    stick->radius = 100;
    cat = Object::create("Cat")->addComponent<Walker>();
    stick->addListener(&cat->obj());
    h.step();
  }
  void play(const InputScript& s, int extra = 2) {
    Input::get().play(s);
    // The extra frames let the release and the end message it causes be handled before the checks.
    h.steps(s.length() + extra);
  }
};

TEST(Joystick, DragReportsMovesThenTheEnd) {
  Scene s;
  // Down on the centre, out to the right and up beyond the rim, then let go.
  s.play(InputScript().swipe(0, {200, 500}, {400, 300}, 4));
  ASSERT_GE(s.cat->got.size(), 2u);
  EXPECT_EQ(s.cat->count("On_JoystickMoveEnd"), 1);
  EXPECT_EQ(s.cat->got.back().method, "On_JoystickMoveEnd");
  EXPECT_EQ(s.cat->got.back().name, "Joystick");
  // The first move: a quarter of the way, (50, -50) pixels: right and up.
  const Walker::Got& first = s.cat->got.front();
  EXPECT_EQ(first.method, "On_JoystickMove");
  EXPECT_NEAR(first.axis.x, 0.5f, 1e-5);
  EXPECT_NEAR(first.axis.y, 0.5f, 1e-5);
  // Pushed past the rim it stays at length 1.
  const Walker::Got& last = s.cat->got[s.cat->got.size() - 2];
  EXPECT_NEAR(glm::length(last.axis), 1.0f, 1e-5);
  EXPECT_EQ(s.stick->axis(), Vec2(0, 0));
  EXPECT_FALSE(s.stick->moving());
}

// The rim case touches down 90 pixels from the centre, so the first of the 4 frames already
// reports. In the dynamic case the stick centres on the touch, so that frame has no push and 3
// moves follow. A touch that yields no move must yield no end either.
TEST(Joystick, WhereTouchesCount) {
  struct Case {
    const char* what;
    InputScript script;
    bool dynamic;
    int moves;
  } cases[] = {
      {"down outside the stick", InputScript().swipe(0, {600, 100}, {700, 100}, 4), false, 0},
      {"down on the rim: moves from the first frame", InputScript().swipe(0, {290, 500}, {300, 400}, 4), false, 4},
      {"inside the dead zone only", InputScript().swipe(0, {200, 500}, {205, 500}, 4), false, 0},
      {"dynamic: anywhere in the left half", InputScript().swipe(0, {500, 100}, {500, 50}, 4), true, 3},
      {"dynamic: not in the right half", InputScript().swipe(0, {900, 100}, {900, 50}, 4), true, 0},
  };
  for (const Case& c : cases) {
    Scene s;
    s.stick->dynamic = c.dynamic;
    s.play(c.script);
    EXPECT_EQ(s.cat->count("On_JoystickMove"), c.moves) << c.what;
    EXPECT_EQ(s.cat->count("On_JoystickMoveEnd"), c.moves > 0 ? 1 : 0) << c.what;
  }
}

TEST(Joystick, ScriptedMovesAndNames) {
  Scene s;
  auto* other = Object::create("Other Stick")->addComponent<Joystick>();
  other->joystickName = "Camera";
  other->addListener(&s.cat->obj());
  other->scriptMove({0, 2});
  s.stick->scriptMove({0.6f, -0.8f});
  // A scripted push holds until scriptEnd, so two sticks over three frames give 6 moves.
  s.h.steps(3);
  other->scriptEnd();
  s.stick->scriptEnd();
  s.h.step();
  std::vector<std::string> names;
  for (const Walker::Got& g : s.cat->got) names.push_back(g.method + " " + g.name);
  EXPECT_EQ(s.cat->count("On_JoystickMove"), 6);
  EXPECT_EQ(s.cat->count("On_JoystickMoveEnd"), 2);
  // (0.6, -0.8) already has length 1 and passes through unchanged. Index 0 relies on the stick
  // made first reporting first.
  EXPECT_EQ(s.cat->got[0].axis, Vec2(0.6f, -0.8f));
  EXPECT_EQ(std::count(names.begin(), names.end(), "On_JoystickMoveEnd Camera"), 1);
  for (const Walker::Got& g : s.cat->got) {
    const bool cameraMove = g.name == "Camera" && g.method == "On_JoystickMove";
    EXPECT_TRUE(!cameraMove || g.axis == Vec2(0, 1));  // clamped to length 1
  }
}

TEST(Joystick, SwitchedOffMidMoveEndsIt) {
  Scene s;
  s.stick->scriptMove({1, 0});
  s.h.step();
  s.stick->obj().setActive(false);  // the cat was hit
  // No step lies between the switch-off and this check: the end is sent from within setActive.
  EXPECT_EQ(s.cat->count("On_JoystickMoveEnd"), 1);
  s.h.steps(2);
  EXPECT_EQ(s.cat->count("On_JoystickMove"), 1);
  // An inactive listener gets nothing.
  s.stick->obj().setActive(true);
  s.cat->obj().setActive(false);
  s.stick->scriptMove({1, 0});
  s.h.step();
  EXPECT_EQ(s.cat->count("On_JoystickMove"), 1);
  EXPECT_FALSE(Joystick::reportOf(&s.cat->obj()).valid);
}

TEST(Joystick, ListenerMayDestroyItAtOnce) {
  Scene s;
  class Breaker : public Component {
   public:
    bool onMessage(const Message& m) override {
      if (m.name == "On_JoystickMove") destroyImmediate(m.asObject().get());
      return true;
    }
  };
  Object* breaker = Object::create("Breaker");
  breaker->addComponent<Breaker>();
  // Put at the front of the list, so that the stick dies while the cat still waits for the same
  // move.
  s.stick->listeners.insert(s.stick->listeners.begin(), Handle<Object>(breaker));
  // The handle turns false when the object dies, whereas s.stick dangles after the step and must
  // not be read again.
  Handle<Object> stick(&s.stick->obj());
  s.stick->scriptMove({1, 0});
  s.h.step();
  EXPECT_FALSE(stick);
  // It was gone before the cat's turn; going away it told the cat the move ended.
  EXPECT_EQ(s.cat->count("On_JoystickMove"), 0);
  EXPECT_EQ(s.cat->count("On_JoystickMoveEnd"), 1);
  s.h.steps(2);
}

TEST(Joystick, DrawsItselfInTheGui) {
  Scene s;
  s.stick->scriptMove({1, 0});
  s.h.step();
  const auto rects = Gui::elements(GuiKind::Rect);
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_EQ(rects[0].rect, (Rect{100, 400, 200, 200}));
  // The middle is 255 + 45 = 300 and 455 + 45 = 500, one radius to the right of the stick's
  // centre.
  EXPECT_EQ(rects[1].rect, (Rect{255, 455, 90, 90}));  // the thumb pushed fully right
  EXPECT_EQ(rects[0].depth, -100);
}

}  // namespace

namespace {

// Arrow keys and W, A, S, D push a joystick whose keys switch is on, like a finger at full push.
TEST(Joystick, KeysPushTheStickLikeAFullPush) {
  struct Case {
    std::vector<Key> held;
    Vec2 axis;
  };
  // Two keys at right angles still give length 1, so each part is about 0.707. Opposite keys
  // cancel, which counts as no push.
  const float d = std::sqrt(0.5f);
  const std::vector<Case> cases = {
      {{Key::UpArrow}, {0, 1}},           {{Key::LeftArrow}, {-1, 0}},
      {{Key::D}, {1, 0}},                 {{Key::S}, {0, -1}},
      {{Key::UpArrow, Key::D}, {d, d}},   {{Key::LeftArrow, Key::RightArrow}, {0, 0}},
  };
  for (const Case& c : cases) {
    Scene s;
    s.stick->keys = true;
    for (Key k : c.held) Input::feedKey(k, true);
    s.h.steps(2);
    EXPECT_NEAR(s.stick->axis().x, c.axis.x, 1e-5f);
    EXPECT_NEAR(s.stick->axis().y, c.axis.y, 1e-5f);
    const bool moves = c.axis != Vec2(0, 0);
    EXPECT_EQ(s.cat->count("On_JoystickMove") > 0, moves);
    for (Key k : c.held) Input::feedKey(k, false);
    s.h.steps(2);
    EXPECT_EQ(s.stick->axis(), Vec2(0, 0));
    EXPECT_EQ(s.cat->count("On_JoystickMoveEnd"), moves ? 1 : 0);
  }
}

TEST(Joystick, KeysDoNothingWithTheSwitchOff) {
  Scene s;
  Input::feedKey(Key::UpArrow, true);
  s.h.steps(2);
  Input::feedKey(Key::UpArrow, false);
  s.h.step();
  EXPECT_TRUE(s.cat->got.empty());
}

}  // namespace
