#include "engine/ui/EventTrigger.hpp"
