// The road-crossing game posts its start record to the level log: level 0 (the game has not
// begun its first level yet), group 1, status "0"; it makes "LevelLog" when there is none.
#include <gtest/gtest.h>

#include "engine/core/Object.hpp"
#include "launch/QuorzelLevelLogs.hpp"
#include "minigames/crossing/CrossGame.hpp"
#include "tests/launch/WebFixture.hpp"

namespace {

class CrossingStartRecord : public WebFixture {
 protected:
  void SetUp() override {
    WebFixture::SetUp();
    QuorzelLevelLogs::instance = nullptr;
    makeApp({{"server", "https://" + httpsHost("promo-ssl.test")}, {"server.httpPort", std::to_string(server->port())}});
    client().mapHost("quorzeltest.promo-ssl.test", server->port(), "127.0.0.1");
    server->script(std::string(QuorzelLevelLogs::kPath), engine::testing::LoopbackReply::text("ignored"));
  }
};

TEST_F(CrossingStartRecord, TheStartPostsLevelZeroGroupOneStatusZero) {
  auto* game = engine::Object::create("Game")->addComponent<CrossGame>();
  game->log = QuorzelLevelLogs::defaultTemplate();
  app->step();
  EXPECT_EQ(game->level, 1);
  ASSERT_NE(engine::find("LevelLog"), nullptr);
  for (int i = 0; i < 400 && server->requestCount() == 0; ++i) app->step();
  ASSERT_EQ(server->requestCount(), 1u);
  const auto record = *server->lastRequest();
  EXPECT_EQ(record.path, QuorzelLevelLogs::kPath);
  EXPECT_EQ(record.field("a"), "0");
  EXPECT_EQ(record.field("g"), "1");
  EXPECT_EQ(record.field("s"), "0");
}

}  // namespace
