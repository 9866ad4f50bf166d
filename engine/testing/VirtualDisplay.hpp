#pragma once
// A private X display for the windowed tests and benchmarks: starts the X virtual frame
// buffer (Xvfb) on a free display number (the server picks it and reports it through a pipe,
// so parallel tests never collide) and stops it again. With no Xvfb installed it falls back to
// the DISPLAY the process already has, if any; ok() tells whether a display is usable.
#include <string>
#include <sys/types.h>

namespace engine::testing {

class VirtualDisplay {
 public:
  // Starts the server with one screen of width x height at 24 bits and points DISPLAY at it.
  // Drawing uses Mesa's software rasteriser (LIBGL_ALWAYS_SOFTWARE=1), so pictures are the
  // same on every machine.
  explicit VirtualDisplay(int width = 1920, int height = 1080);
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  bool ok() const { return !display_.empty(); }
  // Why there is no display (for a skip message).
  const std::string& error() const { return error_; }
  // ":N".
  const std::string& display() const { return display_; }
  // True when this object started the server (false when it reuses an existing DISPLAY).
  bool started() const { return pid_ > 0; }

 private:
  pid_t pid_ = -1;
  std::string display_;
  std::string error_;
  std::string previousDisplay_;
  bool hadDisplay_ = false;
};

}  // namespace engine::testing
