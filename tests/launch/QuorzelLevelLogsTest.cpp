#include <gtest/gtest.h>

#include <set>

#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "launch/GlobalVariables.hpp"
#include "launch/QueryForm.hpp"
#include "launch/QuorzelLevelLogs.hpp"
#include "tests/launch/WebFixture.hpp"

using engine::testing::LoopbackReply;

namespace {

const std::string kQuery =
    "own_apps=&app_ver=2.3&app_name=whiskerdash&app_id=com.quorzel.whiskerdash&app_la=German"
    "&build_fingerprint=device:Pixel7.model:Pixel7.type:Handheld&build_model=Pixel7&build_brand=Pixel7"
    "&app_code=41&user_id=abc123&sysos=Android13&cpus=8&smemory=7800&gmemory=2048&vaqz=145.4";

using Fields = std::vector<std::pair<std::string, std::string>>;

class LevelLogTest : public WebFixture {
 protected:
  void SetUp() override {
    WebFixture::SetUp();
    QuorzelLevelLogs::instance = nullptr;
    makeApp({{"server", "https://" + httpsHost("promo-ssl.test")}, {"server.httpPort", std::to_string(server->port())}},
            0.5);
    for (const char* name : {"whiskerdash.promo-ssl.test", "quorzeltest.promo-ssl.test"})
      client().mapHost(name, server->port(), "127.0.0.1");
    server->script(std::string(QuorzelLevelLogs::kPath), LoopbackReply::text("ignored"));
  }

  GlobalVariables* makeShared() {
    auto* shared =
        engine::Object::create(std::string(GlobalVariables::kObjectName))->addComponent<GlobalVariables>();
    shared->global_app_name = "whiskerdash";
    shared->global_app_query = kQuery;
    return shared;
  }
  QuorzelLevelLogs* levelLog() { return QuorzelLevelLogs::findOrCreate(QuorzelLevelLogs::defaultTemplate()); }

  // Steps until `count` records have arrived and every posting routine has ended.
  bool waitForRecords(QuorzelLevelLogs* log, size_t count, int maxFrames = 400) {
    for (int i = 0; i < maxFrames; ++i) {
      if (server->requestCount() >= count && log->runningRoutineCount() == 0) return true;
      app->step();
    }
    return false;
  }
};

TEST_F(LevelLogTest, RecordCarriesLevelGroupStatusThenTheQuery) {
  makeShared();
  QuorzelLevelLogs* log = levelLog();
  log->makeLog(4, 5, "l");
  ASSERT_TRUE(waitForRecords(log, 1));
  const auto record = *server->lastRequest();
  EXPECT_EQ(record.method, "POST");
  EXPECT_FALSE(record.https);
  EXPECT_EQ(record.path, "/android/ad/pread/a.pl");
  EXPECT_EQ(record.hostName(), "whiskerdash.promo-ssl.test");
  Fields expected{{"a", "4"}, {"g", "5"}, {"s", "l"}};
  engine::HttpForm query;
  addQueryToForm(query, kQuery);
  expected.insert(expected.end(), query.fields().begin(), query.fields().end());
  EXPECT_EQ(record.form, expected);
  ASSERT_GT(record.form.size(), 3u);
  EXPECT_EQ(record.form[3], (std::pair<std::string, std::string>{"own_apps", ""}));
  EXPECT_EQ(record.field("pl"), "");
  EXPECT_EQ(std::count_if(record.form.begin(), record.form.end(), [](auto& f) { return f.first == "pl"; }), 0);
}

TEST_F(LevelLogTest, OfflineSendsNothing) {
  makeShared();
  QuorzelLevelLogs* log = levelLog();
  engine::Reachability::setOverride(false);
  log->makeLog(1, 0, "w");
  EXPECT_EQ(log->runningRoutineCount(), 0u);
  app->steps(20);
  EXPECT_EQ(server->requestCount(), 0u);
  EXPECT_EQ(client().runningCount(), 0u);
}

TEST_F(LevelLogTest, SeveralRecordsAtOnce) {
  makeShared();
  QuorzelLevelLogs* log = levelLog();
  log->makeLog(1, 0, "w");
  log->makeLog(2, 0, "l");
  log->startRoutine(log->completeLog(3, 1, "r"));  // the level map's way in
  EXPECT_EQ(log->runningRoutineCount(), 3u);
  ASSERT_TRUE(waitForRecords(log, 3));
  std::set<std::string> levels;
  for (const auto& r : server->requests()) levels.insert(r.field("a") + r.field("s"));
  EXPECT_EQ(levels, (std::set<std::string>{"1w", "2l", "3r"}));
}

TEST_F(LevelLogTest, WithoutSharedSettingsTheTestIdentityIsSent) {
  QuorzelLevelLogs* log = levelLog();
  log->makeLog(7, 2, "g");
  ASSERT_TRUE(waitForRecords(log, 1));
  const auto record = *server->lastRequest();
  EXPECT_EQ(record.hostName(), "quorzeltest.promo-ssl.test");
  EXPECT_EQ(record.field("app_name"), "quorzeltest");
  EXPECT_EQ(record.form[3].first, "own_apps");
}

// The reply is never read; a server that stays silent holds a record 30 s at most (of real
// time; here the time-outs follow the manual clock, so the test need not wait for them).
TEST_F(LevelLogTest, SilentServerIsLeftAfterThirtySeconds) {
  client().setClock([this] { return now(); });
  makeShared();
  server->script(std::string(QuorzelLevelLogs::kPath), LoopbackReply::neverAnswer());
  QuorzelLevelLogs* log = levelLog();
  log->makeLog(1, 0, "w");
  const double started = now();
  app->steps(4);
  EXPECT_EQ(log->runningRoutineCount(), 1u);
  while (now() < started + 30.5) app->step();
  EXPECT_EQ(log->runningRoutineCount(), 0u);
  EXPECT_EQ(client().runningCount(), 0u);
}

TEST_F(LevelLogTest, FoundByNameOrMadeFromTheTemplateAndKeptAcrossLoads) {
  app->scenes().registerScene("menu", 0, [] {});
  app->scenes().registerScene("game", 1, [] {});
  app->scenes().loadNow("menu");
  QuorzelLevelLogs* made = levelLog();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->obj().name(), "LevelLog");
  EXPECT_EQ(levelLog(), made);
  EXPECT_EQ(QuorzelLevelLogs::instance.get(), made);

  // A copy made elsewhere does not take the place of the living instance.
  engine::Object* copy = engine::instantiate(QuorzelLevelLogs::defaultTemplate());
  EXPECT_EQ(QuorzelLevelLogs::instance.get(), made);
  engine::destroy(copy);

  app->step();
  app->scenes().loadScene("game");
  app->step();
  EXPECT_EQ(levelLog(), made);
  EXPECT_EQ(made->obj().sceneId(), -1);
}

}  // namespace
