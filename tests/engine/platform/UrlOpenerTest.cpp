// The URL opener passes on web and store links only, and records every request.
#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "engine/platform/UrlOpener.hpp"

namespace engine {
namespace {

TEST(UrlOpener, SchemeTable) {
  using namespace std::string_literals;
  // The scheme is compared as a whole and without regard to case: "HTTPS" passes, "marketplace"
  // does not pass as "market". Web links need "//" and something after it, while "market:" needs
  // only something after the colon. A space, line break or zero byte anywhere refuses the link;
  // std::string keeps the zero byte in the table.
  struct Case {
    std::string url;
    bool allowed;
  } cases[] = {
      {"http://x", true},
      {"https://www.example.com/privacy?lang=de", true},
      {"HTTPS://EXAMPLE.COM", true},
      {"market://details?id=com.quorzel.game", true},
      {"market:details", true},
      {"http://", false},
      {"https://", false},
      {"market:", false},
      {"", false},
      {"  http://x", false},
      {"http://x ", false},
      {"http://a b", false},
      {"http://x\n--new-window", false},
      {"http://x\0y"s, false},
      {"http:x", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"intent://scan/#Intent;scheme=zxing;end", false},
      {"ftp://example.com", false},
      {"mailto:someone@example.com", false},
      {"-http://x", false},
      {"//example.com", false},
      {"marketplace://x", false},
  };
  for (const auto& c : cases) EXPECT_EQ(UrlOpener::isAllowed(c.url), c.allowed) << c.url;
}

TEST(UrlOpener, RecordsEveryRequestWithoutStartingAnything) {
  UrlOpener opener;
  ASSERT_EQ(opener.mode(), UrlOpener::Mode::Record) << "nothing is started unless asked";
  LogCapture log;
  // In Record mode the result says whether the link was accepted. Nothing is started, so launched
  // stays false even for an accepted one.
  EXPECT_TRUE(opener.open("market://details?id=com.quorzel.game"));
  EXPECT_FALSE(opener.open("javascript:alert(1)"));
  // Refused links are recorded as well, in the order of the calls.
  ASSERT_EQ(opener.requests().size(), 2u);
  EXPECT_EQ(opener.requests()[0].url, "market://details?id=com.quorzel.game");
  EXPECT_TRUE(opener.requests()[0].accepted);
  EXPECT_FALSE(opener.requests()[0].launched);
  EXPECT_FALSE(opener.requests()[1].accepted);
  EXPECT_TRUE(log.contains("URL opener: refused \"javascript:alert(1)\""));
  opener.clearRequests();
  EXPECT_TRUE(opener.requests().empty());
}

TEST(UrlOpener, LaunchPassesTheAddressAsOneArgument) {
  // "true" stands in for the desktop's opener: it takes any arguments and exits.
  UrlOpener opener;
  opener.setMode(UrlOpener::Mode::Launch);
  opener.setProgram("true");
  EXPECT_FALSE(opener.open("https://example.com/a;rm -rf x")) << "refused: has spaces";
  // This link also holds a semicolon, so the one above was refused for its spaces alone. Here the
  // space is written as %20, and shell characters such as $( and backquotes are no reason to
  // refuse.
  EXPECT_TRUE(opener.open("https://example.com/$(touch%20x);`id`"));
  EXPECT_TRUE(opener.requests().back().launched);

  opener.setProgram("wd-no-such-opener");
  LogCapture log;
  // In Launch mode an allowed link is not enough: if the program cannot be started, open returns
  // false and the request is kept with launched false.
  EXPECT_FALSE(opener.open("https://example.com"));
  EXPECT_FALSE(opener.requests().back().launched);
  EXPECT_TRUE(log.contains("could not start"));
}

TEST(UrlOpener, OpenUrlUsesTheGlobalOpener) {
  auto& global = UrlOpener::global();
  // The global opener is shared by the whole process. Clearing it first makes the count of one
  // reliable, and clearing it again at the end leaves nothing for other tests.
  global.clearRequests();
  EXPECT_TRUE(openURL("https://example.com/privacy"));
  ASSERT_EQ(global.requests().size(), 1u);
  EXPECT_EQ(global.requests()[0].url, "https://example.com/privacy");
  global.clearRequests();
}

}  // namespace
}  // namespace engine
