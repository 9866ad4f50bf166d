#pragma once
// Local date-time as 64-bit ticks: 100 ns units since 0001-01-01 00:00 of the local clock, as
// the game stores them in the preference store (decimal text) and compares them (signed).
// Valid dates run from 0001-01-01 to 9999-12-31 23:59:59.9999999; arithmetic that would
// leave that range stops at its ends.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {

class DateTime {
 public:
  static constexpr std::int64_t kTicksPerMillisecond = 10'000;
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;
  static constexpr std::int64_t kMinTicks = 0;
  static constexpr std::int64_t kMaxTicks = 3'652'059 * kTicksPerDay - 1;  // 9999-12-31 23:59:59.9999999
  // Ticks of 1970-01-01 00:00, the Unix epoch.
  static constexpr std::int64_t kUnixEpochTicks = 719'162 * kTicksPerDay;

  constexpr DateTime() = default;
  // Ticks outside the valid range are clamped to it.
  explicit constexpr DateTime(std::int64_t ticks)
      : ticks_(ticks < kMinTicks ? kMinTicks : (ticks > kMaxTicks ? kMaxTicks : ticks)) {}

  // A calendar date and time; nothing when a part is out of range (month 13, 30 February...).
  static std::optional<DateTime> fromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                           int second = 0, int millisecond = 0);
  // Parses the decimal tick text the game stores; nothing for anything else.
  static std::optional<DateTime> fromTicksText(std::string_view text);

  // The local wall clock now (or the source set for tests).
  static DateTime now();
  // Replaces the clock read by now(); an empty function restores the local wall clock.
  static void setNowSource(std::function<DateTime()> source);
  // Local wall-clock ticks of a Unix time in microseconds, using the local time zone.
  static DateTime fromUnixMicrosLocal(std::int64_t unixMicros);

  constexpr std::int64_t ticks() const { return ticks_; }
  std::string ticksText() const { return std::to_string(ticks_); }

  // Adding minutes or days rounds the amount to the nearest whole millisecond (half away from
  // zero), so adding 0.8999999761581421 days adds 21 h 35 min 59.998 s.
  DateTime addMinutes(double minutes) const;
  DateTime addDays(double days) const;
  DateTime addSeconds(double seconds) const;
  DateTime addTicks(std::int64_t ticks) const;

  int year() const;
  int month() const;        // 1..12
  int day() const;          // 1..31
  int hour() const;         // 0..23
  int minute() const;       // 0..59
  int second() const;       // 0..59
  int millisecond() const;  // 0..999
  int dayOfWeek() const;    // 0 = Sunday .. 6 = Saturday
  int dayOfYear() const;    // 1..366
  // "YYYY-MM-DD hh:mm:ss.mmm"
  std::string toString() const;

  friend constexpr auto operator<=>(DateTime a, DateTime b) = default;

 private:
  DateTime addMilliseconds(double amount, double millisecondsPerUnit) const;
  std::int64_t ticks_ = 0;
};

}  // namespace engine
