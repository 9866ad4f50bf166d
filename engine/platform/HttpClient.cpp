/*
 * Runs GET and form POST requests on one libcurl multi handle that moves only inside step().
 * start() creates a request, configure() loads an easy handle with its options, and running_ then
 * shares ownership until the transfer completes, is cancelled or times out. Each advance() lets go
 * of cancelled requests, has libcurl fill the others through the callbacks, turns completion
 * messages into results and applies the time-outs last. Transfers that end there pass through
 * drop(), which detaches the easy handle and may pool it. Time-outs read now_, while holding a
 * step reads wallSeconds(), so the two may run on different clocks.
 */
#include "engine/platform/HttpClient.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <mutex>

#include <strings.h>

#include "engine/core/Log.hpp"
#include "engine/platform/Files.hpp"

namespace engine {

namespace {

// 262144 bytes, counted over all reply heads of one transfer together.
constexpr std::size_t kMaxHeaderBytes = 256u << 10;
constexpr std::size_t kIdleHandles = 8;
const Logger kLog("HTTP: ");

// Several clients may exist, but libcurl's global setup must run once, before the first handle is
// made.
void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Seconds since the first call, not since an epoch, so only differences mean anything. The steady
// clock keeps a change of the system time from ending or prolonging a wait.
double wallSeconds() {
  using namespace std::chrono;
  static const steady_clock::time_point origin = steady_clock::now();
  return duration<double>(steady_clock::now() - origin).count();
}

// Also reads plain numbers such as the reply cap. Only the start of the text has to parse, so
// "10s" gives 10; text without a leading number, "inf" and "nan" log a warning and give the
// fallback. Negative values pass through, and the callers deal with them.
double settingSeconds(const App& app, const char* name, double fallback) {
  const std::string text = app.setting(name);
  if (text.empty()) return fallback;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (end == text.c_str() || !std::isfinite(value)) {
    logWarning(std::string("HTTP: setting ") + name + " is not a number: " + text);
    return fallback;
  }
  return value;
}

// The fraction is cut off: "16.9" gives 16.
long settingLong(const App& app, const char* name, long fallback) {
  return long(settingSeconds(app, name, double(fallback)));
}

std::string trim(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && (text[b] == ' ' || text[b] == '\t' || text[b] == '\r' || text[b] == '\n')) ++b;
  while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t' || text[e - 1] == '\r' || text[e - 1] == '\n')) --e;
  return std::string(text.substr(b, e - b));
}

// Reason phrases for status lines that come without one (HTTP/2 has none).
const char* reasonPhrase(int status) {
  // Unlisted codes give an empty string, not null, so finishTransfer() can test the first
  // character directly.
  switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 304: return "Not Modified";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 410: return "Gone";
    case 413: return "Payload Too Large";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    default: return "";
  }
}

// Groups the codes whose error text finishTransfer() starts with "SSLException: ".
bool isTlsFailure(CURLcode code) {
  switch (code) {
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CLIENTCERT:
      return true;
    default:
      return false;
  }
}

}  // namespace

// The delegated constructor runs first, so options_ already holds the built-in defaults, which
// serve as the fallbacks below.
HttpClient::HttpClient(App& app) : HttpClient(HttpClientOptions{}) {
  HttpClientOptions& o = options_;
  o.connectTimeout = settingSeconds(app, "http.connectTimeout", o.connectTimeout);
  o.timeout = settingSeconds(app, "http.timeout", o.timeout);
  o.lowSpeedLimit = settingLong(app, "http.lowSpeedLimit", o.lowSpeedLimit);
  o.lowSpeedTime = settingSeconds(app, "http.lowSpeedTime", o.lowSpeedTime);
  // Read as a double, so a negative setting can be told apart before the cast to an unsigned size;
  // it leaves the default cap in place.
  const double cap = settingSeconds(app, "http.maxReplyBytes", double(o.maxReplyBytes));
  if (cap >= 0) o.maxReplyBytes = std::size_t(cap);
  o.hostMappings = parseHostMappings(app.setting("http.resolve"));
  o.extraCaFile = app.setting("http.caFile");
  o.noProxy = app.setting("http.noProxy");
  // Any clock that is not a RealClock counts as manual. A negative wait becomes 0, which switches
  // holding off.
  const bool manualClock = dynamic_cast<const RealClock*>(&app.clock()) == nullptr;
  if (manualClock) o.holdFrameSeconds = std::max(0.0, settingSeconds(app, "http.manualClockWait", 5.0));
}

HttpClient::HttpClient(HttpClientOptions options, std::function<double()> now)
    : options_(std::move(options)), now_(now ? std::move(now) : std::function<double()>(wallSeconds)) {
  initCurlOnce();
  // A null result is kept, and start() then fails each request instead of using it.
  multi_ = curl_multi_init();
  // Goes through the setter so that the value from the options is clamped too.
  setPollWaitMs(options_.pollWaitMs);
}

HttpClient::~HttpClient() {
  // The order matters to libcurl: easy handles leave the multi handle first, then the pooled ones
  // are freed, and the multi handle goes last. drop() may still add to idleHandles_, so the pool
  // is emptied only after this loop.
  for (auto& request : running_) {
    if (!request->done()) request->cancel();
    drop(*request);
  }
  running_.clear();
  for (void* easy : idleHandles_) curl_easy_cleanup(static_cast<CURL*>(easy));
  idleHandles_.clear();
  if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

std::vector<std::string> HttpClient::parseHostMappings(const std::string& text) {
  std::vector<std::string> out;
  std::string entry;
  // The added comma flushes the last entry, which has no separator of its own. Runs of separators
  // yield no empty entries: "x, ;y" gives "x" and "y".
  for (char c : text + ",") {
    if (c == ',' || c == ';' || c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      if (!entry.empty()) out.push_back(entry);
      entry.clear();
    } else {
      entry.push_back(c);
    }
  }
  return out;
}

// The entry has the form CURLOPT_RESOLVE expects. Nothing is checked here, and transfers already
// configured keep their own list.
void HttpClient::mapHost(const std::string& host, int port, const std::string& address) {
  options_.hostMappings.push_back(host + ":" + std::to_string(port) + ":" + address);
}

void HttpClient::clearHostMappings() {
  // libcurl keeps resolved names in the multi handle's cache: take the mapped ones out again.
  for (const std::string& entry : options_.hostMappings) {
    // Cuts at the second colon: "a.example:443:address" becomes "-a.example:443", libcurl's form
    // for removing a name. Entries without a second colon are skipped. The removals wait in
    // removedMappings_ because they need a transfer to carry them, which is the next one
    // configured.
    const size_t second = entry.find(':', entry.find(':') + 1);
    if (second != std::string::npos) removedMappings_.push_back("-" + entry.substr(0, second));
  }
  options_.hostMappings.clear();
}

// Forgets the cached bundle, so the next request reads the new file. Running transfers have their
// own copy of the old one.
void HttpClient::setExtraCaFile(const std::string& path) {
  options_.extraCaFile = path;
  caBundle_.clear();
  caBundleRead_ = false;
}

void HttpClient::setPollWaitMs(int ms) { options_.pollWaitMs = std::clamp(ms, 0, kMaxPollWaitMs); }

std::shared_ptr<HttpRequest> HttpClient::get(const std::string& url, HttpRequestOptions options) {
  return start(HttpRequest::Method::Get, url, {}, options);
}

std::shared_ptr<HttpRequest> HttpClient::post(const std::string& url, const HttpForm& form,
                                              HttpRequestOptions options) {
  return start(HttpRequest::Method::Post, url, form.encoded(), options);
}

std::shared_ptr<HttpRequest> HttpClient::start(HttpRequest::Method method, const std::string& url, std::string body,
                                               HttpRequestOptions options) {
  std::shared_ptr<HttpRequest> request(new HttpRequest(method, url));
  request->postBody_ = std::move(body);
  // Zero and negative values both fall back to the client's time-out.
  request->connectTimeout_ = options.connectTimeout > 0 ? options.connectTimeout : options_.connectTimeout;
  request->timeout_ = options.timeout > 0 ? options.timeout : options_.timeout;
  request->maxReplyBytes_ = options_.maxReplyBytes;
  // The total, connect and low-speed limits all count from here on now_. The hold deadline below
  // uses real time instead, because a clock that stands still would never release a held step.
  request->startTime_ = request->lowSpeedWindowStart_ = now_();
  request->holdStepsUntil_ = wallSeconds() + options_.holdFrameSeconds;
  // libcurl reads the address only up to a NUL: "https://a.example\0.b.example" would go to
  // a.example. Such an address is as malformed as one with a line break.
  if (url.find('\0') != std::string::npos) {
    // The request never enters running_, so its failure is visible as soon as the caller gets it.
    request->fail(curl_easy_strerror(CURLE_URL_MALFORMAT));
    kLog("failed: " + request->error_);
    return request;
  }
  if (!multi_ || !configure(*request)) {
    request->releaseTransfer();
    request->fail("Out of memory");
    return request;
  }
  if (curl_multi_add_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(request->easy_)) != CURLM_OK) {
    request->releaseTransfer();
    request->fail("Out of memory");
    return request;
  }
  // libcurl holds only a raw pointer to the request. This shared pointer keeps it alive while
  // callbacks may write into it, even if the caller lets its own go.
  running_.push_back(request);
  return request;
}

// Returns false when there is no easy handle or a mandatory option is refused. Other refused
// options only cause a warning. Strings, lists and buffers handed over here must stay in place
// until the transfer is dropped.
bool HttpClient::configure(HttpRequest& request) {
  CURL* easy = nullptr;
  if (!idleHandles_.empty()) {
    easy = static_cast<CURL*>(idleHandles_.back());
    idleHandles_.pop_back();
  } else {
    easy = curl_easy_init();
  }
  if (!easy) return false;
  // Stored before any option is set, so that start() can release the handle when configuring
  // fails.
  request.easy_ = easy;
  // libcurl's own limits only back up the ones of step(), so they sit well behind them: twice
  // the length plus a second.
  auto backstop = [](double seconds) { return seconds > 0 ? 2.0 * seconds + 1.0 : 0.0; };
  // Rounds up so that a tiny limit does not turn into 0, which would not mean "at once" to
  // libcurl: 0.0001 s becomes 1 ms.
  auto ms = [](double seconds) { return seconds > 0 ? long(std::ceil(seconds * 1000.0)) : 0L; };
  bool ok = true;
  // curl_easy_setopt stands on the left of && so that it still runs after an earlier option
  // failed. It is variadic and gets the value's exact type, hence the L suffixes and casts in the
  // calls.
  auto set = [&](CURLoption option, auto value) { ok = curl_easy_setopt(easy, option, value) == CURLE_OK && ok; };

  set(CURLOPT_URL, request.url_.c_str());
  set(CURLOPT_PRIVATE, static_cast<void*>(&request));
  set(CURLOPT_ERRORBUFFER, request.errorBuffer_);
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_WRITEFUNCTION, &HttpClient::onBody);
  set(CURLOPT_WRITEDATA, static_cast<void*>(&request));
  set(CURLOPT_HEADERFUNCTION, &HttpClient::onHeader);
  set(CURLOPT_HEADERDATA, static_cast<void*>(&request));
  set(CURLOPT_PREREQFUNCTION, &HttpClient::onConnected);
  set(CURLOPT_PREREQDATA, static_cast<void*>(&request));
  set(CURLOPT_USERAGENT, options_.userAgent.c_str());
  set(CURLOPT_BUFFERSIZE, 128L * 1024);  // fewer, larger reads per step for picture downloads

  // Safe defaults that no caller can loosen; a libcurl that refuses one gets no transfer.
  bool safe = true;
  auto must = [&](CURLoption option, auto value) { safe = curl_easy_setopt(easy, option, value) == CURLE_OK && safe; };
  must(CURLOPT_PROTOCOLS_STR, "http,https");
  must(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  must(CURLOPT_FOLLOWLOCATION, 0L);
  must(CURLOPT_SSL_VERIFYPEER, 1L);
  must(CURLOPT_SSL_VERIFYHOST, 2L);
  // Stops a reply whose announced length is over the cap; onBody() catches those that announce
  // none.
  must(CURLOPT_MAXFILESIZE_LARGE, curl_off_t(options_.maxReplyBytes));
  if (!safe) {
    kLog.warning("libcurl refused a safety option; not fetching " + request.url_);
    return false;
  }

  set(CURLOPT_CONNECTTIMEOUT_MS, ms(backstop(request.connectTimeout_)));
  set(CURLOPT_TIMEOUT_MS, ms(backstop(request.timeout_)));
  // libcurl takes whole seconds here: 20 s gives a backstop of 41 s.
  if (options_.lowSpeedLimit > 0 && options_.lowSpeedTime > 0) {
    set(CURLOPT_LOW_SPEED_LIMIT, options_.lowSpeedLimit);
    set(CURLOPT_LOW_SPEED_TIME, long(std::ceil(backstop(options_.lowSpeedTime))));
  }

  if (!options_.noProxy.empty()) set(CURLOPT_NOPROXY, options_.noProxy.c_str());
  if (!options_.extraCaFile.empty()) {
    // An empty bundle means that the extra file could not be read; the handle then keeps libcurl's
    // default certificates. The blob is copied, so caBundle_ may change while the transfer runs.
    const std::string& bundle = caBundle();
    if (!bundle.empty()) {
      curl_blob blob{const_cast<char*>(bundle.data()), bundle.size(), CURL_BLOB_COPY};
      set(CURLOPT_CAINFO_BLOB, &blob);
    }
  }

  curl_slist* resolve = nullptr;
  // Removals come before additions, so a host that was cleared and then mapped again ends up with
  // its new address. They are sent once, since the DNS cache is shared by all transfers of the
  // multi handle.
  for (const std::string& entry : removedMappings_) resolve = curl_slist_append(resolve, entry.c_str());
  for (const std::string& entry : options_.hostMappings) resolve = curl_slist_append(resolve, entry.c_str());
  removedMappings_.clear();
  // libcurl does not copy lists, so the request keeps them for as long as the transfer needs them.
  // The same holds for postBody_ below, which must not change after this.
  request.curlLists_[0] = resolve;
  if (resolve) set(CURLOPT_RESOLVE, resolve);

  if (request.method_ == HttpRequest::Method::Post) {
    // No "Expect: 100-continue" round trip before the form goes out.
    curl_slist* headers = curl_slist_append(nullptr, "Expect:");
    request.curlLists_[1] = headers;
    set(CURLOPT_HTTPHEADER, headers);
    set(CURLOPT_POST, 1L);
    set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.postBody_.size()));
    set(CURLOPT_POSTFIELDS, request.postBody_.c_str());
  } else {
    set(CURLOPT_HTTPGET, 1L);
  }
  if (!ok) kLog.warning("a transfer option was refused for " + request.url_);
  return true;
}

const std::string& HttpClient::caBundle() {
  if (caBundleRead_) return caBundle_;
  // Set before reading, so an unreadable file is tried and logged once, not for every request.
  caBundleRead_ = true;
  const std::optional<std::string> extra = Files::readText(options_.extraCaFile);
  if (!extra) {
    // Verification stays on with the system's certificates only.
    kLog.warning("cannot read the extra CA file " + options_.extraCaFile);
    caBundle_.clear();
    return caBundle_;
  }
  // A CA blob replaces libcurl's CA file, so the system's certificates go in front of it.
  std::string system;
  // A temporary handle serves only to ask for libcurl's default CA path. The path must be used
  // before the cleanup, as its memory belongs to libcurl.
  if (CURL* probe = curl_easy_init()) {
    char* path = nullptr;
    if (curl_easy_getinfo(probe, CURLINFO_CAINFO, &path) == CURLE_OK && path)
      system = Files::readText(path).value_or(std::string());
    curl_easy_cleanup(probe);
  }
  // The line break between the parts keeps an END line without one from running into the next
  // BEGIN line.
  caBundle_ = system + "\n" + *extra + "\n";
  return caBundle_;
}

size_t HttpClient::onBody(char* data, size_t size, size_t count, void* user) {
  auto& request = *static_cast<HttpRequest*>(user);
  const size_t bytes = size * count;
  // Checked before appending, so body_ never grows past the cap. With a cap of 100 and 90 bytes
  // stored, 10 more fit and 11 end the transfer.
  if (request.body_.size() + bytes > request.maxReplyBytes_) {
    request.tooLarge_ = true;
    return 0;  // libcurl ends the transfer with a write error
  }
  request.body_.append(data, bytes);
  request.lowSpeedWindowBytes_ += bytes;
  return bytes;
}

size_t HttpClient::onHeader(char* data, size_t size, size_t count, void* user) {
  auto& request = *static_cast<HttpRequest*>(user);
  const size_t bytes = size * count;
  // Not reset when a new reply head starts, so a long series of interim replies also runs into the
  // limit.
  request.headerBytes_ += bytes;
  request.lowSpeedWindowBytes_ += bytes;
  if (request.headerBytes_ > kMaxHeaderBytes) {
    request.tooLarge_ = true;
    return 0;
  }
  const std::string_view line(data, bytes);
  if (line.starts_with("HTTP/")) {
    // A new reply head (after "100 Continue" or an interim reply): start over.
    request.headers_.clear();
    // Keeps what follows the protocol version: "HTTP/1.1 404 Not Found" gives "404 Not Found", and
    // an HTTP/2 line gives just "404".
    const size_t space = line.find(' ');
    request.statusLine_ = space == std::string_view::npos ? std::string() : trim(line.substr(space + 1));
  } else if (const size_t colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
    // The blank line that ends a head has no colon and never gets here.
    request.headers_.emplace_back(trim(line.substr(0, colon)), trim(line.substr(colon + 1)));
    const auto& [name, value] = request.headers_.back();
    if (name.size() == 14 && strncasecmp(name.c_str(), "Content-Length", 14) == 0) {
      // Room for the announced body at once, never beyond the cap.
      const unsigned long long announced = std::strtoull(value.c_str(), nullptr, 10);
      if (announced <= request.maxReplyBytes_) request.body_.reserve(size_t(announced));
    }
  }
  return bytes;
}

// libcurl calls this once the connection is ready and before it sends the request. From then on
// the connect time-out no longer applies.
int HttpClient::onConnected(void* user, char*, char*, int, int) {
  static_cast<HttpRequest*>(user)->connected_ = true;
  return CURL_PREREQFUNC_OK;
}

void HttpClient::step() {
  // Asks about every unfinished request and ignores the answers. holdsTheStep() stops at the first
  // request worth waiting for, so it alone would not ask about the later ones.
  if (waitCheck_ && options_.holdFrameSeconds > 0)
    for (const auto& request : running_)
      if (!request->done()) waitCheck_(request);
  advance(options_.pollWaitMs);
  // Waits on the sockets in short slices, so that the time-outs are applied on time.
  while (holdsTheStep()) advance(kMaxPollWaitMs);
}

// True while at least one unfinished request is within its hold time and the wait check, if set,
// agrees. The deadlines are fixed and real time moves on, so the loop in step() ends even with a
// silent server.
bool HttpClient::holdsTheStep() const {
  if (options_.holdFrameSeconds <= 0 || !multi_) return false;
  const double now = wallSeconds();
  return std::any_of(running_.begin(), running_.end(), [&](const std::shared_ptr<HttpRequest>& request) {
    return !request->done() && now < request->holdStepsUntil_ && (!waitCheck_ || waitCheck_(request));
  });
}

// Start times already taken are not converted, so running requests are measured correctly only if
// both clocks share an origin.
void HttpClient::setClock(std::function<double()> now) { now_ = now ? std::move(now) : std::function<double()>(wallSeconds); }

void HttpClient::advance(int pollWaitMs) {
  // Cancelled requests let go of their transfer first, so no callback writes into them.
  std::erase_if(running_, [this](const std::shared_ptr<HttpRequest>& request) {
    if (!request->cancelled()) return false;
    drop(*request);
    return true;
  });
  if (running_.empty() || !multi_) return;
  auto* multi = static_cast<CURLM*>(multi_);

  // Returns early when a socket becomes active, so the wait is an upper bound.
  if (pollWaitMs > 0) curl_multi_poll(multi, nullptr, 0, pollWaitMs, nullptr);
  int stillRunning = 0;
  curl_multi_perform(multi, &stillRunning);

  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    void* user = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &user);
    // The result is passed by value because finishTransfer() removes the handle from the multi
    // handle, after which the message is no longer valid.
    if (user) finishTransfer(*static_cast<HttpRequest*>(user), int(message->data.result));
  }
  // Finished requests leave only after the message loop, which reaches them through raw pointers.
  std::erase_if(running_, [](const std::shared_ptr<HttpRequest>& request) { return request->done(); });
  // Comes last, so a transfer that completed in this step keeps its result even if its time had
  // run out.
  applyTimeouts(now_());
}

void HttpClient::applyTimeouts(double now) {
  std::erase_if(running_, [&](const std::shared_ptr<HttpRequest>& shared) {
    HttpRequest& r = *shared;
    // A limit of 0 is off, and reaching the limit exactly counts as late.
    bool late = r.timeout_ > 0 && now - r.startTime_ >= r.timeout_;
    late = late || (!r.connected_ && r.connectTimeout_ > 0 && now - r.startTime_ >= r.connectTimeout_);
    if (!late && options_.lowSpeedLimit > 0 && options_.lowSpeedTime > 0 &&
        now - r.lowSpeedWindowStart_ >= options_.lowSpeedTime) {
      // Each window is judged as a whole and a new one then starts. With 16 bytes per second over
      // 20 s, fewer than 320 received bytes, headers included, drop the transfer.
      late = double(r.lowSpeedWindowBytes_) < double(options_.lowSpeedLimit) * options_.lowSpeedTime;
      r.lowSpeedWindowStart_ = now;
      r.lowSpeedWindowBytes_ = 0;
    }
    if (!late) return false;
    kLog("time-out after " + std::to_string(now - r.startTime_) + " s: " + r.url_);
    // Clears any status so that a time-out reports none.
    r.status_ = 0;
    r.failTimedOut();
    drop(r);
    return true;
  });
}

void HttpClient::finishTransfer(HttpRequest& request, int curlCode) {
  const auto code = CURLcode(curlCode);
  // Status and error detail are read before drop(), which resets the handle or gives it up.
  long status = 0;
  curl_easy_getinfo(static_cast<CURL*>(request.easy_), CURLINFO_RESPONSE_CODE, &status);
  request.status_ = int(status);
  const std::string detail = request.errorBuffer_;
  drop(request);

  // Tested first: when a callback refuses data, libcurl reports a write error, which would
  // otherwise hide the real cause.
  if (request.tooLarge_ || code == CURLE_FILESIZE_EXCEEDED) {
    request.fail("Reply too large");
  } else if (code == CURLE_OPERATION_TIMEDOUT) {
    // As on the app clock: a time-out has no status, even when the reply's head had come.
    request.status_ = 0;
    request.failTimedOut();
  } else if (isTlsFailure(code)) {
    request.fail("SSLException: " + (detail.empty() ? std::string(curl_easy_strerror(code)) : detail));
  } else if (code != CURLE_OK) {
    // The short text only: libcurl's detail names ports and addresses, which callers would
    // mistake for status codes.
    request.fail(curl_easy_strerror(code));
  } else if (status < 200 || status >= 300) {
    // The exchange itself worked, so the request ends through finish() with the status line as its
    // error. A bare "404" becomes "404 Not Found"; a code without a known phrase stays a number.
    std::string line = request.statusLine_;
    if (line.empty() || line.find(' ') == std::string::npos) {
      line = std::to_string(status);
      if (*reasonPhrase(int(status))) line += std::string(" ") + reasonPhrase(int(status));
    }
    request.error_ = line;
    request.finish();
  } else {
    request.finish();
  }
  if (!request.error_.empty()) kLog("failed: " + request.error_ + (detail.empty() ? "" : " (" + detail + ")") + ": " + request.url_);
}

// The handle must leave the multi handle before it is reset or freed. Without an easy handle, only
// releaseTransfer() runs.
void HttpClient::drop(HttpRequest& request) {
  if (auto* easy = static_cast<CURL*>(request.easy_)) {
    if (multi_) curl_multi_remove_handle(static_cast<CURLM*>(multi_), easy);
    // Finished handles are kept for the next requests: a fresh one costs more than a reset.
    if (idleHandles_.size() < kIdleHandles) {
      curl_easy_reset(easy);
      idleHandles_.push_back(easy);
      // The pool owns the handle now. When the pool is full, easy_ stays set and releaseTransfer()
      // takes care of it.
      request.easy_ = nullptr;
    }
  }
  request.releaseTransfer();
}

}  // namespace engine
