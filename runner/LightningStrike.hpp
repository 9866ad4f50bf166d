#pragma once
// Lightning now and then in front of the player: the flash object jumps to a random spot ahead
// and above, the main light flares ("light_intensity" on its animation), the flash plays its
// own clip "lighting", and the sky turns white for 0.1 s before it returns to grey. Half the
// strikes are followed by another within 0.1 to 0.3 s, the others by one 3 to 6 s later.
//
//   start()   the first strike 2 to 5 s from now
//   update()  counts down in game time (nothing happens while the frame time is 0)
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

class LightningStrike : public engine::Component {
 public:
  engine::Handle<engine::Object> playerObj;
  engine::Handle<engine::Object> mainLight;
  float nextStrikeTimer = 0;
  float skyboxLightTimer = 0;

  void start() override;
  void update() override;
  void CreateNewLighting();
};
