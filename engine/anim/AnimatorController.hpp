#pragma once
// An animation state machine built in code: parameters, states and the transitions between
// them. One controller is shared by every Animator that uses it; build it completely, then
// hand it over as std::shared_ptr<const AnimatorController>. Names are looked up exactly.
//
//   auto c = std::make_shared<AnimatorController>();
//   c->addParameter({"JumpStart", AnimatorParameterType::Trigger});
//   c->addState({.name = "Run", .length = 0.8f, .loop = true, .clip = runClip});
//   c->addState({.name = "Jump", .length = 0.6f});
//   c->addTransition({.from = "Run", .to = "Jump", .conditions = {{"JumpStart"}}});
//   c->addTransition({.from = "Jump", .to = "Run", .hasExitTime = true, .duration = 0.1f});
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/Timeline.hpp"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name{};
  AnimatorParameterType type = AnimatorParameterType::Bool;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;
};

enum class ConditionMode {
  If,        // bool or trigger set (int or float: not 0)
  IfNot,     // bool or trigger clear (int or float: 0)
  Greater,   // int or float > threshold
  Less,      // int or float < threshold
  Equals,    // int (or float) == threshold
  NotEqual,  // int (or float) != threshold
};

struct AnimatorCondition {
  std::string parameter{};
  ConditionMode mode = ConditionMode::If;
  float threshold = 0.0f;
};

struct AnimatorState {
  std::string name{};
  // Seconds at speed 1; 0 or less takes the clip's length (a state without a clip and without
  // a length takes no time: it is over as soon as it is entered).
  float length = 0.0f;
  float speed = 1.0f;
  bool loop = false;
  std::shared_ptr<const AnimationClip> clip{};  // optional; sampled at the state's local time
  std::vector<AnimationEvent> events{};       // on the state's timeline, besides the clip's own
};

// Taken when all its conditions hold and, with `hasExitTime`, once the source state's
// normalised time has reached `exitTime`. On a looping state an exit time below 1 comes
// round again in every loop; otherwise it holds from the moment it is reached. The triggers
// named in its conditions are consumed when it is taken. A transition needs conditions or an
// exit time.
struct AnimatorTransition {
  std::string from{};  // the source state; empty: any state
  std::string to{};
  std::vector<AnimatorCondition> conditions{};
  bool hasExitTime = false;
  float exitTime = 1.0f;              // normalised time of the source state
  float duration = 0.0f;              // seconds of blending into the destination
  bool canTransitionToSelf = false;   // any-state transitions: may restart the current state
};

class AnimatorController {
 public:
  // The first state added is the default state.
  void addState(AnimatorState state);
  void addParameter(AnimatorParameter parameter);
  void addTransition(AnimatorTransition transition);
  void addAnyStateTransition(AnimatorTransition transition) {
    transition.from.clear();
    addTransition(std::move(transition));
  }
  void setDefaultState(std::string name) { defaultState_ = std::move(name); }

  const std::string& defaultState() const;
  const std::vector<AnimatorState>& states() const { return states_; }
  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::vector<AnimatorTransition>& transitions() const { return transitions_; }

  // -1 when there is none of that name.
  int stateIndex(std::string_view name) const;
  int parameterIndex(std::string_view name) const;
  const AnimatorState* state(std::string_view name) const;

 private:
  std::vector<AnimatorState> states_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorTransition> transitions_;
  std::string defaultState_;
};

}  // namespace engine
