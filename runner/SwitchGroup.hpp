#pragma once
// On a block: in a mixed-city endless run the city changes after this block is placed.
#include "engine/core/Component.hpp"

class SwitchGroup : public engine::Component {
 public:
  int ChangeGroupID = 0;  // scene data
};
