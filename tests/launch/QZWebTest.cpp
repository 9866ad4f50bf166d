/*
 * Sends QZWeb requests to a scripted loopback server and checks what a caller can read afterwards:
 * the result for the kind of request, or an error, with the failure counter, file name and
 * requested address. A test scripts a path, takes an object from Instance, starts a retrieve and
 * steps the app until status is set; the results count only from then on. Requests move forward
 * only while frames are stepped. The fallback-host switch, the cached reachability, the offline
 * mark and the debug lines are shared between objects, so the order of requests within a test
 * matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/TextureFiles.hpp"
#include "engine/render/Texture.hpp"
#include "launch/ServerConfig.hpp"
#include "tests/launch/WebFixture.hpp"

using engine::HttpForm;
using engine::testing::LoopbackReply;
using QuorzelWeb::QZWeb;

namespace {

// Failures of a started request begin with this prefix; the detail after it is empty when there is
// no status or transport text, as with a time-out.
const std::string kPrefix(QZWeb::kErrorPrefix);
// The last part, "pread.pl", is what filename must report when no other address is followed.
const std::string kPread = "/android/ad/pread/pread.pl";

// own_apps is empty on purpose of the comparison: a field without a value must still reach the
// server. The debug test counts these three fields.
HttpForm deviceForm() { return HttpForm{{"own_apps", ""}, {"app_name", "whiskerdash"}, {"pl", "y"}}; }

std::vector<std::pair<std::string, std::string>> fieldsOf(const HttpForm& form) { return form.fields(); }

// A valid PNG of one plain colour, so an image reply can be decoded for real.
std::vector<std::uint8_t> pngBytes(int w, int h) {
  engine::Texture t(w, h);
  t.fill({10, 200, 30, 255});
  return engine::encodePng(t);
}

// TextNoRedirect is the text request that hands back an answered address instead of following it.
enum class Kind { Text, TextNoRedirect, Binary, Image };

// Lets the tables choose the method by value. The form is passed by value and moved on, so each
// call uses up its own copy.
void retrieve(QZWeb* web, Kind kind, const std::string& url, QZWeb::Form form, float t1, float t2) {
  switch (kind) {
    case Kind::Text: web->retrieveText(url, std::move(form), t1, t2); break;
    // The bool ahead of the waits selects the overload that does not follow addresses. It is not
    // the keep flag, which comes after the waits.
    case Kind::TextNoRedirect: web->retrieveText(url, std::move(form), true, t1, t2); break;
    case Kind::Binary: web->retrieveBinary(url, std::move(form), t1, t2); break;
    case Kind::Image: web->retrieveImage(url, std::move(form), t1, t2); break;
  }
}

// Adds nothing of its own; app, server, makeApp, finish and now come from WebFixture, and the name
// gives the tests their suite.
class QZWebTest : public WebFixture {};

// What one reply makes of a request of each kind.
TEST_F(QZWebTest, ReplyOutcomesForEveryKind) {
  // Width and height differ so that swapping them would show.
  const std::vector<std::uint8_t> png = pngBytes(3, 2);
  // A body needs at least two characters: "ok" passes, "1" fails. "Not Found" anywhere in the body
  // fails the request even when the server reports success, and this holds for binary and image
  // requests too. Such failures add no detail after the prefix, while an HTTP error adds its
  // status line.
  struct Row {
    const char* name;
    Kind kind;
    LoopbackReply reply;
    bool ok;
    std::string error;  // after the prefix, on failure
  } rows[] = {
      {"text", Kind::Text, LoopbackReply::text("pp/cat_01.png"), true, ""},
      {"textnoredirect", Kind::TextNoRedirect, LoopbackReply::text("pp/cat_01.png"), true, ""},
      {"binary", Kind::Binary, LoopbackReply::bytes({1, 2, 3}), true, ""},
      {"image", Kind::Image, LoopbackReply::bytes(png, "image/png"), true, ""},
      {"two characters", Kind::Text, LoopbackReply::text("ok"), true, ""},
      {"one character text", Kind::Text, LoopbackReply::text("1"), false, ""},
      {"one character noredirect", Kind::TextNoRedirect, LoopbackReply::text("1"), false, ""},
      {"one byte binary", Kind::Binary, LoopbackReply::bytes({7}), false, ""},
      {"one byte image", Kind::Image, LoopbackReply::bytes({0x89}), false, ""},
      {"empty text", Kind::Text, LoopbackReply::text(""), false, ""},
      {"Not Found text", Kind::Text, LoopbackReply::text("the cat was Not Found today"), false, ""},
      {"Not Found noredirect", Kind::TextNoRedirect, LoopbackReply::text("xNot Found"), false, ""},
      {"Not Found binary", Kind::Binary, LoopbackReply::text("\x01\x02Not Found\x03"), false, ""},
      {"Not Found image", Kind::Image, LoopbackReply::text("Not Found"), false, ""},
      {"404 status", Kind::Text, LoopbackReply::notFound(), false, "404 Not Found"},
      {"500 status", Kind::Binary, LoopbackReply::serverError(), false, "500 Internal Server Error"},
      {"image that is no picture", Kind::Image, LoopbackReply::text("<html>cat</html>"), false, ""},
  };
  makeApp();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Each row scripts the same path again, so the reply must be set before the request starts.
    server->script(kPread, r.reply);
    QZWeb* web = QZWeb::Instance();
    const std::string url = ServerConfig::url(kPread);
    retrieve(web, r.kind, url, deviceForm(), 10, 10);
    // Nothing finishes inside the retrieve call when there is a network; the answer needs at least
    // one frame.
    EXPECT_FALSE(web->status);
    ASSERT_TRUE(finish(web));
    EXPECT_EQ(web->requestedUrl, url);
    if (r.ok) {
      // The streamed text is evaluated only if the check fails, which is just when error holds a
      // value to dereference.
      EXPECT_FALSE(web->error.has_value()) << *web->error;
      EXPECT_EQ(web->counter, 0);
      EXPECT_EQ(web->filename, "pread.pl");
      switch (r.kind) {
        case Kind::Text:
        case Kind::TextNoRedirect: EXPECT_EQ(web->textResult, r.reply.body); break;
        case Kind::Binary:
          ASSERT_TRUE(web->bytesResult);
          // The bytes go into a string so they can be compared with the scripted body, including
          // control characters.
          EXPECT_EQ(std::string(web->bytesResult->begin(), web->bytesResult->end()), r.reply.body);
          break;
        case Kind::Image:
          ASSERT_TRUE(web->imageResult);
          EXPECT_EQ(web->imageResult->width(), 3);
          EXPECT_EQ(web->imageResult->height(), 2);
          break;
      }
    } else {
      ASSERT_TRUE(web->error.has_value());
      EXPECT_EQ(*web->error, kPrefix + r.error);
      // One failed request adds one to the object's counter; a success leaves it at 0.
      EXPECT_EQ(web->counter, 1);
      // After a failure each result field is empty, whichever kind was asked for, so a caller
      // cannot pick up half an answer.
      EXPECT_EQ(web->textResult, "");
      EXPECT_FALSE(web->bytesResult);
      EXPECT_FALSE(web->imageResult);
      EXPECT_EQ(web->filename, "");
    }
    web->destroyInstance();
    // The object goes away during a frame, so one is stepped before the next row takes a new
    // instance.
    app->step();
  }
}

TEST_F(QZWebTest, FormMakesAPostAndNoFormAGet) {
  makeApp();
  server->script(kPread, LoopbackReply::text("answer"));
  QZWeb* post = QZWeb::Instance();
  post->retrieveText(ServerConfig::url(kPread), deviceForm(), 10, 10);
  ASSERT_TRUE(finish(post));
  // Started only after the first request has finished, which fixes the order of the entries in
  // seen.
  QZWeb* get = QZWeb::Instance();
  get->retrieveText(ServerConfig::url(kPread), std::nullopt, 10, 10);
  ASSERT_TRUE(finish(get));

  auto seen = server->requestsTo(kPread);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].method, "POST");
  // Compared as ordered pairs, so the order of the fields must survive as well as their values.
  EXPECT_EQ(seen[0].form, fieldsOf(deviceForm()));
  EXPECT_EQ(seen[1].method, "GET");
  EXPECT_TRUE(seen[1].form.empty());
}

// An address answered in the reply, and which ones are followed.
TEST_F(QZWebTest, FollowsOneAnsweredAddress) {
  // Line feeds are taken out wherever they stand before an address is followed: "ad/\npread"
  // becomes "ad/pread". The https row repeats the POST with the form, while the http row goes out
  // as a GET without it, so the form is not sent in plain text. A scheme in other letters or an
  // address outside the promotion hosts stays an ordinary answer.
  struct Row {
    const char* name;
    Kind kind;
    std::string reply;  // "$S" stands for the https host, "$H" for the plain-http host
    bool followed;
    std::string second;  // the expected followed address
    const char* method;  // of the followed request
    bool withForm;
  } rows[] = {
      {"https with line feed", Kind::Text, "https://$S/android/ad/pread/pp/cat_01.png\n", true,
       "https://$S/android/ad/pread/pp/cat_01.png", "POST", true},
      {"line feeds inside", Kind::Text, "https://$S/android/ad/\npread/pp/cat_01.png\n\n", true,
       "https://$S/android/ad/pread/pp/cat_01.png", "POST", true},
      {"http address without the form", Kind::Text, "http://$H/android/ad/pread/pp/cat_01.png", true,
       "http://$H/android/ad/pread/pp/cat_01.png", "GET", false},
      {"binary", Kind::Binary, "https://$S/android/ad/pread/pp/cat_01.png", true,
       "https://$S/android/ad/pread/pp/cat_01.png", "POST", true},
      {"noredirect keeps the address", Kind::TextNoRedirect, "https://$S/android/ad/pread/pp/cat_01.png\n", false,
       "", "", false},
      {"other scheme", Kind::Text, "ftp://$S/android/ad/pread/pp/cat_01.png", false, "", "", false},
      {"upper-case scheme", Kind::Text, "HTTPS://$S/android/ad/pread/pp/cat_01.png", false, "", "", false},
      {"store site", Kind::Text, "https://store.quorzel.invalid/app/9WZDNCRFHVJL", false, "", "", false},
  };
  makeApp();
  // Puts the test hosts in place of the marks. The search starts over after each replacement and
  // ends because the host text does not contain the mark.
  auto expand = [&](std::string s) {
    for (auto [key, value] : {std::pair{"$S", httpsHost("promo-ssl.test")}, std::pair{"$H", httpHost("promo.test")}})
      for (size_t at = s.find(key); at != std::string::npos; at = s.find(key)) s.replace(at, 2, value);
    return s;
  };
  server->script("/android/ad/pread/pp/cat_01.png", LoopbackReply::text("second answer"));
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Drops the requests of the row before, so the counts below belong to this row alone.
    server->clearRequests();
    const std::string reply = expand(r.reply);
    server->script(kPread, LoopbackReply::text(reply));
    QZWeb* web = QZWeb::Instance();
    const std::string url = ServerConfig::url(kPread);
    retrieve(web, r.kind, url, deviceForm(), 10, 10);
    ASSERT_TRUE(finish(web));
    ASSERT_FALSE(web->error.has_value()) << *web->error;
    // Following an address does not change requestedUrl, which keeps the one the caller gave;
    // filename below comes from the followed address.
    EXPECT_EQ(web->requestedUrl, url);
    auto seen = server->requests();
    if (r.followed) {
      ASSERT_EQ(seen.size(), 2u);
      EXPECT_EQ(seen[1].path, "/android/ad/pread/pp/cat_01.png");
      EXPECT_EQ(seen[1].method, r.method);
      EXPECT_EQ(seen[1].form, r.withForm ? fieldsOf(deviceForm()) : decltype(seen[1].form){});
      // In this table the followed POST rows are the https ones and the GET row is plain http, so
      // the method also tells the expected scheme.
      EXPECT_EQ(seen[1].https, std::string(r.method) == "POST");
      EXPECT_EQ(web->filename, "cat_01.png");
      if (r.kind == Kind::Binary) {
        ASSERT_TRUE(web->bytesResult);
        EXPECT_EQ(std::string(web->bytesResult->begin(), web->bytesResult->end()), "second answer");
      } else {
        EXPECT_EQ(web->textResult, "second answer");
      }
    } else {
      EXPECT_EQ(seen.size(), 1u);
      // An address that is not followed comes back untouched, including the line feed at the end
      // of the noredirect row.
      EXPECT_EQ(web->textResult, reply);
      EXPECT_EQ(web->filename, "pread.pl");
    }
    web->destroyInstance();
    app->step();
  }
}

TEST_F(QZWebTest, OnlyOneAddressIsFollowed) {
  makeApp();
  const std::string second = https("promo-ssl.test", "/second.pl");
  server->script(kPread, LoopbackReply::text(second));
  // The second answer is again an address. It must come back as text, because the reply to a
  // followed request is not followed in turn; this also rules out endless chains.
  server->script("/second.pl", LoopbackReply::text(https("promo-ssl.test", "/third.pl")));
  QZWeb* web = QZWeb::Instance();
  web->retrieveText(ServerConfig::url(kPread), deviceForm(), 10, 10);
  ASSERT_TRUE(finish(web));
  EXPECT_FALSE(web->error.has_value());
  EXPECT_EQ(web->textResult, https("promo-ssl.test", "/third.pl"));
  EXPECT_EQ(web->filename, "second.pl");
  EXPECT_TRUE(server->requestsTo("/third.pl").empty());
}

// The waits, in manual-clock seconds of real time (frames of 0.25 s).
TEST_F(QZWebTest, FirstWaitDefaultsToSevenSeconds) {
  // A first wait of 0 means the default: 7 s / 0.25 s = 28 frames. Other values are used as given,
  // so 3 s takes 12 frames and 0.5 s takes 2.
  struct Row {
    float timeout1;
    int framesUntilFailure;
  } rows[] = {{0.0f, 28}, {3.0f, 12}, {0.5f, 2}};
  // A quarter second is exact in binary, so the sums of frame times can be compared for equality.
  makeApp({}, 0.25);
  server->script("/silent.pl", LoopbackReply::neverAnswer());
  for (const Row& r : rows) {
    SCOPED_TRACE(r.timeout1);
    QZWeb* web = QZWeb::Instance();
    web->retrieveText(ServerConfig::url("/silent.pl"), deviceForm(), r.timeout1, 5);
    const double started = now();
    // Stops one frame short of the limit, so the next step must be the very one that ends the
    // request: 27 frames pass and the 28th fails for the default wait.
    app->steps(r.framesUntilFailure - 1);
    EXPECT_FALSE(web->status) << "still waiting at " << now() - started << " s";
    app->step();
    ASSERT_TRUE(web->status);
    EXPECT_DOUBLE_EQ(now() - started, 0.25 * r.framesUntilFailure);
    EXPECT_EQ(web->error, kPrefix);
    EXPECT_EQ(web->textResult, "");
    web->destroyInstance();
    app->step();
  }
}

TEST_F(QZWebTest, SecondWaitOfZeroFailsTheFollowedRequestAtOnce) {
  makeApp();
  server->script(kPread, LoopbackReply::text(https("promo-ssl.test", "/second.pl") + "\n"));
  server->script("/second.pl", LoopbackReply::text("second answer"));
  QZWeb* web = QZWeb::Instance();
  // Unlike the first wait, a second wait of 0 is not replaced by a default: the followed request
  // fails although the server has an answer ready.
  web->retrieveText(ServerConfig::url(kPread), deviceForm(), 10, 0);
  ASSERT_TRUE(finish(web));
  EXPECT_EQ(web->error, kPrefix);
  EXPECT_EQ(web->textResult, "");
  // The first reply did arrive, yet neither its text nor its file name is left behind when the
  // followed request fails.
  EXPECT_EQ(web->filename, "");
  EXPECT_EQ(web->counter, 1);
}

TEST_F(QZWebTest, SecondWaitTimesOutOnItsOwnClock) {
  makeApp({}, 0.25);
  server->script(kPread, LoopbackReply::text(https("promo-ssl.test", "/silent.pl")));
  server->script("/silent.pl", LoopbackReply::neverAnswer());
  QZWeb* web = QZWeb::Instance();
  web->printDebug = true;  // its wait lines tell when the followed request was sent
  web->retrieveText(ServerConfig::url(kPread), deviceForm(), 10, 2);
  ASSERT_TRUE(finish(web, 80));
  EXPECT_EQ(web->error, kPrefix);
  EXPECT_EQ(server->requestsTo("/silent.pl").size(), 1u);
  // Stays -1 if no wait line is found, which the ASSERT_GT after the loop catches.
  double followedAt = -1;
  for (const std::string& line : DebugStreamer::messages) {
    // The mark "myWaitTime:" has 11 characters, so the number starts at at + 11, and stod stops
    // where the number ends. Each match overwrites the last one, so the final wait line, that of
    // the followed request, counts.
    const size_t at = line.find("myWaitTime:");
    if (line.rfind("process: ", 0) == 0 && at != std::string::npos) followedAt = std::stod(line.substr(at + 11));
  }
  ASSERT_GT(followedAt, 0.0);
  // The second wait runs from the sending of the followed request, not from the start: sent at 0.5
  // s, it ends at 2.5 s.
  EXPECT_DOUBLE_EQ(now(), followedAt + 2.0);
}

TEST_F(QZWebTest, NoNetworkAnswersAtOnce) {
  makeApp();
  engine::Reachability::setOverride(false);
  QZWeb* web = QZWeb::Instance();
  web->retrieveImage(ServerConfig::url(kPread), deviceForm(), 2, 7, true);
  // Set already inside the call, before any frame; a caller must be ready for an answer at once.
  EXPECT_TRUE(web->status);
  EXPECT_EQ(web->error, std::string(QZWeb::kNoNetworkError));
  EXPECT_EQ(web->textResult, "");
  EXPECT_FALSE(web->imageResult);
  EXPECT_EQ(web->requestedUrl, ServerConfig::url(kPread));
  // Further frames show that no request goes out late.
  app->steps(3);
  EXPECT_EQ(server->requestCount(), 0u);
  // Being offline is not counted as a failure of the request, so it cannot add up to maxerrors.
  EXPECT_EQ(web->counter, 0);
}

// The cached reachability lets requests start until it is read again, at most 5 s later.
TEST_F(QZWebTest, ReachabilityLostInsideTheWindow) {
  makeApp({}, 0.25);
  server->script(kPread, LoopbackReply::text("answer"));
  app->step();
  // The request below reads the platform at this time and the answer holds for 5 s. Read at 0.25
  // s, it is still used at 5.0 s, where inside starts, and is read again at 5.5 s, where after
  // starts.
  const double firstRead = now();
  QZWeb* first = QZWeb::Instance();
  first->retrieveText(ServerConfig::url(kPread), deviceForm(), 10, 10);

  // Lost right after the read: requests still start until it is read again.
  engine::Reachability::setOverride(false);
  while (now() < firstRead + 4.75) app->step();
  QZWeb* inside = QZWeb::Instance();
  inside->retrieveText(ServerConfig::url(kPread), deviceForm(), 10, 10);
  EXPECT_FALSE(inside->status);

  while (now() <= firstRead + 5.0) app->step();
  QZWeb* after = QZWeb::Instance();
  after->retrieveText(ServerConfig::url(kPread), deviceForm(), 10, 10);
  EXPECT_TRUE(after->status);
  EXPECT_EQ(after->error, std::string(QZWeb::kNoNetworkError));

  // Requests already under way are not cut off by the lost network; only new ones are refused.
  ASSERT_TRUE(finish(first, 80));
  ASSERT_TRUE(finish(inside, 80));
  EXPECT_FALSE(first->error.has_value());
  EXPECT_FALSE(inside->error.has_value());
  // The third request was refused before sending, so the server saw just the first two.
  EXPECT_EQ(server->requestCount(), 2u);
}

// The promotion server on a host the certificate does not cover: the first TLS failure moves
// the run to the SSL-fallback host and retries there in the same frame.
TEST_F(QZWebTest, TlsFailureSwitchesOnceToTheFallbackHost) {
  makeApp({{"server", "https://" + httpsHost("promo.test")},
           {"server.sslFallback", "https://" + httpsHost("promo-ssl.test")}});
  server->script(kPread, LoopbackReply::text("fallback answer"));
  QZWeb* web = QZWeb::Instance();
  // Built before the switch, so it names the first host; the object itself has to move to the
  // other one.
  const std::string url = ServerConfig::url(kPread);
  web->retrieveText(url, deviceForm(), 10, 10);
  // A polling caller never sees the first failure.
  for (int i = 0; i < 2000 && !web->status; ++i) {
    app->step();
    // Leaves before the error check, which is meant only for frames in which the request is still
    // running.
    if (web->status) break;
    EXPECT_FALSE(web->error.has_value());
  }
  ASSERT_TRUE(web->status);
  EXPECT_FALSE(web->error.has_value()) << *web->error;
  EXPECT_EQ(web->textResult, "fallback answer");
  EXPECT_TRUE(QZWeb::isOldSSL);
  // Unlike a followed address, the change of host does show in requestedUrl.
  EXPECT_EQ(web->requestedUrl, https("promo-ssl.test", kPread));
  // The success clears the failure counted for the first host; when both hosts fail, the count is
  // 2.
  EXPECT_EQ(web->counter, 0);
  // The first attempt broke off in the TLS handshake, before any HTTP request was sent, so only
  // the retry was recorded.
  ASSERT_EQ(server->requests().size(), 1u);
  EXPECT_EQ(server->requests()[0].hostName(), "promo-ssl.test");

  // Every later request of the run goes to the fallback host straight away.
  QZWeb* later = QZWeb::Instance();
  later->retrieveText(url, deviceForm(), 10, 10);
  // The caller still passes the first host, and the address is rewritten inside the call, before
  // any frame.
  EXPECT_EQ(later->requestedUrl, https("promo-ssl.test", kPread));
  ASSERT_TRUE(finish(later));
  EXPECT_FALSE(later->error.has_value());
}

TEST_F(QZWebTest, SecondTlsFailureIsAPlainFailure) {
  makeApp({{"server", "https://" + httpsHost("promo.test")},
           {"server.sslFallback", "https://" + httpsHost("bad.test")}});
  QZWeb* web = QZWeb::Instance();
  web->retrieveText(ServerConfig::url(kPread), deviceForm(), 10, 10);
  ASSERT_TRUE(finish(web));
  ASSERT_TRUE(web->error.has_value());
  // rfind from position 0 compared with 0 means "starts with"; the rest of the TLS message is left
  // open.
  EXPECT_EQ(web->error->rfind(kPrefix + "SSLException", 0), 0u) << *web->error;
  EXPECT_TRUE(QZWeb::isOldSSL);
  EXPECT_EQ(web->requestedUrl, https("bad.test", kPread));
  EXPECT_EQ(web->counter, 2);  // the first host and the fallback host

  // Already switched: a TLS failure elsewhere is not retried.
  QZWeb* other = QZWeb::Instance();
  other->retrieveText(https("bad.test", "/other.pl"), std::nullopt, 10, 10);
  ASSERT_TRUE(finish(other));
  EXPECT_EQ(other->error->rfind(kPrefix + "SSLException", 0), 0u);
  EXPECT_EQ(other->counter, 1);
  // None of the three attempts got past the handshake, so the server has no request on record.
  EXPECT_EQ(server->requestCount(), 0u);
}

// Failures without an answer, or with a transport error that is no HTTP status, mark the
// network offline once the object's failures reach maxerrors.
TEST_F(QZWebTest, OfflineMarkAfterMaxErrors) {
  // The server's answer decides: a 404, a 500 or a "Not Found" body proves the network works, so
  // no mark is set. A refused connection or a time-out sets it, but only when the counter reaches
  // maxerrors; one failure with a limit of 2 does not.
  struct Row {
    const char* name;
    std::string url;
    int maxerrors;
    bool offline;
  };
  makeApp({}, 0.25);
  server->script("/silent.pl", LoopbackReply::neverAnswer());
  server->script("/missing.pl", LoopbackReply::notFound());
  server->script("/broken.pl", LoopbackReply::serverError());
  server->script("/notfound.pl", LoopbackReply::text("Not Found"));
  const Row rows[] = {
      {"refused", "http://refused.test:1/x.pl", 1, true},
      {"refused below maxerrors", "http://refused.test:1/x.pl", 2, false},
      {"time-out", ServerConfig::url("/silent.pl"), 1, true},
      {"404", ServerConfig::url("/missing.pl"), 1, false},
      {"500", ServerConfig::url("/broken.pl"), 1, false},
      {"Not Found reply", ServerConfig::url("/notfound.pl"), 1, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // The mark moves only to later times, so one left from an earlier row would hide what this row
    // does.
    QZNetwork::QZNetworkTime = 0;
    QZWeb* web = QZWeb::Instance();
    web->maxerrors = r.maxerrors;
    // Generous waits for the answers; the silent server is left after 1 s.
    const float wait = r.url.find("silent") != std::string::npos ? 1.0f : 10.0f;
    web->retrieveText(r.url, std::nullopt, wait, wait);
    ASSERT_TRUE(finish(web, 80));
    ASSERT_TRUE(web->error.has_value());
    SCOPED_TRACE(*web->error);
    EXPECT_EQ(web->counter, 1);
    // The mark lies 30 s after the failing frame: a request that ends at 1 s sets it to 31.
    if (r.offline)
      EXPECT_FLOAT_EQ(QZNetwork::QZNetworkTime, float(now()) + 30.0f);
    else
      EXPECT_EQ(QZNetwork::QZNetworkTime, 0.0f);
    web->destroyInstance();
    app->step();
  }
}

TEST_F(QZWebTest, RefusedConnectionKeepsThePlatformsErrorText) {
  makeApp();
  QZWeb* web = QZWeb::Instance();
  web->retrieveBinary("http://refused.test:1/x.pl", std::nullopt, 10, 10);
  ASSERT_TRUE(finish(web));
  // The connection was never made, so there is no HTTP status and the transport's own message
  // follows the prefix.
  EXPECT_EQ(web->error, kPrefix + "Couldn't connect to server");
}

TEST_F(QZWebTest, SeveralRequestsAtOnce) {
  makeApp();
  // Delayed so that the second request can finish before the first; each answer must still land in
  // the object that asked for it.
  server->script("/a.pl", LoopbackReply::text("first").after(0.05));
  server->script("/b.pl", LoopbackReply::text("second"));
  server->script("/c.pl", LoopbackReply::notFound());
  QZWeb* a = QZWeb::Instance();
  QZWeb* b = QZWeb::Instance();
  QZWeb* c = QZWeb::Instance();
  a->retrieveText(ServerConfig::url("/a.pl"), deviceForm(), 10, 10);
  b->retrieveText(ServerConfig::url("/b.pl"), std::nullopt, 10, 10);
  c->retrieveText(ServerConfig::url("/c.pl"), deviceForm(), 10, 10);
  ASSERT_TRUE(finish(a));
  ASSERT_TRUE(finish(b));
  ASSERT_TRUE(finish(c));
  EXPECT_EQ(a->textResult, "first");
  EXPECT_EQ(b->textResult, "second");
  EXPECT_EQ(c->error, kPrefix + "404 Not Found");
  // Despite its name, Instance makes a new object on each call, and finished ones remain until
  // they are destroyed.
  EXPECT_EQ(engine::findObjectsOfType<QZWeb>().size(), 3u);
  for (QZWeb* web : {a, b, c}) EXPECT_EQ(web->obj().name(), "QZWebInstance");
}

TEST_F(QZWebTest, DestroyInstanceEndsTheRequest) {
  makeApp();
  server->script("/silent.pl", LoopbackReply::neverAnswer());
  // A handle turns false once the object is gone, where a raw pointer would dangle.
  engine::Handle<QZWeb> web = QZWeb::Instance();
  web->retrieveText(ServerConfig::url("/silent.pl"), deviceForm(), 10, 10);
  // Waits until the server has really received the request, so that there is a transfer to end;
  // the limit keeps a failure from hanging the test.
  for (int i = 0; i < 500 && server->requestCount() == 0; ++i) app->step();
  ASSERT_EQ(server->requestCount(), 1u);
  EXPECT_EQ(client().runningCount(), 1u);
  web->destroyInstance();
  app->step();
  EXPECT_FALSE(web);
  // The object is gone after the first frame; the client has dropped its transfer after the next.
  app->step();
  EXPECT_EQ(client().runningCount(), 0u);
}

// Without the keep flag a request ends with its scene; with it, it lives on.
TEST_F(QZWebTest, SceneLoadCancelsRequestsNotKept) {
  makeApp();
  app->scenes().registerScene("first", 0, [] {});
  app->scenes().registerScene("second", 1, [] {});
  app->scenes().loadNow("first");
  // The delay keeps both requests open while the scene changes.
  server->script("/slow.pl", LoopbackReply::text("kept answer").after(0.3));
  engine::Handle<QZWeb> plain = QZWeb::Instance();
  engine::Handle<QZWeb> kept = QZWeb::Instance();
  plain->retrieveText(ServerConfig::url("/slow.pl"), deviceForm(), 10, 10);
  // The last argument is the keep flag; the two requests are otherwise alike.
  kept->retrieveText(ServerConfig::url("/slow.pl"), deviceForm(), 10, 10, true);
  app->step();
  app->scenes().loadScene("second");
  // loadScene takes effect in the following frame, unlike loadNow above.
  app->step();
  EXPECT_FALSE(plain);
  ASSERT_TRUE(kept);
  ASSERT_TRUE(finish(kept.get()));
  EXPECT_EQ(kept->textResult, "kept answer");
  app->step();
  // Neither the cancelled request nor the finished one may leave a transfer behind.
  EXPECT_EQ(client().runningCount(), 0u);
}

TEST_F(QZWebTest, DebugLinesGoToTheOverlayListAndTheLog) {
  makeApp();
  server->script(kPread, LoopbackReply::text("answer"));
  // Starts capturing before the requests, so their log lines are caught.
  engine::LogCapture log;
  const std::string url = ServerConfig::url(kPread);

  QZWeb* quiet = QZWeb::Instance();
  quiet->retrieveText(url, deviceForm(), 10, 10);
  ASSERT_TRUE(finish(quiet));
  EXPECT_TRUE(DebugStreamer::messages.empty());

  QZWeb* web = QZWeb::Instance();
  web->printDebug = true;
  web->retrieveText(url, deviceForm(), 10, 10);
  ASSERT_TRUE(finish(web));
  const auto& lines = DebugStreamer::messages;
  // One start line, one or more wait lines and a closing line; the number of wait lines depends on
  // how many frames the answer takes.
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines.front(), "myUrl" + url + "    form = 3 fields");
  EXPECT_EQ(lines[1].rfind("process: 0 myWaitTime:", 0), 0u) << lines[1];
  EXPECT_NE(lines[1].find(" URL.isDone: False"), std::string::npos);
  EXPECT_EQ(lines.back(), "URL.text: answer URL.error: \nURL: " + url + "     myUrl" + url);
  EXPECT_TRUE(log.contains("URL: " + url + "     myUrl" + url));

  // The list is shared by all objects and keeps growing, so it is emptied before each part.
  DebugStreamer::messages.clear();
  QZWeb* failing = QZWeb::Instance();
  failing->printDebug = true;
  // This path has no script, and the server answers it with a 404.
  failing->retrieveText(ServerConfig::url("/missing.pl"), std::nullopt, 10, 10);
  ASSERT_TRUE(finish(failing));
  EXPECT_EQ(DebugStreamer::messages.back(), "error: " + kPrefix + "404 Not Found    URL: " +
                                                ServerConfig::url("/missing.pl") + "     myUrl" +
                                                ServerConfig::url("/missing.pl"));

  DebugStreamer::messages.clear();
  engine::Reachability::setOverride(false);
  // Goes past the 5 s for which the earlier online answer is kept; without this the request would
  // still start.
  app->stepFor(5.5);
  QZWeb* offline = QZWeb::Instance();
  offline->printDebug = true;
  offline->retrieveText(url, std::nullopt, 10, 10);
  // A refused request writes a single line, without the start line of a real one.
  ASSERT_EQ(DebugStreamer::messages.size(), 1u);
  EXPECT_EQ(DebugStreamer::messages[0], "no network - error: " + std::string(QZWeb::kNoNetworkError) + "    myUrl" + url);
}

}  // namespace
