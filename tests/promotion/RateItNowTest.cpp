// The star popup and its star row: the start button's waiting time, the post-ad road on the
// way out of the app, the stars.
#include "tests/promotion/RatingFixture.hpp"

#include <array>

#include "engine/platform/Device.hpp"

namespace {

// Builds the popup anew from plain objects, so a test can make several over the same preferences.
// buildPopup also sets `stars`, which therefore belongs to the popup built last.
class RateItNowTest : public RatingFixture {
 protected:
  // The popup as the scenes wire it: start button on, panel off, the buttons off, five stars.
  RateItNow* buildPopup(bool test = false) {
    engine::Object* owner = engine::Object::create("Rate It Now");
    // The owner stays off while it is wired, so the component wakes at setActive(true) with its
    // parts, texts and `test` flag in place.
    owner->setActive(false);
    auto* p = owner->addComponent<RateItNow>();
    p->test = test;
    p->startButton = part("Start Button", nullptr, true);
    engine::Object* panel = part("Popup", nullptr, false);
    p->myPanel = panel;
    p->okButton = part("OK", panel, false);
    p->rateButton = part("Rate", panel, false);
    stars = panel->addComponent<QZStars>();
    for (auto& s : stars->starImages) {
      s = part("Star", panel, true);
      s->addComponent<engine::Image>();
    }
    stars->buttonOK = p->okButton;
    stars->buttonRate = p->rateButton;
    // Pointers to the fields, so that the loop below fills the popup's own handles.
    engine::Handle<engine::Text>* texts[] = {&p->textTop, &p->textStar, &p->text1, &p->text2, &p->text3,
                                             &p->text4,   &p->text5,    &p->ok,    &p->rateIt};
    for (auto* t : texts) *t = label("text", panel);
    owner->setActive(true);
    app->step();  // started
    return p;
  }
  // In the launch scene, entered as `mode`.
  void enterLaunchScene(const std::string& mode) {
    app->scenes().loadScene(0);
    app->step();
    sharedSettings()->global_postpread = mode;
  }
  QZStars* stars = nullptr;
};

TEST_F(RateItNowTest, StarsLightUpToTheOneTapped) {
  make();
  RateItNow* p = buildPopup();
  for (int star : {2, 4}) {
    SCOPED_TRACE(star);
    stars->click(star);
    // Star numbers count from 0: click(2) leaves stars 0 to 2 white and 3 and 4 a faint red, and
    // stores 3 as the number of stars.
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(stars->starImages[size_t(i)]->getComponent<engine::Image>()->color,
                i <= star ? engine::Color::white() : engine::Color(1, 0, 0, 55.0f / 255.0f));
    // Index 4 is the fifth star; that full score swaps OK for the rate button.
    EXPECT_EQ(p->rateButton->activeSelf(), star == 4);
    EXPECT_EQ(p->okButton->activeSelf(), star != 4);
    EXPECT_EQ(prefs().getInt("qzstars"), star + 1);
  }
}

TEST_F(RateItNowTest, TheStartButtonWaitsAQuarterOfAnHour) {
  make();
  RateItNow* first = buildPopup();
  // The first start stores the end of the wait, not its beginning: 12:00 plus 15 minutes.
  EXPECT_EQ(prefs().getString("qzStartTime"), at(12, 15).ticksText());
  EXPECT_FALSE(first->startButton->activeSelf());
  // One second short of the end. The new popup reads the stored 12:15 and does not begin a wait of
  // its own, or the one built at 12:15:01 would still be waiting.
  now = at(12, 14, 59);
  EXPECT_FALSE(buildPopup()->startButton->activeSelf());
  now = at(12, 15, 1);
  RateItNow* later = buildPopup();
  EXPECT_TRUE(later->startButton->activeSelf());
  later->activateRating();
  EXPECT_TRUE(later->myPanel->activeSelf());
  stars->click(2);
  later->deactivateRating("ok");
  EXPECT_FALSE(later->myPanel->activeSelf());
  EXPECT_FALSE(later->okButton->activeSelf());
  EXPECT_EQ(prefs().getInt("qzstars"), 3);
  EXPECT_EQ(prefs().getInt("qzRatingPostad"), 1);
  EXPECT_FALSE(later->startButton->activeSelf()) << "stars given: gone for good";
  // A fresh popup stays without the button too, so the answer is remembered outside the component.
  EXPECT_FALSE(buildPopup()->startButton->activeSelf());
  EXPECT_TRUE(openedUrls().empty());
}

TEST_F(RateItNowTest, PremiumHidesTheButtonAndNeverOpensOnTheWayOut) {
  make();
  now = at(13, 0);
  // The stored end lies an hour back, so the wait cannot be what hides the button here.
  prefs().setString("qzStartTime", at(12, 0).ticksText());
  enterLaunchScene("postad");
  GlobalVariables::find()->premiumApp = true;
  RateItNow* p = buildPopup();
  EXPECT_FALSE(p->startButton->activeSelf());
  EXPECT_FALSE(p->postAdMode);
  EXPECT_FALSE(p->myPanel->activeSelf());
}

TEST_F(RateItNowTest, OnTheWayOutThePopupOpensAndTheAppQuitsOnceASecondAfterIt) {
  // The two ways to close differ in one thing here: "rate" opens one link, "ok" opens none. The
  // second round needs fresh preferences, because the first leaves qzRatingPostad at 1, which
  // keeps the popup shut.
  for (const char* close : {"rate", "ok"}) {
    SCOPED_TRACE(close);
    make({{"app.identifier", "com.quorzel.whiskerdash"}});
    enterLaunchScene("postad");
    RateItNow* p = buildPopup();
    EXPECT_TRUE(p->postAdMode);
    EXPECT_TRUE(p->myPanel->activeSelf());
    EXPECT_FALSE(p->startButton->activeSelf());
    p->deactivateRating(close);
    EXPECT_EQ(openedUrls().size(), std::string(close) == "rate" ? 1u : 0u);
    p->deactivateRating(close);  // a second close starts no second quit
    app->stepFor(0.9);
    EXPECT_FALSE(app->app().quitRequested());
    app->stepFor(0.2);
    EXPECT_TRUE(app->app().quitRequested());
    EXPECT_EQ(prefs().getInt("qzRatingPostad"), 1);
    app.reset();
  }
}

TEST_F(RateItNowTest, OffInTheLaunchScenesOtherEntries) {
  // Both rows miss one condition of the way out: the first has another entry mode, the second has
  // qzRatingPostad at 1 already.
  struct Case {
    const char* name;
    const char* mode;
    int postAdBefore;
  } cases[] = {{"pread", "pread", 0}, {"closed once before", "postad", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    make();
    prefs().setInt("qzRatingPostad", c.postAdBefore);
    enterLaunchScene(c.mode);
    RateItNow* p = buildPopup();
    EXPECT_FALSE(p->postAdMode);
    EXPECT_FALSE(p->obj().activeSelf());
    EXPECT_FALSE(p->myPanel->activeSelf());
    app.reset();
  }
}

TEST_F(RateItNowTest, Texts) {
  using L = engine::SystemLanguage;
  struct Case {
    L language;
    std::string top, ok;
  } cases[] = {{L::English, "HOW DO YOU LIKE THIS APP?\nRATE IT NOW!", "OK"},
               {L::German, "WIE GEFÄLLT DIR DIESE APP?\nJETZT BEWERTEN!", "OK"},
               {L::Arabic, "ما رأيك في هذا التطبيق؟\nقيّمه الآن!", "حسنًا"},
               {L::Korean, "text", "text"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.language));
    make();
    // Set before the popup is built, since its texts are chosen as it starts.
    app->app().service<engine::Device>().info().systemLanguage = c.language;
    RateItNow* p = buildPopup(true);
    // No translation is expected for Korean: the label keeps the words label() gave it.
    if (c.language == L::Korean) {
      EXPECT_EQ(p->textTop->text, "scene text");
    } else {
      EXPECT_EQ(p->textTop->text, c.top);
      EXPECT_EQ(p->ok->text, c.ok);
    }
    // The clock stands at 12:00, when a popup without `test` would still hide the button.
    EXPECT_TRUE(p->startButton->activeSelf()) << "test: the start steps end after the texts";
    app.reset();
  }
}

}  // namespace
