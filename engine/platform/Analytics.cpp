/*
 * Turns each event into one JSON line appended to a local file and keeps the latest events in
 * memory. The logEvent overloads render the value twice, as JSON and as plain text, and write does
 * the rest. A failed file write is not reported to the caller: a warning is logged once and the
 * event stays in recorded_. With an empty logFile_, only the memory copy is made.
 */
#include "engine/platform/Analytics.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.hpp"
#include "engine/platform/DateTime.hpp"
#include "engine/platform/Environment.hpp"
#include "engine/platform/Files.hpp"
#include "engine/platform/Utf8.hpp"

namespace fs = std::filesystem;

namespace engine {
namespace {

bool appendLine(const fs::path& file, const std::string& line) {
  // O_APPEND puts each write at the current end of the file, even with several writers, and mode
  // 0600 lets only the owner read a newly created log.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  // One write per line: appends of whole lines do not interleave.
  std::size_t done = 0;
  bool ok = true;
  // A write may take only part of the line or be interrupted by a signal; both cases carry on from
  // done.
  while (done < line.size()) {
    const ssize_t n = ::write(fd, line.data() + done, line.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    done += std::size_t(n);
  }
  return (::close(fd) == 0) && ok;
}

}  // namespace

Analytics::Analytics(App& app) {
  const AppConfig& config = app.config();
  const fs::path defaultData = defaultDataDir(config.appFolder);
  // A data folder given on the command line keeps everything of the run in one place.
  if (!app.dataDir().empty() && app.dataDir() != defaultData) {
    logFile_ = app.dataDir() / "analytics.jsonl";
  } else if (const fs::path state = xdgStateHome(); !state.empty()) {
    logFile_ = state / config.appFolder / "analytics.jsonl";
  }
}

Analytics::Analytics(fs::path logFile) : logFile_(std::move(logFile)) {}

std::string Analytics::jsonString(std::string_view text) {
  std::string out = "\"";
  while (!text.empty()) {
    // Length 0 marks a byte that starts no valid sequence. Only that byte is replaced, so good
    // text right after it survives.
    const std::size_t length = utf8SequenceLength(text);
    if (length == 0) {
      out += "\xef\xbf\xbd";  // U+FFFD
      text.remove_prefix(1);
      continue;
    }
    const auto c = static_cast<unsigned char>(text[0]);
    if (length == 1) {
      switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
          if (c < 0x20 || c == 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
          } else {
            out += char(c);
          }
      }
    } else {
      out.append(text.substr(0, length));
    }
    text.remove_prefix(length);
  }
  out += '"';
  return out;
}

void Analytics::logEvent(std::string_view event, std::string_view parameter, std::string_view value) {
  write(event, parameter, jsonString(value), std::string(value));
}

void Analytics::logEvent(std::string_view event, std::string_view parameter, std::int64_t value) {
  const std::string text = std::to_string(value);
  write(event, parameter, text, text);
}

void Analytics::logEvent(std::string_view event, std::string_view parameter, double value) {
  // JSON has no NaN or infinity.
  if (!std::isfinite(value)) {
    write(event, parameter, "null", "null");
    return;
  }
  char buffer[32];
  // Gives the shortest text that reads back as the same double, whatever the locale, so 0.1 stays
  // 0.1. No such text fills 32 characters.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  const std::string text(buffer, result.ptr);
  write(event, parameter, text, text);
}

void Analytics::write(std::string_view event, std::string_view parameter, const std::string& valueJson,
                      std::string valueText) {
  // Recording comes before any file work, so a write error cannot lose the event here; event 1001
  // pushes out the oldest.
  recorded_.push_back({std::string(event), std::string(parameter), std::move(valueText)});
  if (recorded_.size() > kRecordedLimit) recorded_.pop_front();
  if (logFile_.empty()) return;
  std::string line = "{\"time\":" + jsonString(DateTime::now().toString()) + ",\"event\":" + jsonString(event) +
                     ",\"parameter\":" + jsonString(parameter) + ",\"value\":" + valueJson + "}\n";
  if (!Files::makeDirectories(logFile_.parent_path()) || !appendLine(logFile_, line)) {
    // Once per run: a full disk must not flood the log.
    if (!warned_) logWarning("Analytics: cannot write " + logFile_.string());
    warned_ = true;
  }
}

}  // namespace engine
