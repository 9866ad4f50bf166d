#pragma once
// The clock the frame step reads. The app uses the real clock; tests and reproducible runs use
// the manual clock, which only moves when told to.
#include <chrono>

namespace engine {

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since an arbitrary origin; never goes backwards.
  virtual double now() const = 0;
  // Called by the frame step right before it reads the clock for the next frame. The manual
  // clock advances by its frame time here; the real clock does nothing.
  virtual void beginFrame() {}
};

class RealClock final : public Clock {
 public:
  double now() const override {
    using namespace std::chrono;
    return duration<double>(steady_clock::now() - origin_).count();
  }

 private:
  std::chrono::steady_clock::time_point origin_ = std::chrono::steady_clock::now();
};

// Advances by `frameTime` at each frame (settable per frame), or by `advance()`.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(double frameTime = 1.0 / 60.0) : frameTime_(frameTime) {}
  double now() const override { return now_; }
  void beginFrame() override { now_ += frameTime_; }
  void advance(double seconds) { now_ += seconds; }
  void setFrameTime(double seconds) { frameTime_ = seconds; }
  double frameTime() const { return frameTime_; }

 private:
  double now_ = 0.0;
  double frameTime_;
};

}  // namespace engine
