/*
 * Checks that adding GlobalVariables to an object named kObjectName takes effect at once, without
 * a frame step: the screen's sleep timeout becomes kNeverSleep, find() returns the component
 * instead of null, and its fields hold their defaults.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.hpp"
#include "engine/render/Screen.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "launch/GlobalVariables.hpp"

namespace {

TEST(GlobalVariables, WakingKeepsTheScreenOnAndIsFoundByName) {
  engine::testing::HeadlessApp app;
  EXPECT_EQ(GlobalVariables::find(), nullptr);
  EXPECT_NE(engine::Screen::sleepTimeout(), engine::Screen::kNeverSleep);
  auto* shared = engine::Object::create(std::string(GlobalVariables::kObjectName))->addComponent<GlobalVariables>();
  EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::kNeverSleep);
  EXPECT_EQ(GlobalVariables::find(), shared);
  EXPECT_EQ(shared->global_app_query, "");
  EXPECT_FALSE(shared->premiumApp);
  EXPECT_EQ(shared->ageVerifYear, 0);
}

}  // namespace
