#pragma once
// A clip: keyframed curves for the local position, rotation (Euler angles in degrees) and
// scale of the animated object or of objects below it (by child path, "" for the object
// itself), with a wrap mode and events on its timeline. Clips are built in code and shared
// between players (hold them as std::shared_ptr<const AnimationClip>).
//
// Sampling writes only the axes that have a curve; the others keep their current values.
// Besides the transform, a clip can animate a float field of a component (a light's
// intensity): the field is found on the object by a small function, see componentFloat.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/AnimationCurve.hpp"
#include "engine/anim/Timeline.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"

namespace engine {

// Finds the animated float on an object; null when the object has no such component.
using FloatField = float* (*)(Object&);
// The field `Field` of the first component of type C on the object.
template <class C, float C::*Field>
float* componentFloat(Object& o) {
  C* c = o.getComponent<C>();
  return c ? &(c->*Field) : nullptr;
}

enum class ClipProperty { LocalPosition, LocalEulerAngles, LocalScale };

class AnimationClip {
 public:
  explicit AnimationClip(std::string name = {}, WrapMode wrapMode = WrapMode::Once);

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  WrapMode wrapMode() const { return wrapMode_; }
  void setWrapMode(WrapMode mode) { wrapMode_ = mode; }

  // The length set with setLength, else the time of the last key of any curve or event.
  float length() const;
  void setLength(float seconds) { length_ = seconds; }
  Timeline timeline() const { return Timeline{length(), wrapMode_}; }

  // One axis (0 = x, 1 = y, 2 = z) of a property of the object at `path`; replaces any
  // curve there was for it.
  void setCurve(const std::string& path, ClipProperty property, int axis, AnimationCurve curve);
  // All three axes of a property from (time, value) keys.
  void setKeys(const std::string& path, ClipProperty property, const std::vector<std::pair<float, Vec3>>& keys,
               Interpolation interpolation = Interpolation::Linear);
  const AnimationCurve* curve(const std::string& path, ClipProperty property, int axis) const;
  // A float of a component on the object at `path`, named `property` (a second curve of the
  // same path and name replaces the first); objects without the component are skipped.
  void setFloatCurve(const std::string& path, std::string property, FloatField field, AnimationCurve curve);
  const AnimationCurve* floatCurve(const std::string& path, std::string_view property) const;
  bool hasCurves() const { return !bindings_.empty() || !floats_.empty(); }

  // Events, kept in time order (events at the same time keep the order they were added in).
  void addEvent(AnimationEvent event);
  void addEvent(float time, std::string method, MessageArg arg = {}) {
    addEvent(AnimationEvent{time, std::move(method), std::move(arg)});
  }
  const std::vector<AnimationEvent>& events() const { return events_; }

  // Writes the curves' values at local time `time` onto `root` and the objects below it. With
  // `weight` < 1 each value moves that share of the way from its current value (rotations the
  // short way round), which is how players blend clips. Missing child paths are skipped.
  void sample(Object& root, float time, float weight = 1.0f) const;

 private:
  struct Binding {
    std::string path;
    ClipProperty property;
    std::optional<AnimationCurve> axes[3];
  };
  Binding& binding(const std::string& path, ClipProperty property);

  std::string name_;
  WrapMode wrapMode_;
  float length_ = -1.0f;
  struct FloatBinding {
    std::string path;
    std::string property;
    FloatField field = nullptr;
    AnimationCurve curve;
  };
  std::vector<Binding> bindings_;
  std::vector<FloatBinding> floats_;
  std::vector<AnimationEvent> events_;
};

}  // namespace engine
