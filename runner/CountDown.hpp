#pragma once
// A text that counts whole seconds down in real time while the game is frozen, then sets the
// time scale to 1 and switches its own object off. Whoever freezes the game and wants a
// counted resume activates its object.
//
//   onEnable()  the count starts (its frames run while the time scale is 0)
#include "engine/core/Component.hpp"
#include "engine/core/Routine.hpp"

class CountDown : public engine::Component {
 public:
  float countDownTime = 3;  // seconds

  void onEnable() override;

 private:
  engine::Routine count();
};
