// The small menu pieces: the logo swap, the portrait request, the spare event system, the
// entry strip's scroll arrow and the two wallet panels.
#include <gtest/gtest.h>

#include "engine/core/Object.hpp"
#include "engine/render/Screen.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Scrollbar.hpp"
#include "engine/ui/Text.hpp"
#include "menus/ChangeLogo.hpp"
#include "menus/PortraitOrientation.hpp"
#include "menus/ScrollBackAndForwerd.hpp"
#include "menus/UILife.hpp"
#include "menus/UIUPgrade.hpp"
#include "menus/eventSystemCheck.hpp"
#include "runner/ShopData.hpp"

namespace {

using engine::Object;

// Checks six small components, each with just the objects it needs. The timed ones are sampled
// shortly before and shortly after they act, which pins the moment without relying on an exact
// frame: the logo swap, for instance, is looked at after 1.9 s and again after 2.1 s. The others
// act inside the call or when they are enabled, so their results are read with no frame stepped.
TEST(ChangeLogo, SwapsAfterTwoSecondsOrOnlyHidesWithoutASecondLogo) {
  engine::testing::HeadlessApp h;
  for (bool withSecond : {true, false}) {
    Object* pre = Object::create("Pre");
    Object* post = Object::create("Post");
    post->setActive(false);
    auto* swap = Object::create("Logo")->addComponent<ChangeLogo>();
    swap->PreLogo = pre;
    if (withSecond) swap->PostLogo = post;
    h.stepFor(1.9);
    EXPECT_TRUE(pre->activeSelf());
    h.stepFor(0.2);
    EXPECT_FALSE(pre->activeSelf());
    EXPECT_EQ(post->activeSelf(), withSecond);
  }
}

TEST(PortraitOrientation, TurnsALandscapeScreenUpright) {
  engine::testing::HeadlessOptions o;
  o.settings = {{"screen.width", "1920"}, {"screen.height", "1080"}};
  engine::testing::HeadlessApp h(o);
  using engine::Screen;
  // The component acts as soon as it is added, so the checks below need no step.
  Object::create("Upright")->addComponent<PortraitOrientation>();
  EXPECT_EQ(Screen::orientation(), engine::ScreenOrientation::Portrait);
  EXPECT_EQ(Screen::width(), 1080);
  EXPECT_EQ(Screen::height(), 1920);
  EXPECT_FALSE(Screen::autorotateToLandscapeLeft() || Screen::autorotateToLandscapeRight() ||
               Screen::autorotateToPortrait() || Screen::autorotateToPortraitUpsideDown());
  // The screen is now 1080 by 1920; swapping the sides a second time would make the width 1920
  // again.
  Object::create("Again")->addComponent<PortraitOrientation>();
  EXPECT_EQ(Screen::width(), 1080) << "already upright: nothing changes";
  EXPECT_EQ(Screen::get().windowWidth(), 1920) << "the window keeps its shape";
}

TEST(eventSystemCheck, SwitchesTheSpareOnOnlyWhenTheSceneHasNone) {
  for (bool sceneHasOne : {true, false}) {
    // A new app for each pass keeps the first pass's event system from being found in the second.
    engine::testing::HeadlessApp h;
    if (sceneHasOne) Object::create("EventSystem")->addComponent<engine::EventSystem>();
    Object* spare = Object::create("Spare");
    spare->addComponent<engine::EventSystem>();
    // Switched off before the check is added, so the spare itself does not count as the scene's
    // event system.
    spare->setActive(false);
    Object::create("Check")->addComponent<eventSystemCheck>()->myEventSystem = spare;
    h.stepFor(0.15);
    EXPECT_FALSE(spare->activeSelf());
    h.stepFor(0.1);
    EXPECT_EQ(spare->activeSelf(), !sceneHasOne);
  }
}

TEST(ScrollBackAndForwerd, StepsTheBarOnAndStopsAtItsEnd) {
  engine::testing::HeadlessApp h;
  auto* view = Object::create("View")->addComponent<engine::ScrollRect>();
  Object* barObj = Object::create("Bar");
  barObj->addComponent<engine::RectTransform>();
  auto* bar = barObj->addComponent<engine::Scrollbar>();
  view->setHorizontalScrollbar(bar);
  auto* arrow = Object::create("Arrow")->addComponent<ScrollBackAndForwerd>();
  arrow->SRec = view;
  arrow->Scroll();
  EXPECT_FLOAT_EQ(bar->value(), 0.1f);
  // Thirteen steps of 0.1 would reach 1.3; the bar holds at 1.0.
  for (int i = 0; i < 12; ++i) arrow->Scroll();
  EXPECT_FLOAT_EQ(bar->value(), 1.0f);
}

TEST(WalletPanels, TheLivesAndUpgradePanelsFollowTheWalletWhileOpen) {
  engine::testing::HeadlessApp h;
  Object::create("ShopData")->addComponent<ShopData>();
  h.step();
  Object* lives = Object::create("LifeRoot");
  auto* life = lives->addComponent<UILife>();
  life->Life = Object::create("Life", lives)->addComponent<engine::Text>();
  life->Coins = Object::create("Coins", lives)->addComponent<engine::Text>();
  // The component was added to an active object before its texts were set. Switching it off and on
  // enables it again with both in place, and it fills them then.
  lives->setActive(false);
  lives->setActive(true);
  EXPECT_EQ(UILife::Instance.get(), life);
  EXPECT_EQ(life->Life->text, std::to_string(ShopData::KeyInHand));
  Object* upgrades = Object::create("UpgradeRoot");
  auto* up = upgrades->addComponent<UIUPgrade>();
  up->CoinsLeft = Object::create("CoinsLeft", upgrades)->addComponent<engine::Text>();
  upgrades->setActive(false);
  upgrades->setActive(true);
  // Both panels update within this call, unlike the main menu's labels, which wait a frame.
  ShopData::Instance->UseCoin(-12);
  EXPECT_EQ(life->Coins->text, std::to_string(ShopData::CoinsInHand));
  EXPECT_EQ(up->CoinsLeft->text, std::to_string(ShopData::CoinsInHand));
  lives->setActive(false);
  ShopData::Instance->UseKey(1);
  EXPECT_NE(life->Life->text, std::to_string(ShopData::KeyInHand)) << "closed, it does not listen";
  EXPECT_EQ(UILife::Instance.get(), life) << "the instance stays";
  // Takes back the -12 above, because the wallet's counts are static and outlast this test.
  ShopData::Instance->UseCoin(12);
}

}  // namespace
