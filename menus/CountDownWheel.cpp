/*
 * Runs a countdown as a routine that ends at the time limit or at a press. update only latches the
 * press in isMouseDown, which the routine checks once per frame.
 */
#include "menus/CountDownWheel.hpp"

#include <cmath>

#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "menus/ScreenTools.hpp"
#include "menus/WheelGIfts.hpp"

void CountDownWheel::onEnable() { startRoutine(CountDown()); }

void CountDownWheel::update() {
  if (engine::Input::pointer().pressed) isMouseDown = true;
}

engine::Routine CountDownWheel::CountDown() {
  // Drops a press left from an earlier run, which would stop the new countdown at once.
  isMouseDown = false;
  engine::Text* timer = txtTimer.get();
  if (timer) timer->obj().setActive(true);
  const double end = engine::Time::time() + TimeWait;
  while (true) {
    const double now = engine::Time::time();
    // Tested before the press, so the time limit wins when both fall in one frame.
    if (end <= now) {
      if (WheelGIfts* display = WheelG.get()) display->Next();
      co_return;
    }
    // Rounds down: 4.98 seconds left shows 4, and the last second shows 0.
    screens::write(txtTimer, (long long)std::floor(end - now));
    if (isMouseDown) {
      if ((timer = txtTimer.get())) timer->obj().setActive(false);
      co_return;
    }
    co_await engine::nextFrame();
  }
}
