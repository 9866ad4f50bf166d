// Platform figures. Sections (each in its own functions, registered at its end):
//   HTTP round trips: the engine's client against a plain libcurl easy transfer, both against
//   the loopback server, for a small text reply and a 200 KB reply. The counter "ratio" is the
//   client's time over the easy transfer's (target: at or under 1.2).
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/HttpClient.hpp"
#include "tests/support/LoopbackServer.hpp"

// ---- HTTP round trips ----

namespace http_bench {

using engine::testing::LoopbackReply;
using engine::testing::LoopbackServer;

constexpr size_t kLargeBytes = 200 * 1024;
constexpr std::string_view kSmallReply = "pp/launch_picture_03.png";

LoopbackServer& server() {
  static LoopbackServer instance(LoopbackServer::Options{.https = false, .hostNames = {}, .keepAlive = true});
  static const bool started = [] {
    if (!instance.start()) return false;
    instance.script("/small.pl", LoopbackReply::text(std::string(kSmallReply)));
    std::vector<std::uint8_t> picture(kLargeBytes);
    for (size_t i = 0; i < picture.size(); ++i) picture[i] = std::uint8_t(i * 31 + 7);
    instance.script("/large.png", LoopbackReply::bytes(std::move(picture), "image/png"));
    return true;
  }();
  (void)started;
  return instance;
}

const char* pathFor(size_t expected) { return expected == kLargeBytes ? "/large.png" : "/small.pl"; }

engine::HttpClientOptions clientOptions() {
  engine::HttpClientOptions options;
  options.noProxy.assign(1, '*');  // never a proxy for the loopback server
  options.pollWaitMs = engine::HttpClient::kMaxPollWaitMs;  // returns as soon as a socket is ready
  return options;
}

// One request through the engine's client, stepped the way the frame loop steps it.
bool clientRoundTrip(engine::HttpClient& client, const std::string& url, size_t expected) {
  auto request = client.get(url);
  while (!request->done()) client.step();
  return request->ok() && request->bytes().size() == expected;
}

size_t collect(char* data, size_t size, size_t count, void* out) {
  static_cast<std::string*>(out)->append(data, size * count);
  return size * count;
}

// The same request as one blocking libcurl easy transfer, reusing its handle and connection.
struct EasyTransfer {
  CURL* easy = curl_easy_init();
  std::string body;
  EasyTransfer() {
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  }
  ~EasyTransfer() { curl_easy_cleanup(easy); }
  bool roundTrip(const std::string& url, size_t expected) {
    body.clear();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    long status = 0;
    const bool ok = curl_easy_perform(easy) == CURLE_OK;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    return ok && status == 200 && body.size() == expected;
  }
};

void BM_HttpClientRoundTrip(benchmark::State& state) {
  const size_t expected = size_t(state.range(0));
  const std::string url = server().url(pathFor(expected));
  engine::HttpClient client(clientOptions());
  for (auto _ : state)
    if (!clientRoundTrip(client, url, expected)) state.SkipWithError("request failed");
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(expected));
}

void BM_CurlEasyRoundTrip(benchmark::State& state) {
  const size_t expected = size_t(state.range(0));
  const std::string url = server().url(pathFor(expected));
  EasyTransfer easy;
  for (auto _ : state)
    if (!easy.roundTrip(url, expected)) state.SkipWithError("request failed");
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(expected));
}

// Both in turn within one run, so that the ratio compares like with like.
void BM_HttpClientOverCurlEasy(benchmark::State& state) {
  using clock = std::chrono::steady_clock;
  const size_t expected = size_t(state.range(0));
  const std::string url = server().url(pathFor(expected));
  engine::HttpClient client(clientOptions());
  EasyTransfer easy;
  clientRoundTrip(client, url, expected);  // both connections open before timing
  easy.roundTrip(url, expected);
  double clientSeconds = 0.0, easySeconds = 0.0;
  for (auto _ : state) {
    const auto a = clock::now();
    const bool clientOk = clientRoundTrip(client, url, expected);
    const auto b = clock::now();
    const bool easyOk = easy.roundTrip(url, expected);
    const auto c = clock::now();
    if (!clientOk || !easyOk) state.SkipWithError("request failed");
    clientSeconds += std::chrono::duration<double>(b - a).count();
    easySeconds += std::chrono::duration<double>(c - b).count();
  }
  const double n = double(state.iterations());
  state.counters["client_us"] = clientSeconds / n * 1e6;
  state.counters["curl_easy_us"] = easySeconds / n * 1e6;
  state.counters["ratio"] = easySeconds > 0 ? clientSeconds / easySeconds : 0.0;
}

}  // namespace http_bench

BENCHMARK(http_bench::BM_HttpClientRoundTrip)->Arg(http_bench::kSmallReply.size())->Arg(http_bench::kLargeBytes)->UseRealTime();
BENCHMARK(http_bench::BM_CurlEasyRoundTrip)->Arg(http_bench::kSmallReply.size())->Arg(http_bench::kLargeBytes)->UseRealTime();
BENCHMARK(http_bench::BM_HttpClientOverCurlEasy)->Arg(http_bench::kSmallReply.size())->Arg(http_bench::kLargeBytes)->UseRealTime()->MinTime(1.0);

BENCHMARK_MAIN();
