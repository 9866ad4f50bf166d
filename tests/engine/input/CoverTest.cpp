// The full-screen cover a platform overlay raises: game input reads idle and game time
// stands, while real time runs and the overlay still reads input.
#include <gtest/gtest.h>

#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/testing/HeadlessApp.hpp"

using namespace engine;
using engine::testing::HeadlessApp;

namespace {

struct Counter : Component {
  int steps = 0;
  bool waited = false;
  void fixedUpdate() override { ++steps; }
  Routine wait() {
    co_await waitSeconds(0.5);
    waited = true;
  }
};

TEST(Cover, GameInputIdleAndGameTimeStands) {
  HeadlessApp h;
  auto* counter = Object::create("c")->addComponent<Counter>();
  h.step();
  counter->startRoutine(counter->wait());
  Time::setTimeScale(0.5f);
  h.app().raiseCover();
  h.app().raiseCover();  // raises pair up with lowers
  const double game = Time::time(), real = Time::realtimeSinceStartup();
  const int steps = counter->steps;
  Input::feedKey(Key::Escape, true);
  Input::feedMouse(10, 20, true);
  h.step();
  EXPECT_FALSE(Input::keyDown(Key::Escape));
  EXPECT_FALSE(Input::keyPressed(Key::Escape));
  EXPECT_FALSE(Input::anyKeyDown());
  EXPECT_FALSE(Input::mouseButtonDown(0));
  EXPECT_FALSE(Input::pointer().down);
  EXPECT_TRUE(Input::overlayPointer().down);  // the overlay still sees the press
  Input::feedKey(Key::Escape, false);
  h.step();
  EXPECT_FALSE(Input::keyReleased(Key::Escape));
  EXPECT_TRUE(Input::overlayKeyReleased(Key::Escape));
  h.stepFor(2.0);
  EXPECT_EQ(Time::time(), game);
  EXPECT_EQ(Time::deltaTime(), 0.0f);
  EXPECT_EQ(counter->steps, steps);
  EXPECT_FALSE(counter->waited);
  EXPECT_GT(Time::realtimeSinceStartup(), real + 1.9);
  EXPECT_EQ(Time::timeScale(), 0.5f);  // kept

  h.app().lowerCover();
  h.step();
  EXPECT_TRUE(h.app().covered());
  h.app().lowerCover();
  h.app().lowerCover();  // one too many does nothing
  EXPECT_FALSE(h.app().covered());
  Input::feedKey(Key::Escape, true);
  h.stepFor(1.2);
  EXPECT_TRUE(Input::keyDown(Key::Escape));
  EXPECT_GT(Time::time(), game);
  EXPECT_GT(counter->steps, steps);
  EXPECT_TRUE(counter->waited);
  Time::setTimeScale(1);
}

}  // namespace
