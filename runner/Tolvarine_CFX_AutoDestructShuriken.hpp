#pragma once
// Removes a one-shot effect once it has played out: every time its object is switched on it
// checks every 0.5 s of game time whether the object's particle system, or one below it, still
// has particles; when none has, the object is switched off (OnlyDeactivate, what the effect
// pool sets on its copies) or destroyed.
//
//   onEnable()  starts the check "CheckIfAlive" (nothing without a particle system)
#include "engine/core/Component.hpp"
#include "engine/core/Routine.hpp"

class Tolvarine_CFX_AutoDestructShuriken : public engine::Component {
 public:
  bool OnlyDeactivate = false;

  void onEnable() override;

 private:
  engine::Routine CheckIfAlive();
};
