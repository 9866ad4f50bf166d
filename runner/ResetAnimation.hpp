#pragma once
// Each time its object becomes active: its animation player stops and its state machine gets
// the trigger "Rest".
#include "engine/core/Component.hpp"

class ResetAnimation : public engine::Component {
 public:
  void onEnable() override;
};
