#pragma once
// For a scene that must stand upright: when it wakes in another orientation it asks for
// portrait, turns off automatic rotation in all four directions and swaps the resolution's
// width and height (full screen). Our scenes are landscape; none carries it.
#include "engine/core/Component.hpp"

class PortraitOrientation : public engine::Component {
 public:
  void awake() override;
};
