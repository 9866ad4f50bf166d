#include "engine/platform/UrlOpener.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Log.hpp"

extern char** environ;

namespace engine {
namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

// The address as it may appear in a log line: control bytes shown as '?', cut at 300 bytes.
std::string forLog(std::string_view text) {
  std::string out(text.substr(0, 300));
  for (char& c : out) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f) c = '?';
  }
  if (text.size() > 300) out += "...";
  return out;
}

}  // namespace

UrlOpener& UrlOpener::global() {
  static UrlOpener opener;
  return opener;
}

bool UrlOpener::isAllowed(std::string_view url) {
  for (unsigned char c : url) {
    if (c <= 0x20 || c == 0x7f) return false;
  }
  for (std::string_view scheme : {"http://", "https://", "market:"}) {
    if (startsWithNoCase(url, scheme)) return url.size() > scheme.size();
  }
  return false;
}

bool UrlOpener::open(std::string_view url) {
  reapChildren();
  Request request;
  request.url = std::string(url);
  request.accepted = isAllowed(url);
  if (!request.accepted) {
    logWarning("URL opener: refused \"" + forLog(url) + "\"");
    requests_.push_back(std::move(request));
    return false;
  }
  if (mode_ == Mode::Launch) request.launched = launch(request.url);
  const bool ok = mode_ == Mode::Record || request.launched;
  requests_.push_back(std::move(request));
  return ok;
}

bool UrlOpener::launch(const std::string& url) {
  std::string program = program_;
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  const int rc = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (rc != 0) {
    logWarning("URL opener: could not start " + program_);
    return false;
  }
  children_.push_back(int(pid));
  return true;
}

// The opener usually hands the address to a running browser and exits; collect it so that it
// does not linger as a zombie. Never blocks.
void UrlOpener::reapChildren() {
  children_.erase(std::remove_if(children_.begin(), children_.end(),
                                 [](int pid) {
                                   int status = 0;
                                   const pid_t r = ::waitpid(pid_t(pid), &status, WNOHANG);
                                   return r != 0;  // done, or not ours any more
                                 }),
                  children_.end());
}

UrlOpener::~UrlOpener() { reapChildren(); }

bool openURL(std::string_view url) { return UrlOpener::global().open(url); }

}  // namespace engine
