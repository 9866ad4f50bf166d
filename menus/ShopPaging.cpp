/*
 * Keeps no state of its own: the caller owns the bar, the button flags and the swipe's start
 * values and passes them in each frame. swipe() yields a step, which page() turns into a valid
 * index.
 */
#include "menus/ShopPaging.hpp"

#include <cmath>

#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "menus/ScreenTools.hpp"

namespace paging {
namespace {
constexpr float kScrollSpeed = 0.5f;  // bar value per second while a button is held
constexpr float kSwipeMin = 2.0f;     // pixels a swipe must exceed
}  // namespace

void scroll(bool forward, bool backward, engine::Scrollbar* bar, const engine::Handle<engine::Object>& left,
            const engine::Handle<engine::Object>& right) {
  if (!bar) return;
  if (forward || backward) {
    const float step = float(engine::Time::deltaTime()) * kScrollSpeed;
    bar->setValue(bar->value() + (forward ? step : 0.0f) - (backward ? step : 0.0f));
    return;
  }
  // The exact comparisons rely on the bar stopping at precisely 0 and 1.
  const float v = bar->value();
  screens::show(left, v != 0.0f);
  screens::show(right, v != 1.0f);
}

Release swipe(bool held, float barValue, bool& isPressed, engine::Vec3& IniPos, float& SbValue) {
  const engine::Pointer p = engine::Input::pointer();
  if (!held && p.pressed) {
    IniPos = {p.position.x, p.position.y, 0};
    SbValue = barValue;
    isPressed = true;
  }
  Release r;
  // isPressed is left set after a release; clearing it is up to the caller.
  if (!p.released || !isPressed) return r;
  r.happened = true;
  r.barMoved = barValue != SbValue;
  const float dx = p.releasePosition.x - IniPos.x;
  // Pressed at x = 300 and released at 250, dx is -50 and the step is +1; a move of exactly 2
  // pixels gives 0.
  if (!r.barMoved && std::fabs(dx) > kSwipeMin) r.step = dx < 0 ? 1 : -1;
  return r;
}

int page(int current, int step, int count) {
  if (step > 0 && current < count - 1) return current + 1;
  if (step < 0 && current > 0) return current - 1;
  return current;
}

}  // namespace paging
