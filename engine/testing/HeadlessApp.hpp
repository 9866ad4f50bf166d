#pragma once
// A headless app for tests: a manual clock (each step advances an exact frame time), a temp
// data folder of its own and a fixed seed. Time only moves when the test steps it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/App.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/testing/TempDir.hpp"

namespace engine::testing {

struct HeadlessOptions {
  double frameTime = 1.0 / 60.0;
  std::uint64_t seed = 1234;
  std::unordered_map<std::string, std::string> settings;
  std::filesystem::path dataDir;  // empty: a temp folder owned by the fixture
  bool quietLog = true;           // keep stderr clean; LogCapture still sees every line
};

class HeadlessApp {
 public:
  explicit HeadlessApp(HeadlessOptions options = {});
  ~HeadlessApp();

  App& app() { return *app_; }
  ManualClock& clock() { return *clock_; }
  const std::filesystem::path& dataDir() const { return app_->dataDir(); }

  // One frame of `dt` seconds (the fixture's frame time when omitted).
  void step(double dt = -1);
  void steps(int frames, double dt = -1);
  // Frames of the fixture's frame time until `seconds` of clock time have passed.
  void stepFor(double seconds);
  // Steps until `done` holds (checked after each frame); false if it never did.
  bool stepUntil(const std::function<bool()>& done, int maxFrames = 10000);

  SceneManager& scenes() { return app_->scenes(); }

 private:
  std::unique_ptr<TempDir> temp_;
  ManualClock* clock_ = nullptr;
  double frameTime_;
  std::unique_ptr<App> app_;
};

}  // namespace engine::testing
