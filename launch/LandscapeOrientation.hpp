#pragma once
// Locks the game to landscape: when it wakes on a screen that is not already landscape-left it
// turns the picture to landscape-left, stops every automatic rotation and, on a screen still
// standing upright, swaps width and height so the picture lies down.
#include "engine/core/Component.hpp"

class LandscapeOrientation : public engine::Component {
 public:
  void awake() override;
};
