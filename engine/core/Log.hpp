#pragma once
// Platform log. Every line goes to standard error and to the capture sinks that tests install.
// Components own a Logger with their prefix and a debug switch (off by default); warnings are
// always written.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// Writes one line to the platform log (stderr) and to every capture.
void logLine(LogLevel level, std::string_view line);
inline void logWarning(std::string_view line) { logLine(LogLevel::Warning, line); }
inline void logError(std::string_view line) { logLine(LogLevel::Error, line); }

// Silences the platform log on stderr (captures still see every line); the tests use it.
void setLogQuiet(bool quiet);

// A component's log: its prefix in front of every line, written only while `enabled`.
class Logger {
 public:
  explicit Logger(std::string prefix, bool enabled = false) : prefix_(std::move(prefix)), enabled(enabled) {}
  void operator()(std::string_view text) const {
    if (enabled) logLine(LogLevel::Debug, prefix_ + std::string(text));
  }
  // Written whatever the debug switch says.
  void warning(std::string_view text) const { logLine(LogLevel::Warning, prefix_ + std::string(text)); }
  const std::string& prefix() const { return prefix_; }

 private:
  std::string prefix_;

 public:
  bool enabled;
};

// Records every line logged while it lives (nesting allowed). Not thread-safe: main thread only.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  struct Entry {
    LogLevel level;
    std::string line;
  };
  const std::vector<Entry>& entries() const { return entries_; }
  std::vector<std::string> lines() const;
  bool contains(std::string_view fragment) const;
  size_t count(std::string_view fragment) const;
  void clear() { entries_.clear(); }

 private:
  friend void logLine(LogLevel, std::string_view);
  std::vector<Entry> entries_;
};

}  // namespace engine
