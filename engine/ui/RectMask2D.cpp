#include "engine/ui/RectMask2D.hpp"
