#pragma once
// Cuts the painting of everything below its object to its object's rectangle (a scroll view's
// viewport): quads are trimmed, their texture coordinates with them, and presses outside the
// rectangle do not reach the elements below. Nested masks cut to their overlap.
#include "engine/ui/UiBehaviour.hpp"

namespace engine {

class RectMask2D : public UiBehaviour {
 public:
  UiRole uiRole() const override { return UiRole::Mask; }
};

}  // namespace engine
