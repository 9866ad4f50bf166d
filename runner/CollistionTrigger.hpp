#pragma once
// A marker the scene puts on trigger objects; it has no behaviour.
#include "engine/core/Component.hpp"

class CollistionTrigger : public engine::Component {};
