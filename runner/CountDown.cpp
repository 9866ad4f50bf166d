/*
 * Runs a routine against the real-time clock, because game time stands still at time scale 0, and
 * releases the game when the count reaches 0.
 */
#include "runner/CountDown.hpp"

#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/Text.hpp"

void CountDown::onEnable() { startRoutine(count()); }

engine::Routine CountDown::count() {
  const double end = engine::Time::realtimeSinceStartup() + countDownTime;
  // The count shows from the first frame after the activation.
  co_await engine::nextFrame();
  while (engine::Time::realtimeSinceStartup() < end) {
    // The cast drops the fraction: 2.98 s left shows 2. Zero comes up once less than 1 s is left,
    // so a count from 3 ends after about 2 s.
    const int whole = int(end - engine::Time::realtimeSinceStartup());
    if (engine::Text* text = getComponent<engine::Text>()) text->text = std::to_string(whole);
    if (whole == 0) break;
    co_await engine::nextFrame();
  }
  engine::Time::setTimeScale(1);
  obj().setActive(false);
}
