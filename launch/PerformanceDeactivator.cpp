/*
 * Switches off what a weak device should not run, through handles that may be empty.
 */
#include "launch/PerformanceDeactivator.hpp"

#include "launch/Peformance.hpp"

void PerformanceDeactivator::start() {
  if (!Peformance::isLowEndDevice) return;
  if (isAnimation) {
    if (engine::Animation* a = myAnimation.get()) a->setEnabled(false);
    if (engine::Animator* a = myAnimator.get()) a->setEnabled(false);
  }
  // Independent of isAnimation: the object goes whenever its handle is set.
  if (engine::Object* o = g.get()) o->setActive(false);
}
