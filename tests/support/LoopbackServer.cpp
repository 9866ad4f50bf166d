/*
 * Serves scripted replies over HTTP, and HTTPS if asked, on free ports of 127.0.0.1. A request is
 * recorded, waiting tests are woken, its reply is looked up by path, and serve() turns the reply's
 * kind into an httplib response. This happens on worker threads while the test scripts and reads
 * from its own, so mutex_ guards the scripts, the records and the stop flag. Stalled replies sleep
 * on changed_, which lets stop() wake them before it joins the threads. The ports, and so the
 * URLs, are known only after start().
 */
#include "tests/support/LoopbackServer.hpp"

#include <httplib.h>

#include <chrono>

#include "engine/platform/HttpRequest.hpp"
#include "engine/testing/TempDir.hpp"
#include "tests/support/TestCertificate.hpp"

namespace engine::testing {

namespace {

// A stalled reply holds its worker until it ends, so the pool must exceed the number of stalls at
// one time or later requests queue behind them.
constexpr size_t kWorkerThreads = 24;
constexpr double kNeverAnswerLimitSeconds = 300.0;

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string formDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Form encoding writes a space as '+'; a real plus arrives as %2B and is handled by the next
    // branch.
    if (c == '+') {
      out.push_back(' ');
    } else if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
      // "%41" gives 4 * 16 + 1 = 65, the letter A. A broken escape such as "%4" or "%zz" fails the
      // test above and is kept as it stands.
      out.push_back(char(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2])));
      i += 2;
    } else {
      out.push_back(c);
    }
  }
  return out;
}

// Splits before decoding, so an encoded '&' or '=' stays inside its field. "a=1&&b" gives a with
// "1" and b with an empty value; repeated names are kept in order.
std::vector<std::pair<std::string, std::string>> parseForm(std::string_view body) {
  std::vector<std::pair<std::string, std::string>> fields;
  size_t begin = 0;
  // The last pair sets begin to size + 1, which ends the loop; an empty body passes once and adds
  // nothing.
  while (begin <= body.size()) {
    size_t end = body.find('&', begin);
    if (end == std::string_view::npos) end = body.size();
    const std::string_view pair = body.substr(begin, end - begin);
    if (!pair.empty()) {
      const size_t eq = pair.find('=');
      if (eq == std::string_view::npos)
        fields.emplace_back(formDecode(pair), std::string());
      else
        fields.emplace_back(formDecode(pair.substr(0, eq)), formDecode(pair.substr(eq + 1)));
    }
    begin = end + 1;
  }
  return fields;
}

}  // namespace

// ---- replies ----

LoopbackReply LoopbackReply::text(std::string body, int status) {
  LoopbackReply r;
  r.body = std::move(body);
  r.status = status;
  return r;
}

LoopbackReply LoopbackReply::bytes(std::vector<std::uint8_t> data, std::string contentType) {
  LoopbackReply r;
  r.body.assign(data.begin(), data.end());
  r.contentType = std::move(contentType);
  return r;
}

LoopbackReply LoopbackReply::notFound() { return text("Not Found", 404); }

LoopbackReply LoopbackReply::serverError() { return text("Internal Server Error", 500); }

LoopbackReply LoopbackReply::redirect(std::string location, int status) {
  LoopbackReply r = text("", status);
  r.headers.emplace_back("Location", std::move(location));
  return r;
}

LoopbackReply LoopbackReply::address(const std::string& url, bool lineFeed) {
  return text(lineFeed ? url + "\n" : url);
}

LoopbackReply LoopbackReply::drip(std::string body) {
  LoopbackReply r = text(std::move(body));
  r.kind = Kind::Drip;
  return r;
}

LoopbackReply LoopbackReply::resetMidBody(std::string body) {
  LoopbackReply r = text(std::move(body));
  r.kind = Kind::ResetMidBody;
  return r;
}

LoopbackReply LoopbackReply::endlessChunked() {
  LoopbackReply r;
  r.kind = Kind::EndlessChunked;
  r.contentType = "application/octet-stream";
  return r;
}

LoopbackReply LoopbackReply::neverAnswer() {
  LoopbackReply r;
  r.kind = Kind::NeverAnswer;
  return r;
}

// ---- the record ----

std::string RecordedRequest::field(std::string_view name) const {
  // The first field of that name wins. An absent field and an empty one both give an empty string;
  // fieldNames() tells them apart.
  for (const auto& [n, v] : form)
    if (n == name) return v;
  return {};
}

std::vector<std::string> RecordedRequest::fieldNames() const {
  std::vector<std::string> names;
  for (const auto& field : form) names.push_back(field.first);
  return names;
}

std::string RecordedRequest::hostName() const {
  // An IPv6 host has colons of its own, so it is cut at the bracket: "[::1]:8080" gives "[::1]".
  if (!host.empty() && host.front() == '[') return host.substr(0, host.find(']') + 1);
  // "localhost:8080" gives "localhost"; with no colon the whole text is returned.
  return host.substr(0, host.rfind(':'));
}

// ---- the server ----

LoopbackServer::LoopbackServer() : LoopbackServer(Options{}) {}

LoopbackServer::LoopbackServer(Options options) : options_(std::move(options)) {}

LoopbackServer::~LoopbackServer() { stop(); }

void LoopbackServer::setUp(httplib::Server& server, bool https) {
  // httplib takes ownership of the pool, so the bare new is not a leak.
  server.new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
  server.set_tcp_nodelay(true);  // head and body go out as separate writes
  server.set_keep_alive_timeout(1);
  // A count of 1 closes the connection after each reply; the large one leaves it open until it has
  // been idle for the one-second timeout.
  server.set_keep_alive_max_count(options_.keepAlive ? 1000000 : 1);
  server.set_read_timeout(5);
  server.set_write_timeout(5);
  // One handler serves all four methods and any path; the flag is captured by value because each
  // server has its own.
  auto handler = [this, https](const httplib::Request& request, httplib::Response& response) {
    serve(request, response, https);
  };
  server.Get(".*", handler);
  server.Post(".*", handler);
  server.Put(".*", handler);
  server.Delete(".*", handler);
}

bool LoopbackServer::start() {
  if (running_) return true;
  {
    std::lock_guard lock(mutex_);
    // Without this a server started again after stop() would cut every pause short.
    stopping_ = false;
  }
  http_ = std::make_unique<httplib::Server>();
  setUp(*http_, false);
  // Binding comes before the threads start, so the port number is known when start() returns.
  httpPort_ = http_->bind_to_any_port("127.0.0.1");
  if (httpPort_ <= 0) return false;

  if (options_.https) {
    // The folder is a member because the certificate files must outlast this call: clients still
    // read the one named by caFile().
    folder_ = std::make_unique<TempDir>("wd-loopback");
    auto certificate = TestCertificate::make(folder_->path(), options_.hostNames);
    if (!certificate) return false;
    certificate_ = std::make_unique<TestCertificate>(*certificate);
    https_ = std::make_unique<httplib::SSLServer>(certificate_->certFile().c_str(), certificate_->keyFile().c_str());
    if (!https_->is_valid()) return false;
    setUp(*https_, true);
    httpsPort_ = https_->bind_to_any_port("127.0.0.1");
    if (httpsPort_ <= 0) return false;
  }

  // The sockets already listen; the threads accept. Wait until they do, so that stop() right
  // after start() finds them running.
  httpThread_ = std::thread([this] { http_->listen_after_bind(); });
  // listen_after_bind() blocks until the server is stopped, so each server needs a thread of its
  // own.
  if (https_) httpsThread_ = std::thread([this] { https_->listen_after_bind(); });
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while ((!http_->is_running() || (https_ && !https_->is_running())) && std::chrono::steady_clock::now() < until)
    std::this_thread::yield();
  running_ = true;
  return true;
}

// The flag and the wake-up come first; otherwise a worker held by NeverAnswer could delay the join
// for up to 300 s. The servers are freed only after the joins, as their threads still use them. A
// second call finds nothing to stop, so the destructor may follow an explicit stop().
void LoopbackServer::stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (http_) http_->stop();
  if (https_) https_->stop();
  if (httpThread_.joinable()) httpThread_.join();
  if (httpsThread_.joinable()) httpsThread_.join();
  http_.reset();
  https_.reset();
  running_ = false;
}

std::string LoopbackServer::url(std::string_view pathAndQuery, std::string_view host) const {
  return "http://" + std::string(host) + ":" + std::to_string(httpPort_) + std::string(pathAndQuery);
}

std::string LoopbackServer::httpsUrl(std::string_view pathAndQuery, std::string_view host) const {
  return "https://" + std::string(host) + ":" + std::to_string(httpsPort_) + std::string(pathAndQuery);
}

std::filesystem::path LoopbackServer::caFile() const { return certificate_ ? certificate_->caFile() : std::filesystem::path(); }

std::vector<std::string> LoopbackServer::hostMappings() const {
  std::vector<std::string> out;
  for (const std::string& host : options_.hostNames) {
    out.push_back(host + ":" + std::to_string(httpPort_) + ":127.0.0.1");
    if (httpsPort_ > 0) out.push_back(host + ":" + std::to_string(httpsPort_) + ":127.0.0.1");
  }
  return out;
}

std::string LoopbackServer::hostMappingSetting() const {
  std::string out;
  for (const std::string& entry : hostMappings()) out += (out.empty() ? "" : ",") + entry;
  return out;
}

void LoopbackServer::script(const std::string& pathAndQuery, LoopbackReply reply) {
  // The stored reply is copied for each request, so one script can serve any number of them.
  script(pathAndQuery, [reply = std::move(reply)](const RecordedRequest&) { return reply; });
}

void LoopbackServer::script(const std::string& pathAndQuery, Responder responder) {
  std::lock_guard lock(mutex_);
  // A later script for the same key replaces the earlier one. The key may include a query.
  scripts_[pathAndQuery] = std::move(responder);
}

void LoopbackServer::clearScripts() {
  std::lock_guard lock(mutex_);
  scripts_.clear();
}

std::vector<RecordedRequest> LoopbackServer::requests() const {
  std::lock_guard lock(mutex_);
  // A copy is returned, so the caller can walk it while workers go on recording.
  return requests_;
}

std::vector<RecordedRequest> LoopbackServer::requestsTo(std::string_view path) const {
  std::lock_guard lock(mutex_);
  std::vector<RecordedRequest> out;
  for (const RecordedRequest& r : requests_)
    if (r.path == path) out.push_back(r);
  return out;
}

std::optional<RecordedRequest> LoopbackServer::lastRequest() const {
  std::lock_guard lock(mutex_);
  if (requests_.empty()) return std::nullopt;
  return requests_.back();
}

size_t LoopbackServer::requestCount() const {
  std::lock_guard lock(mutex_);
  return requests_.size();
}

void LoopbackServer::clearRequests() {
  std::lock_guard lock(mutex_);
  requests_.clear();
}

bool LoopbackServer::waitForRequests(size_t count, double seconds) const {
  std::unique_lock lock(mutex_);
  // Counts the records since the last clearRequests(); returns at once when there are enough, and
  // false on timeout.
  return changed_.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return requests_.size() >= count; });
}

bool LoopbackServer::pause(double seconds) {
  std::unique_lock lock(mutex_);
  // True when the full time passed, false when stop() cut it short. New requests also signal
  // changed_, but the condition sends the sleeper back.
  return !changed_.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return stopping_; });
}

RecordedRequest LoopbackServer::record(const httplib::Request& request, bool https) {
  RecordedRequest r;
  r.method = request.method;
  r.path = request.path;
  // The query is taken from the raw target, so it stays encoded as sent: "/a?x=1" gives "x=1".
  if (const size_t q = request.target.find('?'); q != std::string::npos) r.query = request.target.substr(q + 1);
  r.host = request.get_header_value("Host");
  r.https = https;
  r.contentType = request.get_header_value("Content-Type");
  r.body = request.body;
  // A prefix test, because a charset may follow the type.
  if (r.contentType.starts_with("application/x-www-form-urlencoded")) r.form = parseForm(r.body);
  for (const auto& header : request.headers) r.headers.push_back(header);
  return r;
}

// The returned check says whether a request is worth waiting for: false once its reply is known to
// be NeverAnswer or Drip, true otherwise, also while it has yet to arrive. It captures this, so
// the server must outlive it.
std::function<bool(const std::shared_ptr<engine::HttpRequest>&)> LoopbackServer::waitCheck() {
  // Each request gets its number among the requests to its path when first seen.
  using Seen = std::map<std::weak_ptr<engine::HttpRequest>, size_t, std::owner_less<>>;
  // Shared, so copies of the returned function number requests together. The weak keys keep no
  // request alive, and ordering by owner still works after one has expired.
  auto seen = std::make_shared<Seen>();
  return [this, seen](const std::shared_ptr<engine::HttpRequest>& request) {
    const std::string& url = request->url();
    const size_t scheme = url.find("://");
    const size_t begin = url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    const std::string path = begin == std::string::npos ? "/" : url.substr(begin, url.find_first_of("?#", begin) - begin);
    std::lock_guard lock(mutex_);
    auto [it, added] = seen->try_emplace(request, 0);
    // Numbers start at 1 and stay with the request on later calls.
    if (added) it->second = ++sentTo_[path];
    const auto arrivals = stalledByArrival_.find(path);
    // The nth request seen for a path is matched with its nth arrival, so requests to one path
    // must be first checked in the order they arrive. With a normal reply and then a NeverAnswer,
    // request 2 reads index 1 and counts as stalled.
    const bool stalled = arrivals != stalledByArrival_.end() && arrivals->second.size() >= it->second &&
                         arrivals->second[it->second - 1];
    return !stalled;
  };
}

LoopbackReply LoopbackServer::replyFor(const RecordedRequest& request) {
  Responder responder;
  {
    std::lock_guard lock(mutex_);
    // A script for the path with its query wins over one for the path alone.
    auto it = request.query.empty() ? scripts_.end() : scripts_.find(request.path + "?" + request.query);
    if (it == scripts_.end()) it = scripts_.find(request.path);
    // The responder is copied and runs with the lock released, so it may itself call script() or
    // requests().
    if (it != scripts_.end()) responder = it->second;
  }
  return responder ? responder(request) : LoopbackReply::notFound();
}

void LoopbackServer::serve(const httplib::Request& request, httplib::Response& response, bool https) {
  RecordedRequest recorded = record(request, https);
  {
    std::lock_guard lock(mutex_);
    // Recorded before the reply is chosen, so waitForRequests() sees even a request that never
    // gets an answer.
    requests_.push_back(recorded);
  }
  changed_.notify_all();

  LoopbackReply reply = replyFor(recorded);
  {
    using Kind = LoopbackReply::Kind;
    std::lock_guard lock(mutex_);
    // Noted before any delay or stall begins, so that waitCheck() can tell while the client is
    // still waiting.
    stalledByArrival_[recorded.path].push_back(reply.kind == Kind::NeverAnswer || reply.kind == Kind::Drip);
  }
  // A stop during the delay gives up the scripted reply.
  if (reply.delaySeconds > 0 && !pause(reply.delaySeconds)) return;

  response.status = reply.status;
  for (const auto& [name, value] : reply.headers) response.set_header(name, value);
  using Kind = LoopbackReply::Kind;
  switch (reply.kind) {
    case Kind::Normal:
      response.set_content(reply.body, reply.contentType);
      break;
    case Kind::Drip: {
      // The provider runs after serve() has returned, so the body must be owned by the lambda.
      auto body = std::make_shared<std::string>(std::move(reply.body));
      response.set_content_provider(body->size(), reply.contentType,
                                    [this, body](size_t offset, size_t, httplib::DataSink& sink) {
                                      // One byte goes out per call, with a second before each but
                                      // the first: "abc" takes about 2 s.
                                      if (offset > 0 && !pause(1.0)) return false;
                                      return sink.write(body->data() + offset, 1);
                                    });
      break;
    }
    case Kind::ResetMidBody: {
      auto body = std::make_shared<std::string>(std::move(reply.body));
      response.set_content_provider(body->size(), reply.contentType,
                                    [body](size_t offset, size_t, httplib::DataSink& sink) {
                                      if (offset > 0) return false;  // cut: the connection closes
                                      // The full length is announced but only half is sent: a
                                      // 10-byte body promises 10, delivers 5, and the next call
                                      // breaks off.
                                      return sink.write(body->data(), body->size() / 2);
                                    });
      break;
    }
    case Kind::EndlessChunked: {
      auto chunk = std::make_shared<std::string>(64 * 1024, 'x');
      // No length is announced, so the client cannot foresee the end; the stream runs until stop()
      // or a failed write.
      response.set_chunked_content_provider(reply.contentType, [this, chunk](size_t, httplib::DataSink& sink) {
        {
          std::lock_guard lock(mutex_);
          if (stopping_) return false;
        }
        return sink.write(chunk->data(), chunk->size());
      });
      break;
    }
    case Kind::NeverAnswer:
      // Keeps the worker, and with it the client, waiting until the limit passes or stop() wakes
      // it.
      pause(kNeverAnswerLimitSeconds);
      break;
  }
}

}  // namespace engine::testing
