/*
 * Sends each log line to stderr, unless silenced, and to every live capture. Captures register
 * themselves on construction and leave the list on destruction, each keeping its own copy of the
 * text.
 */
#include "engine/core/Log.hpp"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {
std::vector<LogCapture*>& captures() {
  static std::vector<LogCapture*> list;
  return list;
}
bool g_quiet = false;
const char* levelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "D";
    case LogLevel::Info: return "I";
    case LogLevel::Warning: return "W";
    case LogLevel::Error: return "E";
  }
  return "?";
}
}  // namespace

void setLogQuiet(bool quiet) { g_quiet = quiet; }

void logLine(LogLevel level, std::string_view line) {
  // A string_view need not end in a null, so the precision bounds what is printed.
  if (!g_quiet) std::fprintf(stderr, "%s/whiskerdash: %.*s\n", levelName(level), int(line.size()), line.data());
  for (LogCapture* c : captures()) c->entries_.push_back({level, std::string(line)});
}

LogCapture::LogCapture() { captures().push_back(this); }
LogCapture::~LogCapture() {
  auto& list = captures();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

std::vector<std::string> LogCapture::lines() const {
  std::vector<std::string> out;
  for (const auto& e : entries_) out.push_back(e.line);
  return out;
}
bool LogCapture::contains(std::string_view fragment) const { return count(fragment) > 0; }
// Counts lines, not occurrences: a line holding the fragment twice adds one, and an empty fragment
// matches every line.
size_t LogCapture::count(std::string_view fragment) const {
  return size_t(std::count_if(entries_.begin(), entries_.end(),
                              [&](const Entry& e) { return e.line.find(fragment) != std::string::npos; }));
}

}  // namespace engine
