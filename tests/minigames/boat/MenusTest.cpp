// The boat scene's screens: showing one over another, the history, and fades in real time.
#include "engine/core/Log.hpp"
#include "engine/input/InputScript.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "tests/minigames/boat/BoatFixture.hpp"

namespace {

// Drives the boat scene's menu system directly: showing one screen over another, going back
// through the history, leaving it, and interrupting a fade. Setup loads the scene and waits until
// the main screen is fully in, so tests start with that screen current. Callbacks are counted to
// show when a transition ends, and fades are sampled at chosen times between frames. The last test
// goes through taps at screen positions instead.
class BoatMenus : public BoatScene {
 protected:
  void SetUp() override {
    load();
    h.stepFor(1.1);
  }
  PWLTMenuScreen* screen(const char* name) { return menus().GetScreen(name); }
};

TEST_F(BoatMenus, WithFadeZeroBothHappenInTheOneCall) {
  int calls = 0;
  menus().ShowScreen(screen("StoreMenu"), 0.0f, [&] { ++calls; });
  // No frame has run yet: a zero fade hides, shows and calls back before ShowScreen returns.
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(shown("Canvas/MainMenu"));
  EXPECT_TRUE(shown("Canvas/StoreMenu"));
  EXPECT_FLOAT_EQ(alpha("Canvas/StoreMenu"), 1.0f);
  EXPECT_EQ(menus().CurrentScreen(), screen("StoreMenu"));
}

TEST_F(BoatMenus, AFadedShowWaitsForTheHideAndRunsInRealTime) {
  // Stops game time, so whatever moves below runs on real time.
  engine::Time::setTimeScale(0.0f);
  int calls = 0;
  menus().ShowScreen(screen("StoreMenu"), 0.5f, [&] { ++calls; });
  EXPECT_FALSE(shown("Canvas/StoreMenu")) << "shown only when the main screen has faded";
  h.stepFor(0.4);
  EXPECT_TRUE(shown("Canvas/MainMenu"));
  EXPECT_LT(alpha("Canvas/MainMenu"), 0.5f);
  h.stepFor(0.15);
  EXPECT_FALSE(shown("Canvas/MainMenu"));
  EXPECT_TRUE(shown("Canvas/StoreMenu"));
  EXPECT_EQ(calls, 0);
  // After 0.55 s the hide has used 0.5 s, which leaves the store 0.05 s into its own 0.5 s. The
  // expected offset is therefore the eased slide at one tenth of its way.
  EXPECT_FLOAT_EQ(object("Canvas/StoreMenu")->getComponent<engine::RectTransform>()->anchoredPosition.y,
                  PWLTMenuScreen::kSlide * (1.0f - engine::evaluateEase(engine::Ease::EaseOut, 0.05f / 0.5f)))
      << "slides in from 30 units off";
  h.stepFor(0.5);
  // The callback waits for both fades, 1 s in all; 1.05 s have passed.
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(alpha("Canvas/StoreMenu"), 1.0f);
  EXPECT_FLOAT_EQ(object("Canvas/StoreMenu")->getComponent<engine::RectTransform>()->anchoredPosition.y, 0.0f);
}

TEST_F(BoatMenus, GoBackReturnsToTheOpenerAndAnEmptyHistoryCallsNothing) {
  menus().ShowScreen(screen("StoreMenu"), 0.0f);
  int calls = 0;
  menus().GoBack(0.0f, [&] { ++calls; });
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(shown("Canvas/MainMenu"));
  EXPECT_FALSE(shown("Canvas/StoreMenu"));
  // The main screen is the last in the history, so going back hides it with nothing to show in its
  // place, and still calls back.
  menus().GoBack(0.5f, [&] { ++calls; });
  h.stepFor(0.6);
  EXPECT_EQ(calls, 2) << "the last screen hides and calls back after its fade";
  EXPECT_FALSE(shown("Canvas/MainMenu"));
  // Both callbacks are dropped rather than called at once, so a caller cannot count on them when
  // no screen is open.
  menus().GoBack(0.0f, [&] { ++calls; });
  menus().ExitAll(0.0f, [&] { ++calls; });
  h.stepFor(1.0);
  EXPECT_EQ(calls, 2) << "nothing happens on an empty history";
}

TEST_F(BoatMenus, ExitAllHidesOnlyTheCurrentScreen) {
  menus().ShowScreen(screen("StoreMenu"), 0.0f);
  int calls = 0;
  menus().ExitAll(0.0f, [&] { ++calls; });
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(shown("Canvas/StoreMenu"));
  // The main screen lies under the store in the history, but ExitAll does not bring it back as
  // GoBack would.
  EXPECT_EQ(menus().CurrentScreen(), nullptr);
}

TEST_F(BoatMenus, ANewShowDropsTheLastFadeAndItsCallback) {
  PWLTMenuScreen* store = screen("StoreMenu");
  int hidden = 0;
  store->Show(0.0f, TransitionDirection::Forward);
  store->Hide(0.5f, TransitionDirection::Back, [&] { ++hidden; });
  h.stepFor(0.2);
  store->Show(0.0f, TransitionDirection::Forward);
  // The dropped hide had 0.3 s left. Waiting 1 s would let it finish, hide the store and count a
  // call if it were still running.
  h.stepFor(1.0);
  EXPECT_EQ(hidden, 0);
  EXPECT_TRUE(shown("Canvas/StoreMenu"));
  EXPECT_FLOAT_EQ(alpha("Canvas/StoreMenu"), 1.0f);
}

TEST_F(BoatMenus, AShownScreenSelectsItsDefaultControl) {
  EXPECT_EQ(engine::EventSystem::current()->currentSelectedObject(), object("Canvas/MainMenu/Start"));
  menus().ShowScreen(screen("StoreMenu"), 0.0f);
  EXPECT_EQ(engine::EventSystem::current()->currentSelectedObject(), object("Canvas/StoreMenu/Card/Exit"));
}

TEST_F(BoatMenus, UnknownAndEmptyScreensAreLoggedAndSkipped) {
  // Must exist before the calls whose messages it is to catch.
  engine::LogCapture log;
  EXPECT_EQ(menus().GetScreen("NoSuchMenu"), nullptr);
  EXPECT_TRUE(log.contains("NoSuchMenu"));
  // A null screen must leave the history as it was, or a later GoBack would meet an empty entry.
  const size_t before = menus().screenHistory.size();
  menus().ShowScreen(nullptr, 0.0f);
  EXPECT_TRUE(log.contains("Attempting to show null Menu Screen"));
  EXPECT_EQ(menus().screenHistory.size(), before);
  EXPECT_TRUE(shown("Canvas/MainMenu"));
}

}  // namespace

namespace {

class BoatTaps : public BoatScene {};

TEST_F(BoatTaps, ATapOnStoreOpensTheStore) {
  load();
  // Taps go through the fader, which takes every press while it is on, so the first one waits
  // until it has cleared.
  h.stepFor(1.5);
  engine::Input::get().play(engine::InputScript().tap(0, {640, 485}));
  h.stepFor(1.1);
  EXPECT_TRUE(shown("Canvas/StoreMenu"));
  engine::Input::get().play(engine::InputScript().tap(0, {640, 585}));
  h.stepFor(1.1);
  EXPECT_TRUE(shown("Canvas/MainMenu"));
  engine::Input::get().play(engine::InputScript().tap(0, {640, 380}));
  // Long enough for the 0.8 s fader that comes before a game starts.
  h.stepFor(1.0);
  EXPECT_EQ(Manager::CurrentState(), State::Playing);
}

}  // namespace
