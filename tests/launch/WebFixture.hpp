#pragma once
// A loopback server and a headless app wired to it, for the launch services that talk to the
// promotion server. The network runs in real time while the app's clock is manual: each frame's
// HTTP step waits for the transfers in flight (not for those the server stalls on purpose, once
// they are there), the launch's own waits are in manual seconds, the transport time-outs in
// real seconds.
//
// Host names: "promo-ssl.test" is covered by the server's test certificate; "promo.test" and
// "bad.test" reach the same ports but are not (a TLS failure over https); "refused.test" leads
// to a closed port.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/platform/HttpClient.hpp"
#include "engine/platform/Reachability.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "launch/DebugStreamer.hpp"
#include "launch/QZNetwork.hpp"
#include "launch/QZWeb.hpp"
#include "tests/support/LoopbackServer.hpp"

class WebFixture : public ::testing::Test {
 protected:
  using Settings = std::unordered_map<std::string, std::string>;

  void SetUp() override {
    engine::testing::LoopbackServer::Options options;
    options.hostNames = {"promo-ssl.test", "wd-test.example", "localhost"};
    server = std::make_unique<engine::testing::LoopbackServer>(options);
    ASSERT_TRUE(server->start());
    QuorzelWeb::QZWeb::isOldSSL = false;
    QZNetwork::resetForNewRun();
    DebugStreamer::messages.clear();
    engine::Reachability::setOverride(true);
  }
  void TearDown() override {
    app.reset();
    server->stop();
    engine::Reachability::setOverride(std::nullopt);
    QuorzelWeb::QZWeb::isOldSSL = false;
    QZNetwork::resetForNewRun();
    DebugStreamer::messages.clear();
  }

  std::string httpsHost(const std::string& name) const { return name + ":" + std::to_string(server->httpsPort()); }
  std::string httpHost(const std::string& name) const { return name + ":" + std::to_string(server->port()); }
  std::string https(const std::string& name, const std::string& path) const {
    return "https://" + httpsHost(name) + path;
  }
  std::string http(const std::string& name, const std::string& path) const {
    return "http://" + httpHost(name) + path;
  }

  // Settings of the app: the client talks to the loopback server, the promotion server is
  // "promo-ssl.test" over https; `extra` adds or replaces settings.
  void makeApp(Settings extra = {}, double frameTime = 1.0 / 60.0) {
    std::string mappings = server->hostMappingSetting();
    for (const char* name : {"promo.test", "bad.test"})
      mappings += "," + httpHost(name) + ":127.0.0.1," + httpsHost(name) + ":127.0.0.1";
    mappings += ",refused.test:1:127.0.0.1";
    Settings s{{"http.resolve", mappings},
               {"http.noProxy", "*"},
               {"http.caFile", server->caFile().string()},
               {"server", "https://" + httpsHost("promo-ssl.test")},
               // A reply the server is going to give holds the frames until it arrives, however
               // loaded the machine (the game's 5 s could run out under a busy test run); replies
               // scripted never to come are let go at once by the server's wait check.
               {"http.manualClockWait", "60"}};
    for (auto& [k, v] : extra) s[k] = v;
    engine::testing::HeadlessOptions options;
    options.settings = std::move(s);
    options.frameTime = frameTime;
    app = std::make_unique<engine::testing::HeadlessApp>(options);
    client().setWaitCheck(server->waitCheck());
  }

  double now() { return app->app().time().realtimeSinceStartup; }
  engine::HttpClient& client() { return app->app().service<engine::HttpClient>(); }

  // Steps until the request has finished; false when it did not within `maxFrames`.
  bool finish(QuorzelWeb::QZWeb* web, int maxFrames = 2000) {
    for (int i = 0; i < maxFrames && !web->status; ++i) app->step();
    return web->status;
  }

  std::unique_ptr<engine::testing::LoopbackServer> server;
  std::unique_ptr<engine::testing::HeadlessApp> app;
};
