#pragma once
// The revive screen's social-network holder: it has no behaviour of its own.
#include "engine/core/Component.hpp"

class MyFaceBookFunctions : public engine::Component {};
