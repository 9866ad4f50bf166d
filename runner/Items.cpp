/*
 * Takes a pickup out of the object pool when it is destroyed.
 */
#include "runner/Items.hpp"

#include "runner/OBjectPooling.hpp"

void Items::onDestroy() { OBjectPooling::Forget(object()); }
