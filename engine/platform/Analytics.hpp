#pragma once
// The analytics event logger: each event (event name, parameter name, value) becomes one JSON
// line in a local log, "analytics.jsonl" in the app's state folder
// ($XDG_STATE_HOME/<appFolder>, or the --data-dir folder when one is given):
//   {"time":"2026-05-01 12:00:00.000","event":"prepostAd","parameter":"prepostad","value":"pread"}
// Text is written as valid JSON whatever it holds (bytes that are not UTF-8 become U+FFFD).
// The latest events are also kept in memory for tests.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/App.hpp"

namespace engine {

struct AnalyticsEvent {
  std::string event;
  std::string parameter;
  std::string value;  // numbers as their decimal text
  bool operator==(const AnalyticsEvent&) const = default;
};

class Analytics final : public Service {
 public:
  // How many of the latest events recorded() keeps.
  static constexpr std::size_t kRecordedLimit = 1000;

  explicit Analytics(App& app);
  // Writes to `logFile`; an empty path only records.
  explicit Analytics(std::filesystem::path logFile);

  void logEvent(std::string_view event, std::string_view parameter, std::string_view value);
  void logEvent(std::string_view event, std::string_view parameter, const char* value) {
    logEvent(event, parameter, std::string_view(value));
  }
  void logEvent(std::string_view event, std::string_view parameter, std::int64_t value);
  void logEvent(std::string_view event, std::string_view parameter, int value) {
    logEvent(event, parameter, std::int64_t(value));
  }
  void logEvent(std::string_view event, std::string_view parameter, double value);

  const std::deque<AnalyticsEvent>& recorded() const { return recorded_; }
  void clearRecorded() { recorded_.clear(); }
  const std::filesystem::path& logFile() const { return logFile_; }

  // The JSON text of a string, quotes included.
  static std::string jsonString(std::string_view text);

 private:
  void write(std::string_view event, std::string_view parameter, const std::string& valueJson, std::string valueText);
  std::filesystem::path logFile_;
  std::deque<AnalyticsEvent> recorded_;
  bool warned_ = false;
};

}  // namespace engine
