#pragma once
// The app's web client: GET and form POST over http and https on libcurl's multi interface.
// Nothing blocks and there are no threads of ours: the app steps the client once per frame
// (Service::onBeforeRoutines, before the routines that poll their requests), and each step
// lets libcurl move every running transfer forward. Callers keep the HttpRequest handle and
// poll it once per frame.
//
// Safe by default, and not switchable: only http and https (also as redirect targets);
// redirects are never followed (a 3xx reply goes to the caller with its Location); TLS
// certificate and host-name verification are always on; replies are capped (8 MiB by
// default); a transfer that stalls below a minimum speed is dropped.
//
// Time-outs (connect, total, low speed) are measured in real time at every step, whatever
// clock the app runs on: a manual clock may pass 600 frames in a few hundredths of a second,
// and a transfer must not be given up for that. libcurl's own time-outs back them up at twice
// the length plus a second, for a standalone client whose injected clock stands still.
//
// With a manual clock (tests, runs with a fixed frame time) the frame step waits, in real
// time, for the transfers in flight: each step returns once every transfer has finished,
// failed or timed out, so a reply becomes visible in the same frame of every replay. The wait
// is bounded: a transfer holds the frames for at most "http.manualClockWait" seconds of real
// time after its start; one that takes longer (a silent server) then runs on frame by frame
// as with the real clock.
//
// App settings read when the service is made:
//   "http.connectTimeout", "http.timeout"     default time-outs in seconds (15, 60)
//   "http.lowSpeedLimit", "http.lowSpeedTime" bytes per second, seconds (16, 20)
//   "http.maxReplyBytes"                      reply cap (8388608)
//   "http.resolve"      host mappings "host:port:address", separated by "," or ";", so that a
//                       made-up host name reaches a test server
//   "http.caFile"       a PEM file of extra trusted CA certificates, added to the system's
//   "http.noProxy"      libcurl's no-proxy list ("*": never use a proxy)
//   "http.manualClockWait"  seconds a transfer may hold the frames of a manual clock (5; 0:
//                       no waiting); ignored with the real clock
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/platform/HttpForm.hpp"
#include "engine/platform/HttpRequest.hpp"

namespace engine {

struct HttpClientOptions {
  double connectTimeout = 15.0;           // seconds until the connection stands
  double timeout = 60.0;                  // seconds for the whole request
  long lowSpeedLimit = 16;                // bytes per second ...
  double lowSpeedTime = 20.0;             // ... below which for this long drops the transfer
  std::size_t maxReplyBytes = 8u << 20;   // body cap; a larger reply fails
  std::vector<std::string> hostMappings;  // "host:port:address"
  std::string extraCaFile;                // extra trusted CA certificates (PEM)
  std::string noProxy;                    // libcurl's no-proxy list; empty: the environment's
  int pollWaitMs = 0;                     // tests only; clamped to [0, kMaxPollWaitMs]
  double holdFrameSeconds = 0.0;          // how long a transfer may hold a step (real seconds)
  std::string userAgent = "WhiskerDash/1.0";
};

// Per-request time-outs; 0 takes the client's.
struct HttpRequestOptions {
  double connectTimeout = 0.0;
  double timeout = 0.0;
};

class HttpClient final : public Service {
 public:
  static constexpr int kMaxPollWaitMs = 10;

  // The app's service: options from the app's settings, time-outs in real time, and steps
  // that hold the frame while the app's clock is a manual one.
  explicit HttpClient(App& app);
  // Without an app (tools, benchmarks, tests): `now` gives seconds on any steady clock; empty
  // means the wall clock.
  explicit HttpClient(HttpClientOptions options, std::function<double()> now = {});
  ~HttpClient() override;
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Start a request; the first bytes go out at the next step. A URL that is not http or
  // https fails at that step with "Unsupported protocol"; one with a NUL byte is done at once
  // with "URL using bad/illegal format or missing URL", the text for any malformed URL.
  std::shared_ptr<HttpRequest> get(const std::string& url, HttpRequestOptions options = {});
  std::shared_ptr<HttpRequest> post(const std::string& url, const HttpForm& form,
                                    HttpRequestOptions options = {});

  // Moves every running request forward: waits for socket activity when a poll wait is set,
  // lets libcurl read and write, finishes what completed, then applies the time-outs. With a
  // hold time, repeats that until no transfer younger than the hold time is left running.
  void step();
  // Called once per frame by the frame step, before routines run.
  void onBeforeRoutines() override { step(); }

  // Host mappings for requests started from now on ("host:port:address" entries).
  void mapHost(const std::string& host, int port, const std::string& address);
  void clearHostMappings();
  void setExtraCaFile(const std::string& path);
  void setPollWaitMs(int ms);
  // Measures the time-outs of requests on `now` (seconds on any steady clock; empty: the wall
  // clock again), for a test that lets a silent server time out without waiting for it. How
  // long a transfer holds the steps stays in real time.
  void setClock(std::function<double()> now);
  // Tests: tells whether a held step still waits for a request (a test server that stalls on
  // purpose says no once the request is there). Asked for every running request at the start
  // of each step, in the order they were started, and while a step waits.
  using WaitCheck = std::function<bool(const std::shared_ptr<HttpRequest>&)>;
  void setWaitCheck(WaitCheck worthWaitingFor) { waitCheck_ = std::move(worthWaitingFor); }

  // Requests started and not yet finished (cancelled ones until the next step).
  size_t runningCount() const { return running_.size(); }
  const HttpClientOptions& options() const { return options_; }

  // Reads host mappings from a setting text: entries separated by ",", ";" or white space.
  static std::vector<std::string> parseHostMappings(const std::string& text);

 private:
  std::shared_ptr<HttpRequest> start(HttpRequest::Method method, const std::string& url, std::string body,
                                     HttpRequestOptions options);
  bool configure(HttpRequest& request);
  void finishTransfer(HttpRequest& request, int curlCode);
  void drop(HttpRequest& request);
  void advance(int pollWaitMs);
  bool holdsTheStep() const;
  void applyTimeouts(double now);
  const std::string& caBundle();

  // libcurl's callbacks; they run inside curl_multi_perform, that is inside step().
  static size_t onBody(char* data, size_t size, size_t count, void* request);
  static size_t onHeader(char* data, size_t size, size_t count, void* request);
  static int onConnected(void* request, char*, char*, int, int);

  HttpClientOptions options_;
  std::function<double()> now_;
  WaitCheck waitCheck_;
  void* multi_ = nullptr;  // CURLM*
  std::vector<std::shared_ptr<HttpRequest>> running_;
  std::vector<void*> idleHandles_;            // CURL*, reset and ready for the next request
  std::vector<std::string> removedMappings_;  // "-host:port", dropped from libcurl's DNS cache
  std::string caBundle_;                      // the system's CA file plus the extra CA file
  bool caBundleRead_ = false;
};

}  // namespace engine
