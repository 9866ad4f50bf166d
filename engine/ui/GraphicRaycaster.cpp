#include "engine/ui/GraphicRaycaster.hpp"
