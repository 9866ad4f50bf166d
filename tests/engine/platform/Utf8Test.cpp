// The one UTF-8 reading of the engine: what the fonts draw and what the analytics log writes.
#include "engine/platform/Utf8.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Utf8, DecodesValidTextAndReplacesEachBadByte) {
  struct Case {
    std::string bytes;
    std::u32string cps;
  } cases[] = {
      {"", U""},
      {"abc", U"abc"},
      {"\xc3\xa9t\xc3\xa9", U"\u00e9t\u00e9"},              // été
      {"\xe2\x82\xac", U"\u20ac"},                           // €
      {"\xe7\x8c\xab", U"\u732b"},                           // 猫
      {"\xf0\x9f\x98\x80", U"\U0001F600"},
      {"\xf4\x8f\xbf\xbf", U"\U0010FFFF"},                   // the last code point
      {"\xc3", U"\ufffd"},                                   // cut short
      {"\xe2\x82", U"\ufffd\ufffd"},
      {"\xc0\xaf", U"\ufffd\ufffd"},                         // overlong
      {"\xe0\x80\xaf", U"\ufffd\ufffd\ufffd"},
      {"\xed\xa0\x80", U"\ufffd\ufffd\ufffd"},               // a surrogate
      {"\xf4\x90\x80\x80", U"\ufffd\ufffd\ufffd\ufffd"},     // past U+10FFFF
      {"\xf5\x80\x80\x80", U"\ufffd\ufffd\ufffd\ufffd"},
      {"a\xffz", U"a\ufffdz"},
      {"\x80" "a", U"\ufffda"},                               // a lone continuation byte
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.bytes));
    EXPECT_EQ(decodeUtf8(c.bytes), c.cps);
    EXPECT_EQ(utf8SequenceLength(c.bytes) == 0, c.bytes.empty() || c.cps.front() == U'\ufffd');
    if (c.cps.find(U'\ufffd') == std::u32string::npos) {
      std::string back;
      for (char32_t cp : c.cps) appendUtf8(back, cp);
      EXPECT_EQ(back, c.bytes);
    }
  }
}

}  // namespace
}  // namespace engine
