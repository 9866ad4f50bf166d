#pragma once
// A headless app at 50 frames a second whose level log posts to the loopback server: the
// promotion server is "promo-ssl.test", so the log's records go over plain http to
// "quorzeltest.promo-ssl.test" (the app name without a shared settings object), answered "ok".
#include <string>

#include "launch/QuorzelLevelLogs.hpp"
#include "tests/launch/WebFixture.hpp"

class LevelLogHost : public WebFixture {
 protected:
  void SetUp() override {
    WebFixture::SetUp();
    QuorzelLevelLogs::instance = nullptr;
    makeApp({{"server", "https://" + httpsHost("promo-ssl.test")}, {"server.httpPort", std::to_string(server->port())}},
            0.02);
    client().mapHost("quorzeltest.promo-ssl.test", server->port(), "127.0.0.1");
    server->script(std::string(QuorzelLevelLogs::kPath), engine::testing::LoopbackReply::text("ok"));
  }
};
