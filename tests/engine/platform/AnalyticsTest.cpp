// Analytics events become JSON lines in the local log and are recorded for tests.
#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "engine/platform/Analytics.hpp"
#include "engine/platform/DateTime.hpp"
#include "engine/platform/Files.hpp"
#include "engine/testing/TempDir.hpp"

namespace engine {
namespace {

using TempFolder = engine::testing::TempDir;

// Splits the text at '\n' and drops the separator. A newline at the very end adds no empty entry,
// because the loop stops once start reaches the size: "a\nb\n" gives {"a", "b"}, and so does
// "a\nb".
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < text.size()) {
    const auto end = text.find('\n', start);
    // When no newline is left, end is npos and end - start is still larger than what remains, so
    // substr takes the rest of the text.
    out.push_back(text.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return out;
}

TEST(Analytics, EventsAreJsonLinesAndRecorded) {
  TempFolder temp;
  // A clock that stands still makes the "time" field predictable, so whole lines can be compared
  // as text.
  DateTime::setNowSource([] { return *DateTime::fromParts(2026, 5, 1, 12, 0, 0); });
  Analytics analytics(temp / "state" / "analytics.jsonl");
  analytics.logEvent("prepostAd", "prepostad", "pread");
  analytics.logEvent("interstitial", "ad_network", "quorzelinterstitial");
  analytics.logEvent("quit", "count", 3);
  analytics.logEvent("ratingAutomatic_v2", "stars", 4.5);
  // The source is set through a static call and would outlive this test. An empty function puts
  // the local clock back.
  DateTime::setNowSource({});

  const auto text = Files::readText(analytics.logFile());
  ASSERT_TRUE(text);
  const auto written = lines(*text);
  ASSERT_EQ(written.size(), 4u);
  EXPECT_EQ(written[0],
            R"({"time":"2026-05-01 12:00:00.000","event":"prepostAd","parameter":"prepostad","value":"pread"})");
  // A number goes into the JSON without quotes, while the recorded event below holds the same
  // value as the text "3".
  EXPECT_EQ(written[2], R"({"time":"2026-05-01 12:00:00.000","event":"quit","parameter":"count","value":3})");
  EXPECT_EQ(written[3],
            R"({"time":"2026-05-01 12:00:00.000","event":"ratingAutomatic_v2","parameter":"stars","value":4.5})");

  ASSERT_EQ(analytics.recorded().size(), 4u);
  EXPECT_EQ(analytics.recorded()[1], (AnalyticsEvent{"interstitial", "ad_network", "quorzelinterstitial"}));
  EXPECT_EQ(analytics.recorded()[2].value, "3");
}

TEST(Analytics, AnyTextIsWrittenAsValidJson) {
  // Each row pairs raw bytes with the complete JSON string, quotes included. Bytes that are not
  // valid UTF-8 become U+FFFD (ef bf bd), one for each bad byte: the cut-off e2 82 gives two, the
  // encoded surrogate ed a0 80 gives three.
  struct Case {
    std::string text;
    std::string json;
  } cases[] = {
      {"plain", R"("plain")"},
      {"quote\" and \\ back", R"("quote\" and \\ back")"},
      {"line\nbreak\ttab", R"("line\nbreak\ttab")"},
      {std::string("nul\0x", 5), R"("nul\u0000x")"},
      {"\x01\x1f\x7f", R"("\u0001\u001f\u007f")"},
      {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x90\xb1", "\"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x90\xb1\""},
      {"bad \xff byte", "\"bad \xef\xbf\xbd byte\""},
      {"cut \xe2\x82", "\"cut \xef\xbf\xbd\xef\xbf\xbd\""},
      {"overlong \xc0\xaf", "\"overlong \xef\xbf\xbd\xef\xbf\xbd\""},
      {"surrogate \xed\xa0\x80", "\"surrogate \xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\""},
  };
  for (const auto& c : cases) EXPECT_EQ(Analytics::jsonString(c.text), c.json);
}

TEST(Analytics, WithoutAFileItOnlyRecordsAndKeepsTheLatest) {
  Analytics analytics{std::filesystem::path()};
  // Five events more than the limit push out the values 0 to 4, so the oldest one kept holds "5".
  for (std::size_t i = 0; i < Analytics::kRecordedLimit + 5; ++i) analytics.logEvent("e", "i", std::int64_t(i));
  ASSERT_EQ(analytics.recorded().size(), Analytics::kRecordedLimit);
  EXPECT_EQ(analytics.recorded().front().value, "5");
}

TEST(Analytics, UnwritableLogWarnsOnce) {
  LogCapture log;
  // Folders cannot be made under /proc, not even by root, so both writes fail. The events must
  // still be recorded, and the second failure must stay quiet.
  Analytics analytics("/proc/wd-analytics/analytics.jsonl");
  analytics.logEvent("a", "b", "c");
  analytics.logEvent("a", "b", "c");
  EXPECT_EQ(analytics.recorded().size(), 2u);
  EXPECT_EQ(log.count("Analytics: cannot write"), 1u);
}

}  // namespace
}  // namespace engine
