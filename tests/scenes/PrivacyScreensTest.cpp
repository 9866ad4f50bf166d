// The privacy screens of the game: the text tables, and the birth-year gate and consent screen
// of the launch scene on a clock in 2025.
#include <gtest/gtest.h>

#include "ads/QuorzelAdsManagerFlags.hpp"
#include "engine/core/App.hpp"
#include "engine/render/Screen.hpp"
#include "engine/platform/DateTime.hpp"
#include "engine/platform/PhoneServices.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/InputScript.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Scrollbar.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiServices.hpp"
#include "launch/CallJavaBridge.hpp"
#include "launch/GlobalVariables.hpp"
#include "launch/OptimizeScreen.hpp"
#include "launch/PrivacyTexts.hpp"
#include "launch/QZGDPR.hpp"
#include "launch/QZSave.hpp"
#include "launch/QuorzelAge.hpp"
#include "scenes/BuildList.hpp"
#include "tests/launch/WebFixture.hpp"

namespace {

using engine::SystemLanguage;
namespace P = QuorzelPrivacy;

// Matches may overlap, because the search resumes one character after the last hit and not after
// its end: "aa" is found twice in "aaa". An empty part is found at each position and once at the
// end, so the loop still finishes.
size_t count(std::string_view text, std::string_view part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(PrivacyTexts, EveryTranslatedLanguageAndHindiFillsEverySlotWithTheNameWhereEnglishHasIt) {
  std::vector<std::pair<std::string, const P::ConsentTexts*>> consent;
  std::vector<std::pair<std::string, const P::WithdrawTexts*>> withdraw;
  for (SystemLanguage l : P::kTranslatedLanguages) {
    consent.emplace_back(engine::languageName(l), P::consentTexts(l));
    withdraw.emplace_back(engine::languageName(l), P::withdrawTexts(l));
  }
  // Hindi is added by hand because the look-up by language returns null for it, as the next test
  // checks; its texts have functions of their own.
  consent.emplace_back("Hindi", &P::hindiConsentTexts());
  withdraw.emplace_back("Hindi", &P::hindiWithdrawTexts());
  // 28 translated languages and Hindi. A language added to the list has to change this number.
  EXPECT_EQ(consent.size(), 29u);
  for (const auto& [name, t] : consent) {
    ASSERT_NE(t, nullptr) << name;
    for (std::string_view slot : {t->bubbleText, t->AcceptButton, t->AcceptedButton, t->OKButton, t->Policy})
      EXPECT_FALSE(slot.empty()) << name;
    // The mark is where the company name goes in. A translation that lost it would show a
    // statement naming nobody, and one that doubled it would name the company twice.
    EXPECT_EQ(count(t->bubbleText, P::kNameMark), 1u) << name;
    EXPECT_TRUE(t->bubbleText.ends_with("\n")) << name;
    EXPECT_EQ(count(t->Policy, P::kNameMark), 2u) << name;
    // One opening and one closing tag keep the markup balanced, so the colour ends inside the
    // text.
    EXPECT_EQ(count(t->Policy, "<color=#ffff00ff>"), 1u) << name;
    EXPECT_EQ(count(t->Policy, "</color>"), 1u) << name;
  }
  for (const auto& [name, t] : withdraw) {
    ASSERT_NE(t, nullptr) << name;
    for (std::string_view slot : {t->wdTitle, t->wdText, t->wdYes, t->wdNo, t->wdPrivacyPolicy})
      EXPECT_FALSE(slot.empty()) << name;
    EXPECT_EQ(count(t->wdText, P::kNameMark), 1u) << name;
    // Two blank lines split the text into three paragraphs. As count allows overlaps, a single run
    // of three line breaks would also count as two.
    EXPECT_EQ(count(t->wdText, "\n\n"), 2u) << name;
  }
}

TEST(PrivacyTexts, CompanyLinksAndLanguagesWithoutTexts) {
  const std::string qz = "https://qz.invalid/p", sg = "https://sg.invalid/p";
  // Name and link are decided separately: "org.other.game" gets the Quorzel name but the sg link.
  // The fourth row shows that "sorvantic" in the last part alone changes nothing, and the fifth
  // that "com.sorvantic" counts even when it comes late in the identifier.
  struct Case {
    const char* identifier;
    const char* company;
    const std::string* link;
  } cases[] = {{"com.quorzel.whiskerdash", "Quorzel GmbH", &qz},
               {"ch.quorzel.game", "Quorzel GmbH", &qz},
               {"com.sorvantic.game", "Sorvantic Games AG", &sg},
               {"com.quorzel.sorvantic", "Quorzel GmbH", &qz},
               {"com.quor.x.com.sorvantic", "Sorvantic Games AG", &sg},
               {"org.other.game", "Quorzel GmbH", &sg}};
  for (const Case& c : cases) {
    EXPECT_EQ(P::companyName(c.identifier), c.company) << c.identifier;
    // Compares addresses, not text: the function returns a reference to one of its two link
    // arguments. A caller must keep those strings alive as long as the result is used.
    EXPECT_EQ(&P::privacyLink(c.identifier, qz, sg), c.link) << c.identifier;
  }
  const std::string english = P::withName(P::consentTexts(SystemLanguage::English)->bubbleText, "Quorzel GmbH");
  EXPECT_TRUE(english.starts_with("I hereby consent to Quorzel GmbH's disclosure"));
  // The policy text holds two marks, so finding the name twice shows that both were replaced and
  // not just the first.
  EXPECT_EQ(count(P::withName(P::consentTexts(SystemLanguage::English)->Policy, "Quorzel GmbH"), "Quorzel GmbH"), 2u);
  // Latvian has an entry with nothing in it, while Simplified Chinese has no entry at all. The
  // optional keeps the two cases apart.
  EXPECT_EQ(P::questionText(SystemLanguage::Latvian), std::optional<std::string_view>(""));
  EXPECT_EQ(P::questionText(SystemLanguage::ChineseSimplified), std::nullopt);
  for (SystemLanguage l : {SystemLanguage::Swedish, SystemLanguage::Afrikaans, SystemLanguage::Arabic,
                           SystemLanguage::Finnish, SystemLanguage::Hebrew, SystemLanguage::ChineseSimplified,
                           SystemLanguage::ChineseTraditional, SystemLanguage::Hindi}) {
    // A language without consent texts may still have a question: Swedish asks for the birth year
    // in Swedish and then shows the English statement.
    EXPECT_EQ(P::consentTexts(l), nullptr) << engine::languageName(l);
    EXPECT_EQ(P::withdrawTexts(l), nullptr) << engine::languageName(l);
  }
}

// ---- the launch scene's gate, clock in 2025 ----

class PrivacyScreens : public WebFixture {
 protected:
  // QZSave and OptimizeScreen hold state beyond a single app, so it is cleared before each test.
  // The fixed clock makes the age limits and the length of the year list independent of the day on
  // which the tests run.
  void SetUp() override {
    WebFixture::SetUp();
    QZSave::resetForNewRun();
    OptimizeScreen::resetForNewRun();
    engine::DateTime::setNowSource([] { return *engine::DateTime::fromParts(2025, 6, 1, 12); });
  }
  // The base class goes first, so its own clean-up still runs under the fixed clock. Clearing the
  // statics and the clock source afterwards keeps this test's state out of the next one.
  void TearDown() override {
    WebFixture::TearDown();
    QZSave::resetForNewRun();
    OptimizeScreen::resetForNewRun();
    engine::DateTime::setNowSource({});
  }
  void startGame(SystemLanguage language = SystemLanguage::English, std::string code = "eng",
                 double frameTime = 1.0 / 60.0) {
    makeApp({{"network.reachable", "1"}}, frameTime);
    // Language and locale code are set before scene 0 loads, because the screens take their texts
    // from them. They are separate inputs, and a test may let them disagree.
    app->app().service<engine::Device>().info().systemLanguage = language;
    app->app().service<engine::PhonePlatform>().install(std::make_unique<engine::ScriptedPhoneServices>())
        .locale = code;
    engine::installUiServices(app->app());
    scenes::registerBuildList(app->scenes());
    app->scenes().loadScene(0);
    // A few frames let the gate come up, so that a test can use gate() and cell() at once.
    app->steps(3);
  }
  engine::Prefs& prefs() { return engine::prefs(app->app()); }
  static bool active(const char* name) { return engine::find(name) != nullptr; }
  static QuorzelAge::AgeModule* gate() { return QuorzelAge::AgeModule::Instance.get(); }
  // Null for a year outside the list, and cells already destroyed are skipped. It goes through
  // gate() without a check, so the gate must exist; code that waits for it tests gate() first.
  static QuorzelAge::CellYear* cell(int year) {
    for (auto& h : gate()->cells)
      if (h && h->year == year) return h.get();
    return nullptr;
  }
  // Searches inactive objects too, because the button is hidden until a year is picked and its
  // panel is hidden again behind the consent screen. It returns null when there is no such button.
  static QuorzelAge::PlayButton* confirm() {
    engine::Object* o = engine::findIncludingInactive("Confirm");
    return o ? o->getComponent<QuorzelAge::PlayButton>() : nullptr;
  }
};

TEST_F(PrivacyScreens, TheYearListRunsFromThisYearDownTo1901AndAPickShowsTheConfirmButton) {
  startGame();
  ASSERT_TRUE(active("Quorzel Age Verification"));
  ASSERT_NE(gate(), nullptr);
  // Both ends are included: 2025 - 1901 + 1 = 125.
  EXPECT_EQ(gate()->cells.size(), 125u);
  EXPECT_EQ(gate()->cells.front()->obj().name(), "YEAR 2025");
  EXPECT_EQ(gate()->cells.back()->obj().name(), "YEAR 1901");
  EXPECT_EQ(gate()->cells.front()->text->text, "2025");
  EXPECT_FLOAT_EQ(gate()->scrollBarTemplate->getComponent<engine::Scrollbar>()->value(), 0.8f);
  EXPECT_FALSE(active("Confirm")) << "hidden until a year is picked";

  cell(2000)->OnClick();
  cell(2012)->OnClick();
  EXPECT_EQ(prefs().getInt("QZmyAgeSelection"), 2012) << "the second pick wins";
  // The picked year is blue, and the earlier pick has gone back to white. Picking twice is what
  // shows that the old mark is removed.
  EXPECT_EQ(cell(2012)->image->color, (engine::Color{0, 0, 1, 1}));
  EXPECT_EQ(cell(2000)->image->color, (engine::Color{1, 1, 1, 1}));
  EXPECT_TRUE(active("Confirm"));
}

TEST_F(PrivacyScreens, SixteenOpensTheConsentAndFifteenGoesOnWithoutIt) {
  startGame();
  // 2025 - 2009 = 16, the lowest age that is asked for consent.
  cell(2009)->OnClick();
  confirm()->OnClick();
  EXPECT_TRUE(active("Consent Canvas"));
  EXPECT_FALSE(active("Age Panel"));
  // The pick is not yet a verified year. It is stored as one only when the consent has been
  // answered, so going back leaves no trace.
  EXPECT_FALSE(prefs().hasKey("QZAVerification"));
  EXPECT_FALSE(prefs().hasKey("QZGDPRset"));

  // The consent screen's back key returns to the list and stores nothing, without quitting.
  engine::Input::get().play(engine::InputScript().pressKey(0, engine::Key::Escape));
  app->steps(5);
  EXPECT_TRUE(active("Age Panel"));
  EXPECT_FALSE(active("Consent Canvas"));
  EXPECT_FALSE(app->app().quitRequested());
  EXPECT_FALSE(prefs().hasKey("QZAVerification"));

  // 2025 - 2010 = 15, one year below the limit, so the same button stores the year at once and the
  // launch goes on.
  cell(2010)->OnClick();
  confirm()->OnClick();
  EXPECT_EQ(prefs().getInt("QZAVerification"), 2010);
  // 2 records that the consent was not asked because of age; an accepted consent stores 1.
  EXPECT_EQ(prefs().getInt("QZGDPRset"), 2);
  EXPECT_EQ(GlobalVariables::find()->ageVerifYear, 2010);
  ASSERT_TRUE(app->stepUntil([&] { return app->scenes().activeScene().name == "MainMenue"; }, 1500));
  ASSERT_TRUE(app->stepUntil([&] { return !server->requestsTo("/android/ad/pread/age_gate.pl").empty(); }, 1500));
  const auto report = server->requestsTo("/android/ad/pread/age_gate.pl");
  ASSERT_EQ(report.size(), 1u);
  EXPECT_EQ(report[0].form.front(), (std::pair<std::string, std::string>{"y", "2010"}));
  // Nobody under sixteen has consented, so the report must not carry these two fields.
  for (const auto& [k, v] : report[0].form) {
    EXPECT_NE(k, "own_apps");
    EXPECT_NE(k, "pl");
  }
}

TEST_F(PrivacyScreens, AcceptingTheConsentStoresTheYearAndOpensTheNextScene) {
  startGame();
  cell(1990)->OnClick();
  confirm()->OnClick();
  engine::Object* ok = engine::find("Consent Canvas/Consent Card/OK");
  ASSERT_NE(ok, nullptr);
  EXPECT_FALSE(ok->getComponent<engine::Button>()->interactable) << "consent is never a default";
  // Calls the step behind the OK button directly, since the button itself is still locked. The
  // year comes from the pick made before the consent opened, hence 1990 in the checks below.
  confirm()->OnClickAfterGDPR();
  EXPECT_EQ(prefs().getInt("QZAVerification"), 1990);
  EXPECT_EQ(prefs().getInt("QZGDPRset"), 1);
  ASSERT_TRUE(app->stepUntil([&] { return app->scenes().activeScene().name == "MainMenue"; }, 1500));
  EXPECT_NE(engine::find("Settings Canvas"), nullptr);
}

TEST_F(PrivacyScreens, TheScreensSpeakTheDeviceLanguageAndHindiByTheLocaleCode) {
  // The fourth row pairs German with the code "hin" and expects Hindi, so the locale code wins
  // over the system language. The Latvian row expects the English question in place of its own
  // blank one.
  struct Case {
    SystemLanguage language;
    const char* code;
    std::string question;
    std::string ok;  // the consent screen's OK label
  } cases[] = {
      {SystemLanguage::German, "deu", "IN WELCHEM JAHR BIST DU GEBOREN?", "OK"},
      {SystemLanguage::Latvian, "lav", "WHAT YEAR WERE YOU BORN IN?", "OK"},
      {SystemLanguage::Turkish, "tur", "HANGİ YIL DOĞDUNUZ?", "TAMAM"},
      {SystemLanguage::German, "hin", std::string(P::hindiQuestion()), std::string(P::hindiConsentTexts().OKButton)},
      {SystemLanguage::Swedish, "swe", "Vilket år är du född?", "OK"},
  };
  for (const Case& c : cases) {
    startGame(c.language, c.code);
    EXPECT_EQ(engine::find("Quorzel Age Verification/Age Panel/Question")->getComponent<engine::Text>()->text,
              c.question) << c.code;
    cell(1990)->OnClick();
    confirm()->OnClick();
    app->step();
    EXPECT_EQ(engine::find("Consent Canvas/Consent Card/OK/Label")->getComponent<engine::Text>()->text, c.ok)
        << c.code;
    const std::string statement =
        engine::find("Consent Canvas/Consent Card/Statement")->getComponent<engine::Text>()->text;
    // The name must already be filled in here; a statement still holding the bare mark would fail
    // for that language.
    EXPECT_NE(statement.find("Quorzel GmbH"), std::string::npos) << c.code;
    if (c.language == SystemLanguage::Swedish) {
      EXPECT_TRUE(statement.starts_with("I hereby consent")) << "Swedish keeps the laid-out English texts";
    }
    // Each row needs an app of its own, because language and code are read when the launch scene
    // is built.
    app.reset();
  }
}

TEST_F(PrivacyScreens, WithdrawingOnASlowDeviceMeasuresAgainFromTheFullSizeAndHalvesItOnce) {
  startGame(SystemLanguage::English, "eng", 0.055);
  // A failed ASSERT inside the lambda leaves only the lambda, and the test goes on to its size
  // checks. Its first wait is needed because on the second use the gate has to come up again after
  // the reload.
  auto answerUnder16 = [&] {
    ASSERT_TRUE(app->stepUntil([&] { return gate() && cell(2012); }, 200));
    // 2025 - 2012 = 13, so no consent screen comes between and one click leads on to the menu.
    cell(2012)->OnClick();
    confirm()->OnClick();
    ASSERT_TRUE(app->stepUntil([&] { return app->scenes().activeScene().name == "MainMenue"; }, 1500));
    app->steps(30);
  };
  answerUnder16();
  EXPECT_EQ(engine::Screen::width(), 640);
  EXPECT_EQ(engine::Screen::height(), 360);

  engine::Object* menu = engine::find("Privacy Menu");
  ASSERT_NE(menu, nullptr);
  menu->getComponent<QuorzelGDPR::QZGDPRSettings>()->OnClick();
  app->steps(2);
  EXPECT_EQ(app->scenes().activeScene().name, "PrePostAd");
  // Had the size stayed at 640 by 360, the second slow measurement would halve it again, to 320 by
  // 180.
  EXPECT_EQ(engine::Screen::width(), 1280) << "the original size is back before the launch measures";
  EXPECT_EQ(engine::Screen::height(), 720);
  EXPECT_FALSE(prefs().hasKey("QZAVerification"));
  answerUnder16();
  EXPECT_EQ(engine::Screen::width(), 640) << "halved once, not twice";
  EXPECT_EQ(engine::Screen::height(), 360);
}

TEST_F(PrivacyScreens, TheBackKeyOnTheGateQuits) {
  startGame();
  // Escape stands for the phone's back key. On the gate itself it quits, whereas on the consent
  // screen it only returns to the list.
  engine::Input::get().play(engine::InputScript().pressKey(0, engine::Key::Escape));
  app->steps(5);
  EXPECT_TRUE(app->app().quitRequested());
}

// ---- the privacy menu of the scene after the launch ----

namespace menu {

// Opens the menu scene directly, without running the launch first. openScene therefore has to
// recreate the objects a launch leaves behind, since the privacy menu reads the birth year and the
// banner flag from them. Clock and clean-up come from PrivacyScreens.
class PrivacyMenu : public PrivacyScreens {
 protected:
  // The next scene with the kept objects a launch leaves behind, and the four neighbours.
  void openScene(int birthYear, bool bannerFlag = false) {
    makeApp({{"network.reachable", "0"}});
    engine::installUiServices(app->app());
    scenes::registerBuildList(app->scenes());
    // These objects are made before the scene loads and marked as kept, or loading scene 1 would
    // destroy them before the menu could find them.
    engine::Object* shared = engine::Object::create(std::string(GlobalVariables::kObjectName));
    shared->addComponent<GlobalVariables>()->ageVerifYear = birthYear;
    engine::dontDestroyOnLoad(shared);
    engine::Object* ads = engine::Object::create("QuorzelAdsManager");
    ads->addComponent<QuorzelAdsManagerFlags>()->dontShowBannerNow = bannerFlag;
    engine::dontDestroyOnLoad(ads);
    engine::Object* video = engine::Object::create("QuorzelVideoAds");
    engine::dontDestroyOnLoad(video);
    // The menu scene has its own "Quit Menu".
    for (const char* name : {"Shop Spot Android", "App Spot Android", "Social Networks"})
      engine::dontDestroyOnLoad(engine::Object::create(name));
    app->scenes().loadScene(1);
    app->steps(3);
  }
  QuorzelGDPR::QZGDPRSettings* settings() {
    engine::Object* o = engine::find("Privacy Menu");
    return o ? o->getComponent<QuorzelGDPR::QZGDPRSettings>() : nullptr;
  }
  // Goes through the banner manager without a check, so openScene must have run first.
  bool bannerFlag() { return engine::find("QuorzelAdsManager")->getComponent<QuorzelAdsManagerFlags>()->dontShowBannerNow; }
  // True only if all four are active; a single one left hidden makes it false.
  static bool neighboursShown() {
    for (const char* name : {"Shop Spot Android", "App Spot Android", "Social Networks", "Quit Menu"})
      if (!engine::find(name)) return false;
    return true;
  }
  // The key press is played from the next frames on, so a few frames pass before the result is
  // looked at.
  void back() {
    engine::Input::get().play(engine::InputScript().pressKey(0, engine::Key::Escape));
    app->steps(3);
  }
};

TEST_F(PrivacyMenu, OpeningHoldsTheBannersAndHidesTheNeighboursUntilItCloses) {
  // Both starting values are needed: opening sets the flag to true in either case, and closing
  // must bring back the value from before. With false alone, a menu that simply cleared the flag
  // would pass.
  for (bool flag : {false, true}) {
    openScene(1990, flag);
    engine::find("Settings Canvas/Settings")->getComponent<engine::Button>()->press();
    EXPECT_TRUE(active("Privacy Menu/Menu"));
    EXPECT_TRUE(active("Privacy Menu/Background Panel"));
    EXPECT_TRUE(bannerFlag());
    for (const char* name : {"Shop Spot Android", "App Spot Android", "Social Networks", "Quit Menu"})
      EXPECT_FALSE(active(name)) << name;
    settings()->exit();
    EXPECT_EQ(bannerFlag(), flag);
    EXPECT_TRUE(neighboursShown());
    EXPECT_FALSE(active("Privacy Menu/Menu"));
    EXPECT_FALSE(active("Privacy Menu/Background Panel"));
    app.reset();
  }
}

TEST_F(PrivacyMenu, TheBackKeyStepsFromTheWithdrawQuestionToTheMenuAndThenCloses) {
  openScene(1990);
  settings()->activateSettings();
  settings()->activateWithdrawPanel();
  EXPECT_FALSE(active("Privacy Menu/Menu"));
  // Each press may undo one level only. If a single press were handled by both the question and
  // the menu, the menu would already be closed at the next check.
  back();
  EXPECT_TRUE(active("Privacy Menu/Menu"));
  EXPECT_FALSE(active("Privacy Menu/Withdraw Panel"));
  back();
  EXPECT_FALSE(active("Privacy Menu/Menu"));
  EXPECT_TRUE(neighboursShown());
  EXPECT_FALSE(bannerFlag());
}

TEST_F(PrivacyMenu, TheWithdrawControlShowsOnlyFromSixteen) {
  struct Case {
    int year;
    // On the 2025 clock 2010 gives 15 and stays hidden, while 2009 gives 16 and shows the control.
    // Year 0 means that no year is known and has to be ruled out by itself, since the subtraction
    // alone would make it 2025 years old. 1900 is the year the adult preset stores.
    bool shown;
  } cases[] = {{2010, false}, {2009, true}, {0, false}, {1900, true}, {2021, false}};
  for (const Case& c : cases) {
    openScene(c.year);
    settings()->activateSettings();
    app->steps(2);
    EXPECT_EQ(active("Privacy Menu/Menu/Withdraw"), c.shown) << c.year;
    app.reset();
  }
}

TEST_F(PrivacyMenu, TheBackdropFrameFollowsTheScreenShape) {
  openScene(1990);
  settings()->activateSettings();
  struct Case {
    int w, h;
    const char* shown;
  } cases[] = {{1080, 1920, "Portrait"}, {1920, 1080, "Landscape"}, {1536, 2048, "Cube"}, {1000, 1500, "Portrait"}};
  for (const Case& c : cases) {
    engine::Screen::setResolution(c.w, c.h);
    // The size changes while the menu is open, so the frame has to be chosen again as frames pass
    // and not just on opening.
    app->steps(2);
    for (const char* frame : {"Portrait", "Landscape", "Cube"})
      EXPECT_EQ(active(("Privacy Menu/Background Panel/" + std::string(frame)).c_str()), std::string(frame) == c.shown)
          << c.w << "x" << c.h << " " << frame;
  }
}

TEST_F(PrivacyMenu, WithdrawingDeletesTheKeysAndStartsTheLaunchOverWithTheGate) {
  openScene(1990);
  // All four keys are written first, so that their absence later proves a deletion and not that
  // they were never there.
  for (const char* key : {"QZmyAgeSelection", "QZGDPRset", "QZ_AGE_TAG", "QZAVerification"}) prefs().setInt(key, 1);
  GlobalVariables* before = GlobalVariables::find();
  engine::Object* adsBefore = engine::find("QuorzelVideoAds");
  // The id is noted instead of the pointer, because a new object may be given the memory of the
  // destroyed one and would then look the same.
  const int adsBeforeId = adsBefore ? adsBefore->instanceId() : 0;
  engine::Object* bannersBefore = engine::find("QuorzelAdsManager");
  const int bannersBeforeId = bannersBefore ? bannersBefore->instanceId() : 0;
  settings()->activateSettings();
  settings()->activateWithdrawPanel();
  settings()->OnClick();
  // Checked before any further frame, so the keys must be deleted within the click itself, ahead
  // of the reload that reads them.
  for (const char* key : {"QZmyAgeSelection", "QZGDPRset", "QZ_AGE_TAG", "QZAVerification"})
    EXPECT_FALSE(prefs().hasKey(key)) << key;
  app->steps(3);
  EXPECT_EQ(app->scenes().activeScene().name, "PrePostAd");
  // The launch scene makes its banner manager and its ad service afresh; the old ones went
  // with the reload.
  engine::Object* bannersAfter = engine::find("QuorzelAdsManager");
  ASSERT_NE(bannersAfter, nullptr);
  EXPECT_NE(bannersAfter->instanceId(), bannersBeforeId) << "a fresh banner manager";
  // The launch scene makes its ad service afresh; the old one went with the reload.
  engine::Object* adsAfter = engine::find("QuorzelVideoAds");
  ASSERT_NE(adsAfter, nullptr);
  EXPECT_NE(adsAfter->instanceId(), adsBeforeId) << "a fresh ad service";
  ASSERT_NE(GlobalVariables::find(), nullptr);
  EXPECT_NE(GlobalVariables::find(), before) << "a fresh shared settings object";
  // "pread" again, not "postad": the old settings object did not survive, so the launch counts as
  // a first pass and the gate asks anew.
  EXPECT_EQ(GlobalVariables::find()->global_postpread, "pread");
  EXPECT_TRUE(active("Quorzel Age Verification/Age Panel"));
}

}  // namespace menu

}  // namespace
