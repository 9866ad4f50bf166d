/*
 * Runs a state machine over clips: each frame it moves the current state's time, and during a
 * transition the next state's too, writes the pose, runs the IK pass, sends the passed events and
 * then looks for a transition to take. Setting a controller resolves names to indices once, so the
 * frame step works with numbers. Handlers may switch state, swap the controller or destroy the
 * animator in mid-frame; generation_ rises with each state change, and the step does not go on to
 * transitions when it differs from the value read at the start.
 */
#include "engine/anim/Animator.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"

namespace engine {

// ---- controller and parameters ----

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  anyState_.clear();
  fromState_.clear();
  events_.reset();
  if (!controller_) {
    values_.clear();
    current_ = next_ = Playback{};
    inTransition_ = false;
    ++generation_;
    return;
  }
  const auto& states = controller_->states();
  fromState_.resize(states.size());
  // A new table is built rather than the old one edited, because fireEvents may be walking the old
  // one when a handler swaps the controller.
  auto events = std::make_shared<StateEvents>(states.size());
  for (size_t i = 0; i < states.size(); ++i) {
    auto& ev = (*events)[i];
    ev = states[i].events;
    if (states[i].clip) ev.insert(ev.end(), states[i].clip->events().begin(), states[i].clip->events().end());
    // State events were put in first, so the stable sort keeps them ahead of clip events at the
    // same time.
    std::stable_sort(ev.begin(), ev.end(), [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  }
  events_ = std::move(events);
  for (const AnimatorTransition& t : controller_->transitions()) {
    Resolved r{&t, t.from.empty() ? -1 : controller_->stateIndex(t.from), controller_->stateIndex(t.to), {}};
    if (r.to < 0 || (!t.from.empty() && r.from < 0)) {
      logWarning("Animator on '" + name() + "': transition '" + t.from + "' -> '" + t.to +
                 "' names an unknown state; ignored");
      continue;
    }
    for (const AnimatorCondition& c : t.conditions) {
      const int p = controller_->parameterIndex(c.parameter);
      if (p < 0)
        logWarning("Animator on '" + name() + "': condition on unknown parameter '" + c.parameter +
                   "'; it never holds");
      // Unknown parameters are stored as -1 too, so that parameters[k] stays paired with
      // conditions[k].
      r.parameters.push_back(p);
    }
    if (r.from < 0)
      anyState_.push_back(std::move(r));
    else
      fromState_[size_t(r.from)].push_back(std::move(r));
  }
  rebind();
}

void Animator::rebind() {
  if (!controller_) return;
  const auto& params = controller_->parameters();
  values_.assign(params.size(), Value{});
  for (size_t i = 0; i < params.size(); ++i) {
    values_[i].f = params[i].defaultFloat;
    values_[i].i = params[i].defaultInt;
    values_[i].b = params[i].type == AnimatorParameterType::Trigger ? false : params[i].defaultBool;
  }
  inTransition_ = false;
  next_ = Playback{};
  enter(current_, controller_->stateIndex(controller_->defaultState()), 0.0);
}

void Animator::warnOnce(const std::string& what) const {
  if (warned_.insert(what).second) logWarning("Animator on '" + name() + "': " + what);
}

// Gives the index into values_, or -1 with a single warning when the name is unknown or the type
// differs; setters then do nothing and getters return false or 0. orTrigger lets getBool read a
// trigger, while setBool refuses one.
int Animator::parameter(std::string_view pname, AnimatorParameterType type, bool orTrigger) const {
  const int i = controller_ ? controller_->parameterIndex(pname) : -1;
  if (i < 0) {
    warnOnce("parameter '" + std::string(pname) + "' does not exist");
    return -1;
  }
  const AnimatorParameterType t = controller_->parameters()[size_t(i)].type;
  if (t != type && !(orTrigger && t == AnimatorParameterType::Trigger)) {
    warnOnce("parameter '" + std::string(pname) + "' is of another type");
    return -1;
  }
  return i;
}

void Animator::setBool(std::string_view n, bool value) {
  if (int i = parameter(n, AnimatorParameterType::Bool); i >= 0) values_[size_t(i)].b = value;
}
bool Animator::getBool(std::string_view n) const {
  const int i = parameter(n, AnimatorParameterType::Bool, true);
  return i >= 0 && values_[size_t(i)].b;
}
void Animator::setInteger(std::string_view n, int value) {
  if (int i = parameter(n, AnimatorParameterType::Int); i >= 0) values_[size_t(i)].i = value;
}
int Animator::getInteger(std::string_view n) const {
  const int i = parameter(n, AnimatorParameterType::Int);
  return i >= 0 ? values_[size_t(i)].i : 0;
}
void Animator::setFloat(std::string_view n, float value) {
  if (int i = parameter(n, AnimatorParameterType::Float); i >= 0) values_[size_t(i)].f = value;
}
float Animator::getFloat(std::string_view n) const {
  const int i = parameter(n, AnimatorParameterType::Float);
  return i >= 0 ? values_[size_t(i)].f : 0.0f;
}
// The trigger stays set until a transition that tests it is taken, or until a reset or rebind
// clears it.
void Animator::setTrigger(std::string_view n) {
  if (int i = parameter(n, AnimatorParameterType::Trigger); i >= 0) values_[size_t(i)].b = true;
}
void Animator::resetTrigger(std::string_view n) {
  if (int i = parameter(n, AnimatorParameterType::Trigger); i >= 0) values_[size_t(i)].b = false;
}
bool Animator::hasParameter(std::string_view n) const { return controller_ && controller_->parameterIndex(n) >= 0; }

// ---- states ----

bool Animator::hasState(std::string_view state) const { return controller_ && controller_->stateIndex(state) >= 0; }

void Animator::enter(Playback& p, int state, double time) {
  p.state = state;
  p.time = time;
  p.fresh = true;
  ++generation_;
}

bool Animator::play(std::string_view state, float normalizedTime) {
  const int i = controller_ ? controller_->stateIndex(state) : -1;
  if (i < 0) {
    warnOnce("state '" + std::string(state) + "' does not exist");
    return false;
  }
  inTransition_ = false;
  next_ = Playback{};
  // A temporary, used just to ask the length of the new state: normalizedTime 0.25 in a 4 second
  // state starts at 1.0 s.
  Playback p{i, 0.0, true};
  enter(current_, i, double(normalizedTime) * lengthOf(p));
  return true;
}

bool Animator::crossFade(std::string_view state, float duration) {
  if (duration <= 0.0f) return play(state);
  const int i = controller_ ? controller_->stateIndex(state) : -1;
  if (i < 0 || current_.state < 0) {
    if (i < 0) warnOnce("state '" + std::string(state) + "' does not exist");
    return i >= 0 && play(state);
  }
  // During a running transition this replaces the incoming state, and the blend starts again from
  // the same current state.
  enter(next_, i, 0.0);
  inTransition_ = true;
  transitionTime_ = 0.0;
  transitionDuration_ = duration;
  return true;
}

double Animator::lengthOf(const Playback& p) const { return std::max(0.0, double(stateOf(p).length)); }

Timeline Animator::timelineOf(const Playback& p) const {
  return Timeline{lengthOf(p), stateOf(p).loop ? WrapMode::Loop : WrapMode::Once};
}

AnimatorStateInfo Animator::infoOf(const Playback& p) const {
  if (!controller_ || p.state < 0) return {};
  const AnimatorState& s = stateOf(p);
  // The time is not wrapped or clamped: 3 s into a 2 second loop reads 1.5, the middle of the
  // second round.
  const double len = lengthOf(p);
  // A state that takes no time is over as soon as it is entered.
  const float normalized = len < Timeline::kMinLength ? 1.0f : float(p.time / len);
  return AnimatorStateInfo{s.name, normalized, float(len), s.speed, s.loop};
}

AnimatorStateInfo Animator::getCurrentStateInfo(int layer) const { return layer == 0 ? infoOf(current_) : AnimatorStateInfo{}; }

AnimatorStateInfo Animator::getNextStateInfo(int layer) const {
  return layer == 0 && inTransition_ ? infoOf(next_) : AnimatorStateInfo{};
}

bool Animator::isInTransition(int layer) const { return layer == 0 && inTransition_; }

// ---- the per-frame step ----

Animator::Window Animator::advance(Playback& p, double dt) {
  // Time runs on past the end and may go backwards; the timeline maps it when the pose is sampled.
  // A step of zero leaves fresh set, so the start events wait for the first real move.
  Window w;
  w.from = p.time;
  p.time += dt * stateOf(p).speed;
  w.to = p.time;
  if (w.to != w.from) {
    w.includeFrom = p.fresh;
    p.fresh = false;
  }
  return w;
}

bool Animator::fireEvents(const Playback& p, const Window& w, std::uint64_t generation) {
  // This copy keeps the event list alive if a handler sets another controller during the walk.
  const std::shared_ptr<const StateEvents> keep = events_;
  const auto& events = (*keep)[size_t(p.state)];
  if (events.empty()) return true;
  Handle<Component> self(this);
  return timelineOf(p).forEachEvent(events, w.from, w.to, w.includeFrom, [&](const AnimationEvent& e) {
    obj().sendMessage(e.method, e.arg, true);
    return self && object()->activeInHierarchy() && generation_ == generation;
  });
}

bool Animator::conditionsHold(const Resolved& r) const {
  const auto& conds = r.transition->conditions;
  for (size_t k = 0; k < conds.size(); ++k) {
    const int pi = r.parameters[k];
    if (pi < 0) return false;
    const AnimatorCondition& c = conds[k];
    const Value& v = values_[size_t(pi)];
    double x = 0.0;
    switch (controller_->parameters()[size_t(pi)].type) {
      case AnimatorParameterType::Bool:
      case AnimatorParameterType::Trigger: x = v.b ? 1.0 : 0.0; break;
      case AnimatorParameterType::Int: x = v.i; break;
      case AnimatorParameterType::Float: x = v.f; break;
    }
    const bool isInt = controller_->parameters()[size_t(pi)].type == AnimatorParameterType::Int;
    // An Int parameter is compared with a rounded threshold, so a stored 2.9999 counts as 3 for
    // Equals.
    const double th = isInt ? double(int(std::lround(c.threshold))) : double(c.threshold);
    bool ok = false;
    switch (c.mode) {
      case ConditionMode::If: ok = x != 0.0; break;
      case ConditionMode::IfNot: ok = x == 0.0; break;
      case ConditionMode::Greater: ok = x > th; break;
      case ConditionMode::Less: ok = x < th; break;
      case ConditionMode::Equals: ok = x == th; break;
      case ConditionMode::NotEqual: ok = x != th; break;
    }
    if (!ok) return false;
  }
  return true;
}

bool Animator::exitReached(const AnimatorTransition& t, const Playback& p, const Window& w) const {
  const double len = lengthOf(p);
  if (len < Timeline::kMinLength) return true;
  const double n0 = w.from / len, n1 = w.to / len;
  const double e = t.exitTime;
  // Playback is a sum of float frame times: as for events, a step that ends within
  // kTimeEpsilon of the exit point has reached it, and the next step starts past it.
  const double tol = Timeline::kTimeEpsilon / len;
  if (stateOf(p).loop && e < 1.0) {
    // The exit point comes round in every loop: was one of them passed in this step? c is the
    // first one after the step's start (or at it, on the first step of the state).
    if (n1 == n0) return false;
    if (n1 > n0) {
      // Leaving the tolerance aside: length 2, exit 0.75 and a step from 3.4 to 3.6 give n0 = 1.7
      // and n1 = 1.8. The first exit point after 1.7 is floor(0.95) + 1 + 0.75 = 1.75, which was
      // passed. The next step, from 1.8, looks for 2.75, so one pass counts once.
      const double c = w.includeFrom ? std::ceil(n0 - tol - e) + e : std::floor(n0 + tol - e) + 1.0 + e;
      return c <= n1 + tol;
    }
    // The mirror image for backward play: from 1.8 to 1.7 the point is ceil(1.05) - 1 + 0.75 =
    // 1.75, and it was passed.
    const double c = w.includeFrom ? std::floor(n0 + tol - e) + e : std::ceil(n0 - tol - e) - 1.0 + e;
    return c >= n1 - tol;
  }
  // Without a loop, or with an exit time of 1 or more, the total progress counts: 2.5 needs two
  // and a half rounds, and from then on the test holds on later forward steps too.
  return n1 + tol >= e;
}

void Animator::evaluateTransitions(const Window& w) {
  const auto consider = [&](const Resolved& r) {
    const AnimatorTransition& t = *r.transition;
    if (r.from < 0 && r.to == current_.state && !t.canTransitionToSelf) return false;
    if (t.hasExitTime && !exitReached(t, current_, w)) return false;
    if (!conditionsHold(r)) return false;
    take(r);
    return true;
  };
  // Transitions without a source state come first, then those of the current state in the
  // controller's order. The first that qualifies wins and the search ends, as take may already
  // have changed current_.
  for (const Resolved& r : anyState_)
    if (consider(r)) return;
  for (const Resolved& r : fromState_[size_t(current_.state)])
    if (consider(r)) return;
}

void Animator::take(const Resolved& r) {
  const auto& conds = r.transition->conditions;
  // Triggers tested by this transition are used up; others stay set for a later one.
  for (size_t k = 0; k < conds.size(); ++k)
    if (int pi = r.parameters[k]; pi >= 0 && controller_->parameters()[size_t(pi)].type == AnimatorParameterType::Trigger)
      values_[size_t(pi)].b = false;
  if (r.transition->duration <= 0.0f) {
    enter(current_, r.to, 0.0);
    return;
  }
  enter(next_, r.to, 0.0);
  inTransition_ = true;
  transitionTime_ = 0.0;
  transitionDuration_ = r.transition->duration;
}

void Animator::update() {
  if (!controller_ || current_.state < 0) {
    ikPass();
    return;
  }
  const double dt = double(Time::deltaTime()) * speed_;
  const std::uint64_t generation = generation_;

  // 1. advance
  const Window wc = advance(current_, dt);
  Window wn;
  if (inTransition_) {
    wn = advance(next_, dt);
    // Uses the size of dt, so a transition also completes when speed_ is negative.
    transitionTime_ += std::abs(dt);
  }

  // 2. pose
  if (const auto& clip = stateOf(current_).clip)
    clip->sample(obj(), float(timelineOf(current_).localTime(current_.time)), 1.0f);
  // The next clip is mixed over the pose just written: 0.1 s into a 0.4 s transition its weight is
  // 0.25. The duration is above 0 here, since crossFade and take switch at once otherwise.
  if (inTransition_)
    if (const auto& clip = stateOf(next_).clip)
      clip->sample(obj(), float(timelineOf(next_).localTime(next_.time)),
                   float(std::clamp(transitionTime_ / transitionDuration_, 0.0, 1.0)));

  // 3. events; a handler may change state (play) or end this animator or its object
  Handle<Component> self(this);
  // IK corrects the sampled pose, so it has to follow the clips, which would overwrite it.
  ikPass();
  if (!self || !object()->activeInHierarchy()) return;
  if (!fireEvents(current_, wc, generation) || !self || generation_ != generation) return;
  if (inTransition_ && (!fireEvents(next_, wn, generation) || !self || generation_ != generation)) return;
  if (!object()->activeInHierarchy()) return;

  // 4. transitions
  if (inTransition_) {
    // The incoming state keeps its time and goes on as the current one. Triggers set during the
    // blend stay set, since no transition is looked for until it is over.
    if (transitionTime_ >= transitionDuration_) {
      current_ = next_;
      next_ = Playback{};
      inTransition_ = false;
      ++generation_;
    }
    return;
  }
  evaluateTransitions(wc);
}

// ---- inverse kinematics ----

namespace {

float angleBetween(const Vec3& u, const Vec3& v) {
  const float lu = glm::length(u), lv = glm::length(v);
  // A vector without length has no direction and counts as angle 0. The clamp below keeps rounding
  // from pushing the cosine past 1, where acos gives NaN.
  if (lu < 1e-6f || lv < 1e-6f) return 0.0f;
  return std::acos(std::clamp(glm::dot(u, v) / (lu * lv), -1.0f, 1.0f));
}

// Turns `bone` (and so everything below it) about its own position by a world rotation.
void turn(Object& bone, const Quat& worldDelta) { bone.setRotation(glm::normalize(worldDelta * bone.rotation())); }

// Bends upper-middle-end towards `target` within the plane the limb lies in now.
void solveTwoBone(Object& upper, Object& middle, Object& end, const Vec3& target) {
  const Vec3 a = upper.position(), b = middle.position(), c = end.position();
  const float lab = glm::length(b - a), lcb = glm::length(c - b);
  if (lab < 1e-6f || lcb < 1e-6f) return;
  // Keeps the reach just short of fully stretched: two bones of length 1 reach 1.9998 at most, and
  // a farther target is merely pointed at.
  const float lat = std::clamp(glm::length(target - a), 1e-4f, (lab + lcb) * 0.9999f);
  // Angles at the upper bone (between the limb's reach and its first bone) and at the middle
  // joint, now and as the target needs them.
  const float atA0 = angleBetween(c - a, b - a), atB0 = angleBetween(a - b, c - b);
  // Law of cosines: with both bones of length 1 and a target at distance 1, this angle and the
  // next come out as 60 degrees.
  const float atA1 = std::acos(std::clamp((lcb * lcb - lab * lab - lat * lat) / (-2.0f * lab * lat), -1.0f, 1.0f));
  const float atB1 = std::acos(std::clamp((lat * lat - lab * lab - lcb * lcb) / (-2.0f * lab * lcb), -1.0f, 1.0f));
  Vec3 axis = glm::cross(c - a, b - a);
  if (glm::length(axis) < 1e-6f) {
    // A straight limb has no plane of its own: bend it in the plane of the target.
    axis = glm::cross(c - a, target - a);
    if (glm::length(axis) < 1e-6f) axis = glm::cross(c - a, Vec3(0, 0, 1));
    if (glm::length(axis) < 1e-6f) axis = glm::cross(c - a, Vec3(1, 0, 0));
  }
  axis = glm::normalize(axis);
  // Turning upper carries middle and end along. The axis is unchanged by a turn about itself, so
  // it serves the middle joint too.
  turn(upper, glm::angleAxis(atA1 - atA0, axis));
  turn(middle, glm::angleAxis(atB1 - atB0, axis));
  // Then swing the bent limb about the upper bone so that its end points at the target.
  const Vec3 reach = end.position() - a, wanted = target - a;
  const Vec3 swingAxis = glm::cross(reach, wanted);
  if (glm::length(swingAxis) > 1e-6f) turn(upper, glm::angleAxis(angleBetween(reach, wanted), glm::normalize(swingAxis)));
}

}  // namespace

void Animator::setIKRig(IKRig rig) {
  rig_ = std::move(rig);
  hasRig_ = true;
}

void Animator::ikPass() {
  if (!hasRig_) return;
  Handle<Component> self(this);
  // Goals are read after this message, so a handler that changes them affects the same frame.
  obj().sendMessage("OnAnimatorIK");
  if (!self || !object()->activeInHierarchy()) return;
  // An empty path means no bone here, so a limb left blank is skipped; in a clip it would mean the
  // object itself.
  auto bone = [this](const std::string& path) { return path.empty() ? nullptr : obj().findChild(path); };
  for (int g = 0; g < 4; ++g) {
    const Goal& goal = goal_[g];
    const IKRig::Limb& limb = rig_.limbs[g];
    Object* upper = bone(limb.upper);
    Object* middle = bone(limb.middle);
    Object* end = bone(limb.end);
    if (!upper || !middle || !end) continue;
    const float w = std::clamp(goal.positionWeight, 0.0f, 1.0f);
    // A weight of 0.5 solves for the point halfway between the end's present position and the
    // goal. Rotation comes afterwards because bending the limb also turns the end bone.
    if (w > 0.0f) solveTwoBone(*upper, *middle, *end, glm::mix(end->position(), goal.position, w));
    const float r = std::clamp(goal.rotationWeight, 0.0f, 1.0f);
    if (r > 0.0f) end->setRotation(glm::slerp(end->rotation(), goal.rotation, r));
  }
  const float lw = std::clamp(lookAtWeight_, 0.0f, 1.0f);
  if (Object* head = bone(rig_.head); head && lw > 0.0f) {
    const Vec3 facing = head->forward(), wanted = lookAt_ - head->position();
    const Vec3 axis = glm::cross(facing, wanted);
    // With the target 40 degrees off and a weight of 0.5, the head turns by 20.
    if (glm::length(axis) > 1e-6f) turn(*head, glm::angleAxis(angleBetween(facing, wanted) * lw, glm::normalize(axis)));
  }
}

}  // namespace engine
