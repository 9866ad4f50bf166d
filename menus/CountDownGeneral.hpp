#pragma once
// The end screens' countdown text with nothing at the end; it goes on below zero.
//
//   onEnable()  starts over from timeLeft
//   update()    per frame, game time
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/Text.hpp"

class CountDownGeneral : public engine::Component {
 public:
  float timeLeft = 10;
  float temptimeLeft = 0;
  engine::Handle<engine::Text> text;

  void onEnable() override;
  void update() override;
};
