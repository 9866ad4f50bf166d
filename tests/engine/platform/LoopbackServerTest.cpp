#include <gtest/gtest.h>
#include <curl/curl.h>

#include <string>
#include <thread>
#include <vector>

#include "tests/support/LoopbackServer.hpp"

using engine::testing::LoopbackReply;
using engine::testing::LoopbackServer;
using engine::testing::RecordedRequest;

namespace {

// A plain blocking libcurl transfer, independent of the engine's client, to check the server.
struct Fetched {
  long status = 0;
  std::string body;
  CURLcode code = CURLE_OK;
};

// libcurl may call this several times for one reply, so it appends. It must return the full byte
// count, because any smaller number makes curl abort the transfer with a write error.
size_t collect(char* data, size_t size, size_t count, void* out) {
  static_cast<std::string*>(out)->append(data, size * count);
  return size * count;
}

// A null post sends a GET, and an empty caFile leaves curl's default trust store in place. A
// failed transfer does not fail the test here; it shows in code, while body keeps whatever arrived
// before the failure.
Fetched fetch(const std::string& url, const std::string* post = nullptr, const std::string& caFile = {},
              const std::string& resolve = {}) {
  Fetched f;
  CURL* easy = curl_easy_init();
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, collect);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &f.body);
  // The asterisk turns off proxies for every host, so proxy settings in the environment cannot
  // divert the loopback traffic.
  curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
  // Bounds a transfer that gets no answer to 20 seconds, so a stuck reply cannot hang the test
  // run.
  curl_easy_setopt(easy, CURLOPT_TIMEOUT, 20L);
  if (!caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, caFile.c_str());
  curl_slist* hosts = resolve.empty() ? nullptr : curl_slist_append(nullptr, resolve.c_str());
  if (hosts) curl_easy_setopt(easy, CURLOPT_RESOLVE, hosts);
  // Setting the fields also switches the request to POST. curl keeps only the pointer and measures
  // the text up to its first zero byte, so the string must outlive the transfer.
  if (post) curl_easy_setopt(easy, CURLOPT_POSTFIELDS, post->c_str());
  f.code = curl_easy_perform(easy);
  // Stays 0 when no response line was received.
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &f.status);
  // The resolve list can be freed only after the transfer, because curl reads it from the caller's
  // memory.
  curl_slist_free_all(hosts);
  curl_easy_cleanup(easy);
  return f;
}

class LoopbackServerTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server.start()); }
  LoopbackServer server;
};

TEST_F(LoopbackServerTest, RecordsMethodPathQueryHostAndFormInOrder) {
  server.script("/android/ad/pread/pread.pl", LoopbackReply::text("pp/launch.png"));
  // Covers an empty value, a plus sign for a space, a repeated name and percent escapes:
  // %26%3D%C3%BC decodes to an ampersand, an equals sign and the two UTF-8 bytes of ü.
  const std::string body = "own_apps=&app_name=Whisker+Dash&dup=1&dup=2&odd=%26%3D%C3%BC";
  const std::string resolve = "promo.test:" + std::to_string(server.port()) + ":127.0.0.1";
  Fetched f = fetch(server.url("/android/ad/pread/pread.pl?x=1", "promo.test"), &body, {}, resolve);
  EXPECT_EQ(f.status, 200);
  EXPECT_EQ(f.body, "pp/launch.png");

  auto all = server.requestsTo("/android/ad/pread/pread.pl");
  ASSERT_EQ(all.size(), 1u);
  const RecordedRequest& r = all[0];
  EXPECT_EQ(r.method, "POST");
  EXPECT_EQ(r.query, "x=1");
  EXPECT_EQ(r.host, "promo.test:" + std::to_string(server.port()));
  EXPECT_EQ(r.hostName(), "promo.test");
  EXPECT_FALSE(r.https);
  EXPECT_EQ(r.body, body);
  const std::vector<std::pair<std::string, std::string>> form{
      {"own_apps", ""}, {"app_name", "Whisker Dash"}, {"dup", "1"}, {"dup", "2"}, {"odd", "&=ü"}};
  EXPECT_EQ(r.form, form);
  // With a repeated name, field() gives the first value, while form and fieldNames() keep both
  // entries.
  EXPECT_EQ(r.field("dup"), "1");
  EXPECT_EQ(r.fieldNames(), (std::vector<std::string>{"own_apps", "app_name", "dup", "dup", "odd"}));
}

TEST_F(LoopbackServerTest, ScriptsMatchPathWithQueryBeforePath) {
  server.script("/android/ad/quit/more_apps.pl", LoopbackReply::text("plain"));
  // Added after the plain path yet still preferred when the query matches; a different query such
  // as appquitmenu falls back to the plain script.
  server.script("/android/ad/quit/more_apps.pl?socialnetworks", LoopbackReply::text("social"));
  EXPECT_EQ(fetch(server.url("/android/ad/quit/more_apps.pl?socialnetworks")).body, "social");
  EXPECT_EQ(fetch(server.url("/android/ad/quit/more_apps.pl?appquitmenu")).body, "plain");
  Fetched missing = fetch(server.url("/nothing.pl"));
  EXPECT_EQ(missing.status, 404);
  EXPECT_EQ(missing.body, "Not Found");
  // The unanswered path is recorded too: two scripted hits and one 404 make three.
  EXPECT_EQ(server.requestCount(), 3u);
}

TEST_F(LoopbackServerTest, ResponderSeesTheRequest) {
  server.script("/echo", [](const RecordedRequest& r) { return LoopbackReply::text("you sent " + r.field("s")); });
  const std::string body = "s=l";
  EXPECT_EQ(fetch(server.url("/echo"), &body).body, "you sent l");
}

TEST_F(LoopbackServerTest, HttpsWithTheTestCa) {
  server.script("/secure", LoopbackReply::text("tls"));
  const std::string resolve = "wd-test.example:" + std::to_string(server.httpsPort()) + ":127.0.0.1";
  Fetched ok = fetch(server.httpsUrl("/secure"), nullptr, server.caFile().string(), resolve);
  EXPECT_EQ(ok.code, CURLE_OK) << curl_easy_strerror(ok.code);
  EXPECT_EQ(ok.body, "tls");
  ASSERT_TRUE(server.lastRequest());
  EXPECT_TRUE(server.lastRequest()->https);

  // The same address without the test CA must fail verification, which shows that the first
  // transfer succeeded because of the CA file.
  Fetched untrusted = fetch(server.httpsUrl("/secure"), nullptr, {}, resolve);
  EXPECT_EQ(untrusted.code, CURLE_PEER_FAILED_VERIFICATION);
}

TEST_F(LoopbackServerTest, HostileRepliesAsScripted) {
  // Half of the 1000 bytes arrive before the connection breaks, so curl reports a partial file and
  // the body holds 500.
  server.script("/cut", LoopbackReply::resetMidBody(std::string(1000, 'c')));
  Fetched cut = fetch(server.url("/cut"));
  EXPECT_EQ(cut.code, CURLE_PARTIAL_FILE);
  EXPECT_EQ(cut.body, std::string(500, 'c'));

  // curl does not follow redirects unless told to, so the 307 itself is what comes back.
  server.script("/moved", LoopbackReply::redirect("file:///etc/passwd", 307));
  Fetched moved = fetch(server.url("/moved"));
  EXPECT_EQ(moved.status, 307);

  server.script("/follow", LoopbackReply::address(server.httpsUrl("/next.pl")));
  EXPECT_EQ(fetch(server.url("/follow")).body, server.httpsUrl("/next.pl") + "\n");

  server.script("/late", LoopbackReply::text("late").after(0.05));
  EXPECT_EQ(fetch(server.url("/late")).body, "late");
}

TEST_F(LoopbackServerTest, RecordIsSafeFromManyThreads) {
  server.script("/hit", LoopbackReply::text("ok"));
  std::vector<std::thread> threads;
  for (int t = 0; t < 6; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 5; ++i) fetch(server.url("/hit"));
    });
  // Reads the record while the six threads are still adding to it, so that reading and writing
  // overlap.
  for (int i = 0; i < 30; ++i) (void)server.requests();
  // All threads must be finished before counting: 6 threads with 5 fetches each give 30.
  for (auto& t : threads) t.join();
  EXPECT_EQ(server.requestCount(), 30u);
  server.clearRequests();
  EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(LoopbackServerTest, StopWakesRepliesThatNeverEnd) {
  server.script("/silent", LoopbackReply::neverAnswer());
  server.script("/endless", LoopbackReply::endlessChunked());
  std::thread silent([&] { fetch(server.url("/silent")); });
  // Makes sure the request has reached the server, so that stop() really meets a pending reply.
  ASSERT_TRUE(server.waitForRequests(1));
  server.stop();  // returns although a reply is still waiting
  silent.join();
  EXPECT_FALSE(server.running());
}

TEST_F(LoopbackServerTest, HostMappingsCoverEveryNameAndPort) {
  const auto mappings = server.hostMappings();
  EXPECT_EQ(mappings.size(), 4u);
  EXPECT_NE(server.hostMappingSetting().find("wd-test.example:" + std::to_string(server.httpsPort()) + ":127.0.0.1"),
            std::string::npos);
}

}  // namespace
