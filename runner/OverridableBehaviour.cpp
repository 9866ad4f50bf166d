/*
 * An awake() override that omits this base call leaves its object out of the manager's pass.
 */
#include "runner/OverridableBehaviour.hpp"

#include "runner/UpdateManager.hpp"

void OverridableBehaviour::awake() { UpdateManager::AddItem(this); }
