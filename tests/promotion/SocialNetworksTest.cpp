// The social-network menu and its icon: layout on the screen's diagonal, opening and the time
// freeze, the five buttons, the delayed close (also over a frozen game), the back key beside
// the quit dialog, and the premium edition.
#include "tests/promotion/SpotFixture.hpp"

#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "promotion/quitMenu.hpp"
#include "promotion/socialNetworks.hpp"
#include "promotion/socialNetworksIcon.hpp"

using engine::testing::LoopbackReply;

namespace {

// Opens the menu the way a player does: build makes a camera and, in one group, the menu and its
// icon; open taps the icon's place, and tap presses a menu button given in picture units. Nothing
// here hands the icon a reference to the menu; the two share a parent object.
class SocialTest : public SpotFixture {
 protected:
  void build(Settings extra = {}) {
    make(extra);
    engine::Object* camera = engine::Object::create("Main Camera");
    camera->setTag("MainCamera");
    camera->addComponent<engine::Camera>();
    engine::Object* group = engine::Object::create("Social Networks");
    menu = engine::Object::create("Social Networks Menu", group)->addComponent<socialNetworks>();
    menu->imageBackground = std::make_shared<engine::Texture>(512, 256);
    menu->Middle = true;
    menu->imageSizeLandscape = 1.2f;
    menu->imageSizePortrait = 1.6f;
    menu->rayban = true;
    icon = engine::Object::create("Social Networks Icon", group)->addComponent<socialNetworksIcon>();
    icon->facebookIcon = std::make_shared<engine::Texture>(128, 128);
    icon->LeftTop = true;
    icon->iconSize = 24;
    app->step();
  }
  void tapIconButton() { tapAt(icon->adX + icon->side() / 2, icon->adY + icon->side() / 2); }
  void open() {
    tapIconButton();
    // A failed assertion leaves open() but not the calling test, which carries on with its own
    // checks.
    ASSERT_TRUE(menu->socialActive);
    app->step();
  }
  void tap(const engine::Rect& units) {
    const engine::Rect r = menu->buttonRect(units);
    tapAt(r.x + r.width / 2, r.y + r.height / 2);
  }
  bool menuDrawn() {
    for (const engine::GuiElement& e : engine::Gui::elements(engine::GuiKind::Texture))
      if (e.owner == menu) return true;
    return false;
  }
  static engine::Object* blocker() { return engine::find(socialNetworks::kBlockerName); }

  socialNetworks* menu = nullptr;
  socialNetworksIcon* icon = nullptr;
};

TEST_F(SocialTest, LayoutOnTheDiagonal) {
  // The divisor follows the screen's diagonal in inches: 1536 x 2048 is 2560 pixels, at 264 dpi
  // about 9.7 inches; 1200 x 1920 at 160 dpi is about 14.2 inches.
  struct Case {
    const char* name;
    int w, h;
    float dpi;
    float menuFactor, iconDivisor;
  } cases[] = {{"1536 x 2048 at 264 dpi: the menu keeps its factor, the icon / 1.5", 1536, 2048, 264, 1.6f, 1.5f},
               {"1200 x 1920 at 160 dpi: / 1.8 both", 1200, 1920, 160, 1.6f / 1.8f, 1.8f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    build({{"screen.width", std::to_string(c.w)}, {"screen.height", std::to_string(c.h)},
           {"screen.dpi", std::to_string(c.dpi)}});
    open();
    // The size must hold over several passes. If the divisor were applied to its own result, 1.6 /
    // 1.8 = 0.889 would drop to 0.494 in the next pass.
    for (int pass = 0; pass < 3; ++pass) {
      EXPECT_NEAR(menu->imageSize, c.menuFactor, 1e-5);
      // First row: min(2048 / 256, 1536 / 512) = 3, so the menu is 1.6 * 256 * 3 = 1228.8 pixels
      // wide. Second row: 2.34375, which gives about 533.3.
      const float p = std::min(float(c.h) / 256, float(c.w) / 512);
      EXPECT_NEAR(menu->pictureRect().width, c.menuFactor * 256 * p, 0.01);
      // First row: min(16, 12) = 12 and 24 / 1.5 = 16 give an icon of 192 pixels; the second row
      // gives 125.
      const float iconP = std::min(float(c.h) / 128, float(c.w) / 128);
      EXPECT_NEAR(icon->side(), 24 / c.iconDivisor * iconP, 0.01);
      app->step();
    }
    app.reset();
  }
}

TEST_F(SocialTest, OpensOverAFrozenGameAndTheButtonsOpenTheirPages) {
  struct Case {
    const char* button;
    engine::Rect units;
    // An empty list means that the button logs nothing, as for youtube, whose page comes from the
    // setting passed to build.
    std::vector<std::string> events;
    std::string opened;
  } cases[] = {
      {"facebook", socialNetworks::kFacebookButton, {"facebook"}, "https://facebook.quorzel.invalid/quorzel"},
      {"twitter", socialNetworks::kTwitterButton, {"twitter"}, "https://twitter.quorzel.invalid/quorzel"},
      {"youtube", socialNetworks::kYoutubeButton, {}, "https://pages.test/videos"},
      {"more", socialNetworks::kMoreButton, {"more"}, "market://details?id=com.quorzel.moonmice"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    build({{"social.youtubePage", "https://pages.test/videos"}});
    // The reply has a slash before the "?" and a line end; the link expected to be opened has
    // neither.
    server->script("/android/ad/quit/more_apps.pl?socialnetworks",
                   LoopbackReply::text("market://details/?id=com.quorzel.moonmice\r\n"));
    open();
    EXPECT_TRUE(blocker());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(menuDrawn());
    tap(c.units);
    EXPECT_FALSE(menu->socialActive);  // closed in the pass of the tap
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(blocker());
    // The menu is already closed here, but "more" still has to wait for the server's reply before
    // a link is opened.
    app->stepUntil([&] { return !opened().empty(); }, 300);
    EXPECT_EQ(opened(), std::vector<std::string>{c.opened});
    std::vector<std::string> logged;
    for (const auto& e : events("socialnetwork")) logged.push_back(e.value);
    EXPECT_EQ(logged, c.events);
    if (std::string(c.button) == "more") {
      const auto more = server->requestsTo("/android/ad/quit/more_apps.pl").at(0);
      EXPECT_EQ(more.query, "socialnetworks");
      EXPECT_EQ(more.fieldNames(),
                (std::vector<std::string>{"app_name", "user_id", "cpus", "pl", "os", "appquitmenu"}));
      EXPECT_EQ(more.field("appquitmenu"), "appquitmenu");
    }
    app.reset();
  }
}

TEST_F(SocialTest, CancelKeepsTheMenuAMomentAlsoOverAStoppedGame) {
  // A delay counted in scaled time would not pass at scale 0, so the close has to run on unscaled
  // time.
  for (const float scale : {1.0f, 0.0f}) {
    SCOPED_TRACE(scale);
    build();
    engine::Time::setTimeScale(scale);  // 0: a pause screen stopped the game before
    open();
    engine::Input::feedMouse(0, 0, false);
    const engine::Rect r = menu->buttonRect(socialNetworks::kCancelButton);
    // Tapped by hand because tap() takes steps of the default length, and here the release step
    // has to be a short 0.01 s.
    engine::Input::feedMouse(r.x + r.width / 2, r.y + r.height / 2, true);
    app->step();
    engine::Input::feedMouse(r.x + r.width / 2, r.y + r.height / 2, false);
    app->step(0.01);
    EXPECT_TRUE(menu->socialActive);
    EXPECT_FALSE(blocker());
    app->step(0.005);
    EXPECT_TRUE(menuDrawn());  // still drawn 0.02 s
    // These two steps bring the time since the release to 0.035 s, past the moment for which the
    // menu is kept.
    app->step(0.01);
    app->step(0.01);
    EXPECT_FALSE(menu->socialActive);
    EXPECT_EQ(engine::Time::timeScale(), scale);  // a scale of 0 was never remembered
    app->step();
    EXPECT_FALSE(menuDrawn());
    app.reset();
  }
}

TEST_F(SocialTest, TheBackKeyClosesTheMenuAndLeavesTheQuitDialogShut) {
  build();
  auto* quit = engine::Object::create("Quit Menu")->addComponent<quitMenu>();
  quit->imageBackground = std::make_shared<engine::Texture>(512, 256);
  quit->Middle = true;
  app->step();
  open();
  engine::Input::feedKey(engine::Key::Escape, true);
  app->step();
  engine::Input::feedKey(engine::Key::Escape, false);
  app->step();
  // Further steps give the quit dialog time to open, had it taken the same key press.
  app->steps(5);
  EXPECT_FALSE(menu->socialActive);
  EXPECT_FALSE(quit->quitActive);
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(SocialTest, PremiumDrawsNoIconAndTheMenuCannotOpen) {
  build();
  app->step();
  global->premiumApp = true;  // also when it starts while the scene runs
  app->step();
  tapIconButton();
  EXPECT_FALSE(menu->socialActive);
  for (const engine::GuiElement& e : engine::Gui::elements()) EXPECT_NE(e.owner, icon);
}

TEST_F(SocialTest, OpenFacebookPageTriesTheAppLinkThenThePage) {
  // With an app link set, both addresses are opened, the app link first; the call is direct, so no
  // step is needed.
  build({{"social.facebookApp", "https://app.test/page"}});
  icon->OpenFacebookPage();
  EXPECT_EQ(opened(), (std::vector<std::string>{"https://app.test/page", "https://facebook.quorzel.invalid/quorzel"}));
}

}  // namespace
