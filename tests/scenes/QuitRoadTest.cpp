// The quit road from the build list: the back key in the menu or in a stopped run opens the
// quit dialog, quit loads the launch scene again as "postad", its picture shows, and leaving it
// ends the app with the store committed.
#include <gtest/gtest.h>

#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/InputScript.hpp"
#include "engine/ui/Gui.hpp"
#include "launch/CallJavaBridge.hpp"
#include "launch/GlobalVariables.hpp"
#include "promotion/quitMenu.hpp"
#include "engine/platform/Prefs.hpp"
#include "tests/scenes/LaunchRoadFixture.hpp"

namespace {

class QuitRoad : public LaunchRoadFixture {
 protected:
  void startGame() {
    LaunchRoadFixture::startGame();
    // Only the post-ad picture is served: the first launch pass goes straight on.
    server->script("/android/ad/postad/postad.pl",
                   engine::testing::LoopbackReply::text(
                       https("promo-ssl.test", "/android/ad/pread/pp/com.quorzel.whiskerdash_pp_landscape.jpg")));
  }
  quitMenu* dialog() {
    engine::Object* o = engine::find("Quit Menu");
    return o ? o->getComponent<quitMenu>() : nullptr;
  }
  // The back key, then a tap on the dialog's quit face; then the post-ad picture is left.
  void quitTheGame() {
    quitMenu* menu = dialog();
    ASSERT_NE(menu, nullptr);
    engine::Input::get().play(engine::InputScript().pressKey(0, engine::Key::Escape));
    app->steps(3);
    ASSERT_TRUE(menu->quitActive);
    EXPECT_EQ(engine::Time::timeScale(), 0) << "the game stands under the dialog";
    const engine::Rect quit = menu->buttonRect(quitMenu::kQuitButton);
    engine::prefs(app->app()).setInt("roadMark", 7);
    engine::Input::get().play(engine::InputScript().tap(0, {quit.x + quit.width / 2, quit.y + quit.height / 2}));
    ASSERT_TRUE(stepUntilScene("PrePostAd"));
    EXPECT_EQ(GlobalVariables::find()->global_postpread, "postad");
    ASSERT_TRUE(app->stepUntil(
        [&] {
          engine::Object* o = engine::find("PreAd");
          auto* launch = o ? o->getComponent<CallJavaBridge>() : nullptr;
          return launch && launch->preAdImage && engine::Gui::find("2 Button") != nullptr;
        },
        1500));
    EXPECT_FALSE(app->app().quitRequested());
    engine::Input::get().play(engine::InputScript().tap(0, {640, 600}));
    ASSERT_TRUE(app->stepUntil([&] { return app->app().quitRequested(); }, 600));
    app->step();
    EXPECT_FALSE(engine::prefs(app->app()).dirty());
    engine::Prefs onDisk(engine::prefs(app->app()).file());
    EXPECT_EQ(onDisk.getInt("roadMark"), 7);
  }
};

TEST_F(QuitRoad, FromTheMenuToTheEndOfTheApp) {
  startGame();
  ASSERT_TRUE(stepUntilScene("MainMenue"));
  app->steps(5);
  quitTheGame();
}

TEST_F(QuitRoad, FromAStoppedRunToTheEndOfTheApp) {
  startGame();
  ASSERT_TRUE(stepUntilScene("MainMenue"));
  app->scenes().loadScene("Game");
  ASSERT_TRUE(stepUntilScene("Game"));
  app->steps(5);
  engine::Time::setTimeScale(0);  // as the run's pause screen leaves it
  quitTheGame();
}

}  // namespace
