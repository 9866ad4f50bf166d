// The end of a level in the run scene "Game", headless, with the loopback server as the level
// log's host: the house closes behind the cat, the camera glides to its point, a cat rises
// over the roof, the ad service is told, the level is logged and the gift box or the prize
// wheel follows; a paused game holds it all.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/ui/UiServices.hpp"
#include "launch/QuorzelLevelLogs.hpp"
#include "runner/EndAnimationEvents.hpp"
#include "runner/LevelManager.hpp"
#include "runner/MyCharacter.hpp"
#include "runner/SmoothFollow2.hpp"
#include "scenes/BuildList.hpp"
#include "tests/scenes/LevelLogHost.hpp"
#include "tests/support/FakeAdService.hpp"

namespace {

using engine::Object;

class LevelEndScene : public LevelLogHost {
 protected:
  void SetUp() override {
    LevelLogHost::SetUp();
    engine::installUiServices(app->app());
    scenes::registerBuildList(app->app().scenes());
    ads_ = engine::testing::FakeAdService::create();
    engine::dontDestroyOnLoad(ads_->object());
    engine::prefs().setInt("IsInfinity", 0);
    engine::prefs().setInt("CityID", 0);
    engine::prefs().setInt("CurrentLevelNo", 6);
    // The short first level, whatever the stored one.
    app->app().scenes().sceneLoaded.add(this, [](const engine::SceneInfo&) {
      if (Object* o = engine::find("LevelManager")) o->getComponent<LevelManager>()->_TestIndex = 0;
    });
    app->app().scenes().loadScene("Game");
    app->step();
  }
  void TearDown() override {
    engine::Time::setTimeScale(1);
    LevelLogHost::TearDown();
  }
  size_t records() const { return server->requestCount(); }

  engine::testing::FakeAdService* ads_ = nullptr;
};

TEST_F(LevelEndScene, TheHouseEndsTheLevelOnceWithTheCatTheCameraAndTheRecord) {
  MyCharacter* mc = MyCharacter::Instance.get();
  ASSERT_NE(mc, nullptr);
  ASSERT_EQ(LevelManager::Instance->CurrentLevelNo, 0);
  ASSERT_TRUE(app->stepUntil([&] { return !mc->obj().activeSelf(); }, 4000)) << "home: the door closed";
  auto* end = engine::findObjectOfType<EndAnimationEvents>();
  ASSERT_NE(end, nullptr);
  Object* cat = end->Cat.get();
  ASSERT_NE(cat, nullptr);
  Object* camera = SmoothFollow2::Instance->object();
  const engine::Vec3 point = end->CamerMOvePoint->position();
  const engine::Vec3 before = camera->position();

  // Paused, nothing moves on.
  engine::Time::setTimeScale(0);
  app->stepFor(5);
  EXPECT_FALSE(cat->activeSelf());
  EXPECT_EQ(camera->position(), before);
  EXPECT_TRUE(ads_->messages.empty());
  engine::Time::setTimeScale(1);

  // The camera holds for a second, then glides to the point; the cat shows after that second
  // and stops at the first frame at 2.5 or above; then the ad service hears of it.
  app->stepFor(0.9);
  EXPECT_EQ(camera->position(), before);
  EXPECT_FALSE(cat->activeSelf());
  ASSERT_TRUE(app->stepUntil([&] { return cat->activeSelf(); }, 10));
  ASSERT_TRUE(app->stepUntil([&] { return !ads_->messages.empty(); }, 200));
  EXPECT_GE(cat->localPosition().y, 2.5f);
  EXPECT_LT(cat->localPosition().y, 2.5f + 3 * 0.02f + 1e-4f);
  EXPECT_EQ(ads_->messages[0].method, "RestartAllInterstitial");
  EXPECT_EQ(ads_->messages[0].sender.get(), &end->obj());
  EXPECT_LT(glm::distance(camera->position(), point), glm::distance(before, point) * 0.5f);
  EXPECT_EQ(records(), 0u);

  // 3.5 s later: the record of level 1, and the gift box or the wheel by the 25 s rule.
  const double told = engine::Time::time();
  ASSERT_TRUE(app->stepUntil([&] { return mc->GiftRoot->activeSelf() || mc->WheelRoot->activeSelf(); }, 400));
  EXPECT_NEAR(engine::Time::time() - told, 3.5, 0.021);
  EXPECT_TRUE(mc->isLevelWin);
  const bool gift = mc->GiftCount > 0 || engine::Time::time() - mc->gameStartTime > 25;
  EXPECT_EQ(mc->GiftRoot->activeSelf(), gift);
  EXPECT_EQ(mc->WheelRoot->activeSelf(), !gift);
  ASSERT_TRUE(app->stepUntil([&] { return records() > 0; }, 400));
  const auto record = *server->lastRequest();
  EXPECT_EQ(record.path, QuorzelLevelLogs::kPath);
  EXPECT_EQ(record.field("a"), "1");
  EXPECT_EQ(record.field("g"), "0");
  EXPECT_EQ(record.field("s"), "1");

  // The door reported closed once more: no second record, no second finish.
  mc->GiftRoot->setActive(false);
  mc->WheelRoot->setActive(false);
  end->DoorClosed();
  app->stepFor(8);
  EXPECT_EQ(records(), 1u);
  EXPECT_EQ(ads_->messages.size(), 1u);
  EXPECT_FALSE(mc->GiftRoot->activeSelf() || mc->WheelRoot->activeSelf());
}

}  // namespace
