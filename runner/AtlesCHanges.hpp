#pragma once
// A road mesh of a block that follows the track builder's road look.
//
//   onEnable()  one frame time (game time) later, sets the look's textures in order as the
//               main texture of its renderer's own copy of material MatCHangeIndex
#include "engine/core/Component.hpp"
#include "engine/core/Routine.hpp"

class AtlesCHanges : public engine::Component {
 public:
  int MatCHangeIndex = 0;

  void onEnable() override;
  engine::Routine ChangeLook();
};
