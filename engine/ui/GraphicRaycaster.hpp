#pragma once
// Marks a canvas as one the event system casts presses against. While it is disabled (or
// missing) the canvas's elements take no press: presses go to whatever lies behind.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace engine {

class GraphicRaycaster : public Component {};

// What a screen that covers the retained UI keeps while it is up: one entry per raycaster of
// an active object, the ones it switched off, and an empty entry for each that was off already
// (so that it stays off afterwards).
using SwitchedOffRaycasters = std::vector<Handle<GraphicRaycaster>>;

// Switches every enabled raycaster of an active object off.
SwitchedOffRaycasters switchOffRaycasters();
// Switches the remembered raycasters that still exist back on and forgets them.
void switchOnRaycasters(SwitchedOffRaycasters& raycasters);

}  // namespace engine
