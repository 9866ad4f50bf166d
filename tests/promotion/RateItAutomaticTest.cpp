// The automatic rating prompt: when it shows, what each close does, the feedback post, the
// banners and spots around it, its texts.
#include "tests/promotion/RatingFixture.hpp"

#include <algorithm>
#include <optional>
#include <set>

#include "ads/QuorzelAdsManager.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Device.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/EventSystem.hpp"
#include "promotion/quitMenu.hpp"

using engine::testing::LoopbackReply;

namespace {

constexpr const char* kFeedback = "/android/ad/feedback/rating.pl";

class RateItAutomaticTest : public RatingFixture {
 protected:
  // An empty handle counts as not shown, so a panel that is missing or already destroyed can be
  // asked about too.
  bool shown(const engine::Handle<engine::Object>& o) const { return o && o->activeSelf(); }
};

// ---- times ----

TEST_F(RateItAutomaticTest, WhenThePromptShows) {
  enum class Trigger { Activate, Instant, Quit };
  // The ordinary way needs the clock past the stored time and more than 120 s of game time. A
  // first start at 12:00 stores 12:10, so 12:10:01 shows the prompt with 121 s but not with 119 s.
  // The instant start drops the 120 s; quit mode drops both conditions but still heeds stars, an
  // earlier close and the premium edition.
  struct Case {
    const char* name;
    std::optional<std::string> stored;  // "qzStartTime" before the start; nothing: no key
    engine::DateTime startAt, triggerAt;
    double gameTime;  // seconds of game time before the trigger
    Trigger trigger;
    int stars, noMoreSession;
    bool premium;
    bool shows;
    std::optional<engine::DateTime> storedAfter;  // nothing: as before
  } cases[] = {
      {"first start stores 12:10, too early at 12:09:59", std::nullopt, at(12, 0), at(12, 9, 59), 121,
       Trigger::Activate, 0, 0, false, false, at(12, 10)},
      {"12:10:01 with 121 s of game time", std::nullopt, at(12, 0), at(12, 10, 1), 121, Trigger::Activate, 0, 0,
       false, true, at(12, 10)},
      {"12:10:01 with 119 s of game time", std::nullopt, at(12, 0), at(12, 10, 1), 119, Trigger::Activate, 0, 0,
       false, false, at(12, 10)},
      {"the instant start shows below 120 s", at(11, 0).ticksText(), at(12, 0), at(12, 0), 1, Trigger::Instant, 0,
       0, false, true, std::nullopt},
      {"quit mode ignores both times", std::nullopt, at(12, 0), at(12, 0), 1, Trigger::Quit, 0, 0, false, true,
       at(12, 10)},
      {"quit mode: not with stars", std::nullopt, at(12, 0), at(12, 0), 1, Trigger::Quit, 3, 0, false, false,
       at(12, 10)},
      {"quit mode: not once closed in this run", std::nullopt, at(12, 0), at(12, 0), 1, Trigger::Quit, 0, 1, false,
       false, at(12, 10)},
      {"quit mode: not in the premium edition", std::nullopt, at(12, 0), at(12, 0), 1, Trigger::Quit, 0, 0, true,
       false, std::nullopt},
      {"stored \"\" is written anew", "", at(12, 0), at(12, 9, 59), 121, Trigger::Activate, 0, 0, false, false,
       at(12, 10)},
      {"stored \"abc\" is written anew", "abc", at(12, 0), at(12, 10, 1), 121, Trigger::Activate, 0, 0, false, true,
       at(12, 10)},
      {"stored \"12x\" is written anew", "12x", at(12, 0), at(12, 9, 59), 121, Trigger::Activate, 0, 0, false,
       false, at(12, 10)},
      {"25 digits are written anew", "1234567890123456789012345", at(12, 0), at(12, 10, 1), 121, Trigger::Activate,
       0, 0, false, true, at(12, 10)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    make();
    now = c.startAt;
    // A missing key and a stored "" are different starting points, so the empty text is really
    // written. Text that cannot be read as ticks, such as "12x" or the 25 digits, is replaced by
    // the start time plus ten minutes.
    if (c.stored) prefs().setString("qzStartTime", *c.stored);
    prefs().setInt("qzstars", c.stars);
    prefs().setInt("qzratingNoMoreSession", c.noMoreSession);
    // The premium case expects the key to be still missing at the end: the start time is not even
    // written there.
    if (c.premium) sharedSettings("", true);
    RateItAutomatic* r = buildPrompt([&](RateItAutomatic& p) { p.instantStartActive = c.trigger == Trigger::Instant; });
    app->step();  // started
    EXPECT_FALSE(r->myPanel->activeSelf()) << "off while too early";
    // One long frame brings game time to the exact figure, less what the first frame used up. The
    // wall clock does not follow it and is moved separately.
    app->step(c.gameTime - engine::Time::time());
    now = c.triggerAt;
    if (c.trigger == Trigger::Activate) r->activateRating();
    // The returned value has to agree with what is on screen, since the quit menu leaves its scene
    // unloaded when it gets true.
    if (c.trigger == Trigger::Quit) EXPECT_EQ(r->quitRating(), c.shows);
    if (c.trigger == Trigger::Instant) {
      app->steps(10);
      EXPECT_FALSE(r->myPanel->activeSelf()) << "not before 3 s of real time";
      app->stepFor(3.1);
    }
    EXPECT_EQ(r->myPanel->activeSelf(), c.shows);
    EXPECT_EQ(shown(r->startPicturePanel), c.shows);
    EXPECT_EQ(r->quitModus, c.trigger == Trigger::Quit && c.shows);
    const auto stored = engine::DateTime::fromTicksText(prefs().getString("qzStartTime"));
    if (c.storedAfter) {
      ASSERT_TRUE(stored);
      EXPECT_EQ(*stored, *c.storedAfter);
    } else {
      // "none" stands for a missing key on both sides: a key that was absent must still be absent,
      // and a stored text must be unchanged to the letter.
      EXPECT_EQ(prefs().getString("qzStartTime", "none"), c.stored.value_or("none"));
    }
    app.reset();
  }
}

// The prompt comes from a repeated check of the animator, not from a call by the test. Walking
// through a whole interval must show nothing; once the character is idle, the next check may bring
// it.
TEST_F(RateItAutomaticTest, TheIdleCharacterBringsThePromptEveryTenSeconds) {
  make();
  prefs().setString("qzStartTime", at(11, 0).ticksText());
  engine::Object* cat = engine::Object::create("Cat");
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->addState({.name = "Walk", .length = 1.0f, .loop = true});
  controller->addState({.name = "Idle", .length = 1.0f, .loop = true});
  auto* animator = cat->addComponent<engine::Animator>();
  animator->setController(controller);
  RateItAutomatic* r = buildPrompt([&](RateItAutomatic& p) { p.talkingAnimatorIdleCheck = animator; });
  app->step();
  // Gets past the 120 s of game time, so that from here on the walking character is what holds the
  // prompt back.
  app->step(125);
  app->stepFor(10.5);
  EXPECT_FALSE(r->myPanel->activeSelf()) << "walking";
  animator->play("Idle");
  app->step();
  EXPECT_FALSE(r->myPanel->activeSelf());
  // Switching to Idle has no effect by itself. A stretch of ten seconds is long enough to contain
  // the next check.
  app->stepFor(10);
  EXPECT_TRUE(r->myPanel->activeSelf());
  EXPECT_TRUE(r->showedRateFrames);
}

// ---- closes ----

TEST_F(RateItAutomaticTest, Closes) {
  struct Case {
    const char* name;
    std::vector<std::string> presses;  // "yes" is realRating, the rest deactivateRating
    bool quitMode;
    // triesBefore and posrater are stored before the prompt is built, starsBefore only once it is
    // up.
    int triesBefore, posrater, starsBefore;
    int tries, stars;
    std::string event;              // the last analytics value
    std::optional<std::string> url;  // opened
    // Nothing means no load at all, 0 means at once, and 2 leaves time for the closing text that
    // follows a "no". Going to the store loads nothing even in quit mode.
    std::optional<double> loadAfter;  // the launch scene loads after these seconds (quit mode)
    bool posted;
  } cases[] = {
      {"no, then send", {"no", "ratequit"}, true, 0, 0, 0, 1, 0, "ratequit", std::nullopt, 2, true},
      {"no, then send, out of quit mode", {"no", "ratequit"}, false, 0, 0, 0, 1, 0, "ratequit", std::nullopt,
       std::nullopt, true},
      {"no, then cancel", {"no", "ratecancel"}, true, 0, 0, 0, 1, 0, "ratecancel", std::nullopt, 2, false},
      {"exit from the start panel", {"exit"}, true, 0, 0, 0, 1, 0, "exit_start_screen", std::nullopt, 0, false},
      {"exit from the yes panel", {"yes", "exit"}, false, 0, 0, 0, 1, 0, "exit_yes_screen", std::nullopt,
       std::nullopt, false},
      {"exit from the ask-again panel", {"exit"}, true, 2, 1, 0, 3, 0, "exit_ask_again_screen", std::nullopt, 0,
       false},
      {"exit from the feedback form", {"no", "exit"}, true, 0, 0, 0, 1, 0, "exit", std::nullopt, 0, false},
      {"rate stays in the app", {"yes", "rate"}, true, 0, 0, 0, 1, 0, "rate",
       "market://details?id=com.quorzel.whiskerdash", std::nullopt, false},
      {"rate_2 counts as rate", {"rate_2"}, true, 0, 1, 0, 1, 0, "rate_ask_again_screen",
       "market://details?id=com.quorzel.whiskerdash", std::nullopt, false},
      {"alreadydone stores 10", {"alreadydone"}, true, 0, 1, 0, 1, 10, "alreadydone", std::nullopt, 0, false},
      {"alreadydone keeps stars given", {"alreadydone"}, true, 0, 1, 4, 1, 4, "alreadydone", std::nullopt, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    make({{"app.identifier", "com.quorzel.whiskerdash"}});
    engine::Object* quit = engine::Object::create("Quit Menu");
    quit->addComponent<quitMenu>();
    prefs().setInt("qzratingtries", c.triesBefore);
    // With 1 the prompt opens on the ask-again panel, so the same "exit" press is recorded as
    // exit_ask_again_screen and not as exit_start_screen.
    prefs().setInt("posrater", c.posrater);
    RateItAutomatic* r = buildPrompt();
    app->step();
    if (c.quitMode) {
      ASSERT_TRUE(r->quitRating());
    } else {
      // Outside quit mode both time conditions apply, so game time and the clock are moved on
      // before the call.
      app->step(121);
      now = at(12, 11);
      r->activateRating();
    }
    ASSERT_TRUE(r->myPanel->activeSelf());
    // Written after the show, because stars stored earlier would have kept quitRating() from
    // showing the prompt.
    prefs().setInt("qzstars", c.starsBefore);  // given in another scene since
    for (const std::string& press : c.presses) {
      // "no" is the first press where it occurs, so this proves that showing the prompt does not
      // count as a try.
      if (press == "no") EXPECT_EQ(prefs().getInt("qzratingtries"), c.triesBefore);
      if (press == "yes") {
        r->realRating();
      } else {
        r->deactivateRating(press);
      }
    }
    if (c.presses[0] == "no") EXPECT_TRUE(shown(r->endTextPanelQuit));
    EXPECT_FALSE(r->myPanel->activeSelf());
    // One close is one try, however many presses lead to it: "no" and then "ratequit" take the
    // count from 0 to 1, not to 2.
    EXPECT_EQ(prefs().getInt("qzratingtries"), c.tries);
    EXPECT_EQ(prefs().getInt("qzratingNoMoreSession"), 1);
    EXPECT_EQ(prefs().getInt("qzstars"), c.stars);
    // Set by going to the store. The "alreadydone" press leaves it at 0 and shows in qzstars
    // instead: 0 becomes 10, while 4 stays 4.
    EXPECT_EQ(prefs().getInt("qzstarsalreadydone"), c.url ? 1 : 0);
    EXPECT_EQ(events("ratingAutomatic_v2").back().value, c.event);
    EXPECT_EQ(openedUrls(), c.url ? std::vector<std::string>{*c.url} : std::vector<std::string>{});
    if (c.loadAfter && *c.loadAfter > 0) {
      // At 1.9 s of the 2 s nothing may have loaded. The wait below comes on top of this one, so
      // the final count is taken well after the load was due.
      app->stepFor(*c.loadAfter - 0.1);
      EXPECT_EQ(launchSceneLoads, 0);
    }
    app->stepFor(c.loadAfter.value_or(2.5) + 0.1);
    app->steps(3);
    EXPECT_EQ(launchSceneLoads, c.loadAfter ? 1 : 0);
    EXPECT_EQ(server->requestsTo(kFeedback).size(), c.posted ? 1u : 0u);
    app.reset();
  }
}

TEST_F(RateItAutomaticTest, TheFourthCloseWaitsUntilTheNextMorning) {
  make();
  // Three closes are already counted, so the one below is the fourth.
  prefs().setInt("qzratingtries", 3);
  RateItAutomatic* r = buildPrompt();
  app->step();
  ASSERT_TRUE(r->quitRating());
  r->deactivateRating("exit");
  // The wait goes into the same key that holds the ordinary start time, and the text is compared
  // exactly, down to the last part of the time.
  EXPECT_EQ(prefs().getString("qzStartTime"), engine::DateTime::fromParts(2027, 3, 2, 9, 35, 59, 998)->ticksText());
  EXPECT_EQ(prefs().getInt("qzratingtries"), 4);
}

TEST_F(RateItAutomaticTest, TheAskAgainPictureComesFromTheWholeList) {
  make();
  prefs().setInt("posrater", 1);
  engine::Texture cats[3] = {engine::Texture(8, 8), engine::Texture(8, 8), engine::Texture(8, 8)};
  for (size_t count : {1u, 3u}) {
    SCOPED_TRACE(count);
    std::set<const engine::Texture*> seen;
    // With an even pick among three, the chance that some cat is missed in 40 rounds is about 3 *
    // (2/3)^40, or less than one in three million. Fewer rounds would make the check unreliable.
    for (int i = 0; i < 40; ++i) {
      // A 1 here would keep quitRating() from showing the prompt.
      prefs().setInt("qzratingNoMoreSession", 0);
      RateItAutomatic* r = buildPrompt([&](RateItAutomatic& p) {
        for (size_t k = 0; k < count; ++k) p.rateCharacterImage.push_back(engine::Sprite::of(&cats[k]));
      });
      app->step();
      ASSERT_TRUE(r->quitRating());
      EXPECT_TRUE(shown(r->askAgainPanel));
      EXPECT_FALSE(shown(r->startPicturePanel));
      EXPECT_FALSE(shown(r->alreadyDone));
      seen.insert(r->rateCharacterImageUI->sprite.texture);
      engine::destroy(&r->obj());
      // The panel is destroyed apart from the prompt's object, and a frame passes, so the next
      // round does not meet the old pair.
      engine::destroy(r->myPanel.get());
      app->step();
    }
    EXPECT_EQ(seen.size(), count) << "the last cat shows too";
  }
}

// ---- around the prompt: banners, spots, event system, log ----

TEST_F(RateItAutomaticTest, ShowAndCloseWithTheBannerManagerAndTheSpots) {
  make();
  auto* ads = engine::Object::create("QuorzelAdsManager")->addComponent<QuorzelAdsManager>();
  engine::Handle<engine::Object> spots[] = {engine::Object::create("Shop Spot Android"),
                                            engine::Object::create("App Spot Android")};  // no "Social Networks"
  // Inactive from the start, so no event system is current when the prompt opens and it has to
  // switch this one on for its buttons to get input.
  engine::Object* events = engine::Object::create("Spare Event System");
  events->addComponent<engine::EventSystem>();
  events->setActive(false);
  RateItAutomatic* r = buildPrompt([&](RateItAutomatic& p) { p.myEventSystem = events; });
  app->step();
  // Saved by the show and put back by the close. The test sets it to false in between, so finding
  // true at the end proves that the saved value was written back and not just left alone.
  ads->dontShowBannerNow = true;  // the privacy menu had it set
  ads->readyToShowAds = true;
  engine::LogCapture log;
  ASSERT_TRUE(r->quitRating());
  EXPECT_FALSE(spots[0]->activeSelf());
  EXPECT_FALSE(spots[1]->activeSelf());
  EXPECT_FALSE(ads->readyToShowAds) << "banners down";
  EXPECT_TRUE(events->activeSelf()) << "no event system was current";
  // The local variable events hides the fixture's method of that name, hence this->.
  EXPECT_EQ(this->events("ratingAutomatic_v2").back(),
            (engine::AnalyticsEvent{"ratingAutomatic_v2", "button", "quit_rate_start"}));
  const auto lines = log.lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "logtype: quit_rate_start"), lines.end());
  ads->dontShowBannerNow = false;
  r->deactivateRating("ratecancel");
  EXPECT_TRUE(spots[0]->activeSelf());
  EXPECT_TRUE(spots[1]->activeSelf());
  EXPECT_TRUE(ads->dontShowBannerNow) << "given back as it was at the show";
}

TEST_F(RateItAutomaticTest, TheStandardShowLogsItsOwnLine) {
  make();
  prefs().setString("qzStartTime", at(11, 0).ticksText());
  RateItAutomatic* r = buildPrompt();
  // This one frame both starts the prompt and brings the game time past 120 s.
  app->step(121);
  engine::LogCapture log;
  r->activateRating();
  const auto lines = log.lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "logtype: standard_rate_start"), lines.end());
  EXPECT_EQ(events("ratingAutomatic_v2").back().value, "standard_rate_start");
}

// ---- the feedback post ----

TEST_F(RateItAutomaticTest, TheFeedbackPost) {
  struct Case {
    const char* name;
    bool shared;
    std::optional<int> stars;
    std::string sentStars;
    int status;
  } cases[] = {
      {"three stars, with the shared settings object", true, 3, "3", 200},
      {"already done sends 0", false, 10, "0", 200},
      {"no key sends 0; a 404 is only logged", false, std::nullopt, "0", 404},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    make();
    server->script(kFeedback, c.status == 200 ? LoopbackReply::text("thanks") : LoopbackReply::notFound());
    // app_name goes out as whiskerdash and lang as de, its value ending at the second equals sign.
    // The part without a name and the one without an equals sign are dropped.
    if (c.shared) sharedSettings("app_name=whiskerdash&=skipped&lang=de=x&noequals");
    if (c.stars) prefs().setInt("qzstars", *c.stars);
    // The form is expected to carry 2: the close is counted before the post is put together.
    prefs().setInt("qzratingtries", 1);
    RateItAutomatic* r = buildPrompt([](RateItAutomatic& p) { p.debugOn = true; });
    app->step();
    r->feedbackInput->setText("More cats!\nAnd a dog.");
    r->deactivateRating("ratequit");  // the prompt was shown in another way: the post goes all the same
    // 0.05 s falls short of the 0.1 s delay; the 0.06 s step after it makes 0.11 s and lets the
    // post go.
    app->step(0.05);
    EXPECT_EQ(server->requests().size(), 0u) << "not before 0.1 s";
    engine::LogCapture log;
    app->step(0.06);
    ASSERT_TRUE(app->stepUntil([&] { return server->requestsTo(kFeedback).size() == 1; }, 50));
    app->steps(5);
    const auto request = server->requestsTo(kFeedback)[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.query, "");
    std::vector<std::pair<std::string, std::string>> fields;
    if (c.shared) fields = {{"app_name", "whiskerdash"}, {"lang", "de"}};
    // The shared settings come first and the fixed fields after them. The whole list is compared,
    // so order, names and values all count, and the line break in the text has to survive the
    // encoding.
    for (auto f : std::vector<std::pair<std::string, std::string>>{{"feedback", "More cats!\nAnd a dog."},
                                                                    {"stars", c.sentStars},
                                                                    {"pl", "y"},
                                                                    {"os", "android"},
                                                                    {"appquitmenu", "appquitmenu"},
                                                                    {"ratetries", "2"},
                                                                    {"imageShown", "2"}})
      fields.push_back(f);
    EXPECT_EQ(request.form, fields);
    const auto lines = log.lines();
    const bool errorLogged = std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
      return l.rfind("Rating: making log error: ", 0) == 0;
    });
    EXPECT_EQ(errorLogged, c.status != 200);
    EXPECT_EQ(engine::findIncludingInactive("QZWebInstance"), nullptr) << "the request object is gone";
    app.reset();
  }
}

// The delay before the post must not depend on game time: with the scale at 0 it would not run
// out, and the feedback would be lost.
TEST_F(RateItAutomaticTest, TheFeedbackPostLeavesAStoppedGame) {
  make();
  RateItAutomatic* r = buildPrompt();
  app->step();
  engine::Time::setTimeScale(0);
  r->deactivateRating("ratequit");
  ASSERT_TRUE(app->stepUntil([&] { return server->requestsTo(kFeedback).size() == 1; }, 50));
  engine::Time::setTimeScale(1);
}

// ---- texts ----

TEST_F(RateItAutomaticTest, TextsByLanguage) {
  using L = engine::SystemLanguage;
  // The ISO code wins over the system language: fas gives Persian on an English device, hin gives
  // Hindi on a Chinese one. For Arabic and Persian the texts are emptied and objects in the scene
  // take their place. Korean has no texts of its own here, so those of the scene stay.
  struct Case {
    const char* name;
    L language;
    std::optional<std::string> iso;
    std::string top, rate;  // textPictureTop, rateIt
    bool arabic, persian;
  } cases[] = {
      {"English", L::English, "eng", "DO YOU LIKE THIS APP?", "RATE ME", false, false},
      {"German", L::German, "deu", "GEFÄLLT DIR DIESE APP?", "BEWERTE MICH", false, false},
      {"Arabic: emptied, objects on", L::Arabic, "ara", "", "", true, false},
      {"per", L::Unknown, "per", "", "", false, true},
      {"fas over English", L::English, "fas", "", "", false, true},
      {"hin over Chinese", L::ChineseTraditional, "hin", "क्या आपको यह ऐप पसंद है?", "मुझे रेट करें", false, false},
      {"Korean keeps the scene's texts", L::Korean, "kor", "scene text", "scene text", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    make();
    // A reference to the device's own record, changed before the prompt starts, so that the prompt
    // reads these values.
    auto& info = app->app().service<engine::Device>().info();
    info.systemLanguage = c.language;
    info.localeIso3 = c.iso.value_or("");
    RateItAutomatic* r = buildPrompt([](RateItAutomatic& p) { p.test = true; });
    app->step();
    EXPECT_EQ(r->languageISO, c.iso.value_or("ita"));
    EXPECT_EQ(r->textPictureTop->text, c.top);
    EXPECT_EQ(r->rateIt->text, c.rate);
    EXPECT_EQ(r->textNoTitle->text, c.rate) << "takes the rate text";
    EXPECT_EQ(r->rateItAskAgain->text, c.rate);
    // Both objects of a row are checked in all cases, so a language that leaves the other script's
    // object on fails too.
    for (const auto& row : r->rightToLeft) {
      EXPECT_EQ(row.arabic->activeSelf(), c.arabic);
      EXPECT_EQ(row.persian->activeSelf(), c.persian);
    }
    if (c.language == L::German) EXPECT_EQ(r->rateItAskAgainTitle->text, "BITTE, BITTE, BITTE!");
    // This case runs with hin, so the two titles are compared with each other in Hindi, not in
    // Chinese.
    if (c.language == L::ChineseTraditional) EXPECT_EQ(r->rateItAskAgainTitle->text, r->textFinalPictureTitle->text);
    // Feedback may contain line breaks, as the post with two lines shows, so the field has to
    // accept them in all languages.
    EXPECT_TRUE(r->feedbackInput->lineType == engine::InputField::LineType::MultiLine);
    app.reset();
  }
}

}  // namespace
