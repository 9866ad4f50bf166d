/*
 * Looks the optimizer up afresh from both hooks, so one that appears between them is still used.
 */
#include "launch/StartOptimization.hpp"

#include "launch/OptimizeScreen.hpp"

namespace {

void checkRunningScene() {
  if (OptimizeScreen* optimizer = OptimizeScreen::find()) optimizer->optimizeScreenResolutionNow();
}

}  // namespace

void StartOptimization::awake() { checkRunningScene(); }
void StartOptimization::start() { checkRunningScene(); }
