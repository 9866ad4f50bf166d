/*
 * Fetches text, bytes or a picture in a routine that waits frame by frame and leaves the outcome
 * in the component's fields. The retrieve calls differ only in kind, time-outs and whether the
 * object outlives a scene change; all pass through start. status is false while a request runs and
 * true once it has ended, and error tells a failure from a success. A first reply that is itself
 * an address may be fetched in turn, and an SSL failure can repeat the whole pass on another host.
 */
#include "launch/QZWeb.hpp"

#include <cstdio>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/HttpClient.hpp"
#include "engine/platform/HttpRequest.hpp"
#include "engine/render/TextureFiles.hpp"
#include "engine/render/Texture.hpp"
#include "launch/DebugStreamer.hpp"
#include "launch/QZNetwork.hpp"
#include "launch/ServerConfig.hpp"
#include "launch/TextEdit.hpp"

namespace QuorzelWeb {

bool QZWeb::isOldSSL = false;

namespace {

double now() { return engine::Time::realtimeSinceStartup(); }

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

std::string withoutLineFeeds(std::string text) {
  std::erase(text, '\n');
  return text;
}

// Numbers and flags in the debug lines, the way the framework has always printed them.
std::string number(double value) {
  char buffer[32];
  // Seven significant digits: 12.3456789 prints as 12.34568.
  std::snprintf(buffer, sizeof buffer, "%.7g", value);
  return buffer;
}
std::string flag(bool value) { return value ? "True" : "False"; }

// Whether a reply names an address the request is to follow.
bool isFollowable(const std::string& reply) {
  if (!startsWith(reply, "https://") && !startsWith(reply, "http://")) return false;
  // A store address is not fetched; it stays the reply, so a text request hands it to the caller.
  if (startsWith(reply, ServerConfig::storeSitePrefix())) return false;
  return !contains(reply, "Not Found") && !reply.empty();
}

}  // namespace

QZWeb* QZWeb::Instance() {
  // Each call makes a new object, so requests running side by side do not overwrite each other's
  // results.
  engine::Object* o = engine::Object::create(std::string(kObjectName));
  return o->addComponent<QZWeb>();
}

void QZWeb::retrieveText(std::string myURL, Form form, float timeout1, float timeout2, bool doNotDestroy) {
  start(std::move(myURL), std::move(form), kText, timeout1, timeout2, doNotDestroy);
}
void QZWeb::retrieveText(std::string myURL, Form form, float timeout1, float timeout2) {
  start(std::move(myURL), std::move(form), kText, timeout1, timeout2, false);
}
// Choosing this overload is what turns following off; the flag's value is not read.
void QZWeb::retrieveText(std::string myURL, Form form, bool /*noRedirect*/, float timeout1, float timeout2) {
  start(std::move(myURL), std::move(form), kTextNoRedirect, timeout1, timeout2, false);
}
void QZWeb::retrieveBinary(std::string myURL, Form form, float timeout1, float timeout2, bool doNotDestroy) {
  start(std::move(myURL), std::move(form), kBinary, timeout1, timeout2, doNotDestroy);
}
void QZWeb::retrieveBinary(std::string myURL, Form form, float timeout1, float timeout2) {
  start(std::move(myURL), std::move(form), kBinary, timeout1, timeout2, false);
}
void QZWeb::retrieveImage(std::string myURL, Form form, float timeout1, float timeout2, bool doNotDestroy) {
  start(std::move(myURL), std::move(form), kImage, timeout1, timeout2, doNotDestroy);
}
void QZWeb::retrieveImage(std::string myURL, Form form, float timeout1, float timeout2) {
  start(std::move(myURL), std::move(form), kImage, timeout1, timeout2, false);
}

void QZWeb::start(std::string url, Form form, std::string_view kind, float timeout1, float timeout2,
                  bool doNotDestroy) {
  if (doNotDestroy) engine::dontDestroyOnLoad(object());
  // The routine outlives this call, so it gets its own strings, and the kind is copied out of its
  // view.
  startRoutine(retrieve(std::move(url), std::move(form), std::string(kind), timeout1, timeout2));
}

void QZWeb::destroyInstance() {
  // The routine is stopped first because its waits read request_, which is null after the reset.
  stopAllRoutines();
  if (request_) request_->cancel();
  request_.reset();
  engine::destroy(object());
}

void QZWeb::onDestroy() {
  if (request_) request_->cancel();
  request_.reset();
}

void QZWeb::debug(const std::string& line) const {
  if (!printDebug) return;
  DebugStreamer::messages.push_back(line);
  engine::logLine(engine::LogLevel::Debug, line);
}

void QZWeb::clearResults() {
  imageResult.reset();
  bytesResult.reset();
  textResult.clear();
}

std::shared_ptr<engine::HttpRequest> QZWeb::send(const std::string& url, const Form& form) {
  if (printDebug) engine::logLine(engine::LogLevel::Debug, "URL: " + url + "     myUrl" + requestedUrl);
  auto& client = engine::App::current().service<engine::HttpClient>();
  return form ? client.post(url, *form) : client.get(url);
}

engine::Routine QZWeb::retrieve(std::string myURL, Form form, std::string kind, float timeout1, float timeout2) {
  // Runs twice at most: once more after the switch to the SSL-fallback host.
  for (;;) {
    std::string url = myURL;
    // The switch is shared by all instances: once one request has set it, later passes go to the
    // fallback host too.
    if (isOldSSL) url = replaceAll(url, ServerConfig::androidHost(), ServerConfig::sslFallbackHost());
    requestedUrl = url;

    if (!QZNetwork::QZOnline()) {
      // Offline also counts as ended, with the old results gone; counter is left as it was.
      status = true;
      clearResults();
      error = std::string(kNoNetworkError);
      debug("no network - error: " + *error + "    myUrl" + url);
      co_return;
    }

    debug("myUrl" + url + "    form = " + (form ? std::to_string(form->size()) + " fields" : std::string("none")));
    request_ = send(url, form);
    status = false;
    clearResults();
    filename.clear();
    error.reset();
    const double firstWait = timeout1 == 0.0f ? kDefaultFirstTimeout : timeout1;
    double started = now();

    // Both lambdas read request_ and started at the moment of the call, so they serve the second
    // request as well once those are replaced.
    auto answered = [this] { return request_->done() || !request_->error().empty(); };
    auto waitFor = [&](double seconds) -> bool { return !answered() && now() < started + seconds; };

    // The waiting line of every frame, built only when it is printed.
    auto debugProgress = [&] {
      if (!printDebug) return;
      debug("process: " + number(request_->done() ? 1 : 0) + " myWaitTime:" + number(started) + " time:" +
            number(now()) + " URL.isDone: " + flag(request_->done()));
    };

    while (waitFor(firstWait)) {
      debugProgress();
      co_await engine::endOfFrame();
    }

    std::string address = url;
    const auto answerWithoutError = [this] {
      return request_->done() && !request_->timedOut() && request_->error().empty();
    };
    // Only one step is followed: if the second reply is again an address, it is taken as the
    // result.
    if (kind != kTextNoRedirect && answerWithoutError() && isFollowable(request_->text())) {
      address = withoutLineFeeds(request_->text());
      // The device form goes only to an https address; a plain-http one is fetched without it.
      const bool https = startsWith(address, "https://");
      request_ = send(address, https ? form : Form{});
      started = now();
      while (waitFor(timeout2)) {
        debugProgress();
        co_await engine::endOfFrame();
      }
    }

    // A transport time-out counts as no answer, like the routine's own waits.
    const bool done = request_->done() && !request_->timedOut();
    // Copied because the error text is still needed after request_ is released.
    const std::string requestError = request_->error();
    const std::string reply = request_->text();
    debug("URL.text: " + reply + " URL.error: " + requestError + "\n" + "URL: " + address + "     myUrl" +
          requestedUrl);

    // A reply of one byte or none is a failure for every kind: "1" fails, "ok" passes.
    bool ok = done && requestError.empty() && !contains(reply, "Not Found") && reply.size() > 1;
    std::shared_ptr<engine::Texture> picture;
    if (ok && kind == kImage) {
      // A reply that is no picture is a failure, never a success without one.
      if (auto decoded = engine::decodeTexture(request_->bytes()))
        picture = std::make_shared<engine::Texture>(std::move(*decoded));
      ok = picture != nullptr;
    }

    if (ok) {
      counter = 0;
      status = true;
      if (kind == kImage) {
        imageResult = std::move(picture);
      } else if (kind == kBinary) {
        auto bytes = request_->bytes();
        bytesResult.emplace(bytes.begin(), bytes.end());
      } else {
        textResult = reply;
      }
      // The name comes from the address fetched last: one ending in "/p/a.png?v=2" gives
      // "a.png?v=2".
      const size_t slash = address.rfind('/');
      filename = slash == std::string::npos ? address : address.substr(slash + 1);
      request_.reset();
      co_return;
    }

    if (!request_->done()) request_->cancel();  // the unanswered request is dropped
    request_.reset();
    // Counts failures in a row, as a success sets it back to 0.
    counter += 1;
    status = true;
    clearResults();
    error = std::string(kErrorPrefix) + requestError;
    debug("error: " + *error + "    URL: " + address + "     myUrl" + requestedUrl);

    // The flag is set before the repeat, so a second SSL failure cannot loop again. No frame
    // passes in between, so a poller does not see this interim failure, though counter keeps it.
    if ((contains(requestError, "SSLException") || contains(requestError, "Unknown Error")) && !isOldSSL) {
      isOldSSL = true;
      continue;
    }
    // Only a missing answer or an error text without these digits can start the offline period,
    // and only from maxerrors failures on. "404" contains "40" and "503" contains "50", which
    // points to a server that did answer.
    if (!done || (!requestError.empty() && !contains(requestError, "40") && !contains(requestError, "50") &&
                  !contains(requestError, "30"))) {
      if (counter >= maxerrors) QZNetwork::QZOffline();
    }
    co_return;
  }
}

}  // namespace QuorzelWeb
