#include "engine/ui/UiBehaviour.hpp"
