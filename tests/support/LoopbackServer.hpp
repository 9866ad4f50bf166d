#pragma once
// A real HTTP and HTTPS server on 127.0.0.1 for tests, on ephemeral ports: each path gets a
// scripted reply (also hostile ones: slow, cut, endless, silent), and every request is
// recorded with its method, path, query, Host header and form fields in their order.
//
// The server runs on threads of its own (cpp-httplib); scripting and the record are
// thread-safe. A fixture starts it in SetUp and lets the destructor stop it; stop() wakes every
// reply that is still waiting, dripping or streaming.
//
//   LoopbackServer server;
//   server.start();
//   server.script("/android/ad/pread/pread.pl", LoopbackReply::text("pp/picture.png"));
//   client.mapHost("promo.test", server.port(), "127.0.0.1");   // or server.hostMappings()
//   ... client posts to server.url("/android/ad/pread/pread.pl", "promo.test") ...
//   server.requestsTo("/android/ad/pread/pread.pl")[0].field("app_name")
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace engine {
class HttpRequest;
}

namespace engine::testing {

class TempDir;
class TestCertificate;

// What the server answers on one path.
struct LoopbackReply {
  enum class Kind {
    Normal,          // status, headers and body at once (after the delay)
    Drip,            // announces the body's length, then sends one byte per second
    ResetMidBody,    // announces the body's length, sends its first half, drops the connection
    EndlessChunked,  // a chunked body that never ends
    NeverAnswer,     // reads the request and never answers
  };

  Kind kind = Kind::Normal;
  int status = 200;
  std::string body;
  std::string contentType = "text/plain";
  std::vector<std::pair<std::string, std::string>> headers;
  double delaySeconds = 0.0;  // wall-clock wait before the reply starts

  static LoopbackReply text(std::string body, int status = 200);
  static LoopbackReply bytes(std::vector<std::uint8_t> data, std::string contentType = "application/octet-stream");
  // 404 with the body "Not Found"; also what an unscripted path gets.
  static LoopbackReply notFound();
  static LoopbackReply serverError();  // 500 "Internal Server Error"
  // A 3xx reply with a Location header (the client does not follow it).
  static LoopbackReply redirect(std::string location, int status = 302);
  // A plain-text reply that is an address for the caller to follow ("https://...", then a line
  // feed unless told otherwise), as the promotion server answers some posts.
  static LoopbackReply address(const std::string& url, bool lineFeed = true);
  static LoopbackReply drip(std::string body);
  static LoopbackReply resetMidBody(std::string body);
  static LoopbackReply endlessChunked();
  static LoopbackReply neverAnswer();

  LoopbackReply& after(double seconds) {
    delaySeconds = seconds;
    return *this;
  }
  LoopbackReply& withHeader(std::string name, std::string value) {
    headers.emplace_back(std::move(name), std::move(value));
    return *this;
  }
};

// One request as the server received it.
struct RecordedRequest {
  std::string method;        // "GET", "POST", ...
  std::string path;          // decoded path, without the query
  std::string query;         // the raw text after "?", empty when none
  std::string host;          // the Host header as sent ("promo.test:40123")
  bool https = false;
  std::string contentType;
  std::string body;          // raw request body
  std::vector<std::pair<std::string, std::string>> form;     // decoded form fields, in order
  std::vector<std::pair<std::string, std::string>> headers;

  // The first form field of that name; empty when missing.
  std::string field(std::string_view name) const;
  std::vector<std::string> fieldNames() const;
  // The Host header without its port.
  std::string hostName() const;
};

class LoopbackServer {
 public:
  struct Options {
    bool https = true;
    // Names the https certificate is valid for (beside 127.0.0.1) and hostMappings() maps.
    std::vector<std::string> hostNames = {"wd-test.example", "localhost"};
    bool keepAlive = true;
  };
  using Responder = std::function<LoopbackReply(const RecordedRequest&)>;

  LoopbackServer();
  explicit LoopbackServer(Options options);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  // Binds and starts listening; false when a port or the certificate could not be made.
  bool start();
  void stop();
  bool running() const { return running_; }

  int port() const { return httpPort_; }
  int httpsPort() const { return httpsPort_; }
  // "http://<host>:<port><pathAndQuery>"; pathAndQuery starts with "/".
  std::string url(std::string_view pathAndQuery, std::string_view host = "127.0.0.1") const;
  std::string httpsUrl(std::string_view pathAndQuery, std::string_view host = "wd-test.example") const;
  // The CA certificate that signed the https certificate (for the client's extra-CA setting).
  std::filesystem::path caFile() const;
  // "name:port:127.0.0.1" for every host name and both ports, and the same joined by ",".
  std::vector<std::string> hostMappings() const;
  std::string hostMappingSetting() const;

  // Scripts a reply for a path ("/a.pl") or a path with its query ("/more_apps.pl?x"); the
  // latter wins when both match. Unscripted paths get notFound().
  void script(const std::string& pathAndQuery, LoopbackReply reply);
  void script(const std::string& pathAndQuery, Responder responder);
  void clearScripts();

  std::vector<RecordedRequest> requests() const;
  std::vector<RecordedRequest> requestsTo(std::string_view path) const;
  std::optional<RecordedRequest> lastRequest() const;
  size_t requestCount() const;
  void clearRequests();
  // Waits (wall clock, at most `seconds`) until `count` requests have arrived.
  bool waitForRequests(size_t count, double seconds = 5.0) const;

  // For a client whose frames wait for the replies (HttpClient::setWaitCheck): stops the wait
  // for a request this server stalls on purpose (never answers, or drips)
  // once the request is there, so that a silent server costs a test no real time. Requests
  // are matched to arrivals by path, in the order they were sent.
  std::function<bool(const std::shared_ptr<engine::HttpRequest>&)> waitCheck();

 private:
  void serve(const httplib::Request& request, httplib::Response& response, bool https);
  RecordedRequest record(const httplib::Request& request, bool https);
  LoopbackReply replyFor(const RecordedRequest& request);
  // Sleeps up to `seconds`; false when the server is stopping.
  bool pause(double seconds);
  void setUp(httplib::Server& server, bool https);

  Options options_;
  std::unique_ptr<TempDir> folder_;
  std::unique_ptr<TestCertificate> certificate_;
  std::unique_ptr<httplib::Server> http_;
  std::unique_ptr<httplib::Server> https_;
  std::thread httpThread_, httpsThread_;
  int httpPort_ = 0;
  int httpsPort_ = 0;
  bool running_ = false;

  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  bool stopping_ = false;
  std::map<std::string, Responder> scripts_;
  std::vector<RecordedRequest> requests_;
  // By path: for each arrival in order, whether its reply stalls on purpose.
  std::map<std::string, std::vector<bool>> stalledByArrival_;
  // By path: requests the wait checks have seen sent, over every client.
  std::map<std::string, size_t> sentTo_;
};

}  // namespace engine::testing
