/*
 * Drives HttpClient against a loopback server and checks what both ends saw. A fixture test
 * scripts a reply for a path, starts a request through the client service of a headless app, steps
 * frames until the shared request object is done, then reads the outcome from it and the arrived
 * request from the server. The server has to run before the client is made, because the settings
 * carry its host mapping and CA file. The standalone tests build a client without an app and call
 * step() themselves on a clock they control.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/platform/HttpClient.hpp"
#include "engine/testing/HeadlessApp.hpp"
#include "tests/support/LoopbackServer.hpp"

using engine::HttpClient;
using engine::HttpForm;
using engine::HttpRequest;
using engine::HttpRequestOptions;
using engine::testing::HeadlessApp;
using engine::testing::HeadlessOptions;
using engine::testing::LoopbackReply;
using engine::testing::LoopbackServer;

namespace {

// The network runs in real time while the app's clock is manual: each frame's step waits for
// the transfers in flight (not for those the server stalls on purpose, once they are there),
// and every time-out is in real seconds unless a test puts them on the manual clock.
class HttpClientTest : public ::testing::Test {
 protected:
  // Host mappings and addresses need the server's ports, so it starts first. A failed ASSERT in
  // SetUp keeps the test body from running.
  void SetUp() override { ASSERT_TRUE(server.start()); }
  void TearDown() override {
    // Ends the client and its open transfers while the server they talk to still exists.
    app.reset();
    server.stop();
  }

  using Settings = std::unordered_map<std::string, std::string>;
  // The "*" for http.noProxy keeps a proxy from the environment from catching the loopback
  // requests. Without the CA file the client has no reason to trust the server's certificate,
  // which the SSL failure test uses.
  Settings testSettings(bool withCa = true) const {
    Settings s{{"http.resolve", server.hostMappingSetting()}, {"http.noProxy", "*"}};
    if (withCa) s["http.caFile"] = server.caFile().string();
    return s;
  }

  // The reference returned belongs to the app held by the fixture. A second call replaces that
  // app, which ends the earlier client, so its reference must not be used afterwards.
  HttpClient& makeClient(Settings settings) {
    HeadlessOptions options;
    options.settings = std::move(settings);
    app = std::make_unique<HeadlessApp>(options);
    HttpClient& client = app->app().service<HttpClient>();
    // Tells the client which transfers the server holds back on purpose. Without this a frame
    // would go on waiting for a reply that is not going to come.
    client.setWaitCheck(server.waitCheck());
    return client;
  }
  HttpClient& makeClient() { return makeClient(testSettings()); }

  double now() { return app->clock().now(); }

  // Steps frames until the request is done or `limit` manual seconds have passed; returns the
  // manual seconds it took.
  double runUntilDone(const HttpRequest& request, double limit = 10.0) {
    // The limit is checked before a step, so the time returned may pass it by up to one step.
    // Reaching the limit is no failure here; callers check done() themselves.
    const double start = now();
    while (!request.done() && now() - start < limit) app->step();
    return now() - start;
  }

  // Declared before app, so the app would also be destroyed first if TearDown had not done it
  // already.
  LoopbackServer server;
  std::unique_ptr<HeadlessApp> app;
};

TEST_F(HttpClientTest, GetReturnsTextStatusAndHeaders) {
  HttpClient& client = makeClient();
  server.script("/hello.pl", LoopbackReply::text("hello cat").withHeader("X-Fish", "tuna"));
  auto request = client.get(server.url("/hello.pl?lang=en&x=1"));
  EXPECT_FALSE(request->done());
  runUntilDone(*request);

  ASSERT_TRUE(request->done());
  EXPECT_TRUE(request->ok());
  EXPECT_EQ(request->status(), 200);
  EXPECT_EQ(request->text(), "hello cat");
  EXPECT_EQ(request->error(), "");
  // Header names match without regard to case: the server sent "X-Fish".
  EXPECT_EQ(request->header("x-fish"), "tuna");
  EXPECT_EQ(request->header("Content-Type"), "text/plain");
  EXPECT_EQ(client.runningCount(), 0u);

  auto seen = server.lastRequest();
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->method, "GET");
  EXPECT_EQ(seen->path, "/hello.pl");
  EXPECT_EQ(seen->query, "lang=en&x=1");
}

// With the manual clock a frame waits for the transfers in flight: a reply is there after the
// first frame, however slow the server (within the wait) or the machine.
TEST_F(HttpClientTest, ReplyLandsInTheFirstFrameOfAManualClock) {
  HttpClient& client = makeClient();
  server.script("/quick", LoopbackReply::text("ok"));
  server.script("/slow", LoopbackReply::text("late").after(0.3));
  // Both requests are started before the single step below, so one frame has to wait for the two
  // of them, the slow one over HTTPS included.
  auto quick = client.get(server.url("/quick"));
  auto slow = client.post(server.httpsUrl("/slow"), HttpForm{{"a", "b"}});
  app->step();
  EXPECT_TRUE(quick->ok()) << quick->error();
  EXPECT_TRUE(slow->ok()) << slow->error();
  EXPECT_EQ(slow->text(), "late");
}

TEST_F(HttpClientTest, BytesKeepEveryByte) {
  HttpClient& client = makeClient();
  // 200 KiB is large enough for the body to arrive in several pieces.
  std::vector<std::uint8_t> data(200 * 1024);
  // i * 7 repeats every 256 bytes, and i >> 9 shifts the pattern by one every 512 bytes, so a lost
  // or swapped block would not compare equal.
  for (size_t i = 0; i < data.size(); ++i) data[i] = std::uint8_t(i * 7 + (i >> 9));
  data[10] = 0;
  server.script("/pic.png", LoopbackReply::bytes(data, "image/png"));
  auto request = client.get(server.url("/pic.png"));
  runUntilDone(*request);
  ASSERT_TRUE(request->ok()) << request->error();
  EXPECT_EQ(std::vector<std::uint8_t>(request->bytes().begin(), request->bytes().end()), data);
  // The text has the full length too: the zero bytes at 0 and 10 do not end it.
  EXPECT_EQ(request->text().size(), data.size());
}

// Hostile replies: each one ends within its time-out plus a second, with the error text a
// caller can act on, and nothing thrown. (The time-outs follow the manual clock here.)
TEST_F(HttpClientTest, HostileRepliesEndWithTheRightError) {
  struct Row {
    const char* name;
    LoopbackReply reply;
    double timeout;       // manual-clock seconds
    int status;           // expected status
    const char* error;    // expected error text
    bool timedOut;
    const char* text;     // expected body, or nullptr for "no body"
  };
  // 8,388,609 bytes, one more than 8 MiB.
  const std::string overCap((8u << 20) + 1, 'a');
  // HTTP errors keep their status and their body. A reply that is too large or breaks off keeps
  // the status 200 but loses its body. A time-out leaves status 0 and no error text, so timedOut()
  // is what tells it apart, even for the dripping reply, whose head may have arrived.
  const Row rows[] = {
      {"not found", LoopbackReply::notFound(), 5, 404, "404 Not Found", false, "Not Found"},
      {"server error", LoopbackReply::serverError(), 5, 500, "500 Internal Server Error", false,
       "Internal Server Error"},
      {"empty body", LoopbackReply::text(""), 5, 200, "", false, ""},
      {"one character", LoopbackReply::text("x"), 5, 200, "", false, "x"},
      {"body over the cap", LoopbackReply::text(overCap), 5, 200, "Reply too large", false, nullptr},
      {"endless chunked body", LoopbackReply::endlessChunked(), 5, 200, "Reply too large", false, nullptr},
      {"one byte per second", LoopbackReply::drip(std::string(50, 'd')), 2, 0, "", true, nullptr},
      {"accept and never answer", LoopbackReply::neverAnswer(), 2, 0, "", true, nullptr},
      {"reset mid-body", LoopbackReply::resetMidBody(std::string(100000, 'r')), 5, 200,
       "Transferred a partial file", false, nullptr},
      {"redirect to file://", LoopbackReply::redirect("file:///etc/passwd"), 5, 302, "302 Found", false, ""},
  };
  HttpClient& client = makeClient();
  client.setClock([this] { return now(); });
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The address difference is the row's index, giving "/hostile/0", "/hostile/1" and so on. It
    // works because row is a reference into the array; a copy would have another address.
    const std::string path = "/hostile/" + std::to_string(&row - rows);
    server.script(path, row.reply);
    // Starts the count anew, so that the check for exactly one request covers this row alone.
    server.clearRequests();
    auto request = client.get(server.url(path), HttpRequestOptions{.timeout = row.timeout});
    const double took = runUntilDone(*request, row.timeout + 1.0);
    ASSERT_TRUE(request->done()) << "still running after " << took << " s";
    EXPECT_LE(took, row.timeout + 1.0);
    EXPECT_EQ(request->status(), row.status);
    EXPECT_EQ(request->error(), row.error);
    EXPECT_EQ(request->timedOut(), row.timedOut);
    if (row.text) EXPECT_EQ(request->text(), row.text);
    else EXPECT_TRUE(request->text().empty());
    EXPECT_EQ(server.requestCount(), 1u);  // nothing retried, no redirect followed
  }
  EXPECT_EQ(client.runningCount(), 0u);
}

TEST_F(HttpClientTest, RedirectIsLeftToTheCaller) {
  HttpClient& client = makeClient();
  server.script("/moved", LoopbackReply::redirect(server.url("/target"), 301));
  // The target would answer if asked, so an empty request list proves that the redirect was not
  // followed.
  server.script("/target", LoopbackReply::text("followed"));
  auto request = client.get(server.url("/moved"));
  runUntilDone(*request);
  EXPECT_EQ(request->status(), 301);
  EXPECT_EQ(request->error(), "301 Moved Permanently");
  EXPECT_EQ(request->location(), server.url("/target"));
  EXPECT_TRUE(server.requestsTo("/target").empty());
}

TEST_F(HttpClientTest, OnlyHttpAndHttpsAreFetched) {
  HttpClient& client = makeClient();
  // libcurl can speak other protocols than HTTP, depending on its build, so the client has to
  // limit them. A refused address ends as an ordinary finished request with an error text.
  for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/"}) {
    SCOPED_TRACE(url);
    auto request = client.get(url);
    runUntilDone(*request, 1.0);
    ASSERT_TRUE(request->done());
    EXPECT_EQ(request->error(), "Unsupported protocol");
    EXPECT_TRUE(request->text().empty());
  }
}

// An address from a reply may carry bytes libcurl would cut or refuse: none of them reaches the
// server. (Cut at a NUL, "http://127.0.0.1:<port>/a\0b" would fetch "/a".)
TEST_F(HttpClientTest, AddressesWithControlBytesAreRefused) {
  using namespace std::string_literals;
  HttpClient& client = makeClient();
  // "/a" has a reply ready, so an address cut at the NUL would succeed and be noticed.
  server.script("/a", LoopbackReply::text("reached"));
  // The s suffix keeps the full length of each literal; as plain C strings the first two would
  // both end as "/a". The third would add a header line of its own if CR and LF reached the
  // request.
  for (const std::string& tail : {"/a\0b"s, "/a\0"s, "/a\r\nX-Injected: 1"s, "/a b"s}) {
    SCOPED_TRACE(tail);
    server.clearRequests();
    auto request = client.get(server.url(tail));
    runUntilDone(*request, 1.0);
    ASSERT_TRUE(request->done());
    EXPECT_EQ(request->error(), "URL using bad/illegal format or missing URL");
    EXPECT_TRUE(request->text().empty());
    EXPECT_EQ(server.requestCount(), 0u);
  }
  // The host part too: "https://wd-test.example\0.elsewhere" must not go to wd-test.example.
  auto request = client.post(server.url("/a", "wd-test.example") + "\0.elsewhere.example"s, HttpForm{{"k", "v"}});
  runUntilDone(*request, 1.0);
  EXPECT_EQ(request->error(), "URL using bad/illegal format or missing URL");
  EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(HttpClientTest, HttpsVerifiesAgainstTheExtraCa) {
  HttpClient& client = makeClient();
  server.script("/secure.pl", LoopbackReply::text("secret"));
  // The certificate has to cover the mapped name and the bare address, as the host in the URL is
  // what it is checked against.
  for (const char* host : {"wd-test.example", "127.0.0.1"}) {
    SCOPED_TRACE(host);
    auto request = client.get(server.httpsUrl("/secure.pl", host));
    runUntilDone(*request);
    EXPECT_TRUE(request->ok()) << request->error();
    EXPECT_EQ(request->text(), "secret");
  }
  ASSERT_EQ(server.requestCount(), 2u);
  EXPECT_TRUE(server.requests()[0].https);
}

TEST_F(HttpClientTest, HttpsWithoutTheCaFailsWithSslException) {
  HttpClient& client = makeClient(testSettings(false));
  server.script("/secure.pl", LoopbackReply::text("secret"));
  auto request = client.get(server.httpsUrl("/secure.pl"));
  runUntilDone(*request);
  ASSERT_TRUE(request->done());
  // The test looks for the one word callers can rely on and leaves the rest of the text open.
  EXPECT_NE(request->error().find("SSLException"), std::string::npos) << request->error();
  EXPECT_TRUE(request->text().empty());
  // The handshake fails before any HTTP is sent, so the server has no request to count.
  EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(HttpClientTest, HttpsForAHostTheCertificateDoesNotNameFails) {
  HttpClient& client = makeClient();
  // The name is mapped and the CA is known, so look-up and chain succeed. What fails is the
  // comparison of the host name with the names in the certificate.
  client.mapHost("elsewhere.example", server.httpsPort(), "127.0.0.1");
  auto request = client.get(server.httpsUrl("/secure.pl", "elsewhere.example"));
  runUntilDone(*request);
  ASSERT_TRUE(request->done());
  EXPECT_NE(request->error().find("SSLException"), std::string::npos) << request->error();
  EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(HttpClientTest, FormFieldsArriveEncodedAndInOrder) {
  HttpClient& client = makeClient();
  server.script("/form.pl", LoopbackReply::text("got it"));
  // The fields hold what encoding can spoil: '&' and '=' in a name or value, double spaces,
  // non-ASCII text, '+' and '%', and an empty value. The three "dup" fields are not neighbours, so
  // a form kept in a map or grouped by name would fail the comparison.
  const HttpForm form{{"a&b", "c=d"},          {"with space", "x y  z"}, {"name", "Grüße, 日本の猫"},
                      {"dup", "1"},            {"dup", "2"},             {"empty", ""},
                      {"plus+percent%", "100%+1"}, {"dup", "3"}};
  auto request = client.post(server.url("/form.pl"), form);
  runUntilDone(*request);
  ASSERT_TRUE(request->ok()) << request->error();

  auto seen = server.lastRequest();
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->method, "POST");
  EXPECT_EQ(seen->contentType, "application/x-www-form-urlencoded");
  // The server's decoded fields are compared with the originals, so encoding and decoding have to
  // cancel out, order and repeats included.
  EXPECT_EQ(seen->form, form.fields());
}

TEST_F(HttpClientTest, EmptyFormIsStillAPost) {
  HttpClient& client = makeClient();
  server.script("/a.pl", LoopbackReply::text("ok"));
  // With no fields there is no body, and the method must not fall back to GET.
  auto request = client.post(server.url("/a.pl"), HttpForm{});
  runUntilDone(*request);
  EXPECT_TRUE(request->ok());
  ASSERT_TRUE(server.lastRequest());
  EXPECT_EQ(server.lastRequest()->method, "POST");
  EXPECT_TRUE(server.lastRequest()->form.empty());
}

TEST_F(HttpClientTest, MadeUpHostReachesTheServerWithItsName) {
  // From the setting (the fixture maps "wd-test.example") and from the API.
  HttpClient& client = makeClient();
  // A mapping covers one host and port together, so the server's port has to be given.
  client.mapHost("promo.made-up.test", server.port(), "127.0.0.1");
  server.script("/where", LoopbackReply::text("here"));
  for (const char* host : {"wd-test.example", "promo.made-up.test"}) {
    SCOPED_TRACE(host);
    server.clearRequests();
    auto request = client.get(server.url("/where", host));
    runUntilDone(*request);
    EXPECT_TRUE(request->ok()) << request->error();
    ASSERT_TRUE(server.lastRequest());
    EXPECT_EQ(server.lastRequest()->host, std::string(host) + ":" + std::to_string(server.port()));
    EXPECT_EQ(server.lastRequest()->hostName(), host);
  }
}

TEST_F(HttpClientTest, ClearedHostMappingNoLongerResolves) {
  // A server that closes every connection, so the second request has to look the name up.
  LoopbackServer closing(LoopbackServer::Options{.https = false, .hostNames = {}, .keepAlive = false});
  ASSERT_TRUE(closing.start());
  closing.script("/where", LoopbackReply::text("here"));
  HttpClient& client = makeClient();
  // Names under .invalid are reserved and do not resolve in public DNS, so the first request can
  // succeed through the mapping alone.
  client.mapHost("gone.made-up.invalid", closing.port(), "127.0.0.1");
  auto first = client.get(closing.url("/where", "gone.made-up.invalid"));
  runUntilDone(*first);
  ASSERT_TRUE(first->ok()) << first->error();
  // Clearing has to undo the address the first request already used as well, or the second would
  // still connect.
  client.clearHostMappings();
  auto second = client.get(closing.url("/where", "gone.made-up.invalid"));
  runUntilDone(*second);
  ASSERT_TRUE(second->done());
  EXPECT_FALSE(second->ok());
  EXPECT_FALSE(second->error().empty());
  EXPECT_EQ(closing.requestCount(), 1u);
  // The server of this test is a local and goes at the end of the body, before TearDown runs.
  // Dropping the app here keeps the client from outliving it.
  app.reset();
}

TEST_F(HttpClientTest, CancelEndsTheRequestAtOnce) {
  HttpClient& client = makeClient();
  server.script("/silent", LoopbackReply::neverAnswer());
  auto request = client.get(server.url("/silent"));
  app->steps(3);
  // Makes sure the request has reached the server, so that cancel() meets a transfer in flight and
  // not one still connecting.
  ASSERT_TRUE(server.waitForRequests(1));
  request->cancel();
  // The request is done without another frame; the step below shows that the client has let go of
  // it too.
  EXPECT_TRUE(request->done());
  EXPECT_TRUE(request->cancelled());
  EXPECT_EQ(request->error(), "Request cancelled");
  app->step();
  EXPECT_EQ(client.runningCount(), 0u);
  request->cancel();  // once done, nothing changes
  EXPECT_EQ(request->error(), "Request cancelled");
}

// A manual clock may pass minutes in a few frames: the transfer is not given up for that, only
// once its time-out has passed in real time.
TEST_F(HttpClientTest, TimeOutIsMeasuredInRealTime) {
  Settings settings = testSettings();
  settings["http.manualClockWait"] = "0";  // frames go by without waiting for the server
  HttpClient& client = makeClient(settings);
  server.script("/silent", LoopbackReply::neverAnswer());
  auto request = client.get(server.url("/silent"), HttpRequestOptions{.timeout = 60});
  // 100 manual seconds go by, well over the time-out of 60, but hardly any real time does.
  app->steps(100, 1.0);
  EXPECT_FALSE(request->done()) << "100 s of the manual clock are no time-out";

  settings["http.manualClockWait"] = "5";
  settings["http.timeout"] = "0.3";  // the default time-out, in real seconds
  // This replaces the app, so the first client and its open request end here, and client must not
  // be used from now on.
  HttpClient& waiting = makeClient(settings);
  waiting.setWaitCheck({});  // waits also for a server that stays silent
  const auto began = std::chrono::steady_clock::now();
  // Given no options, the request takes its time-out from the http.timeout setting.
  auto late = waiting.get(server.url("/silent"));
  app->step();
  ASSERT_TRUE(late->done()) << "the frame waits until the time-out";
  EXPECT_TRUE(late->timedOut());
  EXPECT_EQ(late->error(), "");
  EXPECT_GE(std::chrono::steady_clock::now() - began, std::chrono::milliseconds(300));
}

// A test can put the time-outs on a clock of its own, so a long time-out passes at once.
TEST_F(HttpClientTest, TimeOutOnAClockOfItsOwn) {
  HttpClient& client = makeClient();
  client.setClock([this] { return now(); });
  server.script("/silent", LoopbackReply::neverAnswer());
  auto request = client.get(server.url("/silent"), HttpRequestOptions{.timeout = 10});
  // Ten steps of one second reach the time-out of 10. The exact comparison below shows that it
  // fires when the elapsed time equals the limit, not a step later.
  const double start = now();
  while (!request->done()) app->step(1.0);
  EXPECT_TRUE(request->timedOut());
  EXPECT_DOUBLE_EQ(now() - start, 10.0);
}

TEST_F(HttpClientTest, StalledTransferIsDroppedBelowTheLowSpeed) {
  Settings settings = testSettings();
  // Together these drop a transfer that stays under 100 bytes a second for one second. The drip
  // sends about one byte a second.
  settings["http.lowSpeedLimit"] = "100";
  settings["http.lowSpeedTime"] = "1";
  HttpClient& client = makeClient(settings);
  client.setClock([this] { return now(); });
  server.script("/drip", LoopbackReply::drip(std::string(1000, 'd')));
  // The long time-out of 30 s cannot be what ends the request within the 2.1 s allowed below.
  auto request = client.get(server.url("/drip"), HttpRequestOptions{.timeout = 30});
  const double took = runUntilDone(*request, 30.0);
  ASSERT_TRUE(request->done());
  EXPECT_TRUE(request->timedOut());
  EXPECT_EQ(request->error(), "");
  EXPECT_LE(took, 2.1);  // at most two low-speed windows
}

TEST_F(HttpClientTest, ReplyCapIsInclusive) {
  Settings settings = testSettings();
  // With the cap at 1000, a body of 1000 bytes is delivered and one of 1001 is refused.
  settings["http.maxReplyBytes"] = "1000";
  HttpClient& client = makeClient(settings);
  server.script("/fits", LoopbackReply::text(std::string(1000, 'f')));
  server.script("/over", LoopbackReply::text(std::string(1001, 'o')));
  auto fits = client.get(server.url("/fits"));
  auto over = client.get(server.url("/over"));
  runUntilDone(*fits);
  runUntilDone(*over);
  EXPECT_TRUE(fits->ok());
  EXPECT_EQ(fits->text().size(), 1000u);
  EXPECT_EQ(over->error(), "Reply too large");
}

TEST_F(HttpClientTest, SeveralRequestsRunAtTheSameTime) {
  HttpClient& client = makeClient();
  std::vector<std::shared_ptr<HttpRequest>> requests;
  for (int i = 0; i < 8; ++i) {
    server.script("/r" + std::to_string(i), LoopbackReply::text("reply " + std::to_string(i)));
    // Odd numbers are sent as GET and even ones as POST, so both kinds are in flight together.
    // Each path has its own reply text, which would reveal answers handed to the wrong request.
    requests.push_back(i % 2 ? client.get(server.url("/r" + std::to_string(i)))
                             : client.post(server.url("/r" + std::to_string(i)), HttpForm{{"i", std::to_string(i)}}));
  }
  // A request counts as running from the call on, before a frame has passed.
  EXPECT_EQ(client.runningCount(), 8u);
  app->stepUntil([&] { return client.runningCount() == 0; }, 600);
  for (int i = 0; i < 8; ++i) {
    EXPECT_TRUE(requests[i]->ok()) << i << ": " << requests[i]->error();
    EXPECT_EQ(requests[i]->text(), "reply " + std::to_string(i));
  }
}

TEST_F(HttpClientTest, RefusedConnectionNamesTheFailure) {
  HttpClient& client = makeClient();
  // The address is built while the server still has its port. After stop() nobody listens there,
  // and the connection is refused at once.
  const std::string url = server.url("/x");
  server.stop();
  auto request = client.get(url);
  runUntilDone(*request);
  ASSERT_TRUE(request->done());
  EXPECT_EQ(request->error(), "Couldn't connect to server");
  // A refused connection has an error text, and a time-out has none, so callers can tell the two
  // apart.
  EXPECT_FALSE(request->timedOut());
}

TEST_F(HttpClientTest, RequestsOutliveTheClient) {
  HttpClient& client = makeClient();
  server.script("/silent", LoopbackReply::neverAnswer());
  // The test shares ownership of the request, so the object stays valid after the client is gone.
  // The client has to finish it as cancelled on its way out, or a caller would wait for it without
  // end.
  auto request = client.get(server.url("/silent"));
  app->steps(2);
  app.reset();  // the service goes with the app
  EXPECT_TRUE(request->done());
  EXPECT_TRUE(request->cancelled());
}

TEST(HttpClientStandalone, WorksWithoutAnAppOnItsOwnClock) {
  LoopbackServer server(LoopbackServer::Options{.https = false});
  ASSERT_TRUE(server.start());
  server.script("/bench", LoopbackReply::text("fast"));
  // The client's clock reads this variable by reference, so time passes for it just when the test
  // assigns a new value.
  double fake = 0.0;
  engine::HttpClientOptions options;
  options.pollWaitMs = 5;
  HttpClient client(options, [&] { return fake; });
  auto request = client.get(server.url("/bench"));
  // The loop is bounded so that a broken client fails the test instead of hanging it; with waits
  // of 5 ms a step, 1000 steps come to about 5 s.
  for (int i = 0; i < 1000 && !request->done(); ++i) client.step();
  EXPECT_TRUE(request->ok()) << request->error();
  EXPECT_EQ(request->text(), "fast");

  server.script("/nothing-here", LoopbackReply::neverAnswer());
  auto silent = client.get(server.url("/nothing-here"), HttpRequestOptions{.timeout = 3});
  // The request began at 0 with a time-out of 3, so 2.9 is still inside. At 3.0 the limit is
  // reached exactly, and the request has to end.
  fake = 2.9;
  client.step();
  fake = 3.0;
  for (int i = 0; i < 1000 && !silent->done(); ++i) client.step();
  EXPECT_TRUE(silent->timedOut());
}

// A clock that stands still never times a request out; libcurl's own wall-clock limit does,
// with the same outcome as an app-clock time-out: no status, no error, no reply, also when the
// reply's head had already come.
TEST(HttpClientStandalone, WallClockBackstopEndsARequestOnAFrozenClock) {
  LoopbackServer server(LoopbackServer::Options{.https = false});
  ASSERT_TRUE(server.start());
  server.script("/silent", LoopbackReply::neverAnswer());
  server.script("/drip", LoopbackReply::drip(std::string(50, 'd')));
  engine::HttpClientOptions options;
  options.pollWaitMs = 10;
  HttpClient client(options, [] { return 0.0; });
  for (const char* path : {"/silent", "/drip"}) {
    SCOPED_TRACE(path);
    auto request = client.get(server.url(path), HttpRequestOptions{.timeout = 0.1});
    // 3000 steps with a wait of up to 10 ms each leave about 30 real seconds, far more than the
    // time-out of 0.1, as the wall-clock limit may lie above it.
    for (int i = 0; i < 3000 && !request->done(); ++i) client.step();
    ASSERT_TRUE(request->done());
    EXPECT_TRUE(request->timedOut());
    // The drip's head has brought a status by then, but the outcome must not show it.
    EXPECT_EQ(request->status(), 0);
    EXPECT_EQ(request->error(), "");
    EXPECT_TRUE(request->text().empty());
    EXPECT_FALSE(request->ok());
  }
}

TEST(HttpForm, EncodesNamesAndValues) {
  const HttpForm form{{"a&b", "c=d"}, {"sp ace", "ü"}, {"safe-._*", "~!"}, {"x", ""}};
  // A space becomes '+', and other bytes become %XX in capitals: "ü" is c3 bc in UTF-8, so %C3%BC.
  // The characters - . _ * stay as they are while '~' is escaped, as form encoding differs here
  // from plain URL escaping. An empty value keeps its '='.
  EXPECT_EQ(form.encoded(), "a%26b=c%3Dd&sp+ace=%C3%BC&safe-._*=%7E%21&x=");
  EXPECT_EQ(HttpForm{}.encoded(), "");
}

TEST(HttpClientSettings, HostMappingsSplitOnCommasSemicolonsAndSpace) {
  // Colons do not split entries, so the third mapping keeps its IPv6 address: host c, port 3,
  // address ::1. The comma followed by a space and the newline at the end add no empty entries.
  EXPECT_EQ(HttpClient::parseHostMappings("a:1:127.0.0.1, b:2:127.0.0.1;c:3:::1\n"),
            (std::vector<std::string>{"a:1:127.0.0.1", "b:2:127.0.0.1", "c:3:::1"}));
  EXPECT_TRUE(HttpClient::parseHostMappings("").empty());
}

}  // namespace
