#pragma once
// The run scene's wheel countdown: TimeWait seconds of game time, shown in whole seconds, then
// the run moves on (WheelG.Next). Any press stops it and hides it; showing its object again
// (when a prize display closes) starts it over.
//
//   onEnable()  starts the countdown
//   update()    per frame: a press stops the countdown
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"
#include "engine/ui/Text.hpp"

class WheelGIfts;

class CountDownWheel : public engine::Component {
 public:
  float TimeWait = 5;
  engine::Handle<engine::Text> txtTimer;
  engine::Handle<WheelGIfts> WheelG;
  bool isMouseDown = false;

  void onEnable() override;
  void update() override;

 private:
  engine::Routine CountDown();
};
