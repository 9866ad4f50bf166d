#pragma once
// Opening web pages and store links in the desktop's own opener (xdg-open).
//
// Only http:// and https:// addresses and store links ("market:") are opened; anything else
// (file:, javascript:, intent:, text with spaces or control characters, an address with
// leading blanks) is refused and logged. An accepted address is passed as one argument to
// the opener, started with posix_spawnp: no shell ever sees it.
//
// Every request is recorded, so tests can assert on it. The opener starts in recording mode,
// which records without starting anything; the desktop backend switches it to launching.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class UrlOpener {
 public:
  enum class Mode { Record, Launch };

  struct Request {
    std::string url;
    bool accepted = false;  // passed the scheme check
    bool launched = false;  // the opener was started
  };

  // The process-wide opener used by openURL().
  static UrlOpener& global();

  // True for an address this opener will pass on: "http://" or "https://" followed by at
  // least one character, or "market:" followed by at least one character (schemes in any
  // case), with no byte below 0x21 or 0x7f anywhere.
  static bool isAllowed(std::string_view url);

  // Checks, records and (in launch mode) starts the opener. True when the address was
  // accepted and, in launch mode, the opener started.
  bool open(std::string_view url);

  Mode mode() const { return mode_; }
  void setMode(Mode mode) { mode_ = mode; }
  // The program started in launch mode (looked up on PATH).
  void setProgram(std::string program) { program_ = std::move(program); }
  const std::string& program() const { return program_; }

  const std::vector<Request>& requests() const { return requests_; }
  void clearRequests() { requests_.clear(); }

  ~UrlOpener();

 private:
  bool launch(const std::string& url);
  void reapChildren();

  Mode mode_ = Mode::Record;
  std::string program_ = "xdg-open";
  std::vector<Request> requests_;
  std::vector<int> children_;
};

// Opens the address with the global opener (see UrlOpener::open).
bool openURL(std::string_view url);

}  // namespace engine
