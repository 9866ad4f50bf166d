/*
 * Builds an App around a manual clock and moves it on frame by frame; the other stepping methods
 * all go through step().
 */
#include "engine/testing/HeadlessApp.hpp"

#include "engine/core/Log.hpp"

namespace engine::testing {

HeadlessApp::HeadlessApp(HeadlessOptions options) : frameTime_(options.frameTime) {
  setLogQuiet(options.quietLog);
  AppConfig config;
  config.headless = true;
  config.seed = options.seed;
  config.settings = std::move(options.settings);
  if (options.dataDir.empty()) {
    temp_ = std::make_unique<TempDir>("wd-app");
    config.dataDir = temp_->path() / "data";
  } else {
    config.dataDir = options.dataDir;
  }
  auto clock = std::make_unique<ManualClock>(frameTime_);
  // Keeps a plain pointer for stepping, as ownership passes to the config next.
  clock_ = clock.get();
  config.clock = std::move(clock);
  app_ = std::make_unique<App>(std::move(config));
}

// Ends the app before the temp folder it uses is removed.
HeadlessApp::~HeadlessApp() { app_.reset(); }

void HeadlessApp::step(double dt) {
  // A negative dt means the usual frame time; 0 is a real value.
  clock_->setFrameTime(dt >= 0 ? dt : frameTime_);
  app_->step();
  clock_->setFrameTime(frameTime_);
}

void HeadlessApp::steps(int frames, double dt) {
  for (int i = 0; i < frames; ++i) step(dt);
}

void HeadlessApp::stepFor(double seconds) {
  // The small slack stops rounding in the summed frame times from adding an extra frame.
  const double end = clock_->now() + seconds - 1e-9;
  while (clock_->now() < end) step();
}

bool HeadlessApp::stepUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    step();
    if (done()) return true;
  }
  return false;
}

}  // namespace engine::testing
