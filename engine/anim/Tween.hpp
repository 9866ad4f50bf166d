#pragma once
// The value-tweening service: moves a value from where it is to an end value over a time,
// through a getter and a setter, along an easing curve.
//
//   TweenHandle fade = Tween::current()
//       .floatTo([g] { return g->alpha(); }, [g](float a) { g->setAlpha(a); }, 1.0f, 0.4f)
//       .setOwner(g->object())
//       .setOnComplete([this] { shown(); });
//
// - The start value is read once, when the tween is made; the setter is not called before the
//   delay has passed, so a delayed tween leaves the value as it was until it begins.
// - Durations shorter than 0.01 s count as 0.01 s; a negative delay counts as none.
// - Game time (scaled; frozen while the time scale is 0) unless real time is asked; times are
//   measured from the moment the tween is made, so one made in a completion callback starts
//   right there.
// - On its last step the setter gets the curve's end (the end value; the start value for a
//   kick), then the completion callback runs. The callback may make and remove tweens.
// - A tween given an owner object stops, without its callback, once that object is destroyed.
// - Removing a tween leaves the value where it is and drops the callback unrun.
//
// Stepped once per frame at the network-polling point of the frame step (Service::
// onBeforeRoutines): after every component's per-frame call and before routines and the late
// per-frame calls, so late calls and drawing see this frame's values. Settings given through
// the handle right after the tween is made therefore apply before its first step.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Easing.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"

namespace engine {

class Object;
namespace detail {
struct TweenState;
}

// A weak reference to one tween. Empty (not running) once the tween ended or was removed.
class TweenHandle {
 public:
  TweenHandle() = default;

  // True from when it is made (its delay included) until it ends, is removed or loses its owner.
  bool running() const;
  explicit operator bool() const { return running(); }
  // Stops the tween where it is; its completion callback never runs. No-op when not running.
  void remove();

  // Settings; meant to be given right after the tween is made. Each does nothing when the tween
  // is no longer running, and returns this handle for chaining.
  TweenHandle& setDelay(float seconds);
  TweenHandle& setEase(Ease ease);
  TweenHandle& setRealTime(bool realTime = true);
  TweenHandle& setOwner(Handle<Object> owner);
  TweenHandle& setOnComplete(std::function<void()> onComplete);

  bool operator==(const TweenHandle& other) const { return !state_.owner_before(other.state_) && !other.state_.owner_before(state_); }

 private:
  friend class Tween;
  explicit TweenHandle(std::weak_ptr<detail::TweenState> state) : state_(std::move(state)) {}
  std::shared_ptr<detail::TweenState> live() const;

  std::weak_ptr<detail::TweenState> state_;
};

class Tween final : public Service {
 public:
  explicit Tween(App& app);
  ~Tween() override;

  // The current app's tween service.
  static Tween& current();

  TweenHandle intTo(std::function<int()> get, std::function<void(int)> set, int end, float duration);
  TweenHandle floatTo(std::function<float()> get, std::function<void(float)> set, float end, float duration);
  TweenHandle vec2To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration);
  TweenHandle vec3To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration);
  TweenHandle colorTo(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);

  // Tweens made and not yet ended or removed.
  size_t runningCount() const;
  // Removes every tween (no callbacks run).
  void removeAll();

  static constexpr float kMinDuration = 0.01f;

  // Frame step: advances every tween (see the top of this file).
  void onBeforeRoutines() override;

 private:
  TweenHandle add(std::function<void(float)> apply, float duration);

  App& app_;
  std::vector<std::shared_ptr<detail::TweenState>> tweens_;
  std::vector<std::shared_ptr<detail::TweenState>> walk_;  // the list as a step began
};

}  // namespace engine
