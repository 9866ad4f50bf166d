#pragma once
// Makes Total copies of its template once waitTime seconds (game time) have passed since its
// object woke, then removes itself. With waitTime 0 the copies are made as it wakes.
//
//   awake()   copies at once when the wait is already over; removes itself
//   update()  counts the frame time until the wait is over
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

class Cloner : public engine::Component {
 public:
  engine::Template obj;
  int waitTime = 0;
  int Total = 0;
  float timer = 0;

  void awake() override;
  void update() override;

 private:
  void copies();
  bool made_ = false;  // the copies are made once, however the removal falls
};
