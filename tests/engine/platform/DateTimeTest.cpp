// Local date-time ticks: the calendar, the arithmetic the rating prompt relies on, and the
// stored decimal text.
#include <gtest/gtest.h>

#include "engine/platform/DateTime.hpp"

namespace engine {
namespace {

// Unwraps fromParts for the tests below. Parts that form no date mark the test as failed and give
// a default DateTime, so an empty optional is not dereferenced.
DateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
  auto t = DateTime::fromParts(y, mo, d, h, mi, s, ms);
  EXPECT_TRUE(t) << y << "-" << mo << "-" << d;
  return t.value_or(DateTime());
}

TEST(DateTime, TicksCountFromYearOne) {
  EXPECT_EQ(at(1, 1, 1).ticks(), 0);
  // 719,162 days lie between 0001-01-01 and 1970-01-01, and a day has 864'000'000'000 ticks of 100
  // ns.
  EXPECT_EQ(at(1970, 1, 1).ticks(), 621'355'968'000'000'000);
  EXPECT_EQ(at(2000, 1, 1).ticks(), 630'822'816'000'000'000);
  // A millisecond is 10'000 ticks, so the last one of the calendar starts 9'999 ticks before the
  // maximum.
  EXPECT_EQ(at(9999, 12, 31, 23, 59, 59, 999).ticks() + 9'999, DateTime::kMaxTicks);
  EXPECT_EQ(DateTime(DateTime::kMaxTicks).toString(), "9999-12-31 23:59:59.999");
}

TEST(DateTime, CalendarPartsRoundTrip) {
  // The weekday is 1 for Monday and 5 for Friday, and the day of the year counts from 1. 29
  // February of a leap year is 31 + 29 = 60, and so is 1 March 1900, as 31 + 28 + 1.
  struct Case {
    int y, mo, d, h, mi, s, ms, weekday, yearDay;
  } cases[] = {
      {1, 1, 1, 0, 0, 0, 0, 1, 1},             // a Monday
      {1600, 2, 29, 1, 2, 3, 4, 2, 60},        // leap year divisible by 400
      {1900, 3, 1, 12, 0, 0, 0, 4, 60},        // 1900 has no 29 February
      {2024, 2, 29, 23, 59, 59, 999, 4, 60},
      {2024, 12, 31, 6, 30, 0, 500, 2, 366},
      {2026, 5, 1, 12, 0, 0, 0, 5, 121},
  };
  for (const auto& c : cases) {
    const DateTime t = at(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms);
    EXPECT_EQ(t.year(), c.y);
    EXPECT_EQ(t.month(), c.mo);
    EXPECT_EQ(t.day(), c.d);
    EXPECT_EQ(t.hour(), c.h);
    EXPECT_EQ(t.minute(), c.mi);
    EXPECT_EQ(t.second(), c.s);
    EXPECT_EQ(t.millisecond(), c.ms);
    EXPECT_EQ(t.dayOfWeek(), c.weekday) << t.toString();
    EXPECT_EQ(t.dayOfYear(), c.yearDay) << t.toString();
  }
}

TEST(DateTime, InvalidPartsGiveNothing) {
  EXPECT_FALSE(DateTime::fromParts(2023, 2, 29));
  // 1900 is divisible by 100 but not by 400, so it is no leap year.
  EXPECT_FALSE(DateTime::fromParts(1900, 2, 29));
  EXPECT_FALSE(DateTime::fromParts(2024, 13, 1));
  EXPECT_FALSE(DateTime::fromParts(2024, 4, 31));
  EXPECT_FALSE(DateTime::fromParts(0, 1, 1));
  EXPECT_FALSE(DateTime::fromParts(10000, 1, 1));
  EXPECT_FALSE(DateTime::fromParts(2024, 1, 1, 24));
  EXPECT_FALSE(DateTime::fromParts(2024, 1, 1, 0, 0, 0, 1000));
}

TEST(DateTime, AddingMinutesAndDays) {
  const DateTime noon = at(2026, 5, 1, 12, 0);
  EXPECT_EQ(noon.addMinutes(10), at(2026, 5, 1, 12, 10));
  EXPECT_EQ(noon.addMinutes(-720), at(2026, 5, 1, 0, 0));
  EXPECT_EQ(noon.addDays(1), at(2026, 5, 2, 12, 0));
  // 365 days back from 1 May 2026 is 1 May 2025, as no leap day lies between, and one more day
  // gives 30 April.
  EXPECT_EQ(noon.addDays(-366), at(2025, 4, 30, 12, 0));
  EXPECT_EQ(at(2024, 2, 28, 12).addDays(1), at(2024, 2, 29, 12));
  EXPECT_EQ(at(2024, 12, 31, 23, 59).addMinutes(1), at(2025, 1, 1));
  // A float 0.9 days, rounded to the nearest millisecond: 21 h 35 min 59.998 s.
  EXPECT_EQ(noon.addDays(double(0.9f)), at(2026, 5, 2, 9, 35, 59, 998));
  EXPECT_EQ(noon.addMinutes(0.00001), noon.addTicks(10'000)) << "0.6 ms rounds up to 1 ms";
  EXPECT_EQ(noon.addMinutes(0.000008), noon) << "0.48 ms rounds down";
  EXPECT_EQ(noon.addMinutes(-0.00001), noon.addTicks(-10'000)) << "halves and more round away from zero";
  EXPECT_EQ(noon.addSeconds(1.5), at(2026, 5, 1, 12, 0, 1, 500));
}

TEST(DateTime, ArithmeticStopsAtTheEndsOfTheCalendar) {
  EXPECT_EQ(DateTime(DateTime::kMaxTicks).addDays(1).ticks(), DateTime::kMaxTicks);
  EXPECT_EQ(DateTime(0).addMinutes(-1).ticks(), 0);
  // 1e300 days do not fit into 64 bits, and converting such a double to an integer is undefined in
  // C++, so the result has to be limited before the conversion.
  EXPECT_EQ(DateTime(0).addDays(1e300).ticks(), DateTime::kMaxTicks);
  // The plain sum of these two would overflow a signed 64-bit integer, so the limit cannot be
  // checked on the sum afterwards.
  EXPECT_EQ(at(2026, 1, 1).addTicks(INT64_MAX).ticks(), DateTime::kMaxTicks);
  EXPECT_EQ(at(2026, 1, 1).addTicks(INT64_MIN).ticks(), 0);
  EXPECT_EQ(DateTime(-5).ticks(), 0);
}

TEST(DateTime, TickTextRoundTrip) {
  const DateTime t = at(2026, 5, 1, 12, 10);
  EXPECT_EQ(t.ticksText(), "639132342000000000");
  EXPECT_EQ(DateTime::fromTicksText(t.ticksText()), t);
  // The text must be plain digits within the range. The fifth number does not fit into 64 bits;
  // the last one does, but is one more than kMaxTicks.
  for (const char* bad : {"", "-1", "12a", " 1", "99999999999999999999", "3155378976000000000"})
    EXPECT_FALSE(DateTime::fromTicksText(bad)) << bad;
  // Ticks compare as plain signed numbers: later is larger.
  EXPECT_LT(t.ticks(), t.addMinutes(1).ticks());
}

TEST(DateTime, NowIsTheLocalClockUnlessReplaced) {
  const DateTime before = DateTime::now();
  EXPECT_GT(before.year(), 2020);
  const DateTime fixed = at(2026, 5, 1, 12, 9, 59);
  DateTime::setNowSource([fixed] { return fixed; });
  EXPECT_EQ(DateTime::now(), fixed);
  DateTime::setNowSource({});
  // With the source cleared, now() must have left the replaced time and follow the running clock
  // again.
  EXPECT_GE(DateTime::now(), before);
  // The local clock is the UTC clock moved by the zone's offset at that moment.
  EXPECT_EQ(DateTime::fromUnixMicrosLocal(0).ticks() % DateTime::kTicksPerMinute, 0);
}

}  // namespace
}  // namespace engine
