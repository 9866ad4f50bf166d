/*
 * Stores keyframed curves by object path and property, and writes their values at a given time
 * onto an object tree. The setters fill flat lists for transform axes, component floats and
 * events, and look-ups search them linearly. Sampling changes nothing in the clip: the caller
 * passes local time and weight, and partial weights blend from what the objects hold at that
 * moment.
 */
#include "engine/anim/AnimationClip.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.hpp"

namespace engine {

namespace {
// Turns `from` towards `to` by `w` of the way, the short way round (degrees).
float lerpAngle(float from, float to, float w) {
  // From 350 to 10 the difference is -340, which becomes 20, so half the way gives 360. The result
  // is not wrapped back into 0 to 360.
  float delta = std::fmod(to - from, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  if (delta < -180.0f) delta += 360.0f;
  return from + delta * w;
}
}  // namespace

AnimationClip::AnimationClip(std::string name, WrapMode wrapMode) : name_(std::move(name)), wrapMode_(wrapMode) {}

float AnimationClip::length() const {
  // A negative length_ means none was set, so the length comes from the last key or event; an
  // explicit 0 is kept as 0.
  if (length_ >= 0.0f) return length_;
  float end = 0.0f;
  for (const Binding& b : bindings_)
    for (const auto& c : b.axes)
      if (c) end = std::max(end, c->endTime());
  for (const FloatBinding& f : floats_) end = std::max(end, f.curve.endTime());
  for (const AnimationEvent& e : events_) end = std::max(end, e.time);
  return end;
}

// The returned reference points into bindings_ and holds only until another binding is added.
AnimationClip::Binding& AnimationClip::binding(const std::string& path, ClipProperty property) {
  for (Binding& b : bindings_)
    if (b.path == path && b.property == property) return b;
  bindings_.push_back(Binding{path, property, {}});
  return bindings_.back();
}

void AnimationClip::setCurve(const std::string& path, ClipProperty property, int axis, AnimationCurve curve) {
  if (axis < 0 || axis > 2) return;
  binding(path, property).axes[axis] = std::move(curve);
}

void AnimationClip::setKeys(const std::string& path, ClipProperty property,
                            const std::vector<std::pair<float, Vec3>>& keys, Interpolation interpolation) {
  // An empty key list still gives three curves, which evaluate to 0 and so write 0 when sampled.
  for (int axis = 0; axis < 3; ++axis) {
    AnimationCurve c;
    c.setInterpolation(interpolation);
    for (const auto& [t, v] : keys) c.addKey(t, v[axis]);
    setCurve(path, property, axis, std::move(c));
  }
}

const AnimationCurve* AnimationClip::curve(const std::string& path, ClipProperty property, int axis) const {
  if (axis < 0 || axis > 2) return nullptr;
  for (const Binding& b : bindings_)
    if (b.path == path && b.property == property) return b.axes[axis] ? &*b.axes[axis] : nullptr;
  return nullptr;
}

void AnimationClip::setFloatCurve(const std::string& path, std::string property, FloatField field,
                                  AnimationCurve curve) {
  for (FloatBinding& f : floats_)
    if (f.path == path && f.property == property) {
      f.field = field;
      f.curve = std::move(curve);
      return;
    }
  floats_.push_back(FloatBinding{path, std::move(property), field, std::move(curve)});
}

const AnimationCurve* AnimationClip::floatCurve(const std::string& path, std::string_view property) const {
  for (const FloatBinding& f : floats_)
    if (f.path == path && f.property == property) return &f.curve;
  return nullptr;
}

void AnimationClip::addEvent(AnimationEvent event) {
  auto it = std::upper_bound(events_.begin(), events_.end(), event.time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  events_.insert(it, std::move(event));
}

void AnimationClip::sample(Object& root, float time, float weight) const {
  if (weight <= 0.0f) return;
  const float w = std::min(weight, 1.0f);
  for (const Binding& b : bindings_) {
    Object* target = b.path.empty() ? &root : root.findChild(b.path);
    if (!target) continue;
    // The object's setters take whole vectors, so the present value is read first and axes without
    // a curve are written back as they were.
    Vec3 v;
    switch (b.property) {
      case ClipProperty::LocalPosition: v = target->localPosition(); break;
      case ClipProperty::LocalEulerAngles: v = target->localEulerAngles(); break;
      case ClipProperty::LocalScale: v = target->localScale(); break;
    }
    for (int axis = 0; axis < 3; ++axis) {
      if (!b.axes[axis]) continue;
      const float x = b.axes[axis]->evaluate(time);
      // At weight 0.25 a value of 2 with a curve value of 6 becomes 3. Full weight writes the
      // curve's value directly, so nothing of the old value remains through rounding.
      if (w >= 1.0f)
        v[axis] = x;
      else if (b.property == ClipProperty::LocalEulerAngles)
        v[axis] = lerpAngle(v[axis], x, w);
      else
        v[axis] += (x - v[axis]) * w;
    }
    switch (b.property) {
      case ClipProperty::LocalPosition: target->setLocalPosition(v); break;
      case ClipProperty::LocalEulerAngles: target->setLocalEulerAngles(v); break;
      case ClipProperty::LocalScale: target->setLocalScale(v); break;
    }
  }
  for (const FloatBinding& f : floats_) {
    Object* target = f.path.empty() ? &root : root.findChild(f.path);
    // The field is looked up again for each sample, so no pointer into a component is kept between
    // frames.
    float* value = target && f.field ? f.field(*target) : nullptr;
    if (!value) continue;
    const float x = f.curve.evaluate(time);
    *value = w >= 1.0f ? x : *value + (x - *value) * w;
  }
}

}  // namespace engine
