// The rating prompt on the quit road, in the scenes the game builds: the back key and quit in
// the menu bring the prompt; feedback sent goes to the server and 2 s later the launch scene's
// post-ad picture shows with the star popup in front; OK after the stars ends the app a second
// later. "exit" leaves at once.
#include <gtest/gtest.h>

#include "engine/core/Object.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/InputScript.hpp"
#include "engine/ui/Gui.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSystem.hpp"
#include "launch/CallJavaBridge.hpp"
#include "promotion/RateItAutomatic.hpp"
#include "promotion/RateItNow.hpp"
#include "promotion/quitMenu.hpp"
#include "tests/scenes/LaunchRoadFixture.hpp"

namespace {

// The same constant scripts the reply and filters the record, so the two cannot drift apart.
constexpr const char* kFeedback = "/android/ad/feedback/rating.pl";

class RatingRoad : public LaunchRoadFixture {
 protected:
  template <class T>
  static T* component(std::string_view object) {
    // Gives null when the object is not found or lacks the component, so callers check before use.
    engine::Object* o = engine::find(object);
    return o ? o->getComponent<T>() : nullptr;
  }
  // Steps through the whole script and then `extra` frames more, so that the UI can react to the
  // last event before the test looks.
  void play(const engine::InputScript& s, int extra = 3) {
    engine::Input::get().play(s);
    app->steps(s.length() + extra);
  }
  // Taps the middle of what the retained UI painted with that text (or that object).
  void tapText(std::string_view text) {
    // The lookup works on what was painted, so the text must already have been on screen in a
    // stepped frame. A failed assertion leaves only this helper, and the calling test goes on.
    const engine::UiDrawn* d = engine::UiSystem::get().findDrawn(text);
    ASSERT_NE(d, nullptr) << text;
    play(engine::InputScript().tap(0, {d->rect.x + d->rect.width / 2, d->rect.y + d->rect.height / 2}));
  }
  void tapObject(const engine::Object* o) {
    const engine::UiDrawn* d = engine::UiSystem::get().findDrawn(o);
    ASSERT_NE(d, nullptr);
    play(engine::InputScript().tap(0, {d->rect.x + d->rect.width / 2, d->rect.y + d->rect.height / 2}));
  }
  // In the menu: the back key, then quit; the prompt takes over.
  RateItAutomatic* quitInTheMenu() {
    // The fixture's start comes first, and the replies are scripted before the menu is reached, so
    // they are in place when the quit road asks for them.
    LaunchRoadFixture::startGame();
    server->script("/android/ad/postad/postad.pl",
                   engine::testing::LoopbackReply::text(
                       https("promo-ssl.test", "/android/ad/pread/pp/com.quorzel.whiskerdash_pp_landscape.jpg")));
    server->script(kFeedback, engine::testing::LoopbackReply::text("ok"));
    EXPECT_TRUE(stepUntilScene("MainMenue"));
    app->steps(5);
    quitMenu* dialog = component<quitMenu>("Quit Menu");
    auto* prompt = component<RateItAutomatic>("Rate It Automatic");
    // A fatal assertion cannot be used in a function that returns a value, so failure is reported
    // as null and each test asserts on it.
    if (!dialog || !prompt) return nullptr;
    EXPECT_FALSE(prompt->myPanel->activeSelf()) << "too early for the prompt on its own";
    play(engine::InputScript().pressKey(0, engine::Key::Escape));
    EXPECT_TRUE(dialog->quitActive);
    const engine::Rect quit = dialog->buttonRect(quitMenu::kQuitButton);
    // The 30 extra frames give the prompt time to open, and would also let a wrongly started scene
    // load show up in the check below.
    play(engine::InputScript().tap(0, {quit.x + quit.width / 2, quit.y + quit.height / 2}), 30);
    EXPECT_TRUE(prompt->myPanel->activeSelf());
    EXPECT_TRUE(prompt->quitModus);
    EXPECT_EQ(app->scenes().activeScene().name, "MainMenue") << "the accepting prompt keeps the dialog from loading";
    return prompt;
  }
};

TEST_F(RatingRoad, FeedbackSentThenTheStarPopupOnTheWayOut) {
  RateItAutomatic* prompt = quitInTheMenu();
  ASSERT_NE(prompt, nullptr);
  tapText("LEAVE FEEDBACK");
  ASSERT_TRUE(prompt->endTextPanelQuit->activeSelf());
  // The tap gives the field the focus; without it the typed text would have nowhere to go.
  tapObject(&prompt->feedbackInput->obj());
  play(engine::InputScript().type(0, "More cats please"));
  EXPECT_EQ(prompt->feedbackInput->text(), "More cats please");
  tapObject(&prompt->textNoRateIt->obj());
  // The request arrives on a server thread, so the test keeps stepping until it has been recorded.
  ASSERT_TRUE(app->stepUntil([&] { return server->requestsTo(kFeedback).size() == 1; }, 60));
  EXPECT_EQ(server->requestsTo(kFeedback)[0].field("feedback"), "More cats please");
  EXPECT_EQ(app->scenes().activeScene().name, "MainMenue");
  // At 1.5 s the menu must still be there, which pins the 2 s delay from below.
  app->stepFor(1.5);
  EXPECT_EQ(app->scenes().activeScene().name, "MainMenue") << "2 s after the send";
  ASSERT_TRUE(stepUntilScene("PrePostAd"));

  // The prompt belonged to the menu scene, so from here on only objects of the new scene are used.
  auto* popup = component<RateItNow>("Rate It Now");
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->postAdMode);
  ASSERT_TRUE(app->stepUntil([&] { return engine::Gui::find("2 Button") != nullptr; }, 1500))
      << "the post-ad picture under the popup";
  const engine::Object* stars = engine::findIncludingInactive("Star Popup");
  ASSERT_NE(stars, nullptr);
  // The third star, then OK (where the picture's leave area lies too).
  const engine::UiDrawn* title = engine::UiSystem::get().findDrawn("CLICK ON THE STARS.");
  ASSERT_NE(title, nullptr);
  // All five stars share one name, so they are told apart by paint order: index 2 is the third.
  std::vector<const engine::UiDrawn*> starsDrawn;
  for (const engine::UiDrawn& d : engine::UiSystem::get().drawn())
    if (d.object && d.object->name() == "Star") starsDrawn.push_back(&d);
  ASSERT_EQ(starsDrawn.size(), 5u);
  // The rectangle is copied out before play() steps on and the UI paints again.
  const engine::Rect third = starsDrawn[2]->rect;
  play(engine::InputScript().tap(0, {third.x + third.width / 2, third.y + third.height / 2}));
  // The rating is stored on the star's tap, before OK is pressed.
  EXPECT_EQ(engine::prefs(app->app()).getInt("qzstars"), 3);
  EXPECT_FALSE(app->app().quitRequested()) << "the tap never reached the picture";
  tapText("OK");
  EXPECT_FALSE(popup->myPanel->activeSelf());
  // Still running 0.8 s after OK and gone within 30 frames more: the two checks bracket the
  // one-second delay.
  app->stepFor(0.8);
  EXPECT_FALSE(app->app().quitRequested());
  ASSERT_TRUE(app->stepUntil([&] { return app->app().quitRequested(); }, 30));
  EXPECT_EQ(engine::prefs(app->app()).getInt("qzRatingPostad"), 1);
}

TEST_F(RatingRoad, ExitLeavesAtOnce) {
  RateItAutomatic* prompt = quitInTheMenu();
  ASSERT_NE(prompt, nullptr);
  const engine::Object* close = engine::find("Close");
  ASSERT_NE(close, nullptr);
  // Closing may destroy the prompt along with its scene. The handle turns empty then, where the
  // raw pointer would dangle.
  engine::Handle<RateItAutomatic> held(prompt);
  tapObject(close);
  EXPECT_TRUE(!held || !held->myPanel->activeSelf());
  // Ten frames leave no room for the 2 s wait that follows sent feedback.
  ASSERT_TRUE(app->stepUntil([&] { return app->scenes().activeScene().name == "PrePostAd"; }, 10));
  EXPECT_TRUE(server->requestsTo(kFeedback).empty());
}

}  // namespace
