#pragma once
// The app-wide loading spinner on the object "Loading Indicator". What the launch controller
// needs of it is its switch: the controller turns the component off when the launch scene
// wakes and on when the launch goes on to the next scene; while it is off nothing is shown.
// The spinner's drawing and its scene-load watch come with the spinner itself.
#include "engine/core/Component.hpp"

class loadingActivityIndicator : public engine::Component {};
