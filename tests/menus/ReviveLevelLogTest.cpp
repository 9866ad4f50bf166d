// The revive screen's level-log record, as the loopback server receives it: the distance in
// whole metres in endless runs (group 4), the level number in level runs (group 3).
#include <gtest/gtest.h>

#include "engine/core/Object.hpp"
#include "launch/GlobalVariables.hpp"
#include "launch/QuorzelLevelLogs.hpp"
#include "menus/BuyLife.hpp"
#include "menus/ReviewUI.hpp"
#include "runner/LevelManager.hpp"
#include "runner/MyCharacter.hpp"
#include "runner/ShopData.hpp"
#include "tests/launch/WebFixture.hpp"

using engine::Object;
using engine::testing::LoopbackReply;

namespace {

// Runs ReviewUI and BuyLife against a loopback server and reads back the fields of the record each
// one sends. SetUp points the app and the game's host name at that server and fills a
// GlobalVariables object with the app's name and query. Sending takes frames, so each test notes
// the request count, acts, and steps the app until one more request has arrived.
class ReviveLevelLog : public WebFixture {
 protected:
  void SetUp() override {
    WebFixture::SetUp();
    // Static, so it would otherwise carry over from the app of an earlier test.
    QuorzelLevelLogs::instance = nullptr;
    makeApp({{"server", "https://" + httpsHost("promo-ssl.test")}, {"server.httpPort", std::to_string(server->port())}},
            0.5);
    client().mapHost("whiskerdash.promo-ssl.test", server->port(), "127.0.0.1");
    server->script(std::string(QuorzelLevelLogs::kPath), LoopbackReply::text("ignored"));
    auto* shared = Object::create(std::string(GlobalVariables::kObjectName))->addComponent<GlobalVariables>();
    shared->global_app_name = "whiskerdash";
    shared->global_app_query = "app_name=whiskerdash";
  }
  void TearDown() override {
    // The test points this static at a track of its own, which must not stay reachable once the
    // app is gone.
    LevelManager::Instance = nullptr;
    WebFixture::TearDown();
  }
};

TEST_F(ReviveLevelLog, ARevivesRecordCarriesTheDistanceOrTheLevel) {
  const struct {
    bool endless;
    const char* a;
    const char* g;
  } cases[] = {{true, "123", "4"}, {false, "5", "3"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.endless);
    const size_t before = server->requestCount();
    Object* trackObj = Object::create("Track");
    // Kept inactive, so the level manager serves as a plain holder of fields; the test sets
    // Instance itself.
    trackObj->setActive(false);
    auto* track = trackObj->addComponent<LevelManager>();
    track->_InfinityMode = c.endless;
    // Levels count from 0 here: 4 is recorded as level 5.
    track->CurrentLevelNo = 4;
    LevelManager::Instance = track;
    // Cut, not rounded: 123.7 is recorded as 123.
    MyCharacter::MetersRun = 123.7f;
    ShopData::KeyInHand = 5;
    auto* review = Object::create("ReviewUI")->addComponent<ReviewUI>();
    review->log = QuorzelLevelLogs::defaultTemplate();
    review->ReviewNow();  // no ad service: answered at once
    EXPECT_EQ(review->ReviewCount, 2);
    // At most 400 frames are stepped, so a record that does not arrive fails the check below
    // instead of blocking.
    for (int i = 0; i < 400 && server->requestCount() == before; ++i) app->step();
    ASSERT_EQ(server->requestCount(), before + 1);
    const auto record = *server->lastRequest();
    EXPECT_EQ(record.field("a"), c.a);
    EXPECT_EQ(record.field("g"), c.g);
    EXPECT_EQ(record.field("s"), "l");
  }
  ShopData::KeyInHand = 0;
  MyCharacter::MetersRun = 0;
}

TEST_F(ReviveLevelLog, ALivesPurchaseRecordsTheLivesBoughtInGroupFive) {
  Object::create("ShopData")->addComponent<ShopData>();
  app->step();
  auto* buy = Object::create("LifePanel")->addComponent<BuyLife>();
  buy->log = QuorzelLevelLogs::defaultTemplate();
  // The price equals the coins in hand, so they just cover it. The record carries the 6 lives, not
  // the 40 coins.
  buy->Coins = 40;
  buy->Lifes = 6;
  ShopData::CoinsInHand = 40;
  const size_t before = server->requestCount();
  buy->BuyLIfe();
  for (int i = 0; i < 400 && server->requestCount() == before; ++i) app->step();
  ASSERT_EQ(server->requestCount(), before + 1);
  const auto record = *server->lastRequest();
  EXPECT_EQ(record.field("a"), "6");
  EXPECT_EQ(record.field("g"), "5");
  EXPECT_EQ(record.field("s"), "l");
  ShopData::CoinsInHand = 0;
  ShopData::KeyInHand = 0;
}

}  // namespace
