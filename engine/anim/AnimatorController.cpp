/*
 * Fills the lists of states, parameters and transitions and finds entries by a linear search for
 * the exact name. A repeated state or parameter name overwrites the entry in its old slot, so
 * indices obtained earlier still fit. Transitions keep their state names as text, unchecked, so
 * they may be added before the states they name.
 */
#include "engine/anim/AnimatorController.hpp"

#include "engine/core/Log.hpp"

namespace engine {

void AnimatorController::addState(AnimatorState state) {
  // Settled once, on adding: length 0 with a 0.8 s clip is stored as 0.8, without a clip as 0.
  if (state.length <= 0.0f) state.length = state.clip ? state.clip->length() : 0.0f;
  if (int i = stateIndex(state.name); i >= 0) {
    logWarning("Animator controller: state '" + state.name + "' added twice; the later one counts");
    states_[size_t(i)] = std::move(state);
    return;
  }
  states_.push_back(std::move(state));
}

void AnimatorController::addParameter(AnimatorParameter parameter) {
  if (int i = parameterIndex(parameter.name); i >= 0) {
    parameters_[size_t(i)] = std::move(parameter);
    return;
  }
  parameters_.push_back(std::move(parameter));
}

void AnimatorController::addTransition(AnimatorTransition transition) {
  if (transition.conditions.empty() && !transition.hasExitTime) {
    logWarning("Animator controller: transition to '" + transition.to +
               "' has neither conditions nor an exit time; ignored");
    return;
  }
  transitions_.push_back(std::move(transition));
}

const std::string& AnimatorController::defaultState() const {
  static const std::string none;
  // A name that was set wins even if no state bears it.
  if (!defaultState_.empty()) return defaultState_;
  return states_.empty() ? none : states_.front().name;
}

int AnimatorController::stateIndex(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return int(i);
  return -1;
}

int AnimatorController::parameterIndex(std::string_view name) const {
  for (size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return int(i);
  return -1;
}

const AnimatorState* AnimatorController::state(std::string_view name) const {
  const int i = stateIndex(name);
  // Points into the vector, so adding another state can invalidate it.
  return i < 0 ? nullptr : &states_[size_t(i)];
}

}  // namespace engine
