// The boat on its own, headless at 60 frames a second: the collision sweep, the steering input
// on desktop and phone, and the free hit after a continue.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/render/Screen.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "minigames/boat/PWLTPlayerControl.hpp"

using engine::Object;

namespace {

PWLTPlayerControl* makeBoat() {
  Object* o = Object::create("Boat");
  auto* boat = o->addComponent<PWLTPlayerControl>();
  boat->aisteer = true;  // no input unless a case asks for it
  return boat;
}

// A 1-unit cube whose near face lies `nearFace` units ahead of the boat.
Object* obstacle(float nearFace) {
  Object* rock = Object::create("Rock");
  rock->addComponent<engine::BoxCollider>();
  rock->setPosition({0, 0, nearFace + 0.5f});
  return rock;
}

TEST(Boat, TheSweepReachesJustOverTheDistanceOfOneFrame) {
  // At 80 units/s and 60 fps the sphere starts 0.5 behind and sweeps 1.67 + 1 = 2.67 forward.
  for (const float face : {2.6f, 2.75f}) {
    SCOPED_TRACE(face);
    engine::testing::HeadlessApp h;
    PWLTPlayerControl* boat = makeBoat();
    obstacle(face);
    h.step();
    h.step();
    const bool hit = face < 2.67f;
    EXPECT_EQ(!boat->obj().activeSelf(), hit);
    if (hit) {
      EXPECT_EQ(boat->speed, 0.0f);  // a continue was left: stopped, not crashed
    }
    EXPECT_FALSE(boat->crashed);
  }
}

TEST(Boat, AfterAContinueAHitIsFreeUntilHalfASecondIntoTheNextStart) {
  engine::testing::HeadlessApp h;
  PWLTPlayerControl* boat = makeBoat();
  Object* rock = obstacle(1.0f);
  h.steps(2);
  ASSERT_FALSE(boat->obj().activeSelf());
  EXPECT_TRUE(boat->isInvincible);
  EXPECT_EQ(boat->continueamount, 1);  // the manager takes the continue away on the next start
  boat->continueamount = 0;
  boat->obj().setActive(true);
  boat->Reset();
  h.stepFor(0.45);
  EXPECT_TRUE(boat->obj().activeSelf());  // free
  EXPECT_FALSE(boat->crashed);
  h.stepFor(0.1);
  EXPECT_FALSE(boat->obj().activeSelf());
  EXPECT_TRUE(boat->crashed);  // no continue left: the game is over
  (void)rock;
}

TEST(Boat, SteeringInputOnDesktopAndPhone) {
  struct Case {
    const char* what;
    bool mobile;
    PWLTPlayerControl::MobileInputMode mode;
    std::function<void()> feed;
    float input;
  };
  const std::vector<Case> cases = {
      {"no key", false, PWLTPlayerControl::MobileInputMode::Touch, [] {}, 0.0f},
      {"right arrow held", false, PWLTPlayerControl::MobileInputMode::Touch,
       [] { engine::Input::feedKey(engine::Key::RightArrow, true); }, 1.0f},
      {"left arrow held", false, PWLTPlayerControl::MobileInputMode::Touch,
       [] { engine::Input::feedKey(engine::Key::LeftArrow, true); }, -1.0f},
      {"phone tilted", true, PWLTPlayerControl::MobileInputMode::Accelerometer,
       [] { engine::Input::feedAcceleration({0.2f, -1.0f, 0.0f}); }, 0.8f},
      {"no touch", true, PWLTPlayerControl::MobileInputMode::Touch, [] {}, 0.0f},
      {"touch left", true, PWLTPlayerControl::MobileInputMode::Touch,
       [] { engine::Input::feedTouch(1, float(engine::Screen::width()) / 2.0f - 1.0f, 100, true); }, -1.0f},
      {"touch at the middle", true, PWLTPlayerControl::MobileInputMode::Touch,
       [] { engine::Input::feedTouch(1, float(engine::Screen::width()) / 2.0f, 100, true); }, 1.0f},
      {"touch right", true, PWLTPlayerControl::MobileInputMode::Touch,
       [] { engine::Input::feedTouch(1, float(engine::Screen::width()) - 5.0f, 100, true); }, 1.0f},
      {"two fingers count by the first", true, PWLTPlayerControl::MobileInputMode::Touch,
       [] {
         engine::Input::feedTouch(1, 5.0f, 100, true);
         engine::Input::feedTouch(2, float(engine::Screen::width()) - 5.0f, 100, true);
       },
       -1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::testing::HeadlessOptions options;
    if (c.mobile) options.settings["mobile"] = "1";
    engine::testing::HeadlessApp h(options);
    PWLTPlayerControl* boat = makeBoat();
    boat->aisteer = false;
    boat->inputMode = c.mode;
    h.step();
    c.feed();
    h.stepFor(1.0);  // the keyboard axis eases in
    EXPECT_NEAR(boat->GetSteerInput(), c.input, 1e-4f);
    EXPECT_NEAR(boat->currentsteervalue, c.input, 1e-4f);
  }
}

}  // namespace
