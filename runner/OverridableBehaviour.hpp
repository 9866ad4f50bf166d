#pragma once
// The base of the behaviours driven by the central per-frame loop instead of the engine's own
// per-frame call.
//
//   awake()     registers with the scene's UpdateManager (silently not, when there is none);
//               a derived class that needs its own wake call calls this one first
//   UpdateMe()  once per frame from the manager's pass, in registration order, whether or not
//               the behaviour is enabled or its object active; read Time::deltaTime()
#include "engine/core/Component.hpp"

class OverridableBehaviour : public engine::Component {
 public:
  void awake() override;
  virtual void UpdateMe() {}
};
