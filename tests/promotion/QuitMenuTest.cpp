// The quit and resume dialog: the two overlays frame by frame, the buttons, time, layout and
// the input blocker.
#include "tests/promotion/QuitMenuFixture.hpp"

#include "engine/physics/BoxCollider.hpp"
#include "engine/platform/Analytics.hpp"
#include "engine/platform/Reachability.hpp"
#include "engine/platform/UrlOpener.hpp"
#include "engine/ui/ColliderPress.hpp"
#include "engine/ui/GraphicRaycaster.hpp"
#include "launch/GlobalVariables.hpp"
#include "launch/loadingActivityIndicator.hpp"
#include "promotion/RateItAutomatic.hpp"
#include "promotion/socialNetworks.hpp"

using engine::testing::LoopbackReply;

namespace {

// The path alone: the query is checked apart, on the request the server recorded.
constexpr const char* kMoreApps = "/android/ad/quit/more_apps.pl";

// Adds nothing to the fixture, which supplies the app, the menu and the helpers. Tests that run a
// table build a fresh app per row and drop it with app.reset(), so that no menu state reaches the
// next row.
class QuitMenuTest : public QuitMenuFixture {};

// ---- the overlays, frame by frame ----

enum class Do { Nothing, Pause, Resume, PauseAndResume, Escape, TapResume };
// Told apart by pointer: no picture is None, the fixture's resume picture is Resume, and whatever
// else is drawn counts as Dialog.
enum class Shown { None, Dialog, Resume };

// One row is one checked frame: the action is fed before the step, the other fields must hold
// after it. Picture and flags may disagree within a row. The closing Escape still draws the
// dialog, though quitActive is already false, the scale is back at 1 and the blocker is gone.
struct Frame {
  Do action;
  Shown drawn;
  bool quit, resume;
  float scale;
  bool blocker;
};

// Opening the dialog takes two frames. In the back key's own frame quitActive and the blocker come
// on while nothing is drawn and time still runs; the next frame draws the picture and sets the
// scale to 0. For the resume overlay, pausing stops time and sets the blocker at once, but the
// picture waits for the resume.
TEST_F(QuitMenuTest, OverlaysFrameByFrame) {
  struct Case {
    const char* name;
    // doNotShowResume is good for one pause and resume. In the phone case the first pair draws
    // nothing and leaves the scale at 1; the second, with the flag used up, draws the overlay and
    // stops time.
    bool doNotShowResume, socialActive;
    // The rows share one menu, so what a row expects rests on the rows before it. Moving or
    // inserting one changes the meaning of those that follow.
    std::vector<Frame> frames;
  } cases[] = {
      {"pause, frames, resume: one overlay, shown from the resume on, tapped away",
       false, false,
       {{Do::Pause, Shown::None, false, true, 0, true},
        {Do::Nothing, Shown::None, false, true, 0, true},
        {Do::Resume, Shown::Resume, false, true, 0, true},
        {Do::Nothing, Shown::Resume, false, true, 0, true},
        {Do::TapResume, Shown::Resume, false, false, 1, false},
        {Do::Nothing, Shown::None, false, false, 1, false}}},
      {"pause and resume without a frame between them", false, false,
       {{Do::PauseAndResume, Shown::Resume, false, true, 0, true},
        {Do::PauseAndResume, Shown::Resume, false, true, 0, true},
        {Do::TapResume, Shown::Resume, false, false, 1, false},
        {Do::Nothing, Shown::None, false, false, 1, false}}},
      {"doNotShowResume: no picture, settled after the resume", true, false,
       {{Do::Pause, Shown::None, false, true, 0, true},
        {Do::Nothing, Shown::None, false, true, 0, true},
        {Do::Resume, Shown::None, false, false, 1, false},
        {Do::Nothing, Shown::None, false, false, 1, false}}},
      {"doNotShowResume on a phone (no frame between)", true, false,
       {{Do::PauseAndResume, Shown::None, false, false, 1, false},
        {Do::PauseAndResume, Shown::Resume, false, true, 0, true}}},
      {"the back key under the overlay does nothing", false, false,
       {{Do::PauseAndResume, Shown::Resume, false, true, 0, true},
        {Do::Escape, Shown::Resume, false, true, 0, true},
        {Do::Nothing, Shown::Resume, false, true, 0, true}}},
      {"with the social menu open neither opens", false, true,
       {{Do::Escape, Shown::None, false, false, 1, false},
        {Do::Nothing, Shown::None, false, false, 1, false},
        {Do::PauseAndResume, Shown::None, false, false, 1, false}}},
      {"the back key opens at the end of its frame; again it cancels and does not reopen", false, false,
       {{Do::Escape, Shown::None, true, false, 1, true},
        {Do::Nothing, Shown::Dialog, true, false, 0, true},
        {Do::Nothing, Shown::Dialog, true, false, 0, true},
        {Do::Escape, Shown::Dialog, false, false, 1, false},
        {Do::Nothing, Shown::None, false, false, 1, false},
        {Do::Nothing, Shown::None, false, false, 1, false}}},
      {"no resume overlay over the open dialog", false, false,
       {{Do::Escape, Shown::None, true, false, 1, true},
        {Do::PauseAndResume, Shown::Dialog, true, false, 0, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    make();
    menu->doNotShowResume = c.doNotShowResume;
    // The object exists in all cases, so a different outcome comes from socialActive and not from
    // the object being there or missing.
    engine::Object::create("Social Networks Menu")->addComponent<socialNetworks>()->socialActive = c.socialActive;
    bool releaseMouse = false;
    int n = 0;
    for (const Frame& f : c.frames) {
      SCOPED_TRACE("frame " + std::to_string(n++));
      const engine::Rect r = menu->buttonRect(quitMenu::kResumeButton);
      const float x = r.x + r.width / 2, y = r.y + r.height / 2;
      if (releaseMouse) engine::Input::feedMouse(x, y, false);
      releaseMouse = false;
      switch (f.action) {
        case Do::Nothing: break;
        case Do::Pause: app->app().setApplicationPaused(true); break;
        case Do::Resume: app->app().setApplicationPaused(false); break;
        // Both calls come before the step, so no frame runs while paused and the menu has to cope
        // with the pair without an update in between.
        case Do::PauseAndResume:
          app->app().setApplicationPaused(true);
          app->app().setApplicationPaused(false);
          break;
        case Do::Escape: engine::Input::feedKey(engine::Key::Escape, true); break;
        case Do::TapResume:
          // Down a frame earlier, up in this frame's input: the click comes in this frame.
          engine::Input::feedMouse(x, y, true);
          // This extra frame has no row of its own, and nothing is checked after it.
          app->step();
          engine::Input::feedMouse(x, y, false);
          break;
      }
      app->step();
      // Released after the step, so that a later Escape row is a new press and not a key still
      // held down.
      if (f.action == Do::Escape) engine::Input::feedKey(engine::Key::Escape, false);
      const engine::Texture* picture = drawn();
      const Shown shown = !picture ? Shown::None : picture == resumePicture.get() ? Shown::Resume : Shown::Dialog;
      EXPECT_EQ(shown, f.drawn);
      EXPECT_EQ(menu->quitActive, f.quit);
      EXPECT_EQ(menu->resumeActive, f.resume);
      EXPECT_EQ(engine::Time::timeScale(), f.scale);
      EXPECT_EQ(blocker() != nullptr, f.blocker);
    }
    EXPECT_FALSE(menu->doNotShowResume);
    app.reset();
  }
}

// ---- the buttons ----

struct AcceptingPrompt : RateItAutomatic {
  int asked = 0;
  // True means that the prompt takes over the quitting, and the menu must then leave the quit
  // scene alone.
  bool quitRating() override {
    ++asked;
    return true;
  }
};

TEST_F(QuitMenuTest, QuitLoadsTheQuitSceneUnlessTheRatingPromptTakesOver) {
  // StandIn is a plain RateItAutomatic that the test gives no panels. It has to end like None,
  // with one load of the quit scene.
  enum class Prompt { None, StandIn, Accepting };
  for (Prompt prompt : {Prompt::None, Prompt::StandIn, Prompt::Accepting}) {
    SCOPED_TRACE(int(prompt));
    make();
    // Held as a handle, which turns false once its object is destroyed, so the check after the tap
    // can ask about an object that may be gone.
    engine::Handle<engine::Object> controller = engine::Object::create("QuitController");
    AcceptingPrompt* accepting = nullptr;
    if (prompt == Prompt::StandIn) engine::Object::create("Rate It Automatic")->addComponent<RateItAutomatic>();
    if (prompt == Prompt::Accepting) accepting = engine::Object::create("Rate It Automatic")->addComponent<AcceptingPrompt>();
    open();
    tap(quitMenu::kQuitButton);
    EXPECT_FALSE(menu->quitActive);
    EXPECT_FALSE(controller);
    EXPECT_EQ(app->app().service<engine::Analytics>().recorded().back(),
              (engine::AnalyticsEvent{"quit", "quit", "quit_click"}));
    app->steps(3);
    // The runs expect 1, 1 and 0, not a running total, so the count has to begin at 0 with each
    // make().
    EXPECT_EQ(quitSceneLoads, prompt == Prompt::Accepting ? 0 : 1);
    if (accepting) {
      EXPECT_EQ(accepting->asked, 1);
    }
    app.reset();
  }
}

TEST_F(QuitMenuTest, CancelClosesAndGivesTheRaycastersBack) {
  make();
  auto* on = engine::Object::create("on")->addComponent<engine::GraphicRaycaster>();
  auto* off = engine::Object::create("off")->addComponent<engine::GraphicRaycaster>();
  off->setEnabled(false);
  engine::Object* doomed = engine::Object::create("doomed");
  doomed->addComponent<engine::GraphicRaycaster>();
  open();
  EXPECT_FALSE(on->enabled());
  ASSERT_EQ(menu->grObjects.size(), 3u);
  // Three slots for three raycasters, one of them empty while all three objects still exist. This
  // fits the one that was off before: with nothing stored there, closing has nothing to switch on.
  EXPECT_EQ(std::count_if(menu->grObjects.begin(), menu->grObjects.end(), [](auto& h) { return !h; }), 1);
  // Destroyed while grObjects still has its slot, so closing must pass over a handle whose
  // raycaster is gone.
  engine::destroy(doomed);
  app->step();
  tap(quitMenu::kCancelButton);
  EXPECT_FALSE(menu->quitActive);
  EXPECT_EQ(blocker(), nullptr);
  EXPECT_TRUE(on->enabled());
  EXPECT_FALSE(off->enabled());
  EXPECT_EQ(app->app().service<engine::Analytics>().recorded().back(), (engine::AnalyticsEvent{"quit", "quit", "cancel"}));
  app->steps(3);
  EXPECT_EQ(quitSceneLoads, 0);
}

// Follows one tap from the request to the opener. The menu posts its fields, takes the reply text
// as a link, turns "/?" into "?" and hands on the result. A 404 or a missing connection ends the
// path before the opener.
TEST_F(QuitMenuTest, MoreGamesAsksTheServerAndOpensOnlySafePages) {
  struct Case {
    const char* name;
    bool sharedSettings;
    LoopbackReply reply;
    bool online;
    std::vector<std::string> fields;  // names in order; empty: no request reached the server
    // The replacement goes past the first match: in the device query case both the "/?" before id
    // and the one after from= lose their slash.
    const char* opened;               // nullptr: nothing handed to the opener
    // The opener's verdict, not the menu's: the script link is handed over and recorded like the
    // others, and turned down there. Compared just where a link is expected.
    bool accepted;
  } cases[] = {
      {"store link", false, LoopbackReply::text("market://details/?id=x"), true, {"pl", "os", "appquitmenu"},
       "market://details?id=x", true},
      {"with the device query", true, LoopbackReply::text("market://details/?id=y&from=/?quit"), true,
       {"app_name", "cpus", "pl", "os", "appquitmenu"}, "market://details?id=y&from=?quit", true},
      {"script refused", false, LoopbackReply::text("javascript:alert(1)"), true, {"pl", "os", "appquitmenu"},
       "javascript:alert(1)", false},
      {"not found", false, LoopbackReply::notFound(), true, {"pl", "os", "appquitmenu"}, nullptr, false},
      {"offline", false, LoopbackReply::text("market://details?id=x"), false, {}, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    make();
    server->script(kMoreApps, c.reply);
    if (c.sharedSettings) {
      auto* gv = engine::Object::create(std::string(GlobalVariables::kObjectName))->addComponent<GlobalVariables>();
      // Two of the four parts become form fields, app_name and cpus, sent ahead of the fixed ones.
      // "=x" has no name and "bare" has no equals sign, so both are dropped.
      gv->global_app_query = "app_name=whiskerdash&cpus=4&=x&bare";
    }
    engine::Reachability::setOverride(c.online);
    // Comes after the override, so that network state left by an earlier case does not decide this
    // one.
    QZNetwork::resetForNewRun();
    // The opener is shared by the whole process, so links recorded in an earlier case would upset
    // the counts below.
    engine::UrlOpener::global().clearRequests();
    open();
    tap(quitMenu::kMoreButton);
    EXPECT_FALSE(menu->quitActive);
    EXPECT_EQ(app->app().service<engine::Analytics>().recorded().back(), (engine::AnalyticsEvent{"quit", "quit", "more"}));
    ASSERT_TRUE(app->stepUntil([] { return !engine::find("QZWebInstance"); }, 600)) << "the request object goes";
    app->step();
    const auto asked = server->requestsTo(kMoreApps);
    if (c.fields.empty()) {
      EXPECT_TRUE(asked.empty());
    } else {
      ASSERT_EQ(asked.size(), 1u);
      EXPECT_EQ(asked[0].query, "appquitmenu");
      std::vector<std::string> names;
      // Collected in the order sent, so the comparison fails on a changed order as well as on a
      // missing or extra field.
      for (const auto& [name, value] : asked[0].form) names.push_back(name);
      EXPECT_EQ(names, c.fields);
      EXPECT_EQ(asked[0].field("pl"), "y");
      EXPECT_EQ(asked[0].field("os"), "android");
      EXPECT_EQ(asked[0].field("appquitmenu"), "appquitmenu");
    }
    const auto& opened = engine::UrlOpener::global().requests();
    if (!c.opened) {
      EXPECT_TRUE(opened.empty());
    } else {
      ASSERT_EQ(opened.size(), 1u);
      EXPECT_EQ(opened[0].url, c.opened);
      EXPECT_EQ(opened[0].accepted, c.accepted);
    }
    // The override is static and outlives app.reset(). Left at false by the offline case, it would
    // reach whatever runs next.
    engine::Reachability::setOverride(true);
    QZNetwork::resetForNewRun();
    app.reset();
  }
}

// The edition is not fixed at the start: setting the flag while the dialog is open must swap the
// picture and take the button away by the next frame.
TEST_F(QuitMenuTest, ThePremiumEditionHasNoMoreButton) {
  for (bool atStart : {true, false}) {
    SCOPED_TRACE(atStart ? "premium at start" : "premium while open");
    // Wired by hand instead of through make(), because the settings object has to exist before
    // buildMenu() in the run that is premium at start.
    makeApp();
    engine::installUiServices(app->app());
    app->scenes().registerScene("Quit Scene", 0, [] { ++quitSceneLoads; });
    auto* gv = engine::Object::create(std::string(GlobalVariables::kObjectName))->addComponent<GlobalVariables>();
    gv->premiumApp = atStart;
    menu = buildMenu();
    app->step();
    open();
    EXPECT_EQ(drawn(), atStart ? premiumPicture.get() : dialogPicture.get());
    EXPECT_EQ(buttons(), atStart ? 2u : 3u);
    gv->premiumApp = true;
    app->step();
    EXPECT_EQ(drawn(), premiumPicture.get());
    EXPECT_EQ(buttons(), 2u);
    // The area still has a rectangle to aim at, though the button is gone. A tap there must
    // neither close the dialog nor send a request.
    tap(quitMenu::kMoreButton);
    EXPECT_TRUE(menu->quitActive) << "the more area does nothing";
    app->steps(3);
    EXPECT_TRUE(server->requestsTo(kMoreApps).empty());
    app.reset();
  }
}

// ---- time ----

TEST_F(QuitMenuTest, TimeStandsWhileTheDialogIsUpAndIsGivenBackOnce) {
  // Closing gives back the scale found at the opening, not a fixed 1. From 0.5 it goes 0.5, 0,
  // 0.5; from 0 it stays at 0; without timeFreeze it stays at 1.
  struct Case {
    const char* name;
    float before;        // the scale when the dialog opens
    bool timeFreeze;
    float whileOpen, afterClose;
  } cases[] = {
      {"running game", 1, true, 0, 1},
      {"slowed game", 0.5f, true, 0, 0.5f},
      {"stopped game", 0, true, 0, 0},
      {"no time freeze", 1, false, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    make();
    menu->timeFreeze = c.timeFreeze;
    engine::Time::setTimeScale(c.before);
    escape();
    EXPECT_EQ(engine::Time::timeScale(), c.before) << "opened at the end of the frame, not yet frozen";
    app->step();
    EXPECT_EQ(engine::Time::timeScale(), c.whileOpen);
    app->step();
    escape();
    EXPECT_FALSE(menu->quitActive);
    EXPECT_EQ(engine::Time::timeScale(), c.afterClose);
    app.reset();
  }
  // A scale given back is forgotten: a later opening over a stopped game (its pause screen)
  // leaves the game stopped.
  make();
  open();
  escape();
  EXPECT_EQ(engine::Time::timeScale(), 1);
  engine::Time::setTimeScale(0);
  app->step();
  open();
  escape();
  EXPECT_EQ(engine::Time::timeScale(), 0);
  // Two more frames would bring out a remembered 1 that is written back late.
  app->steps(2);
  EXPECT_EQ(engine::Time::timeScale(), 0);
}

// The exception to giving the scale back: closing with the back key would return to 0 here, but
// quitting has to set 1.
TEST_F(QuitMenuTest, QuittingFromAStoppedGameLetsTimeRunForTheQuitScene) {
  make();
  engine::Time::setTimeScale(0);
  open();
  tap(quitMenu::kQuitButton);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  app->steps(3);
  EXPECT_EQ(quitSceneLoads, 1);
}

TEST_F(QuitMenuTest, TheRatingPromptsWaitLoadsTheQuitSceneOnce) {
  make();
  auto* spinner = engine::Object::create("Loading Indicator")->addComponent<loadingActivityIndicator>();
  auto* prompt = engine::Object::create("Rate It Automatic")->addComponent<RateItAutomatic>();
  open();
  // The routine runs on the prompt, not on the menu, and its first part runs inside
  // startRoutine(): no frame is stepped before the next checks, yet the dialog is closed and time
  // runs.
  prompt->startRoutine(menu->rateWaitLoadScene(1));
  prompt->startRoutine(menu->rateWaitLoadScene(1));
  EXPECT_FALSE(menu->quitActive);
  EXPECT_EQ(engine::Time::timeScale(), 1) << "a stopped game would hold the spinner's timer";
  app->step();
  EXPECT_TRUE(spinner->timerRunning);
  // 0.9 s stays short of the 1 s wait; the 0.3 s that follow pass it. Both routines have then run
  // out, and one load is expected.
  app->stepFor(0.9);
  EXPECT_EQ(quitSceneLoads, 0);
  app->stepFor(0.3);
  app->steps(3);
  EXPECT_EQ(quitSceneLoads, 1);
}

// ---- layout ----

TEST_F(QuitMenuTest, LayoutBySizeDpiAndAnchor) {
  // In these rows the proportion is the width / 512, and the picture is 256 by 128. In the middle
  // of 1280 by 720: x = 640 - 1.2 * 128 * 2.5 = 256 and y = 360 - 1.2 * 64 * 2.5 = 168.
  struct Case {
    const char* name;
    int width, height;
    float dpi;
    void (*anchor)(quitMenu&);
    float imageSize, proportion, x, y;
  } cases[] = {
      {"phone upright, 480 dpi: no step", 1080, 1920, 480, [](quitMenu& m) { m.Middle = true; }, 1.6f, 1080.0f / 512,
       540 - 1.6f * 256 * 0.5f * 1080 / 512, 960 - 1.6f * 128 * 0.5f * 1080 / 512},
      {"the same at 160 dpi: / 1.8", 1080, 1920, 160, [](quitMenu& m) { m.Middle = true; }, 1.6f / 1.8f,
       1080.0f / 512, 540 - 1.6f / 1.8f * 256 * 0.5f * 1080 / 512, 960 - 1.6f / 1.8f * 128 * 0.5f * 1080 / 512},
      {"dpi 0 counts as 300", 1280, 720, 0, [](quitMenu& m) { m.Middle = true; }, 1.2f, 2.5f, 640 - 1.2f * 128 * 2.5f,
       360 - 1.2f * 64 * 2.5f},
      {"window at 96 dpi: / 1.8", 1280, 720, 96, [](quitMenu& m) { m.Middle = true; }, 1.2f / 1.8f, 2.5f,
       640 - 1.2f / 1.8f * 128 * 2.5f, 360 - 1.2f / 1.8f * 64 * 2.5f},
      {"left top with margins", 1280, 720, 0,
       [](quitMenu& m) {
         m.LeftTop = true;
         // Margins grow with the proportion but not with imageSize: x = 2.5 * (10 + 5) = 37.5 and
         // y = 2.5 * (10 + 7) = 42.5.
         m.marginOverall = 10, m.marginLeft = 5, m.marginTop = 7;
       },
       1.2f, 2.5f, 2.5f * 15, 2.5f * 17},
      {"right bottom wins over left top", 1280, 720, 0,
       [](quitMenu& m) {
         // Here the picture's own size counts too: x = 1280 - 2.5 * (307.2 + 15) = 474.5 and y =
         // 720 - 2.5 * (153.6 + 17) = 293.5.
         m.LeftTop = m.RightBottom = true;
         m.marginOverall = 10, m.marginRight = 5, m.marginBottom = 7;
       },
       1.2f, 2.5f, 1280 - 2.5f * (1.2f * 256 + 15), 720 - 2.5f * (1.2f * 128 + 17)},
      {"middle top", 1280, 720, 0,
       [](quitMenu& m) {
         m.MiddleTop = true;
         m.marginTop = 4;
       },
       1.2f, 2.5f, 640 - 1.2f * 128 * 2.5f, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    make({{"screen.width", std::to_string(c.width)}, {"screen.height", std::to_string(c.height)},
          {"screen.dpi", std::to_string(c.dpi)}});
    // Cleared so that the anchor picked by the case does not compete with a Middle left on.
    menu->Middle = false;
    c.anchor(*menu);
    menu->createImage();
    EXPECT_NEAR(menu->imageSize, c.imageSize, 1e-4);
    EXPECT_NEAR(menu->myProportion, c.proportion, 1e-4);
    EXPECT_NEAR(menu->adX, c.x, 1e-3);
    EXPECT_NEAR(menu->adY, c.y, 1e-3);
    EXPECT_NEAR(menu->imageSizeX, c.imageSize * 256, 1e-3);
    EXPECT_NEAR(menu->imageSizeY, c.imageSize * 128, 1e-3);
    const engine::Rect quit = menu->buttonRect(quitMenu::kQuitButton);
    // Screen pixels per picture pixel. With 2.5 and 1.2 this is 3, so the quit button lies 24
    // right of and 204 below the picture's corner and measures 240 by 168.
    const float unit = c.proportion * c.imageSize;
    EXPECT_NEAR(quit.x, c.x + 8 * unit, 1e-3);
    EXPECT_NEAR(quit.y, c.y + 68 * unit, 1e-3);
    EXPECT_NEAR(quit.width, 80 * unit, 1e-3);
    EXPECT_NEAR(quit.height, 56 * unit, 1e-3);
    const engine::Rect picture = menu->pictureRect();
    EXPECT_NEAR(picture.width, 256 * unit, 1e-3);
    EXPECT_NEAR(picture.height, 128 * unit, 1e-3);
    app.reset();
  }
}

TEST_F(QuitMenuTest, WithoutAPictureNothingIsDrawnOrPlaced) {
  for (bool empty : {false, true}) {
    SCOPED_TRACE(empty ? "zero-size picture" : "no picture");
    // Set before make(), so the menu is built with it. A 0 by 0 texture does exist, but it has to
    // be treated like a missing one.
    dialogPicture = empty ? std::make_shared<engine::Texture>(0, 0) : nullptr;
    make();
    open();
    EXPECT_EQ(drawn(), nullptr);
    EXPECT_EQ(buttons(), 0u);
    EXPECT_EQ(menu->myProportion, 0);
    escape();
    EXPECT_FALSE(menu->quitActive) << "the back key still closes it";
    // The resume overlay has nothing to tap: the game goes on.
    app->app().setApplicationPaused(true);
    app->app().setApplicationPaused(false);
    app->step();
    EXPECT_FALSE(menu->resumeActive);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    app.reset();
  }
}

// ---- the input blocker ----

TEST_F(QuitMenuTest, TheBlockerStandsBeforeTheCameraAndTakesThePresses) {
  make();
  engine::Camera* camera = engine::Camera::main();
  // The blocker's expected z comes from these values: camera 3 + near plane 0.5 + raybanDistance 4
  // = 7.5. The collider at 20 lies beyond it.
  camera->obj().setPosition({1, 2, 3});
  camera->nearClipPlane = 0.5f;
  menu->raybanDistance = 4;
  // A collider behind where the blocker comes.
  engine::Object* behind = engine::Object::create("behind");
  behind->setPosition({1, 2, 20});
  behind->addComponent<engine::BoxCollider>();
  app->step();
  // Shows that the point does hit "behind" while no dialog is open; without this, the later hit on
  // the blocker would not prove that it covers anything.
  ASSERT_NE(engine::ColliderPress::colliderAt({640, 360}), nullptr);
  EXPECT_EQ(&engine::ColliderPress::colliderAt({640, 360})->obj(), behind);

  open();
  engine::Object* b = blocker();
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(menu->amActive);
  EXPECT_EQ(b->position(), engine::Vec3(1, 2, 7.5f));
  EXPECT_EQ(b->localScale(), engine::Vec3(1000, 1000, 0.1f));
  ASSERT_NE(b->getComponent<engine::BoxCollider>(), nullptr);
  const engine::Collider* hit = engine::ColliderPress::colliderAt({640, 360});
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(&hit->obj(), b);
  // It keeps facing the camera as the camera turns.
  camera->obj().setEulerAngles({0, 30, 0});
  app->step();
  const engine::Quat turn = camera->obj().rotation();
  // Seen from the camera, the blocker's forward is (0, 0, -1), back towards the viewer. The check
  // of up rules out a roll, which forward alone would not reveal.
  EXPECT_NEAR(glm::length(b->forward() - turn * engine::Vec3(0, 0, -1)), 0, 1e-4);
  EXPECT_NEAR(glm::length(b->up() - turn * engine::Vec3(0, 1, 0)), 0, 1e-4);
  escape();
  EXPECT_EQ(blocker(), nullptr);
  EXPECT_FALSE(menu->amActive);
}

}  // namespace
