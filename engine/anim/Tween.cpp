/*
 * Runs value tweens from one list of shared states, each holding a setter that takes the eased
 * factor. The typed functions read the start value, wrap it with the end value in such a setter
 * and pass it to add, so the stepping code knows nothing of value types. The service owns the
 * states while handles refer to them weakly. Removal only marks a state as done; the per-frame
 * step skips marked states and erases them once its walk is over.
 */
#include "engine/anim/Tween.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.hpp"

namespace engine {

namespace {
constexpr double kEndTolerance = 1e-6;  // seconds
}  // namespace

namespace detail {
struct TweenState {
  std::function<void(float)> apply;  // eased factor -> setter
  std::function<void()> onComplete;
  Handle<Object> owner;
  bool hasOwner = false;
  float duration = Tween::kMinDuration;
  float delay = 0.0f;
  Ease ease = Ease::EaseOut;
  bool realTime = false;
  double startGame = 0.0;  // game time when made
  double startReal = 0.0;  // real time when made
  bool done = false;       // ended, removed, or lost its owner
};
}  // namespace detail

// ---- handle ----

std::shared_ptr<detail::TweenState> TweenHandle::live() const {
  // A finished tween can still be locked until the step erases it, so the done mark is tested as
  // well as the weak reference.
  auto s = state_.lock();
  if (!s || s->done) return nullptr;
  if (s->hasOwner && !s->owner) return nullptr;
  return s;
}

bool TweenHandle::running() const { return live() != nullptr; }

// Leaves the list alone, so it can be called from a setter or callback in the middle of a step.
void TweenHandle::remove() {
  if (auto s = state_.lock()) {
    s->done = true;
    s->onComplete = nullptr;  // let go of whatever the callback holds
  }
}

TweenHandle& TweenHandle::setDelay(float seconds) {
  if (auto s = live()) s->delay = std::max(0.0f, seconds);
  return *this;
}

TweenHandle& TweenHandle::setEase(Ease ease) {
  if (auto s = live()) s->ease = ease;
  return *this;
}

TweenHandle& TweenHandle::setRealTime(bool realTime) {
  if (auto s = live()) s->realTime = realTime;
  return *this;
}

TweenHandle& TweenHandle::setOwner(Handle<Object> owner) {
  if (auto s = live()) {
    // Tells "no owner given" from "owner destroyed", since the handle is empty in both cases.
    // Giving an empty handle here therefore ends the tween.
    s->hasOwner = true;
    s->owner = owner;
  }
  return *this;
}

TweenHandle& TweenHandle::setOnComplete(std::function<void()> onComplete) {
  if (auto s = live()) s->onComplete = std::move(onComplete);
  return *this;
}

// ---- service ----

Tween::Tween(App& app) : app_(app) {}
Tween::~Tween() = default;

Tween& Tween::current() { return App::current().service<Tween>(); }

TweenHandle Tween::add(std::function<void(float)> apply, float duration) {
  auto s = std::make_shared<detail::TweenState>();
  s->apply = std::move(apply);
  // NaN and infinity fall back to the minimum, so the division by the duration is well defined and
  // every tween can reach its end.
  s->duration = std::isfinite(duration) ? std::max(kMinDuration, duration) : kMinDuration;
  // Both clocks are stamped because setRealTime is called after this; either choice then measures
  // from the same moment.
  s->startGame = app_.time().time;
  s->startReal = app_.time().realtimeSinceStartup;
  tweens_.push_back(s);
  return TweenHandle(s);
}

TweenHandle Tween::intTo(std::function<int()> get, std::function<void(int)> set, int end, float duration) {
  const double from = get ? get() : 0;
  return add([set = std::move(set), from, to = double(end)](float f) {
               // Worked out in double and rounded to the nearest integer: from 0 to 10 at factor
               // 0.26 gives 2.6, so 3 is set.
               if (set) set(int(std::lround(from + (to - from) * f)));
             },
             duration);
}

TweenHandle Tween::floatTo(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
  const float from = get ? get() : 0.0f;
  return add([set = std::move(set), from, end](float f) {
               if (set) set(from + (end - from) * f);
             },
             duration);
}

TweenHandle Tween::vec2To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration) {
  const Vec2 from = get ? get() : Vec2(0);
  return add([set = std::move(set), from, end](float f) {
               if (set) set(from + (end - from) * f);
             },
             duration);
}

TweenHandle Tween::vec3To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration) {
  const Vec3 from = get ? get() : Vec3(0);
  return add([set = std::move(set), from, end](float f) {
               if (set) set(from + (end - from) * f);
             },
             duration);
}

TweenHandle Tween::colorTo(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration) {
  const Color from = get ? get() : Color();
  return add([set = std::move(set), from, end](float f) {
               if (set)
                 set(Color(from.r + (end.r - from.r) * f, from.g + (end.g - from.g) * f,
                           from.b + (end.b - from.b) * f, from.a + (end.a - from.a) * f));
             },
             duration);
}

size_t Tween::runningCount() const {
  return size_t(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& s) {
    return !s->done && !(s->hasOwner && !s->owner);
  }));
}

// Clearing the list would not stop a step under way, which walks its own copy and looks at the
// done marks.
void Tween::removeAll() {
  for (auto& s : tweens_) {
    s->done = true;
    s->onComplete = nullptr;
  }
}

void Tween::onBeforeRoutines() {
  if (tweens_.empty()) return;
  const double game = app_.time().time;
  const double real = app_.time().realtimeSinceStartup;
  // Walk the list as it stood: tweens made by callbacks wait for the next frame, removals mark.
  walk_ = tweens_;
  for (const auto& s : walk_) {
    if (s->done) continue;
    if (s->hasOwner && !s->owner) {  // its object is gone: end quietly
      s->done = true;
      s->onComplete = nullptr;
      continue;
    }
    // A tween made at 10 s with a delay of 0.5 s and a duration of 2 s has elapsed 1 s at 11.5 s,
    // which is progress 0.5.
    const double elapsed = (s->realTime ? real - s->startReal : game - s->startGame) - s->delay;
    if (elapsed < 0.0) continue;  // still in its delay: the value is left alone
    // Frame times are floats: a tween within a microsecond of its end has reached it.
    const double progress = elapsed + kEndTolerance >= s->duration ? 1.0 : elapsed / s->duration;
    if (progress < 1.0) {
      if (s->apply) s->apply(evaluateEase(s->ease, float(progress)));
      continue;
    }
    if (s->apply) s->apply(evaluateEase(s->ease, 1.0f));
    if (s->done) continue;  // the setter removed it
    s->done = true;
    // Moved into a local so the function stays alive while it runs, even if it calls remove on its
    // own handle and clears the stored one. The tween is already marked done, so its handle reads
    // as not running inside the callback.
    if (auto done = std::move(s->onComplete)) {
      s->onComplete = nullptr;
      done();
    }
  }
  // Drops the copy's references first, so erasing below releases the finished states and whatever
  // their setters captured.
  walk_.clear();
  std::erase_if(tweens_, [](const auto& s) { return s->done; });
}

}  // namespace engine
