// The boat game's flow through its screens, with and without the ad service: start, crash,
// continue, game over, restart and the main screen; the record; pausing.
#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/input/InputScript.hpp"
#include "engine/render/Antialiasing.hpp"
#include "engine/render/Blur.hpp"
#include "engine/render/MotionBlur.hpp"
#include "engine/platform/Prefs.hpp"
#include "minigames/boat/PWLTHUD.hpp"
#include "minigames/boat/PWLTInfoPopup.hpp"
#include "tests/minigames/boat/BoatFixture.hpp"

namespace {

// Plays the boat scene through its buttons, keys and taps, and checks the game state, the visible
// screens, the distance, the credits and the music after measured stretches of time. A typical
// test loads the scene, waits 1.1 s for the opening fader to clear, starts a game and then forces
// a crash, a pause or an ad answer. Many waits come in pairs, one ending just before a deadline
// and one just after it, so changing a fade or delay breaks them. Much of the state is reached
// through static functions of the manager, which must also answer once the scene has gone.
class BoatFlow : public BoatScene {};

TEST_F(BoatFlow, TheSceneOpensOnTheMainScreenOverTheSea) {
  load();
  EXPECT_EQ(Manager::CurrentState(), State::InMenus);
  EXPECT_TRUE(shown("Canvas/MainMenu"));
  for (const char* hidden : {"Canvas/PauseMenu", "Canvas/RestartMenu", "Canvas/StoreMenu", "Boat"})
    EXPECT_FALSE(shown(hidden)) << hidden;
  EXPECT_TRUE(shown("Canvas/ScreenFade"));
  h.stepFor(1.1);
  EXPECT_FLOAT_EQ(alpha("Canvas/MainMenu"), 1.0f);
  EXPECT_FALSE(shown("Canvas/ScreenFade")) << "the fader clears in 1 s";
  EXPECT_GT(track().TotalDistance(), 0.0f) << "the sea scrolls behind the menus";
  EXPECT_EQ(music().clip()->name(), "IntroLoop");
}

TEST_F(BoatFlow, ContinueThenGameOverThenAFreshGameWithTheAdService) {
  load(true);
  h.stepFor(1.1);
  press("Canvas/MainMenu/Start");
  // The waits add up from the press: 0.4 s is inside the 0.5 s fade, 0.55 s is past it, 0.75 s is
  // still before the fader's 0.8 s, and 0.85 s is after it, when the game starts.
  h.stepFor(0.4);
  EXPECT_LT(alpha("Canvas/MainMenu"), 0.5f);
  h.stepFor(0.15);
  EXPECT_FALSE(shown("Canvas/MainMenu")) << "hidden in 0.5 s";
  h.stepFor(0.2);
  EXPECT_EQ(Manager::CurrentState(), State::InMenus) << "not before the fader is in, 0.8 s";
  h.stepFor(0.1);
  ASSERT_EQ(Manager::CurrentState(), State::Playing);
  EXPECT_TRUE(shown("Boat"));
  EXPECT_FLOAT_EQ(boat().Speed(), 80.0f);

  h.stepFor(1.0);
  // Raises the speed from 80 to 88, so that finding 80 after the continue proves a reset and not
  // just an unchanged value.
  boat().speed *= 1.1f;  // a speed increase of the track
  Manager::AwardCredits(250);
  boat().Crash();
  const float crashedAt = track().TotalDistance();
  EXPECT_GT(crashedAt, 60.0f);
  EXPECT_EQ(Manager::CurrentState(), State::Playing) << "a crash with a continue left keeps playing";
  // The restart screen is due 1 s after the crash: absent at 0.95 s, present at 1.05 s.
  h.stepFor(0.95);
  EXPECT_FALSE(shown("Canvas/RestartMenu"));
  h.stepFor(0.1);
  EXPECT_TRUE(shown("Canvas/RestartMenu"));
  EXPECT_TRUE(shown("Canvas/RestartMenu/Card/ContinueButton"));
  EXPECT_EQ(text("Canvas/RestartMenu/Card/ContinueButton/Label"), "1x Continue");
  EXPECT_FLOAT_EQ(track().TotalDistance(), crashedAt) << "the track stands while the boat is off";

  press("Canvas/RestartMenu/Card/ContinueButton");
  ASSERT_EQ(ads->requests.size(), 1u);
  EXPECT_EQ(ads->requests[0].method, "QuorzelShowVideoAdInstant");
  // The request carries the manager's object as its sender, the one the answer is meant for.
  EXPECT_EQ(ads->requests[0].sender.get(), manager().object());
  h.stepFor(2.0);
  EXPECT_TRUE(shown("Canvas/RestartMenu")) << "nothing goes on before the answer";
  // A negative answer still lets the continue go ahead; what the game waits for is an answer,
  // whatever its value.
  ASSERT_TRUE(ads->answer(false));
  h.stepFor(0.85);
  ASSERT_EQ(Manager::CurrentState(), State::Playing);
  EXPECT_FALSE(shown("Canvas/RestartMenu"));
  // Of the 0.85 s, the fader takes 0.8 s. The remaining 0.05 s at 80 units/s adds about 4 units,
  // hence the tolerance of 5.
  EXPECT_NEAR(track().TotalDistance(), crashedAt, 5.0f) << "the distance goes on";
  EXPECT_EQ(Manager::CreditsThisRace(), 250);
  EXPECT_FLOAT_EQ(boat().Speed(), 80.0f) << "back to the starting speed";
  EXPECT_EQ(text("Canvas/RestartMenu/Card/ContinueButton/Label"), "0x Continue");
  // A continue carries on the same race, so the 250 credits stay with it and are not banked yet.
  EXPECT_EQ(Manager::TotalCredits(), 0);

  // The free hit after a continue lasts half a second into the new start, and just 0.05 s of it
  // has passed. The flag is cleared so that this crash counts.
  boat().isInvincible = false;
  boat().Crash();
  // With no continue left the state changes within the call, while the restart screen still takes
  // its second to appear.
  EXPECT_EQ(Manager::CurrentState(), State::Dead);
  h.stepFor(1.1);
  EXPECT_TRUE(shown("Canvas/RestartMenu"));
  EXPECT_FALSE(shown("Canvas/RestartMenu/Card/ContinueButton"));

  press("Canvas/RestartMenu/Card/Restart");
  ASSERT_EQ(ads->requests.size(), 2u);
  EXPECT_EQ(ads->requests[1].method, "QuorzelShowVideoAd");
  ASSERT_TRUE(ads->answer(true));
  h.stepFor(0.85);
  ASSERT_EQ(Manager::CurrentState(), State::Playing);
  EXPECT_EQ(Manager::TotalCredits(), 250) << "the fresh game banks the last one's credits";
  EXPECT_EQ(Manager::CreditsThisRace(), 0);
  EXPECT_LT(track().TotalDistance(), 5.0f) << "a fresh track";
  EXPECT_EQ(text("Canvas/RestartMenu/Card/ContinueButton/Label"), "1x Continue");

  boat().isInvincible = false;
  boat().Crash();
  h.stepFor(1.1);
  press("Canvas/RestartMenu/Card/Main");
  h.stepFor(1.4);
  EXPECT_EQ(ads->requests.size(), 2u) << "the main screen asks for no ad";
  EXPECT_EQ(Manager::CurrentState(), State::InMenus);
  EXPECT_TRUE(shown("Canvas/MainMenu"));
  EXPECT_FALSE(shown("Boat"));
}

TEST_F(BoatFlow, WithoutTheAdServiceContinueAndRestartGoOnAtOnce) {
  load();
  h.stepFor(1.1);
  startGame();
  boat().Crash();
  h.stepFor(1.1);
  press("Canvas/RestartMenu/Card/ContinueButton");
  h.stepFor(1.4);
  EXPECT_EQ(Manager::CurrentState(), State::Playing);
  // The single continue is used up here; the restart below gives a new game its one continue back.
  EXPECT_EQ(Manager::amountContinue(), 0);
  boat().isInvincible = false;
  boat().Crash();
  h.stepFor(1.1);
  press("Canvas/RestartMenu/Card/Restart");
  h.stepFor(1.4);
  EXPECT_EQ(Manager::CurrentState(), State::Playing);
  EXPECT_EQ(Manager::amountContinue(), 1);
}

TEST_F(BoatFlow, AnAnswerBeforeAnyRequestChangesNothing) {
  load(true);
  h.stepFor(1.1);
  // Calls the answer handler directly with no request open. Even a positive answer must not start
  // a game or bring up the fader.
  manager().QuorzelVideoAdFinished(true);
  h.stepFor(2.0);
  EXPECT_EQ(Manager::CurrentState(), State::InMenus);
  EXPECT_TRUE(shown("Canvas/MainMenu"));
  EXPECT_FALSE(shown("Canvas/ScreenFade"));
}

TEST_F(BoatFlow, EscapeInTheSecondBeforeTheRestartScreenHoldsItUntilResume) {
  load();
  h.stepFor(1.1);
  startGame();
  boat().Crash();
  // Half of the 1 s delay has run when Escape stops the clock. The 3 s spent paused do not count;
  // after the resume, 0.4 s brings the total to about 0.9 s and a further 0.2 s takes it past 1 s.
  h.stepFor(0.5);
  escape();
  EXPECT_EQ(Manager::CurrentState(), State::Paused);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  h.stepFor(3.0);
  EXPECT_FALSE(shown("Canvas/RestartMenu"));
  EXPECT_TRUE(shown("Canvas/PauseMenu"));
  press("Canvas/PauseMenu/Card/Resume");
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  h.stepFor(0.4);
  EXPECT_FALSE(shown("Canvas/RestartMenu"));
  h.stepFor(0.2);
  EXPECT_TRUE(shown("Canvas/RestartMenu"));
  EXPECT_FALSE(shown("Canvas/PauseMenu"));
}

TEST_F(BoatFlow, EscapeOutsideAGameDoesNotPause) {
  load();
  h.stepFor(1.1);
  escape();
  EXPECT_EQ(Manager::CurrentState(), State::InMenus);
  startGame();
  // Ends the game directly, without a crash, so Escape is tried in the Dead state with no restart
  // delay involved.
  manager().GameOver();
  escape();
  EXPECT_EQ(Manager::CurrentState(), State::Dead);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// ---- the record ---------------------------------------------------------------------------

struct RecordCase {
  const char* what;
  float stored;  // < 0: none stored
  bool message;  // "NEW RECORD!" shown once
  bool follows;  // the record follows the distance in every frame
};

class BoatRecord : public BoatScene, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(BoatRecord, MessageKickAndWrites) {
  const RecordCase c = GetParam();
  // Written before the scene loads, so the manager can find it from its start. A negative value
  // writes nothing, which differs from a stored 0.
  if (c.stored >= 0) engine::prefs(h.app()).setFloat("PWLTRecordDistance", c.stored);
  load();
  h.stepFor(1.1);
  startGame();
  auto* popup = engine::findObjectOfType<PWLTInfoPopup>();
  engine::Object* distance = object("Canvas/HUD/DistanceMeters");
  bool kicked = false;
  // 90 frames are 1.5 s, or about 120 units at 80 units/s: enough to pass a record of 60 about
  // halfway, and far from 100000.
  for (int frame = 0; frame < 90; ++frame) {
    // The manager's step comes before the track's in the central loop: it sees the distance
    // the track had at the end of the last frame.
    const float seen = track().TotalDistance();
    h.step();
    // The kick is a brief enlargement of the distance text, so it is looked for in every frame; a
    // check after the loop could miss it.
    kicked = kicked || distance->localScale().x > 1.01f;
    if (c.follows && seen > std::max(c.stored, 0.0f)) {
      ASSERT_FLOAT_EQ(Manager::RecordDistance(), seen) << "frame " << frame;
    }
  }
  // With no stored record the distance is recorded from the start, but there is nothing to beat,
  // so neither message nor kick comes.
  EXPECT_EQ(popup->text->text == "NEW RECORD!", c.message);
  EXPECT_EQ(kicked, c.message);
  // Cleared so that a repeated message would show up during the next half second.
  popup->text->text = "";
  h.stepFor(0.5);
  EXPECT_EQ(popup->text->text, "") << "the message comes once a game";

  boat().continueamount = 0;
  boat().Crash();
  const float end = track().TotalDistance();
  EXPECT_EQ(Manager::CurrentState(), State::Dead);
  // The crash writes the final distance, including the last frame's movement that the per-frame
  // update had not seen yet. A higher stored record is kept: 100000 stays 100000.
  EXPECT_FLOAT_EQ(Manager::RecordDistance(), std::max(end, std::max(c.stored, 0.0f)));
}

INSTANTIATE_TEST_SUITE_P(Cases, BoatRecord,
                         ::testing::Values(RecordCase{"none stored", -1.0f, false, true},
                                           RecordCase{"ending below", 100000.0f, false, false},
                                           RecordCase{"passing", 60.0f, true, true}),
                         [](const auto& info) {
                           // Test names cannot contain spaces, so "none stored" becomes
                           // "none_stored".
                           std::string name = info.param.what;
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

// ---- pausing at time scale 0 --------------------------------------------------------------

TEST_F(BoatFlow, ThePauseScreenAndTheMusicFadeRunInRealTime) {
  load();
  h.stepFor(1.1);
  startGame();
  ASSERT_TRUE(music().isPlaying());
  press("Canvas/HUD/PauseButton");
  EXPECT_EQ(Manager::CurrentState(), State::Paused);
  EXPECT_EQ(lastEffect(), "Pause");
  // The time scale is 0 from here, yet the pause screen is fully in after 0.3 s and the music
  // fades for 0.5 s. At 0.31 s it is still audible, at 0.51 s it has stopped.
  h.stepFor(0.31);
  EXPECT_FLOAT_EQ(alpha("Canvas/PauseMenu"), 1.0f);
  EXPECT_GT(music().volume(), 0.0f);
  EXPECT_TRUE(music().isPlaying());
  h.stepFor(0.2);
  EXPECT_FALSE(music().isPlaying()) << "paused after 0.5 s";
  EXPECT_LT(music().volume(), 0.05f);
  const float distance = track().TotalDistance();
  h.stepFor(1.0);
  EXPECT_FLOAT_EQ(track().TotalDistance(), distance) << "the game stands still";
  press("Canvas/PauseMenu/Card/Resume");
  // No frame runs between the press and these checks: the resume restores playback and full volume
  // at once, without a fade.
  EXPECT_TRUE(music().isPlaying());
  EXPECT_FLOAT_EQ(music().volume(), 1.0f);
}

TEST_F(BoatFlow, AResumeWithinTheFadeKeepsTheMusicPlaying) {
  load();
  h.stepFor(1.1);
  startGame();
  manager().PauseGame();
  h.stepFor(0.2);
  manager().ResumeGame();
  // Runs well past the end of the 0.5 s fade that began with the pause. If the resume did not
  // cancel it, its end would stop the music here.
  h.stepFor(1.0);
  EXPECT_TRUE(music().isPlaying());
  EXPECT_FLOAT_EQ(music().volume(), 1.0f);
  EXPECT_EQ(Manager::CurrentState(), State::Playing);
  EXPECT_FALSE(shown("Canvas/PauseMenu"));
}

// ---- banking a finished game's credits -----------------------------------------------------

TEST_F(BoatFlow, AFinishedGamesCreditsAreBankedWhenTheSceneIsLeftOrTheAppPauses) {
  load();
  h.stepFor(1.1);
  startGame();
  Manager::AwardCredits(300);
  h.app().setApplicationPaused(true);
  h.app().setApplicationPaused(false);
  EXPECT_EQ(Manager::TotalCredits(), 0) << "a running game keeps its credits";
  // Takes away the continue, so the crash finishes the game and its credits may be banked.
  boat().continueamount = 0;
  boat().Crash();
  h.app().setApplicationPaused(true);
  EXPECT_EQ(Manager::TotalCredits(), 300);
  // Banking empties the race's credits, so the same 300 cannot be added again when the scene is
  // left.
  EXPECT_EQ(Manager::CreditsThisRace(), 0);
  h.app().setApplicationPaused(false);

  // Awarded after the first banking, so only these 40 are added on leaving: 300 + 40 = 340.
  Manager::AwardCredits(40);
  h.scenes().loadScene("MainMenue");
  h.step();
  EXPECT_EQ(Manager::TotalCredits(), 340) << "leaving the scene banks them too";
  EXPECT_FALSE(Manager::instance);
  EXPECT_EQ(Manager::CurrentState(), State::InMenus);
  EXPECT_EQ(Manager::Player(), nullptr);
  // With no manager alive, the static calls must return quietly and the continue count reads 0.
  Manager::AwardCredits(10);
  Manager::OnGameOver();
  EXPECT_EQ(Manager::amountContinue(), 0);
}

TEST_F(BoatFlow, CreditsAreMultipliedAndRoundedUp) {
  load();
  h.stepFor(1.1);
  startGame();
  Manager::SetCreditMultiplier(1.5f);
  Manager::AwardCredits(5);
  // 5 * 1.5 = 7.5, rounded up to 8.
  EXPECT_EQ(Manager::CreditsThisRace(), 8);
  Manager::ApplyLife(2);
  EXPECT_EQ(Manager::amountContinue(), 3);
  // One continue at the start plus two makes 3. The manager and the boat must agree on it, since
  // the boat's own count decides whether a crash is final.
  EXPECT_EQ(boat().continueamount, 3);
}

// ---- mobile platforms ----------------------------------------------------------------------

class BoatOnMobile : public BoatScene {
 protected:
  BoatOnMobile() : BoatScene(mobile()) {}
  // Static because it supplies the base constructor's argument, before any part of this object has
  // been constructed.
  static engine::testing::HeadlessOptions mobile() {
    engine::testing::HeadlessOptions o;
    o.settings["mobile"] = "1";
    return o;
  }
};

TEST_F(BoatOnMobile, TheMotionBlurAndAntialiasingGoOffTheMenuBlurStays) {
  load();
  engine::Object* camera = object("Main Camera");
  EXPECT_FALSE(camera->getComponent<engine::MotionBlur>()->enabled());
  EXPECT_FALSE(camera->getComponent<engine::Antialiasing>()->enabled());
  EXPECT_TRUE(camera->getComponent<engine::Blur>()->enabled());
}

TEST_F(BoatFlow, OnADesktopEveryEffectStaysOnAndTheMenuBlurFollowsTheMenus) {
  load();
  engine::Object* camera = object("Main Camera");
  auto* motion = camera->getComponent<engine::MotionBlur>();
  EXPECT_TRUE(motion->enabled());
  EXPECT_TRUE(motion->preview);
  EXPECT_TRUE(camera->getComponent<engine::Antialiasing>()->enabled());
  EXPECT_TRUE(camera->getComponent<engine::Blur>()->enabled());
  h.stepFor(1.1);
  startGame();
  // The menu blur goes off with the menus, while the motion blur starts to follow the boat.
  EXPECT_FALSE(camera->getComponent<engine::Blur>()->enabled());
  EXPECT_FLOAT_EQ(motion->previewScale.z, 10.0f) << "the boat's speed, shortened to 10";
}

// ---- steering ------------------------------------------------------------------------------

TEST_F(BoatFlow, TheBoatSteersByTheHorizontalAxisAndTheTrackMovesAgainstIt) {
  load();
  h.stepFor(1.1);
  startGame();
  engine::Input::feedKey(engine::Key::RightArrow, true);
  // A full second, because the keyboard axis eases in and would give a weaker steer after one
  // frame.
  h.stepFor(1.0);
  EXPECT_GT(boat().Steer(), 4.0f);
  EXPECT_GT(track().currentScrollX, 0.0f);
  engine::Input::feedKey(engine::Key::RightArrow, false);
}

}  // namespace

namespace {

TEST_F(BoatFlow, LeaveReturnsToTheMainMenueScene) {
  load();
  h.stepFor(1.1);
  press("Canvas/MainMenu/Leave");
  // The scene change takes effect in the next frame, not inside the press.
  h.step();
  EXPECT_EQ(h.scenes().activeScene().name, "MainMenue");
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(BoatFlow, TheFaderTakesEveryPressWhileItIsOn) {
  load(true);
  h.stepFor(1.1);
  startGame();
  boat().Crash();
  h.stepFor(1.6);
  const engine::Vec2 continueButton{780, 380};
  // A real tap passes through the event system, where the fader can intercept it; press() would
  // call the button directly and miss what is tested here.
  engine::Input::get().play(engine::InputScript().tap(0, continueButton));
  h.steps(3);
  ASSERT_EQ(ads->requests.size(), 1u);
  ASSERT_TRUE(ads->answer());
  // Five frames are about 0.08 s, well inside the fade, so the restart screen is still there
  // behind the fader when the second tap lands.
  h.steps(5);
  ASSERT_TRUE(shown("Canvas/ScreenFade"));
  engine::Input::get().play(engine::InputScript().tap(0, continueButton));
  h.steps(3);
  EXPECT_EQ(ads->requests.size(), 1u) << "a second press during the fade reaches nothing";
  h.stepFor(1.0);
  EXPECT_EQ(Manager::amountContinue(), 0);
}

}  // namespace
