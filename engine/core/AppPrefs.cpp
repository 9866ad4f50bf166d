// Kept apart from App.cpp so that programs without the preference store link without it.
#include "engine/core/App.hpp"
#include "engine/platform/Prefs.hpp"

namespace engine {
Prefs& App::prefs() { return service<Prefs>(); }
}  // namespace engine
