#pragma once
// The paging the kart garage and the character shop share: two held scroll buttons that move
// the strip's scroll bar, the buttons' visibility at its ends, and the swipe across the model.
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Scrollbar.hpp"

namespace paging {

// Per frame: each held button moves the bar by half the frame time (both held cancel out).
// Only while neither is held: at exactly 1 the left button shows alone, at exactly 0 the
// right one, otherwise both.
void scroll(bool forward, bool backward, engine::Scrollbar* bar, const engine::Handle<engine::Object>& left,
            const engine::Handle<engine::Object>& right);

// The swipe, after all per-frame work: a press while no button is held arms it (pointer
// position, bar value). A release while armed reports what it means.
struct Release {
  bool happened = false;  // a release while armed
  bool barMoved = false;  // the bar moved since the press (no paging)
  int step = 0;           // +1: next (swiped left), -1: previous, 0: none
};
Release swipe(bool held, float barValue, bool& isPressed, engine::Vec3& IniPos, float& SbValue);

// The page a step leads to within count pages, or `current` at the ends.
int page(int current, int step, int count);

}  // namespace paging
