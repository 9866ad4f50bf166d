#pragma once
// Marks a canvas as one the event system casts presses against. While it is disabled (or
// missing) the canvas's elements take no press: presses go to whatever lies behind.
#include "engine/core/Component.hpp"

namespace engine {

class GraphicRaycaster : public Component {};

}  // namespace engine
