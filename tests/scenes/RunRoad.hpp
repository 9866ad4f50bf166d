#pragma once
// Steps of a run on the road, pressing what the player presses: a button by its path, the way
// from the menu into a run in the default city, and a head-on crash once the runner is under way.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "engine/ui/Button.hpp"
#include "menus/GiftBackClick.hpp"
#include "runner/MyCharacter.hpp"

namespace runroad {

inline std::string scene(engine::testing::HeadlessApp& app) { return app.app().scenes().activeScene().name; }

inline bool reach(engine::testing::HeadlessApp& app, const char* name, int frames = 2000) {
  return app.stepUntil([&] { return scene(app) == name; }, frames);
}

// Presses the button at `path`, as a click would.
inline void press(const char* path) {
  engine::Object* o = engine::find(path);
  ASSERT_NE(o, nullptr) << path;
  o->getComponent<engine::Button>()->onClick.invoke();
}

// From the menu through the city panel into the run.
inline void startRun(engine::testing::HeadlessApp& app, const char* mode) {
  press((std::string("Menu Canvas/Entries/Content/") + mode).c_str());
  ASSERT_NE(engine::find("Menu Canvas/SelectCity"), nullptr) << "the city panel shows";
  press("Menu Canvas/SelectCity/Card/NormalRun");
  if (engine::prefs().getInt("IsInfinity", 1) == 0) {  // levels go through the level map
    ASSERT_TRUE(reach(app, "select level"));
    press("Map Canvas/ResumeGame");
  }
  ASSERT_TRUE(reach(app, "Game"));
  EXPECT_EQ(engine::prefs().getInt("CityID", -1), 0);
}

// A head-on crash once the runner is under way; returns the runner (null when it never ran).
inline MyCharacter* crash(engine::testing::HeadlessApp& app) {
  MyCharacter* mc = nullptr;
  EXPECT_TRUE(app.stepUntil([&] { return (mc = MyCharacter::Instance.get()) && mc->StartMovingFromIntro; }, 1000));
  if (!mc) return nullptr;
  app.stepFor(1);
  engine::Object* car = engine::Object::create("Car");
  car->setTag("Obstacles");
  car->setPosition({50, 1.5f, 300});
  mc->HandelOnCollistion(*car->addComponent<engine::BoxCollider>(), false);
  return mc;
}

// Steps until the end screen at `path` shows, taking the gift box's way on to the wheel
// whenever it shows; null when the screen never came.
inline engine::Object* stepToEndScreen(engine::testing::HeadlessApp& app, const char* path, int frames = 1500) {
  engine::Object* screen = nullptr;
  app.stepUntil(
      [&] {
        if (engine::Object* gift = engine::find("Screens/GiftRoot")) gift->getComponent<GiftBackClick>()->BackClick();
        return (screen = engine::find(path)) != nullptr;
      },
      frames);
  return screen;
}

}  // namespace runroad
