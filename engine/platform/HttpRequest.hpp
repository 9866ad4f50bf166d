#pragma once
// One web request made by HttpClient, as its caller sees it. The caller keeps the handle and
// polls it once per frame; nothing is called back and nothing is thrown. The client moves the
// request forward in its per-frame step (main thread only), so the values below only change
// between frames.
//
// Outcomes once done():
//   success          status() 2xx, error() empty, text()/bytes() hold the reply
//   HTTP status      any other status: error() is the status line ("404 Not Found",
//                    "302 Found"); the reply body and headers stay readable (a 3xx is not
//                    followed: its target is in location())
//   time-out         timedOut(), status() 0, error() empty, no reply
//   TLS failure      error() contains "SSLException", no reply
//   reply too large  error() "Reply too large", no reply
//   other failure    error() names it ("Couldn't connect to server", ...), no reply
//   cancelled        cancelled(), error() "Request cancelled", no reply
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class HttpClient;

class HttpRequest {
 public:
  enum class Method { Get, Post };

  ~HttpRequest();
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  // True once the request has finished, whatever the outcome.
  bool done() const { return done_; }
  // Done with a 2xx reply and no error.
  bool ok() const { return done_ && !timedOut_ && !cancelled_ && error_.empty() && status_ >= 200 && status_ < 300; }
  // HTTP status of the reply; 0 while running and when no reply head arrived.
  int status() const { return status_; }
  // The reply body (also for a non-2xx status); empty while running and on failure.
  const std::string& text() const { return body_; }
  std::span<const std::uint8_t> bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(body_.data()), body_.size()};
  }
  // Failure text; empty while running, on success and after a time-out.
  const std::string& error() const { return error_; }
  bool timedOut() const { return timedOut_; }
  bool cancelled() const { return cancelled_; }

  // A header of the reply by name (any case); the last one when repeated, empty when missing.
  std::string header(std::string_view name) const;
  const std::vector<std::pair<std::string, std::string>>& headers() const { return headers_; }
  // The Location header of a redirect reply, which the client leaves to the caller.
  std::string location() const { return header("Location"); }

  const std::string& url() const { return url_; }
  Method method() const { return method_; }

  // Stops the request: done() at once, cancelled(), error "Request cancelled". The client lets
  // go of the connection at its next step. No effect once done.
  void cancel();

 private:
  friend class HttpClient;
  HttpRequest(Method method, std::string url) : method_(method), url_(std::move(url)) {}

  void finish();
  void fail(std::string error);
  void failTimedOut();
  void releaseTransfer();

  Method method_;
  std::string url_;
  std::string postBody_;

  bool done_ = false;
  bool timedOut_ = false;
  bool cancelled_ = false;
  int status_ = 0;
  std::string statusLine_;  // "404 Not Found" from the last status line seen
  std::string body_;
  std::string error_;
  std::vector<std::pair<std::string, std::string>> headers_;

  // Transfer state, owned by the client while the request runs.
  void* easy_ = nullptr;         // CURL*
  void* curlLists_[2] = {};      // curl_slist*: host mappings, extra request headers
  char errorBuffer_[256] = {};
  std::size_t maxReplyBytes_ = 0;
  std::size_t headerBytes_ = 0;
  bool tooLarge_ = false;
  bool connected_ = false;
  double startTime_ = 0.0;
  double holdStepsUntil_ = 0.0;  // wall-clock seconds; the steps wait for it until then
  double connectTimeout_ = 0.0;
  double timeout_ = 0.0;
  double lowSpeedWindowStart_ = 0.0;
  std::size_t lowSpeedWindowBytes_ = 0;
};

}  // namespace engine
