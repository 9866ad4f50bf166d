/*
 * Adds kStep to the bar's current value; without a view or bar, nothing happens.
 */
#include "menus/ScrollBackAndForwerd.hpp"

#include "engine/ui/Scrollbar.hpp"

void ScrollBackAndForwerd::Scroll() {
  if (engine::ScrollRect* view = SRec.get())
    if (engine::Scrollbar* bar = view->horizontalScrollbar()) bar->setValue(bar->value() + kStep);
}
