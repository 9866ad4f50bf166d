/*
 * Lets a pooled object return itself through the factory stored by addFactory; without a live
 * factory nothing happens.
 */
#include "runner/AbstractTag.hpp"

#include "runner/AbstractElementFactory.hpp"

void AbstractTag::addFactory(AbstractElementFactory* factory) { abstractElementFactory = factory; }

void AbstractTag::DeleteFromUsed() {
  if (AbstractElementFactory* owner = abstractElementFactory.get()) owner->DeleteCurrent(this);
}
