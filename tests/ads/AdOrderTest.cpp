/*
 * Pins how a comma-separated reply becomes an ad order and what is read back out of it. Parsing
 * fills thirty slots, leaves the spare ones empty and keeps the text of an element whole, because
 * the wait is taken from the finished order afterwards. Start-up parsing also looks for a marker
 * that turns list requests off.
 */
#include "ads/AdOrder.hpp"

#include <gtest/gtest.h>

TEST(AdOrder, SlotsFromTheReply) {
  struct Case {
    const char* reply;
    // A closing empty string checks that the slot after the last element is blank.
    std::vector<std::string> firstSlots;
    // The number is read between the first colon and the next, with spaces trimmed, so "a: 12 :b"
    // gives 12. Text that is no number, or is too large for an int, gives 0, while a negative
    // value passes through.
    int wait;
  } cases[] = {
      {"admobinterstitial:30,adxinterstitial,quorzelinterstitial",
       {"admobinterstitial:30", "adxinterstitial", "quorzelinterstitial", ""}, 30},
      {"adxinterstitial,admobinterstitial", {"adxinterstitial", "admobinterstitial", ""}, 0},
      {"admobinterstitial:abc,x", {"admobinterstitial:abc", "x"}, 0},
      {"admobinterstitial:0", {"admobinterstitial:0"}, 0},
      {"a: 12 :b", {"a: 12 :b"}, 12},
      {"a:-5", {"a:-5"}, -5},
      {"a:99999999999", {"a:99999999999"}, 0},
      {",,quorzelinterstitial", {"", "", "quorzelinterstitial"}, 0},
      {"", {""}, 0},
  };
  for (const Case& c : cases) {
    const adorder::Order order = adorder::parse(c.reply);
    ASSERT_EQ(order.size(), 30u) << c.reply;
    for (size_t i = 0; i < c.firstSlots.size(); ++i) EXPECT_EQ(order[i], c.firstSlots[i]) << c.reply << " slot " << i;
    EXPECT_EQ(adorder::orderWait(order), c.wait) << c.reply;
  }
}

TEST(AdOrder, ElementsPastThirtyAreIgnored) {
  std::string reply;
  for (int i = 0; i < 35; ++i) reply += (i ? "," : "") + std::to_string(i);
  const adorder::Order order = adorder::parse(reply);
  ASSERT_EQ(order.size(), 30u);
  EXPECT_EQ(order[29], "29");
}

TEST(AdOrder, StartupMarkerStopsTheListRequests) {
  adorder::Startup s = adorder::parseStartup("DONTgetPrioList,admobinterstitial");
  EXPECT_FALSE(s.getPrioList);
  EXPECT_EQ(s.order[0], "");
  EXPECT_EQ(s.order[1], "admobinterstitial");

  // The marker counts even inside a longer element, which is blanked but keeps its slot.
  s = adorder::parseStartup("admobinterstitial:20,xxDONTgetPrioListyy");
  EXPECT_FALSE(s.getPrioList);
  EXPECT_EQ(s.order[0], "admobinterstitial:20");  // nothing read as a wait at start-up
  EXPECT_EQ(s.order[1], "");

  EXPECT_TRUE(adorder::parseStartup("quorzelinterstitial").getPrioList);
}

TEST(AdOrder, HouseOnlyOrder) {
  const adorder::Order order = adorder::houseOnly();
  ASSERT_EQ(order.size(), 30u);
  EXPECT_EQ(order[0], "quorzelinterstitial");
  for (size_t i = 1; i < order.size(); ++i) EXPECT_TRUE(order[i].empty());
}

TEST(AdOrder, LogReplyNumbers) {
  struct Case {
    const char* text;
    // Zero means both a real zero and unreadable text, so a caller cannot tell them apart.
    int value;
  } cases[] = {{"45", 45}, {"-3", -3}, {"abc", 0}, {"00", 0}, {" 5\n", 5}, {"+7", 7}, {"5s", 0}, {"", 0}, {"+", 0}};
  for (const Case& c : cases) EXPECT_EQ(adorder::readNumber(c.text), c.value) << c.text;
}
