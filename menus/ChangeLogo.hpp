#pragma once
// Swaps a first logo for a second: ShowtimePreLogo seconds (game time) after it starts, the
// first hides and the second, when set, shows (again every later frame).
//
//   update()  per frame
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

class ChangeLogo : public engine::Component {
 public:
  float ShowtimePreLogo = 2;
  engine::Handle<engine::Object> PreLogo;
  engine::Handle<engine::Object> PostLogo;  // may be empty

  void update() override;
};
