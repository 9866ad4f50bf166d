/*
 * Converts between a single tick count and calendar fields, text and Unix time. Date parts pass
 * through a day number counted from 0001-01-01, with daysFromCivil and civilFromDays as inverses;
 * time parts come from plain division. Ticks never go below 0 because the constructor clamps them,
 * so truncating division is enough in the getters. The current time comes from the system clock
 * unless setNowSource has installed a replacement.
 */
#include "engine/platform/DateTime.hpp"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

namespace engine {
namespace {

std::function<DateTime()>& nowSource() {
  static std::function<DateTime()> source;
  return source;
}

// Days since 0001-01-01 of a proleptic Gregorian date (valid input assumed).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, so the leap day comes last and January and February belong to
  // the year before.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = unsigned(y - era * 400);
  // 153 days per five months reproduces the 31/30 pattern: April 1 gives (153 * 1 + 2) / 5 = 31.
  // For 2000-03-01, era is 5 and doe 0, so the result is 5 * 146097 - 306 = 730179.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // era * 146097 + doe counts from 0000-03-01; 0001-01-01 is day 306 of that count.
  return era * 146097 + std::int64_t(doe) - 306;
}

struct Civil {
  int year;
  int month;
  int day;
};

Civil civilFromDays(std::int64_t days) {
  const std::int64_t z = days + 306;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = unsigned(z - era * 146097);
  // Removes the leap days before dividing by 365. The last day of an era, 146096, becomes 146096 -
  // 100 + 4 - 1 = 145999, which gives year 399 and not 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = std::int64_t(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {int(y + (m <= 2)), int(m), int(d)};
}

bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && isLeap(y) ? 29 : kDays[m - 1];
}

}  // namespace

std::optional<DateTime> DateTime::fromParts(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond) {
  if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
  // Must follow the month check, since daysInMonth uses the month as an array index.
  if (day < 1 || day > daysInMonth(year, month)) return std::nullopt;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
  if (millisecond < 0 || millisecond > 999) return std::nullopt;
  const std::int64_t days = daysFromCivil(year, unsigned(month), unsigned(day));
  return DateTime(days * kTicksPerDay + hour * kTicksPerHour + minute * kTicksPerMinute + second * kTicksPerSecond +
                  millisecond * kTicksPerMillisecond);
}

std::optional<DateTime> DateTime::fromTicksText(std::string_view text) {
  if (text.empty() || text.size() > 19) return std::nullopt;
  std::int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    // Tested before multiplying, because a 19-digit number can still exceed the 64-bit range.
    if (value > (std::numeric_limits<std::int64_t>::max() - (c - '0')) / 10) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  // Rejected here, as the constructor would quietly clamp it.
  if (value > kMaxTicks) return std::nullopt;
  return DateTime(value);
}

DateTime DateTime::fromUnixMicrosLocal(std::int64_t unixMicros) {
  std::int64_t seconds = unixMicros / 1'000'000;
  std::int64_t micros = unixMicros % 1'000'000;
  // Division truncates toward zero, so times before 1970 can leave a negative rest: -1 microsecond
  // becomes second -1 and 999999 microseconds.
  if (micros < 0) {
    micros += 1'000'000;
    seconds -= 1;
  }
  std::time_t t = std::time_t(seconds);
  std::tm local{};
  long offset = 0;
  // If the conversion fails, the offset stays 0 and the result is in UTC.
  if (localtime_r(&t, &local)) offset = local.tm_gmtoff;
  return DateTime(kUnixEpochTicks + (seconds + offset) * kTicksPerSecond + micros * 10);
}

DateTime DateTime::now() {
  if (const auto& source = nowSource()) return source();
  using namespace std::chrono;
  const auto micros = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
  return fromUnixMicrosLocal(std::int64_t(micros));
}

void DateTime::setNowSource(std::function<DateTime()> source) { nowSource() = std::move(source); }

DateTime DateTime::addMilliseconds(double amount, double millisecondsPerUnit) const {
  const double millis = amount * millisecondsPerUnit;
  // Infinity goes to the matching end of the range; NaN fails the comparison and gives the
  // minimum.
  if (!std::isfinite(millis)) return DateTime(millis > 0 ? kMaxTicks : kMinTicks);
  const double rounded = millis >= 0 ? std::floor(millis + 0.5) : std::ceil(millis - 0.5);
  // Checked while still a double, because casting an out-of-range value to an integer is
  // undefined.
  const double limit = double(kMaxTicks / kTicksPerMillisecond) + 1.0;
  if (rounded >= limit) return DateTime(kMaxTicks);
  if (rounded <= -limit) return DateTime(kMinTicks);
  return addTicks(std::int64_t(rounded) * kTicksPerMillisecond);
}

DateTime DateTime::addMinutes(double minutes) const { return addMilliseconds(minutes, 60'000.0); }
DateTime DateTime::addDays(double days) const { return addMilliseconds(days, 86'400'000.0); }
DateTime DateTime::addSeconds(double seconds) const { return addMilliseconds(seconds, 1'000.0); }

DateTime DateTime::addTicks(std::int64_t ticks) const {
  // Both values lie in the valid range or are small enough not to overflow when they do not:
  // compare against the room left instead of adding first.
  if (ticks > 0 && ticks > kMaxTicks - ticks_) return DateTime(kMaxTicks);
  // From tick 5, adding -8 is below 0 - 5, so the result stops at 0.
  if (ticks < 0 && ticks < kMinTicks - ticks_) return DateTime(kMinTicks);
  return DateTime(ticks_ + ticks);
}

int DateTime::year() const { return civilFromDays(ticks_ / kTicksPerDay).year; }
int DateTime::month() const { return civilFromDays(ticks_ / kTicksPerDay).month; }
int DateTime::day() const { return civilFromDays(ticks_ / kTicksPerDay).day; }
int DateTime::hour() const { return int(ticks_ / kTicksPerHour % 24); }
int DateTime::minute() const { return int(ticks_ / kTicksPerMinute % 60); }
int DateTime::second() const { return int(ticks_ / kTicksPerSecond % 60); }
int DateTime::millisecond() const { return int(ticks_ / kTicksPerMillisecond % 1000); }
// 0001-01-01 was a Monday.
int DateTime::dayOfWeek() const { return int((ticks_ / kTicksPerDay + 1) % 7); }
int DateTime::dayOfYear() const {
  const std::int64_t days = ticks_ / kTicksPerDay;
  return int(days - daysFromCivil(year(), 1, 1)) + 1;
}

std::string DateTime::toString() const {
  const Civil c = civilFromDays(ticks_ / kTicksPerDay);
  char text[40];
  // Ticks below a millisecond are cut off, not rounded.
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", c.year, c.month, c.day, hour(), minute(),
                second(), millisecond());
  return text;
}

}  // namespace engine
