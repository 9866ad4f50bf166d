/*
 * Keeps a list of named clip playbacks and moves the playing ones forward once per frame. The step
 * runs in a fixed order: times and fade weights, then one blended pose, then the events that were
 * passed, and last the halting of playbacks that ended. Event handlers may call back into the
 * player or destroy it, so the step works on a list of windows that hold their states alive. A
 * generation number in the state, raised when playback starts, stops or restarts, tells the later
 * phases that a window is out of date.
 */
#include "engine/anim/Animation.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"

namespace engine {

std::shared_ptr<AnimationState> Animation::find(std::string_view name) const {
  for (const auto& s : states_)
    if (s->name == name) return s;
  return nullptr;
}

void Animation::addClip(std::shared_ptr<const AnimationClip> c, std::string name) {
  if (!c) return;
  if (name.empty()) name = c->name();
  auto s = std::make_shared<AnimationState>();
  s->name = name;
  s->clip = c;
  s->wrapMode = c->wrapMode();
  // A state of the same name is swapped in place, so adding does not create a second one. The old
  // state is halted first: a step in progress may still hold it, and the raised generation makes
  // that step drop it.
  for (auto& existing : states_)
    if (existing->name == name) {
      halt(*existing);
      existing = std::move(s);
      return;
    }
  states_.push_back(std::move(s));
}

void Animation::removeClip(std::string_view name) {
  // Halting before erasing matters while events are being sent: the step's window keeps the state
  // alive and has to find it stopped.
  for (auto& s : states_)
    if (s->name == name) halt(*s);
  std::erase_if(states_, [&](const auto& s) { return s->name == name; });
}

const AnimationClip* Animation::getClip(std::string_view name) const {
  auto s = find(name);
  return s ? s->clip.get() : nullptr;
}

AnimationState* Animation::state(std::string_view name) { return find(name).get(); }

void Animation::start(AnimationState& s, float weight) {
  // A state that is already playing keeps its time, blend order and generation; just its weight
  // changes.
  if (!s.playing) {
    s.playing = true;
    s.fresh_ = true;
    s.playOrder_ = nextPlayOrder_++;
    ++s.generation_;
  }
  s.weight = weight;
}

void Animation::halt(AnimationState& s) {
  if (s.playing) ++s.generation_;
  s.playing = false;
  s.time = 0.0;
  s.weight = 0.0f;
  s.fadeRate_ = 0.0f;
  s.fadeTarget_ = 1.0f;
}

bool Animation::play() {
  autoPlayPending_ = false;
  if (!clip) {
    logWarning("Animation on '" + name() + "': no default clip to play");
    return false;
  }
  std::shared_ptr<AnimationState> s;
  for (const auto& st : states_)
    if (st->clip == clip) s = st;
  if (!s) {
    addClip(clip, clip->name().empty() ? std::string("Default") : clip->name());
    s = states_.back();
  }
  return play(s->name);
}

bool Animation::play(std::string_view name) {
  autoPlayPending_ = false;
  auto s = find(name);
  if (!s) {
    logWarning("Animation on '" + this->name() + "': no clip named '" + std::string(name) + "'");
    return false;
  }
  for (auto& other : states_)
    if (other != s) halt(*other);
  start(*s, 1.0f);
  // For a clip that was fading out, full weight and a cleared fade rate cancel the fade.
  s->fadeRate_ = 0.0f;
  s->fadeTarget_ = 1.0f;
  return true;
}

void Animation::crossFade(std::string_view name, float fadeLength) {
  autoPlayPending_ = false;
  auto s = find(name);
  if (!s) {
    logWarning("Animation on '" + this->name() + "': no clip named '" + std::string(name) + "'");
    return;
  }
  if (fadeLength <= 0.0f) {
    play(name);
    return;
  }
  // With a fadeLength of 0.5 the rate is 2 per second: a clip at weight 1 is gone after 0.5 s, and
  // one caught at 0.4 on its way out is back at 1 after 0.3 s.
  const float rate = 1.0f / fadeLength;
  for (auto& other : states_) {
    if (other == s || !other->playing) continue;
    other->fadeTarget_ = 0.0f;
    other->fadeRate_ = rate;
  }
  start(*s, s->playing ? s->weight : 0.0f);
  s->fadeTarget_ = 1.0f;
  s->fadeRate_ = rate;
}

void Animation::stop() {
  autoPlayPending_ = false;
  for (auto& s : states_) halt(*s);
}

void Animation::stop(std::string_view name) {
  if (auto s = find(name)) halt(*s);
}

void Animation::rewind() {
  for (auto& s : states_) restart(*s);
}

void Animation::rewind(std::string_view name) {
  if (auto s = find(name)) restart(*s);
}

void Animation::restart(AnimationState& s) {
  // A new playback: what the current frame's step had passed (its events, its end) no longer
  // applies, which matters when an event handler rewinds.
  if (s.playing) ++s.generation_;
  s.time = 0.0;
  s.fresh_ = true;
}

bool Animation::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->playing; });
}

bool Animation::isPlaying(std::string_view name) const {
  auto s = find(name);
  return s && s->playing;
}

void Animation::sample() {
  if (!object()) return;
  // Older plays first; each later one blends in by its share of the weights so far.
  std::vector<AnimationState*>& order = blendOrder_;
  order.clear();
  for (const auto& s : states_)
    if (s->playing && s->weight > 0.0f) order.push_back(s.get());
  std::sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->playOrder_ < b->playOrder_; });
  float total = 0.0f;
  // The first clip has share 1 and overwrites the pose; later ones mix in. Weights 0.25 and then
  // 0.75 give shares 1 and 0.75, which leaves a quarter of the first clip and three quarters of
  // the second. A clip fading in alone therefore shows at full strength.
  for (AnimationState* s : order) {
    total += s->weight;
    s->clip->sample(obj(), float(s->timeline().localTime(s->time)), s->weight / total);
  }
}

void Animation::onEnable() { autoPlayPending_ = playAutomatically; }

void Animation::update() {
  if (autoPlayPending_) {
    autoPlayPending_ = false;
    if (clip && !isPlaying()) play();
  }
  advance(Time::deltaTime());
}

void Animation::advance(float dt) {
  steps_.clear();
  for (const auto& s : states_) {
    if (!s->playing) continue;
    const double len = s->length();
    const double from = s->time;
    const double step = double(dt) * speed_ * s->speed;
    double to = from + step;
    bool ends = false;
    // A clip that takes no time plays as one instant: its first step reaches its end.
    const bool instant = len < Timeline::kMinLength && step != 0.0;
    if (s->wrapMode == WrapMode::Once) {
      if (instant) {
        to = 0.0;
        ends = true;
      } else {
        to = std::clamp(to, 0.0, len);
        // Float frame times add up to a hair short of an end: that close counts as there.
        if (to > from && to >= len - Timeline::kTimeEpsilon) to = len;
        if (to < from && to <= Timeline::kTimeEpsilon) to = 0.0;
        // With length 1.0, a step from 0.99 to 1.01 is clamped to 1.0 and ends the playback. A
        // step that does not move, as with dt 0, ends nothing.
        ends = to != from ? (to > from ? to >= len : to <= 0.0) : false;
      }
    }
    s->time = to;
    if (s->fadeRate_ > 0.0f && dt > 0.0f) {
      const float stepW = s->fadeRate_ * dt;
      s->weight = s->weight < s->fadeTarget_ ? std::min(s->fadeTarget_, s->weight + stepW)
                                             : std::max(s->fadeTarget_, s->weight - stepW);
      if (s->weight == s->fadeTarget_) {
        s->fadeRate_ = 0.0f;
        if (s->fadeTarget_ == 0.0f) ends = true;  // faded out
      }
    }
    const bool moved = to != from || instant;
    // The start events stay due until a step moves the time, so a frozen first frame does not use
    // them up.
    steps_.push_back(StepWindow{s, s->generation_, from, to, moved && s->fresh_, ends});
    if (moved) s->fresh_ = false;
  }
  if (steps_.empty()) return;

  sample();

  // Events, then the ends; a handler may stop, restart or remove clips, or end this object.
  Handle<Component> self(this);
  // Moved into a local because a handler may destroy this player, and its members with it, while
  // the loop runs.
  auto steps = std::move(steps_);
  for (const StepWindow& w : steps) {
    if (!self || !object()->activeInHierarchy()) break;
    AnimationState& s = *w.state;
    if (s.generation_ != w.generation || !s.playing || !s.clip) continue;
    s.timeline().forEachEvent(s.clip->events(), w.from, w.to, w.includeFrom, [&](const AnimationEvent& e) {
      obj().sendMessage(e.method, e.arg, true);
      return self && object()->activeInHierarchy() && s.generation_ == w.generation && s.playing;
    });
  }
  // A handler that rewound or restarted a clip has raised its generation, so that clip is not
  // halted here. Halting does not sample, so the last pose stays.
  if (self)
    for (const StepWindow& w : steps)
      if (w.ends && w.state->generation_ == w.generation) halt(*w.state);
  if (self) {
    steps_ = std::move(steps);
    steps_.clear();
  }
}

}  // namespace engine
