/*
 * Starts Xvfb as a child process, reads the display number it reports through a pipe and points
 * DISPLAY at it. The constructor does not throw for a failed start but leaves display_ empty and a
 * reason in error_. A positive pid_ means there is a server to stop and a DISPLAY to put back, so
 * failure paths reset it to -1.
 */
#include "engine/testing/VirtualDisplay.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

extern char** environ;

namespace engine::testing {

namespace {

// Returns the first executable match in PATH order, or an empty string; an unset or empty PATH is
// replaced by the usual system folders.
std::string findProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path && *path ? path : "/usr/local/bin:/usr/bin:/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    const std::filesystem::path p = std::filesystem::path(dir) / name;
    if (!dir.empty() && ::access(p.c_str(), X_OK) == 0) return p.string();
  }
  return {};
}

}  // namespace

VirtualDisplay::VirtualDisplay(int width, int height) {
  if (const char* d = std::getenv("DISPLAY")) {
    hadDisplay_ = true;
    previousDisplay_ = d;
  }
  ::setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  ::setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);  // nothing written to the home folder

  const std::string xvfb = findProgram("Xvfb");
  if (xvfb.empty()) {
    // Here DISPLAY stays as it was, so the destructor has nothing to restore.
    if (hadDisplay_ && !previousDisplay_.empty()) {
      display_ = previousDisplay_;
    } else {
      error_ = "no display: Xvfb is not installed (apt-get install xvfb) and DISPLAY is not set";
    }
    return;
  }

  int fds[2];
  if (::pipe(fds) != 0) {
    error_ = "no display: cannot make a pipe for Xvfb";
    return;
  }
  ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);  // only the write end goes to the server

  // The child inherits the write end under this same number, so the number can go on its command
  // line.
  const std::string fd = std::to_string(fds[1]);
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  std::vector<std::string> args = {xvfb, "-displayfd", fd, "-screen", "0", screen, "-nolisten", "tcp", "-noreset"};
  std::vector<char*> argv;
  // These pointers lead into the strings of args, which must stay unchanged until the spawn.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const int rc = ::posix_spawn(&pid_, xvfb.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  if (rc != 0) {
    pid_ = -1;
    ::close(fds[0]);
    error_ = "no display: cannot start " + xvfb;
    return;
  }

  // The server writes its display number and a newline once it accepts connections.
  std::string number;
  // Reads byte by byte up to the newline. If the server exits early, the read reports end of file
  // and the loop ends without waiting out the timeout.
  for (;;) {
    pollfd p{fds[0], POLLIN, 0};
    if (::poll(&p, 1, 20000) <= 0) break;  // 20 s: a loaded machine may be slow
    char c = 0;
    if (::read(fds[0], &c, 1) != 1 || c == '\n') break;
    number += c;
  }
  ::close(fds[0]);
  if (number.empty()) {
    error_ = "no display: Xvfb did not start";
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
    return;
  }
  display_ = ":" + number;
  ::setenv("DISPLAY", display_.c_str(), 1);
}

VirtualDisplay::~VirtualDisplay() {
  // Waiting after the signal reaps the child, so no zombie process remains.
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
  if (pid_ > 0) {
    if (hadDisplay_)
      ::setenv("DISPLAY", previousDisplay_.c_str(), 1);
    else
      ::unsetenv("DISPLAY");
  }
}

}  // namespace engine::testing
