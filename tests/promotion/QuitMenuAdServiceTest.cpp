// The quit dialog next to the real full-screen ad service: the service hides it during a house
// advert and gives doNotShowResume back, so the next genuine pause and resume shows one overlay.
#include "tests/ads/AdServiceFixture.hpp"

#include "engine/render/Texture.hpp"
#include "promotion/quitMenu.hpp"

using engine::testing::LoopbackReply;

namespace {

// Follows one house advert from request to closing and checks the quit dialog at each stage. The
// advert must be loaded before ask is called, and it hides the dialog's object while it is up.
// Escape then closes it and the dialog returns. Only after that does the test pause the
// application, to see the resume overlay come up normally.
class QuitMenuAdService : public AdServiceFixture {};

TEST_F(QuitMenuAdService, AfterAHouseAdTheNextPauseRaisesOneOverlay) {
  make({"quorzelinterstitial"});
  server->script(kOrder, LoopbackReply::text("quorzelinterstitial"));
  server->script(kLog, LoopbackReply::text("45"));
  servePictures();
  // The resume picture is a texture of its own, so the count at the end cannot mistake the quit
  // dialog's background for the overlay.
  auto resume = std::make_shared<engine::Texture>(512, 256);
  auto* menu = engine::Object::create("Quit Menu")->addComponent<quitMenu>();
  menu->imageBackground = std::make_shared<engine::Texture>(512, 256);
  menu->imageBackgroundResume = resume;
  menu->Middle = true;
  menu->rayban = true;
  startUp();
  ASSERT_TRUE(app->stepUntil([&] { return !house->isReady.empty(); }, 600));

  ask();
  ASSERT_TRUE(app->stepUntil([&] { return house->readyToShow; }, 600));
  EXPECT_FALSE(menu->obj().activeSelf());
  EXPECT_TRUE(menu->doNotShowResume);
  app->stepFor(1.3);
  engine::Input::feedKey(engine::Key::Escape, true);
  app->step();
  engine::Input::feedKey(engine::Key::Escape, false);
  app->step();
  ASSERT_FALSE(house->readyToShow);
  app->stepFor(0.5);
  ASSERT_TRUE(menu->obj().activeSelf());
  EXPECT_FALSE(menu->doNotShowResume) << "given back";
  EXPECT_FALSE(menu->quitActive) << "the key that closed the advert opens no dialog";
  EXPECT_FALSE(menu->resumeActive);

  // Pause and resume both arrive before the next frame, and that single frame must still raise the
  // overlay.
  app->app().setApplicationPaused(true);
  app->app().setApplicationPaused(false);
  app->step();
  EXPECT_TRUE(menu->resumeActive);
  size_t shown = 0;
  for (const engine::GuiElement& e : engine::Gui::elements(engine::GuiKind::Texture))
    shown += e.owner == menu && e.texture == resume.get();
  EXPECT_EQ(shown, 1u);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_NE(engine::find(quitMenu::kBlockerName), nullptr);
}

}  // namespace
